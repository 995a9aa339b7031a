#pragma once
// plugin:window: what the title bar needs of the calling window (maximise state, minimise, maximise, close, drag).
#include "platform/app/app_handle.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

std::unique_ptr<Service> window_service(app::AppHandle& app);

}  // namespace tavlo::services
