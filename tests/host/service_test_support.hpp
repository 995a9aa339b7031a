#pragma once
// Helpers for tests of platform services: a synchronous call, a thread-per-task executor, a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "platform/app/executor.hpp"
#include "platform/services/service.hpp"

namespace tavlo::test {

using ipc::Json;

struct Reply {
  bool ok = false;
  Json json;         // the JSON reply
  ipc::Bytes bytes;  // the bytes reply
  std::string error;
};

// Starts a call and gives a future of its reply; `handle` runs on the calling thread, as the dispatcher does.
inline std::future<Reply> start_call(services::Service& service, std::string_view command, ipc::Body body) {
  auto promise = std::make_shared<std::promise<Reply>>();
  auto answered = std::make_shared<std::atomic<int>>(0);
  ipc::Invocation call;
  call.command = "plugin:" + std::string(service.name()) + "|" + std::string(command);
  call.body = std::move(body);
  call.window_label = "main";
  call.respond = [promise, answered](Result<ipc::Value> outcome) {
    if (answered->fetch_add(1) != 0)
      ADD_FAILURE() << "responded twice";
    Reply reply;
    reply.ok = outcome.ok();
    if (!outcome) {
      reply.error = outcome.error();
    } else if (auto* json = std::get_if<Json>(&*outcome)) {
      reply.json = std::move(*json);
    } else {
      reply.bytes = std::get<ipc::Bytes>(*outcome);
    }
    promise->set_value(std::move(reply));
  };
  auto future = promise->get_future();
  if (!service.handle(command, call)) {
    Reply unknown;
    unknown.error = "Command " + call.command + " not found";
    std::promise<Reply> done;
    done.set_value(unknown);
    return done.get_future();
  }
  return future;
}

inline Reply wait_reply(std::future<Reply> future, std::chrono::seconds limit = std::chrono::seconds(20)) {
  if (future.wait_for(limit) != std::future_status::ready) {
    ADD_FAILURE() << "no reply";
    return {};
  }
  return future.get();
}

inline Reply call(services::Service& service, std::string_view command, ipc::Body body = Json::object()) {
  return wait_reply(start_call(service, command, std::move(body)));
}

// A read_files reply as the table of cases writes it: [{bytes: [...]} or {error: text}] in the order asked.
inline Json file_reads(const ipc::Bytes& reply) {
  std::size_t at = 0;
  const auto u32 = [&] {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
      value |= std::uint32_t{reply.at(at++)} << shift;
    return value;
  };
  Json reads = Json::array();
  for (std::uint32_t count = u32(); count > 0; --count) {
    const std::uint8_t kind = reply.at(at++);
    const std::uint32_t length = u32();
    const ipc::Bytes content(reply.begin() + at, reply.begin() + at + length);
    at += length;
    if (kind == 0)
      reads.push_back({{"bytes", content}});
    else
      reads.push_back({{"error", std::string(content.begin(), content.end())}});
  }
  EXPECT_EQ(at, reply.size()) << "bytes after the last file";
  return reads;
}

inline BlockingExecutor thread_executor() {
  return [](std::function<void()> task) { std::thread(std::move(task)).detach(); };
}

// A fresh folder under the system temp folder, removed afterwards; XDG_DATA_HOME and XDG_STATE_HOME point into it.
class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root = std::filesystem::temp_directory_path() /
           ("tavlo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    root = std::filesystem::canonical(root);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

}  // namespace tavlo::test
