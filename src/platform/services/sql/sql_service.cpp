#include "platform/services/sql/sql_service.hpp"

#include <system_error>
#include <vector>

#include "platform/services/sql/database_name.hpp"

namespace tavlo::services::sql {
namespace {

using ipc::Json;

const std::string* text_arg(const Json& args, const char* key) {
  const auto it = args.find(key);
  return it != args.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

Result<ipc::Value> to_value(Result<Json> outcome) {
  if (!outcome) return fail(outcome.error());
  return ipc::Value(std::move(*outcome));
}

}  // namespace

SqlService::SqlService(std::filesystem::path data_dir, BlockingExecutor blocking, PoolLimits limits)
    : data_dir_(std::move(data_dir)), blocking_(std::move(blocking)), limits_(limits) {}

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
  const std::string* db = text_arg(call.args(), "db");
  if (!db) return call.respond(fail("invalid args: db must be a string"));
  auto file_name = database_file_name(*db);
  if (!file_name) return call.respond(fail(file_name.error()));

  auto& pool = pools_[*db];
  if (!pool) {
    std::error_code ec;
    std::filesystem::create_directories(data_dir_, ec);
    if (ec) {
      pools_.erase(*db);
      return call.respond(fail(ec.message() + " (os error " + std::to_string(ec.value()) + ")"));
    }
    pool = std::make_shared<ConnectionPool>([file = data_dir_ / *file_name] { return Connection::open(file); },
                                            limits_);
  }
  // Opening one connection proves the file can be used (and creates it).
  pool->run([respond = call.respond, db = *db](Result<Connection*> connection) -> ConnectionPool::Then {
    if (!connection) return [respond, error = connection.error()] { respond(fail(error)); };
    return [respond, db] { respond(ipc::Value(Json(db))); };
  });
}

void SqlService::query(ipc::Invocation& call, bool is_select) {
  const Json& args = call.args();
  const std::string* db = text_arg(args, "db");
  const std::string* query = text_arg(args, "query");
  if (!db || !query) return call.respond(fail("invalid args: db and query must be strings"));
  const auto values_it = args.find("values");
  Json values = values_it == args.end() || values_it->is_null() ? Json::array() : *values_it;
  if (!values.is_array()) return call.respond(fail("invalid args: values must be an array"));

  const auto pool = pools_.find(*db);
  if (pool == pools_.end()) return call.respond(fail("database not loaded: " + *db));
  pool->second->run([respond = call.respond, query = *query, values = std::move(values),
                     is_select](Result<Connection*> connection) -> ConnectionPool::Then {
    if (!connection) return [respond, error = connection.error()] { respond(fail(error)); };
    auto reply = std::make_shared<Result<ipc::Value>>(
        to_value(is_select ? (*connection)->select(query, values) : (*connection)->execute(query, values)));
    return [respond, reply] { respond(std::move(*reply)); };
  });
}

void SqlService::close(ipc::Invocation& call) {
  std::vector<std::shared_ptr<ConnectionPool>> closing;
  if (const std::string* db = text_arg(call.args(), "db")) {
    if (const auto it = pools_.find(*db); it != pools_.end()) {
      closing.push_back(std::move(it->second));
      pools_.erase(it);
    }
  } else {
    for (auto& [name, pool] : pools_) closing.push_back(std::move(pool));
    pools_.clear();
  }
  // Closing waits for running calls, so it happens off the main thread.
  blocking_([closing = std::move(closing), respond = call.respond]() mutable {
    closing.clear();
    respond(ipc::Value(Json(true)));
  });
}

}  // namespace tavlo::services::sql
