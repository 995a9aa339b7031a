#pragma once
// plugin:fs: file operations inside the file-system scope, and watches of single folders.
//
// Paths are checked on the main thread (where the scope lives and is widened); the operations themselves then run
// in call order on one I/O thread, so large files never stall the window and writes keep their order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/acl/scope.hpp"
#include "platform/ipc/channels.hpp"
#include "platform/services/fs/dir_snapshots.hpp"
#include "platform/services/fs/folder_watcher.hpp"
#include "platform/services/service.hpp"
#include "platform/services/worker_thread.hpp"

namespace tavlo::services::fs {

class FsService : public Service {
 public:
  // `scope` is the program's file-system scope (see app_data_scope), widened by the persisted scope;
  // `channels` carries the watch messages to the page.
  FsService(acl::PathScope& scope, ipc::ChannelHub& channels);
  ~FsService() override;
  std::string_view name() const override { return "fs"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  using Job = std::function<Result<ipc::Value>()>;
  struct Watch {
    std::shared_ptr<ipc::ChannelSink> sink;
    std::unique_ptr<FolderWatcher> watcher;
  };

  // The path under `key`, made absolute with options.baseDir and checked against the scope.
  Result<std::filesystem::path> checked_path(const ipc::Invocation& call, const char* key) const;
  // `text` made absolute with options.baseDir and checked against the scope.
  Result<std::filesystem::path> scoped(const ipc::Invocation& call, const std::string& text) const;
  // Also refuses a folder that holds a denied path, for operations that would move or delete it.
  Result<std::filesystem::path> checked_movable_path(const ipc::Invocation& call, const char* key) const;
  // Checks the arguments of a file operation and gives the work to run on the I/O thread.
  Result<Job> plan(std::string_view command, ipc::Invocation& call) const;
  Result<Job> plan_read_files(const ipc::Invocation& call) const;
  Result<ipc::Value> watch(const ipc::Invocation& call);
  Result<ipc::Value> unwatch(const ipc::Invocation& call);

  acl::PathScope& scope_;
  ipc::ChannelHub& channels_;
  std::map<std::uint32_t, Watch> watches_;  // by rid; main thread only
  std::uint32_t next_rid_ = 1;
  std::shared_ptr<DirSnapshots> snapshots_;  // used by jobs on the I/O thread only
  WorkerThread io_;
};

}  // namespace tavlo::services::fs
