#pragma once
// Builds the application context on a dedicated thread with an 8 MiB stack, the main thread waiting for it.
#include <span>

#include "platform/app/app_context.hpp"

namespace tavlo::lib {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

// The body of the context thread.
Result<app::AppContext> context_thread_main(std::span<const assets::EmbeddedAsset> assets);
// Runs context_thread_main on its own thread and returns its result. Ends the process with app::kFatalExit on
// failure, with the message "unable to create thread with 8MiB stack: <error>" when the thread cannot start.
app::AppContext build_context_on_thread(std::span<const assets::EmbeddedAsset> assets);

}  // namespace tavlo::lib
