/*
 * Lets a test run commands without a desktop: FakeApp answers the handle's questions with fixed or
 * inert results, and ReplyProbe catches what the command replies. Work goes to detached threads
 * that nobody joins, so a test has to call wait() before the app or the probe leaves its scope.
 */
#pragma once
// An application handle for unit tests: tasks and blocking work run on plain threads, there is no window.
#include <unistd.h>
#include <future>
#include <string>
#include <thread>

#include "platform/app/app_handle.hpp"
#include "platform/ipc/channel_hub.hpp"
#include "platform/services/scope/persisted_scope.hpp"

namespace tavlo::testing {

class FakeApp : public app::AppHandle {
 public:
  explicit FakeApp(std::vector<std::string> args = {"tavlo"}) : args_(std::move(args)) {}
  const app::Manifest& manifest() const override { return manifest_; }
  const std::vector<std::string>& args() const override { return args_; }
  void spawn(std::function<void()> task) override { std::thread(std::move(task)).detach(); }
  BlockingExecutor blocking_executor() override {
    return [](std::function<void()> work) { std::thread(std::move(work)).detach(); };
  }
  ipc::ChannelHub& channels() override { return *channels_; }
  acl::PathScope& fs_scope() override { return scope_; }
  services::scope::PersistedScope& persisted_scope() override { return persisted_; }
  GtkWindow* window(std::string_view) override { return nullptr; }
  void emit(const std::string&, const ipc::Json&) override {}
  void exit(int code) override { exit_code = code; }
  void restart() override {}

  // Stays -1 until exit() is called, which records the code and lets the process go on.
  int exit_code = -1;

 private:
  app::Manifest manifest_;
  std::vector<std::string> args_;
  std::shared_ptr<ipc::LocalChannelHub> channels_ = std::make_shared<ipc::LocalChannelHub>();
  acl::PathScope scope_;
  // Built on `scope_`, so it must be declared after it. The process id keeps test programs that
  // run side by side off each other's file.
  services::scope::PersistedScope persisted_{
      scope_, std::filesystem::temp_directory_path() / ("tavlo-fake-scope-" + std::to_string(::getpid()))};
};

// Collects the replies of one request.
struct ReplyProbe {
  std::promise<Result<ipc::Value>> promise;
  // Shared, so that wait() can read the outcome more than once.
  std::shared_future<Result<ipc::Value>> future = promise.get_future().share();
  std::atomic<int> count{0};

  ipc::Responder responder() {
    return [this](Result<ipc::Value> outcome) {
      // fetch_add gives the count before this reply, so just the first one sees 0. A second
      // set_value on the promise would throw.
      if (count.fetch_add(1) == 0)
        promise.set_value(std::move(outcome));
    };
  }
  // The reply as JSON: {"ok": value} or {"error": text}.
  ipc::Json wait() {
    const auto& outcome = future.get();
    if (!outcome)
      return {{"error", outcome.error()}};
    // Expects a JSON reply: std::get throws if the value holds bytes.
    return {{"ok", std::get<ipc::Json>(*outcome)}};
  }
};

}  // namespace tavlo::testing
