#pragma once
// The responder of one command: callable once from any thread, it sends the outcome on the main thread, where
// WebKit must be called. A responder dropped unused still answers, so no request of our own page is left hanging.
#include <functional>

#include "platform/ipc/invocation.hpp"

namespace tavlo::gui {

// Runs on the main thread, once; it is also released there, so the WebKit objects it holds end on that thread.
using SendReply = std::function<void(Result<ipc::Value>)>;

ipc::Responder main_thread_responder(SendReply send);

}  // namespace tavlo::gui
