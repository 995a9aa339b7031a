#pragma once
// Routes each request from the page: "plugin:" names through the capability check to their platform service (or
// to the channel hub), every other name to the program's command handler. Every request is answered exactly once.
#include <functional>
#include <memory>
#include <vector>

#include "platform/acl/command_acl.hpp"
#include "platform/ipc/channel_hub.hpp"
#include "platform/ipc/invocation.hpp"
#include "platform/services/service.hpp"

namespace tavlo::ipc {

// Returns false when it has no command of that name (and then has not replied).
using CommandHandler = std::function<bool(Invocation&)>;

class Router {
 public:
  Router(acl::CommandAcl acl, std::shared_ptr<LocalChannelHub> channels)
      : acl_(std::move(acl)), channels_(std::move(channels)) {}

  void add_service(std::unique_ptr<services::Service> service) { services_.push_back(std::move(service)); }
  void set_command_handler(CommandHandler handler) { handler_ = std::move(handler); }
  void route(Invocation& call);

 private:
  void dispatch(Invocation& call);
  services::Service* find_service(std::string_view name) const;

  acl::CommandAcl acl_;
  std::shared_ptr<LocalChannelHub> channels_;
  std::vector<std::unique_ptr<services::Service>> services_;
  CommandHandler handler_;
};

}  // namespace tavlo::ipc
