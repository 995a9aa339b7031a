#pragma once
// plugin:event: pages register for host events ("window:resized") and drop the registration again.
#include "platform/ipc/event_bus.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

std::unique_ptr<Service> event_service(ipc::EventBus& bus);

}  // namespace tavlo::services
