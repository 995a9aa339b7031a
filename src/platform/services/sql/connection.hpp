#pragma once
// One SQLite connection as the SQL service uses it: foreign keys on, 5 s busy timeout, WAL for a new file.
// A call that fails inside a transaction rolls it back, so the next call on this connection starts clean.
//
// Thread-safety: used by one thread at a time (its pool slot's worker).
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/result.hpp"

namespace tavlo::services::sql {

using Json = nlohmann::json;

class Connection {
 public:
  static Result<std::unique_ptr<Connection>> open(const std::filesystem::path& file);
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
  explicit Connection(sqlite3* db) : db_(db) {}
  Result<Json> run_execute(const std::string& query, const Json& values);
  Result<Json> run_select(const std::string& query, const Json& values);
  // Rolls back a transaction left open by a failed call.
  template <typename T>
  Result<T> settle(Result<T> outcome);

  sqlite3* db_;
};

}  // namespace tavlo::services::sql
