#pragma once
// plugin:app: the program's identity from the manifest.
#include "platform/app/app_handle.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services {

class AppService : public Service {
 public:
  explicit AppService(app::AppHandle& app) : app_(app) {}
  std::string_view name() const override { return "app"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  app::AppHandle& app_;
};

}  // namespace tavlo::services
