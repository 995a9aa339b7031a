#pragma once
// Events from the host to the page ("window:resized"): pages register through plugin:event|listen; an event is
// delivered only while somebody listens to it, by evaluating a call of window.__TAVLO_IPC__.onEvent in the page.
//
// Thread-safety: main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/ipc/invocation.hpp"

namespace tavlo::ipc {

class EventBus {
 public:
  using Deliver = std::function<void(const std::string& script)>;

  void set_delivery(Deliver deliver) { deliver_ = std::move(deliver); }
  std::uint32_t listen(const std::string& event);
  void unlisten(const std::string& event, std::uint32_t id);
  void emit(const std::string& event, const Json& payload);
  // A new page starts without listeners.
  void clear() { listeners_.clear(); }

  static std::string delivery_script(const std::string& event, const Json& payload);

 private:
  Deliver deliver_;
  std::uint32_t next_id_ = 1;
  std::map<std::string, std::set<std::uint32_t>> listeners_;
};

}  // namespace tavlo::ipc
