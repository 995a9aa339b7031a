/*
 * Hands out in-memory channels whose messages a test reads back one at a time. Each sink holds a
 * reference to the hub and its own id, and files messages under that id in the hub's map. One
 * mutex guards the map and the id counter, and one condition variable wakes waiting readers. The
 * hub must outlive its sinks.
 */
#pragma once
// A channel hub for tests: keeps each channel's messages and lets a test wait for the next one.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "platform/ipc/channels.hpp"

namespace tavlo::test {

class TestChannels : public ipc::ChannelHub {
 public:
  std::shared_ptr<ipc::ChannelSink> open() override {
    std::lock_guard lock(mutex_);
    const std::uint32_t id = next_id_++;
    channels_[id];
    return std::make_shared<Sink>(*this, id);
  }

  // The next message of a channel, or nothing when none comes within `limit`.
  std::optional<ipc::Json> next(std::uint32_t id, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // An unknown id gets an empty entry and simply waits out the limit. The reference stays valid
    // while the lock is released, since inserting into a std::map moves no elements.
    auto& channel = channels_[id];
    if (!changed_.wait_for(lock, limit, [&] { return !channel.messages.empty(); }))
      return std::nullopt;
    ipc::Json message = std::move(channel.messages.front());
    channel.messages.pop_front();
    return message;
  }

  bool closed(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    return channels_[id].closed;
  }

 private:
  struct Channel {
    std::deque<ipc::Json> messages;
    bool closed = false;
  };
  class Sink : public ipc::ChannelSink {
   public:
    Sink(TestChannels& hub, std::uint32_t id) : hub_(hub), id_(id) {}
    std::uint32_t id() const override { return id_; }
    void send(ipc::Json message) override {
      {
        std::lock_guard lock(hub_.mutex_);
        hub_.channels_[id_].messages.push_back(std::move(message));
      }
      // Readers of different channels share this condition, so waking just one could wake the
      // wrong one.
      hub_.changed_.notify_all();
    }
    void close() override {
      std::lock_guard lock(hub_.mutex_);
      hub_.channels_[id_].closed = true;
    }

   private:
    TestChannels& hub_;
    const std::uint32_t id_;
  };

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::uint32_t, Channel> channels_;
  std::uint32_t next_id_ = 1;
};

}  // namespace tavlo::test
