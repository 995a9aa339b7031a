#pragma once
// What both command transports (ipc:// and the script message handler) take from the application.
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "platform/ipc/invocation.hpp"

namespace tavlo::gui {

struct CommandRouting {
  std::string invoke_key;
  std::function<std::string(WebKitWebView*)> window_label;  // label of the window holding a web view
  std::function<void(ipc::Invocation&)> route;              // the one dispatcher behind both transports
};

}  // namespace tavlo::gui
