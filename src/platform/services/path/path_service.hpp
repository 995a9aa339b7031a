#pragma once
// plugin:path: the known folders and plain path arithmetic. Nothing here touches the file system.
#include "platform/services/service.hpp"

namespace tavlo::services::path {

class PathService : public Service {
 public:
  std::string_view name() const override { return "path"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;
};

}  // namespace tavlo::services::path
