#include "platform/services/app_service.hpp"

namespace tavlo::services {

bool AppService::handle(std::string_view command, ipc::Invocation& call) {
  const app::Manifest& manifest = app_.manifest();
  const std::string* value = command == "version"      ? &manifest.version
                             : command == "name"       ? &manifest.product_name
                             : command == "identifier" ? &manifest.identifier
                                                       : nullptr;
  if (!value)
    return false;
  call.respond(ipc::Value(ipc::Json(*value)));
  return true;
}

}  // namespace tavlo::services
