#pragma once
// A platform service answers the "plugin:<name>|<command>" requests that passed the capability check.
#include <string_view>

#include "platform/ipc/invocation.hpp"

namespace tavlo::services {

class Service {
 public:
  virtual ~Service() = default;
  // The service part of the command name: "sql", "fs", "path", ...
  virtual std::string_view name() const = 0;
  // `command` is the part after "|". Must call `call.respond` exactly once, now or later from any thread.
  // Returns false when the service has no such command (the dispatcher then answers "Command {cmd} not found").
  virtual bool handle(std::string_view command, ipc::Invocation& call) = 0;
};

}  // namespace tavlo::services
