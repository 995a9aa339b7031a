#pragma once
// plugin:app: the program's identity from the manifest.
#include "platform/app/app_handle.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

std::unique_ptr<Service> app_service(app::AppHandle& app);

}  // namespace tavlo::services
