#pragma once
// The script the host injects at document start into the program's pages: it defines window.__TAVLO_IPC__ with
// `invoke` (ipc://), `invokeJson` (the script message handler) and `onEvent` (where the host delivers events). The
// invoke key lives only in its closure.
#include <string>
#include <string_view>

namespace tavlo::ipc {

// The script message handler (with reply) that carries JSON commands: window.webkit.messageHandlers.<name>.
inline constexpr std::string_view kCommandHandler = "tavlo";

std::string ipc_script(std::string_view invoke_key);

}  // namespace tavlo::ipc
