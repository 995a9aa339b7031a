#pragma once
// Data channels from the host to the page (file-watch events, download progress). The host opens a channel and
// hands its id to the page; the page pulls the pending messages with the always-allowed "plugin:__channel|fetch".
//
// Thread-safety: every member may be called from any thread.
#include <cstdint>
#include <memory>

#include "platform/ipc/invocation.hpp"

namespace tavlo::ipc {

class ChannelSink {
 public:
  virtual ~ChannelSink() = default;
  virtual std::uint32_t id() const = 0;
  virtual void send(Json message) = 0;
  // After close the page's next pull answers null and the channel is forgotten.
  virtual void close() = 0;
};

class ChannelHub {
 public:
  virtual ~ChannelHub() = default;
  virtual std::shared_ptr<ChannelSink> open() = 0;
};

}  // namespace tavlo::ipc
