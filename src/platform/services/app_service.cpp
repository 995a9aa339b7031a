/*
 * Answers three commands, each with one string of the application manifest; any other command
 * returns false with the call left unanswered.
 */
#include "platform/services/app_service.hpp"

namespace tavlo::services {

namespace {

bool handle(app::AppHandle& app, std::string_view command, ipc::Invocation& call) {
  const app::Manifest& manifest = app.manifest();
  const std::string* value = command == "version"      ? &manifest.version
                             : command == "name"       ? &manifest.product_name
                             : command == "identifier" ? &manifest.identifier
                                                       : nullptr;
  if (!value)
    return false;
  // The JSON value is built from the pointed-to string, which belongs to the manifest, so `value`
  // needs no freeing.
  call.respond(ipc::Value(ipc::Json(*value)));
  return true;
}

}  // namespace

std::unique_ptr<Service> app_service(app::AppHandle& app) {
  return std::make_unique<ServiceOn<app::AppHandle>>("app", app, handle);
}

}  // namespace tavlo::services
