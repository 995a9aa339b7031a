/*
 * Sends each call down one of three paths by its command name: the program's handler, the channel
 * hub or a platform service. route() first wraps the responder to record whether an answer went
 * out, then dispatch() picks the path. Plugin names must pass the ACL before a service or the hub
 * sees them.
 */
#include "platform/ipc/router.hpp"

#include <atomic>
#include <exception>
#include <memory>

#include "platform/ipc/arg_reader.hpp"

namespace tavlo::ipc {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

void reply_not_found(Invocation& call) {
  call.respond(fail("Command " + call.command + " not found"));
}

}  // namespace

services::Service* Router::find_service(std::string_view name) const {
  for (const auto& service : services_) {
    if (service->name() == name)
      return service.get();
  }
  return nullptr;
}

void Router::route(Invocation& call) {
  // A handler that throws (a JSON type error, a failed allocation) answers with the error instead of ending the
  // process; one that had already answered keeps its answer.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  Responder respond = std::move(call.respond);
  // Captures a copy of the original responder, since dispatch() may move this wrapper away while
  // the catch below still needs one to answer with.
  call.respond = [answered, respond](Result<Value> outcome) {
    answered->store(true);
    respond(std::move(outcome));
  };
  try {
    dispatch(call);
  } catch (const std::exception& error) {
    if (!answered->exchange(true))
      respond(fail(std::string("command ") + call.command + " failed: " + error.what()));
  }
}

void Router::dispatch(Invocation& call) {
  const std::string_view command = call.command;
  if (!command.starts_with(kPluginPrefix)) {
    if (!handler_ || !handler_(call))
      reply_not_found(call);
    return;
  }
  if (!acl_.allows(command, call.window_label)) {
    call.respond(fail("Command " + call.command + " not allowed by ACL"));
    return;
  }
  if (command == acl::kChannelFetch) {
    auto channel = read_arg<std::uint32_t>(call, "channel");
    if (!channel) {
      call.respond(Error{channel.error()});
      return;
    }
    channels_->fetch(*channel, std::move(call.respond));
    return;
  }
  // For "plugin:a|b", rest is "a|b" and bar is 1, so service "a" gets "b"; without a bar the reply
  // is "not found".
  const std::string_view rest = command.substr(kPluginPrefix.size());
  const auto bar = rest.find('|');
  services::Service* service = bar == std::string_view::npos ? nullptr : find_service(rest.substr(0, bar));
  if (!service || !service->handle(rest.substr(bar + 1), call))
    reply_not_found(call);
}

}  // namespace tavlo::ipc
