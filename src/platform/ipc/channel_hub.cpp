/*
 * Queues messages per channel and matches them with pulls, whichever comes first. A Sink forwards
 * to the hub by id; send leaves a message pending or hands it to a parked responder, and close
 * leads to a final null. Channel state changes under one mutex, but responders are moved out and
 * called after its release, so one may call back into the hub without deadlock.
 */
#include "platform/ipc/channel_hub.hpp"

namespace tavlo::ipc {
namespace {

class Sink : public ChannelSink {
 public:
  Sink(std::weak_ptr<LocalChannelHub> hub, std::uint32_t id) : hub_(std::move(hub)), id_(id) {}
  ~Sink() override { close(); }
  std::uint32_t id() const override { return id_; }
  void send(Json message) override {
    if (auto hub = hub_.lock())
      hub->send(id_, std::move(message));
  }
  void close() override {
    if (auto hub = hub_.lock())
      hub->close(id_);
  }

 private:
  // Weak, so a sink does not keep the hub alive; once the hub is gone, send and close do nothing.
  std::weak_ptr<LocalChannelHub> hub_;
  std::uint32_t id_;
};

}  // namespace

std::shared_ptr<ChannelSink> LocalChannelHub::open() {
  std::lock_guard lock(mutex_);
  const std::uint32_t id = next_id_++;
  channels_[id];
  return std::make_shared<Sink>(weak_from_this(), id);
}

// Pending messages come before the closed mark: with two queued at closing, the next pull gets
// both and the one after gets null. The caller must hold the mutex.
std::optional<Json> LocalChannelHub::take_reply(State& state) {
  if (!state.pending.empty()) {
    Json batch = Json::array();
    for (auto& message : state.pending)
      batch.push_back(std::move(message));
    state.pending.clear();
    return batch;
  }
  if (state.closed)
    return Json(nullptr);
  return std::nullopt;
}

void LocalChannelHub::fetch(std::uint32_t channel, Responder respond) {
  std::optional<Responder> superseded;
  std::optional<Json> reply;
  {
    std::lock_guard lock(mutex_);
    const auto it = channels_.find(channel);
    if (it == channels_.end()) {
      reply = Json(nullptr);
    } else {
      reply = take_reply(it->second);
      if (!reply) {
        // One pull per channel waits at a time; an older one is released empty so the page never hangs on it.
        superseded = std::move(it->second.waiting);
        // The responder is moved away only when there is no reply, so the call after the lock
        // still has it.
        it->second.waiting = std::move(respond);
      } else if (reply->is_null()) {
        channels_.erase(it);
      }
    }
  }
  if (superseded)
    (*superseded)(Value(Json::array()));
  if (reply)
    respond(Value(std::move(*reply)));
}

void LocalChannelHub::send(std::uint32_t channel, Json message) {
  std::optional<Responder> waiting;
  Json batch;
  {
    std::lock_guard lock(mutex_);
    const auto it = channels_.find(channel);
    if (it == channels_.end() || it->second.closed)
      return;
    it->second.pending.push_back(std::move(message));
    if (!it->second.waiting)
      return;
    waiting = std::move(it->second.waiting);
    // A moved-from optional stays engaged; without the reset the next send would take the emptied
    // responder for a waiting pull.
    it->second.waiting.reset();
    batch = *take_reply(it->second);
  }
  (*waiting)(Value(std::move(batch)));
}

void LocalChannelHub::close(std::uint32_t channel) {
  std::optional<Responder> waiting;
  {
    std::lock_guard lock(mutex_);
    const auto it = channels_.find(channel);
    if (it == channels_.end() || it->second.closed)
      return;
    it->second.closed = true;
    // With no pull parked the entry stays, so later pulls can still collect the queue and then the
    // null.
    if (!it->second.waiting || !it->second.pending.empty())
      return;
    waiting = std::move(it->second.waiting);
    channels_.erase(it);
  }
  (*waiting)(Value(Json(nullptr)));
}

}  // namespace tavlo::ipc
