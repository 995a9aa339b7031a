#pragma once
// One SQLite connection as the SQL service uses it: foreign keys on, 5 s busy timeout, WAL for a new file, and the
// guards of guards.hpp (ATTACH and VACUUM INTO open only files that `may_open` accepts).
// A call that fails inside a transaction rolls it back, so the next call on this connection starts clean.
//
// Thread-safety: used by one thread at a time (its pool slot's worker).
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/result.hpp"
#include "platform/services/sql/guards.hpp"

namespace tavlo::services::sql {

using Json = nlohmann::json;

class Connection {
 public:
  static Result<std::unique_ptr<Connection>> open(const std::filesystem::path& file, FileGuard may_open = {});
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Without values the query may hold several statements; with values exactly one. Replies
  // [rowsAffected, lastInsertId], rowsAffected being the rows that the statements changed directly.
  Result<Json> execute(const std::string& query, const Json& values);
  // Exactly one statement; replies its rows as objects keyed by column name.
  Result<Json> select(const std::string& query, const Json& values);

  sqlite3* handle() const { return db_; }

 private:
  Connection(sqlite3* db, FileGuard may_open) : db_(db), may_open_(std::move(may_open)) {}
  Result<Json> run_execute(const std::string& query, const Json& values);
  Result<Json> run_select(const std::string& query, const Json& values);
  // Rolls back a transaction left open by a failed call.
  template <typename T>
  Result<T> settle(Result<T> outcome);

  sqlite3* db_;
  const FileGuard may_open_;  // read by the authorizer for the connection's whole life
};

}  // namespace tavlo::services::sql
