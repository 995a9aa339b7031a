#pragma once
// plugin:window: what the title bar needs of the calling window (maximise state, minimise, maximise, close, drag).
#include "platform/app/app_handle.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

class WindowService : public Service {
 public:
  explicit WindowService(app::AppHandle& app) : app_(app) {}
  std::string_view name() const override { return "window"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  app::AppHandle& app_;
};

}  // namespace tavlo::services
