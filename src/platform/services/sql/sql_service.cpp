/*
 * Routes a page's database commands to one connection pool per loaded name. A load checks the name
 * and the file, creates the pool if needed and runs a probe task; execute and select look the pool
 * up and fail if no load came first; close takes pools out of the map and destroys them elsewhere.
 * Argument errors are answered at once, while database work is answered through a copy of the
 * call's respond function, carried into the pool's task.
 */
#include "platform/services/sql/sql_service.hpp"

#include <system_error>
#include <vector>

#include "platform/ipc/arg_reader.hpp"
#include "platform/os/os_error.hpp"
#include "platform/services/sql/database_name.hpp"

namespace tavlo::services::sql {
namespace {

using ipc::Json;

Result<ipc::Value> to_value(Result<Json> outcome) {
  if (!outcome)
    return fail(outcome.error());
  return ipc::Value(std::move(*outcome));
}

}  // namespace

SqlService::SqlService(std::filesystem::path data_dir, BlockingExecutor blocking, FileGuard may_open, PoolLimits limits)
    : data_dir_(std::move(data_dir)), blocking_(std::move(blocking)), may_open_(std::move(may_open)), limits_(limits) {}

bool SqlService::handle(std::string_view command, ipc::Invocation& call) {
  if (command == "load") {
    load(call);
  } else if (command == "execute") {
    query(call, false);
  } else if (command == "select") {
    query(call, true);
  } else if (command == "close") {
    close(call);
  } else {
    return false;
  }
  return true;
}

void SqlService::load(ipc::Invocation& call) {
  auto db = ipc::read_arg<std::string>(call, "db");
  if (!db)
    return call.respond(Error{db.error()});
  auto file_name = database_file_name(*db);
  if (!file_name)
    return call.respond(fail(file_name.error()));
  const std::filesystem::path file = data_dir_ / *file_name;
  // A link would open wherever it points, so only a plain file (or none yet) of the scope is a database.
  std::error_code link_error;
  if (std::filesystem::is_symlink(file, link_error) || !may_open_ || !may_open_(file)) {
    return call.respond(fail("forbidden database: " + *db));
  }

  // operator[] inserts an empty pointer for a new name, which is why the failure path below erases
  // it: query() treats each entry in the map as a usable pool. A repeated load reuses the existing
  // pool.
  auto& pool = pools_[*db];
  if (!pool) {
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    if (ec) {
      pools_.erase(*db);
      return call.respond(fail(os::os_error_text(ec)));
    }
    pool = std::make_shared<ConnectionPool>([file, may_open = may_open_] { return Connection::open(file, may_open); },
                                            limits_);
  }
  // Opening one connection proves the file can be used (and creates it).
  pool->run([respond = call.respond, db = *db](Result<Connection*> connection) -> ConnectionPool::Then {
    if (!connection)
      return [respond, error = connection.error()] { respond(fail(error)); };
    return [respond, db] { respond(ipc::Value(Json(db))); };
  });
}

void SqlService::query(ipc::Invocation& call, bool is_select) {
  auto db = ipc::read_arg<std::string>(call, "db");
  if (!db)
    return call.respond(Error{db.error()});
  auto query = ipc::read_arg<std::string>(call, "query");
  if (!query)
    return call.respond(Error{query.error()});
  auto listed = ipc::read_arg<std::optional<std::vector<Json>>>(call, "values");
  if (!listed)
    return call.respond(Error{listed.error()});
  Json values = Json::array();
  // An absent list becomes an empty array, so a query without parameters needs no values.
  for (auto& value : listed->value_or(std::vector<Json>()))
    values.push_back(std::move(value));

  const auto pool = pools_.find(*db);
  if (pool == pools_.end())
    return call.respond(fail("database not loaded: " + *db));
  pool->second->run([respond = call.respond, query = *query, values = std::move(values),
                     is_select](Result<Connection*> connection) -> ConnectionPool::Then {
    if (!connection)
      return [respond, error = connection.error()] { respond(fail(error)); };
    // The statement runs here, while the connection is held; only the finished result goes into
    // the reply. It sits behind a shared_ptr so that it can be moved out of a lambda whose
    // captures are const and which std::function must be able to copy.
    auto reply = std::make_shared<Result<ipc::Value>>(
        to_value(is_select ? (*connection)->select(query, values) : (*connection)->execute(query, values)));
    return [respond, reply] { respond(std::move(*reply)); };
  });
}

void SqlService::close(ipc::Invocation& call) {
  std::vector<std::shared_ptr<ConnectionPool>> closing;
  auto db = ipc::read_arg<std::optional<std::string>>(call, "db");
  if (!db)
    return call.respond(Error{db.error()});
  if (*db) {
    // A name that was not loaded is no error: nothing is closed and the answer is still true.
    if (const auto it = pools_.find(**db); it != pools_.end()) {
      closing.push_back(std::move(it->second));
      pools_.erase(it);
    }
  } else {
    for (auto& [name, pool] : pools_)
      closing.push_back(std::move(pool));
    pools_.clear();
  }
  // Closing waits for running calls, so it happens off the main thread.
  blocking_([closing = std::move(closing), respond = call.respond]() mutable {
    // The pools go before the answer, so their connections are closed by the time the page hears
    // true.
    closing.clear();
    respond(ipc::Value(Json(true)));
  });
}

}  // namespace tavlo::services::sql
