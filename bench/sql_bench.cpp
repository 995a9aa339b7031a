// Inserting 10,000 rows through the SQL service: one multi-row statement against one call per row.
// Prints the median of several runs, each on a fresh database file.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/sql/sql_service.hpp"
#include "service_call.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tavlo::ipc::Json;
using tavlo::services::sql::SqlService;

constexpr int kRows = 10'000;
constexpr int kRuns = 5;
const std::string kDb = "sqlite:bench.db";

Json query(const std::string& sql, Json values = Json::array()) {
  // A statement without parameters sends an empty array rather than null.
  return {{"db", kDb}, {"query", sql}, {"values", std::move(values)}};
}

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The time of `insert` on a fresh database with an empty table.
template <typename Insert>
double timed_run(const fs::path& folder, Insert insert) {
  fs::remove_all(folder);
  SqlService service(
      folder, [](std::function<void()> task) { std::thread(std::move(task)).detach(); },
      [](const fs::path&) { return true; });
  call(service, "load", {{"db", kDb}});
  call(service, "execute", query("CREATE TABLE fills(day TEXT NOT NULL, account TEXT NOT NULL, pnl REAL)"));
  // The clock starts after the database is loaded and the table made, so neither counts towards
  // the result.
  const auto start = Clock::now();
  insert(service);
  const double elapsed = milliseconds_since(start);
  const Json count = call(service, "select", query("SELECT count(*) AS n FROM fills"));
  // A run that lost rows would look fast, so a wrong count ends the benchmark instead of giving a
  // time.
  if (count[0]["n"] != kRows)
    std::exit(1);
  return elapsed;
}

// Sorts its own copy and takes the middle: index 2 of the 5 runs. The list must not be empty; an
// even length would give the upper of the two middle values.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

Json row_values(int i) {
  // The day stays at two digits, 10 to 29: row 25 gives 2024-05-15 with a pnl of 6.25.
  return Json::array({"2024-05-" + std::to_string(10 + i % 20), "live/acc01", i * 0.25});
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("tavlo-bench-" + std::to_string(::getpid()));
  std::vector<double> multi_row, per_row;
  for (int run = 0; run < kRuns; ++run) {
    multi_row.push_back(timed_run(folder, [](SqlService& service) {
      std::string sql = "INSERT INTO fills(day, account, pnl) VALUES ";
      Json values = Json::array();
      for (int i = 0; i < kRows; ++i) {
        // Row i owns parameters 3i+1 to 3i+3: row 1 gets $4, $5 and $6, and the last row ends at
        // $30000. SQLite caps the parameters of one statement, which limits how far kRows can
        // grow.
        const int n = 3 * i;
        sql += (i ? ", " : "") +
               ("($" + std::to_string(n + 1) + ", $" + std::to_string(n + 2) + ", $" + std::to_string(n + 3) + ")");
        for (auto& value : row_values(i))
          values.push_back(std::move(value));
      }
      call(service, "execute", query(sql, std::move(values)));
    }));
    per_row.push_back(timed_run(folder, [](SqlService& service) {
      for (int i = 0; i < kRows; ++i) {
        // Waits for each reply before sending the next, so the time holds 10,000 round trips.
        call(service, "execute", query("INSERT INTO fills(day, account, pnl) VALUES ($1, $2, $3)", row_values(i)));
      }
    }));
  }
  fs::remove_all(folder);
  std::printf("rows: %d, runs: %d (median)\n", kRows, kRuns);
  std::printf("one multi-row statement: %.1f ms\n", median(multi_row));
  std::printf("one call per row:        %.1f ms\n", median(per_row));
}
