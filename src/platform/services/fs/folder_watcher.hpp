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

#include "platform/os/unique_fd.hpp"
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
  FolderWatcher(std::filesystem::path folder, os::Fd inotify_fd, os::Fd stop_fd, std::chrono::milliseconds quiet,
                Listener listener);
  void run();

  const std::filesystem::path folder_;
  // Closed after the thread that reads them has been joined (members end after the destructor's body).
  const os::Fd inotify_fd_;
  const os::Fd stop_fd_;
  const std::chrono::milliseconds quiet_;
  const Listener listener_;
  std::thread thread_;
};

}  // namespace tavlo::services::fs
