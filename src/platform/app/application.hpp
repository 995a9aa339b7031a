#pragma once
// The application builder: collects the platform services, the command handler and the start-up hook, then builds
// the application over the context and runs the GTK event loop on the calling (main) thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app_context.hpp"
#include "platform/app/app_handle.hpp"
#include "platform/ipc/invocation.hpp"
#include "platform/services/service.hpp"

namespace tavlo::app {

using ServiceFactory = std::function<std::unique_ptr<services::Service>(AppHandle&)>;
// Answers a request whose name does not start with "plugin:"; false when it has no such command.
using InvokeHandler = std::function<bool(AppHandle&, ipc::Invocation&)>;
using SetupHook = std::function<Status(AppHandle&)>;

class AppBuilder {
 public:
  // Draws the invoke key of this process.
  AppBuilder();

  AppBuilder& service(ServiceFactory factory);
  AppBuilder& invoke_handler(InvokeHandler handler);
  AppBuilder& setup(SetupHook hook);

  // Builds the application and runs the event loop until it ends; the process's exit code, or why building failed.
  Result<int> run(AppContext context, std::vector<std::string> args);

 private:
  std::string invoke_key_;
  std::vector<ServiceFactory> services_;
  InvokeHandler handler_;
  SetupHook setup_;
};

// 32 random bytes in hex, from the system's secure source.
std::string new_invoke_key();

}  // namespace tavlo::app
