#pragma once
// The script the host injects at document start into the program's pages: it defines window.__TAVLO_IPC__ with
// `invoke` (the transport) and `onEvent` (where the host delivers events). The invoke key lives only in its closure.
#include <string>
#include <string_view>

namespace tavlo::ipc {

std::string ipc_script(std::string_view invoke_key);

}  // namespace tavlo::ipc
