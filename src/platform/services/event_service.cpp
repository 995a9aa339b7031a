/*
 * Lets a page register for an event and drop the registration again. "listen" replies with what
 * the bus returns; "unlisten" takes the event name plus an id and replies null.
 */
#include "platform/services/event_service.hpp"

#include "platform/ipc/arg_reader.hpp"

namespace tavlo::services {

namespace {

bool handle(ipc::EventBus& bus, std::string_view command, ipc::Invocation& call) {
  if (command != "listen" && command != "unlisten")
    return false;
  // Both commands need the event name, so it is read once, before they part ways.
  auto event = ipc::read_arg<std::string>(call, "event");
  if (!event) {
    call.respond(Error{event.error()});
    return true;
  }
  if (command == "listen") {
    call.respond(ipc::Value(ipc::Json(bus.listen(*event))));
    return true;
  }
  auto id = ipc::read_arg<std::uint32_t>(call, "id");
  if (!id) {
    call.respond(Error{id.error()});
    return true;
  }
  bus.unlisten(*event, *id);
  call.respond(ipc::Value(ipc::Json(nullptr)));
  return true;
}

}  // namespace

std::unique_ptr<Service> event_service(ipc::EventBus& bus) {
  return std::make_unique<ServiceOn<ipc::EventBus>>("event", bus, handle);
}

}  // namespace tavlo::services
