/*
 * Serves exit and restart through one stateless function, which process_service binds to the app
 * handle by wrapping both in a ServiceOn.
 */
#include "platform/services/process_service.hpp"

#include "platform/ipc/arg_reader.hpp"

namespace tavlo::services {

namespace {

bool handle(app::AppHandle& app, std::string_view command, ipc::Invocation& call) {
  if (command == "exit") {
    auto code = ipc::read_arg<std::optional<std::int32_t>>(call, "code");
    if (!code) {
      call.respond(Error{code.error()});
      return true;
    }
    // Replies before app.exit, since the program may be gone afterwards; a missing code counts as
    // 0.
    call.respond(ipc::Value(ipc::Json(nullptr)));
    app.exit(code->value_or(0));
    return true;
  }
  if (command == "restart") {
    call.respond(ipc::Value(ipc::Json(nullptr)));
    app.restart();
    return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Service> process_service(app::AppHandle& app) {
  return std::make_unique<ServiceOn<app::AppHandle>>("process", app, handle);
}

}  // namespace tavlo::services
