#include "platform/services/sql/connection.hpp"

#include <mutex>
#include <system_error>

#include "platform/handles.hpp"
#include "platform/services/sql/parameters.hpp"
#include "platform/services/sql/statement.hpp"

namespace tavlo::services::sql {
namespace {

constexpr int kBusyTimeoutMs = 5000;

struct Prepared {
  Statement statement;  // empty when the text held only blanks or comments
  const char* tail;
};

// Compiles only the first statement between text and end; tail then points just past it, so a
// caller can go on from there or check that nothing follows.
Result<Prepared> prepare(sqlite3* db, const char* text, const char* end) {
  sqlite3_stmt* handle = nullptr;
  const char* tail = end;
  const int rc = sqlite3_prepare_v2(db, text, static_cast<int>(end - text), &handle, &tail);
  Statement statement(handle);
  if (rc != SQLITE_OK)
    return fail(sqlite3_errmsg(db));
  return Prepared{std::move(statement), tail};
}

// True when the rest of a query is only blanks and comments.
bool is_blank(sqlite3* db, const char* text, const char* end) {
  // A syntax error in the rest counts as not blank, so "SELECT 1; oops" is refused as more than
  // one statement.
  auto rest = prepare(db, text, end);
  return rest.ok() && !rest->statement;
}

Status step_to_end(sqlite3* db, const Statement& statement) {
  for (;;) {
    // Rows are dropped, but a statement that yields some, such as INSERT with RETURNING, must
    // still be stepped until SQLITE_DONE.
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE)
      return ok();
    if (rc != SQLITE_ROW)
      return fail(sqlite3_errmsg(db));
  }
}

Status run(sqlite3* db, const char* sql) {
  char* raw = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &raw);
  const Owned<char, sqlite3_free> message(raw);
  if (rc == SQLITE_OK)
    return ok();
  return fail(message ? message.get() : sqlite3_errmsg(db));
}

// Prepares the only statement of `query`; several statements, or none, are refused.
Result<Statement> prepare_single(sqlite3* db, const std::string& query, const char* what) {
  const char* end = query.data() + query.size();
  auto first = prepare(db, query.data(), end);
  if (!first)
    return fail(first.error());
  if (!first->statement || !is_blank(db, first->tail, end)) {
    return fail(std::string(what) + " must be exactly one statement");
  }
  return std::move(first->statement);
}

}  // namespace

Result<std::unique_ptr<Connection>> Connection::open(const std::filesystem::path& file, FileGuard may_open) {
  std::error_code ec;
  // Has to be asked before the open, which may create the file.
  const bool is_new = !std::filesystem::exists(file, ec);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails, and it must still be closed; once
  // the Connection owns it, the destructor does that on each error return.
  std::unique_ptr<Connection> connection(db ? new Connection(db, std::move(may_open)) : nullptr);
  if (rc != SQLITE_OK)
    return fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  if (auto guarded = install_guards(db, connection->may_open_); !guarded)
    return fail(guarded.error());
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (auto done = run(db, "PRAGMA foreign_keys = ON"); !done)
    return fail(done.error());
  // The journal mode is stored in the file, so it is only chosen when the file is created. Switching needs the
  // file to itself (no busy wait), so connections opening a new file at once take turns; for the later ones the
  // switch is a no-op.
  if (is_new) {
    static std::mutex creating;
    std::lock_guard lock(creating);
    if (auto done = run(db, "PRAGMA journal_mode = WAL"); !done)
      return fail(done.error());
  }
  return connection;
}

Connection::~Connection() {
  sqlite3_close_v2(db_);
}

template <typename T>
Result<T> Connection::settle(Result<T> outcome) {
  // Autocommit is off while an explicit transaction is open. Success leaves it open for later
  // calls to continue; the ROLLBACK result is ignored so that the caller gets the original error.
  if (!outcome && !sqlite3_get_autocommit(db_))
    (void)run(db_, "ROLLBACK");
  return outcome;
}

Result<Json> Connection::execute(const std::string& query, const Json& values) {
  auto numbered = numbered_parameters(query);
  if (!numbered)
    return fail(numbered.error());
  return settle(run_execute(*numbered, values));
}

Result<Json> Connection::select(const std::string& query, const Json& values) {
  auto numbered = numbered_parameters(query);
  if (!numbered)
    return fail(numbered.error());
  return settle(run_select(*numbered, values));
}

Result<Json> Connection::run_execute(const std::string& query, const Json& values) {
  std::int64_t rows_affected = 0;
  const auto run_one = [&](const Statement& statement) -> Status {
    if (auto bound = statement.bind(values); !bound)
      return bound;
    // The total also counts changes made by triggers, so it only tells whether anything changed.
    // After an INSERT of 3 rows, a CREATE TABLE leaves it as it was, and the 3 are not added
    // twice.
    const auto total_before = sqlite3_total_changes64(db_);
    if (auto done = step_to_end(db_, statement); !done)
      return done;
    // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE, so only count statements that changed rows.
    if (sqlite3_total_changes64(db_) != total_before)
      rows_affected += sqlite3_changes64(db_);
    return ok();
  };

  if (!values.empty()) {
    auto statement = prepare_single(db_, query, "a query with values");
    if (!statement)
      return fail(statement.error());
    if (auto done = run_one(*statement); !done)
      return fail(done.error());
  } else {
    const char* text = query.data();
    const char* end = text + query.size();
    // Each statement runs before the next is compiled, so a later one can use a table that an
    // earlier one created. Outside a transaction, statements already run stay applied when a later
    // one fails.
    while (text < end) {
      auto prepared = prepare(db_, text, end);
      if (!prepared)
        return fail(prepared.error());
      text = prepared->tail;
      if (!prepared->statement)
        continue;
      if (auto done = run_one(prepared->statement); !done)
        return fail(done.error());
    }
  }
  // The rowid belongs to the connection, not to this call: after an UPDATE it is still that of an
  // earlier INSERT, or 0 if there was none.
  return Json::array({rows_affected, static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_))});
}

Result<Json> Connection::run_select(const std::string& query, const Json& values) {
  auto statement = prepare_single(db_, query, "a select");
  if (!statement)
    return fail(statement.error());
  if (auto bound = statement->bind(values); !bound)
    return fail(bound.error());
  Json rows = Json::array();
  for (;;) {
    const int rc = sqlite3_step(statement->get());
    if (rc == SQLITE_DONE)
      return rows;
    if (rc != SQLITE_ROW)
      return fail(sqlite3_errmsg(db_));
    rows.push_back(statement->row());
  }
}

}  // namespace tavlo::services::sql
