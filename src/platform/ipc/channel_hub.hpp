#pragma once
// The host's channels: messages queue per channel until the page pulls them with "plugin:__channel|fetch"; a pull
// on an empty open channel waits (long poll) until a message arrives or the channel closes.
//
// Thread-safety: every member may be called from any thread; responders are called outside the lock.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/ipc/channels.hpp"

namespace tavlo::ipc {

class LocalChannelHub : public ChannelHub, public std::enable_shared_from_this<LocalChannelHub> {
 public:
  std::shared_ptr<ChannelSink> open() override;
  // Answers a pull: the pending messages as an array, or null once the channel is closed or unknown.
  void fetch(std::uint32_t channel, Responder respond);

  void send(std::uint32_t channel, Json message);
  void close(std::uint32_t channel);

 private:
  struct State {
    std::deque<Json> pending;
    bool closed = false;
    std::optional<Responder> waiting;
  };
  // Takes what a parked or new pull should answer now; empty when it has to wait.
  static std::optional<Json> take_reply(State& state);

  std::mutex mutex_;
  std::uint32_t next_id_ = 1;
  std::map<std::uint32_t, State> channels_;
};

}  // namespace tavlo::ipc
