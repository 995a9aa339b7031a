#pragma once
// plugin:sql: load / execute / select / close on SQLite files in the app data folder, one connection pool per
// database. Calls are answered from the pool's threads; the main thread never waits on SQLite.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/app/executor.hpp"
#include "platform/services/service.hpp"
#include "platform/services/sql/pool.hpp"

namespace tavlo::services::sql {

class SqlService : public Service {
 public:
  // `data_dir` holds the database files (created on load); `blocking` runs the closing of pools; `may_open` says
  // which files a database, ATTACH or VACUUM INTO may open (the page's file scope; called from any thread).
  SqlService(std::filesystem::path data_dir, BlockingExecutor blocking, FileGuard may_open, PoolLimits limits = {});
  std::string_view name() const override { return "sql"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  void load(ipc::Invocation& call);
  void query(ipc::Invocation& call, bool is_select);
  void close(ipc::Invocation& call);

  const std::filesystem::path data_dir_;
  const BlockingExecutor blocking_;
  const FileGuard may_open_;
  const PoolLimits limits_;
  std::map<std::string, std::shared_ptr<ConnectionPool>> pools_;  // by "sqlite:NAME"; main thread only
};

}  // namespace tavlo::services::sql
