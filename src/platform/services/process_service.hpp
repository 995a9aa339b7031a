#pragma once
// plugin:process: ending the program with an exit code, and restarting it.
#include "platform/app/app_handle.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

std::unique_ptr<Service> process_service(app::AppHandle& app);

}  // namespace tavlo::services
