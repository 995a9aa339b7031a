#include "platform/ipc/event_bus.hpp"

namespace tavlo::ipc {

std::uint32_t EventBus::listen(const std::string& event) {
  const std::uint32_t id = next_id_++;
  listeners_[event].insert(id);
  return id;
}

void EventBus::unlisten(const std::string& event, std::uint32_t id) {
  const auto it = listeners_.find(event);
  if (it == listeners_.end())
    return;
  it->second.erase(id);
  if (it->second.empty())
    listeners_.erase(it);
}

void EventBus::emit(const std::string& event, const Json& payload) {
  if (!deliver_ || !listeners_.contains(event))
    return;
  deliver_(delivery_script(event, payload));
}

std::string EventBus::delivery_script(const std::string& event, const Json& payload) {
  // dump() escapes everything a string literal needs; U+2028/9 are valid in modern JS string literals.
  return "window.__TAVLO_IPC__ && window.__TAVLO_IPC__.onEvent(" + Json(event).dump() + ", " + payload.dump() + ");";
}

}  // namespace tavlo::ipc
