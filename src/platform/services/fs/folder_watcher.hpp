#pragma once
// Watches one folder (not its subfolders) with inotify and reports each burst of changes once, after a quiet
// period without further changes: {kind: "create" | "modify" | "remove" | "any", paths: [absolute paths]}.
// "any" when the burst mixed kinds. One thread waits for events and for the end of the quiet period.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/result.hpp"

namespace tavlo::services::fs {

class FolderWatcher {
 public:
  using Listener = std::function<void(nlohmann::json message)>;

  // The listener runs on the watcher's thread.
  static Result<std::unique_ptr<FolderWatcher>> start(const std::filesystem::path& folder,
                                                      std::chrono::milliseconds quiet, Listener listener);
  // Stops the thread; nothing is reported afterwards.
  ~FolderWatcher();
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

 private:
  FolderWatcher(std::filesystem::path folder, int inotify_fd, int stop_fd, std::chrono::milliseconds quiet,
                Listener listener);
  void run();

  const std::filesystem::path folder_;
  const int inotify_fd_;
  const int stop_fd_;
  const std::chrono::milliseconds quiet_;
  const Listener listener_;
  std::thread thread_;
};

}  // namespace tavlo::services::fs
