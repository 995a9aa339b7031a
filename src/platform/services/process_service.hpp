#pragma once
// plugin:process: ending the program with an exit code, and restarting it.
#include "platform/app/app_handle.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

class ProcessService : public Service {
 public:
  explicit ProcessService(app::AppHandle& app) : app_(app) {}
  std::string_view name() const override { return "process"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  app::AppHandle& app_;
};

}  // namespace tavlo::services
