#pragma once
// A platform service answers the "plugin:<name>|<command>" requests that passed the capability check.
#include <memory>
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

// A service whose commands are one function over one part of the program; that part outlives the service.
template <class Target>
class ServiceOn final : public Service {
 public:
  using Handler = bool (*)(Target& target, std::string_view command, ipc::Invocation& call);
  ServiceOn(std::string_view name, Target& target, Handler handler) : name_(name), target_(target), handler_(handler) {}
  std::string_view name() const override { return name_; }
  bool handle(std::string_view command, ipc::Invocation& call) override { return handler_(target_, command, call); }

 private:
  std::string_view name_;
  Target& target_;
  Handler handler_;
};

}  // namespace tavlo::services
