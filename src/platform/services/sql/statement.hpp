#pragma once
// One prepared SQLite statement: binding by number and rows read as JSON objects.
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/result.hpp"

namespace tavlo::services::sql {

using Json = nlohmann::json;

class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* handle) : handle_(handle) {}
  Statement(Statement&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Statement() { sqlite3_finalize(handle_); }

  explicit operator bool() const { return handle_ != nullptr; }
  sqlite3_stmt* get() const { return handle_; }

  // Binds parameter n to values[n-1]; a statement may use each number any number of times and in any order.
  Status bind(const Json& values) const;
  // The current row keyed by column name.
  Json row() const;

 private:
  sqlite3_stmt* handle_ = nullptr;
};

}  // namespace tavlo::services::sql
