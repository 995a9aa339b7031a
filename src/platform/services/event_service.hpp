#pragma once
// plugin:event: pages register for host events ("window:resized") and drop the registration again.
#include "platform/ipc/event_bus.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

class EventService : public Service {
 public:
  explicit EventService(ipc::EventBus& bus) : bus_(bus) {}
  std::string_view name() const override { return "event"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  ipc::EventBus& bus_;
};

}  // namespace tavlo::services
