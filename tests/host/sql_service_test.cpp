// What the shared contract table cannot show: files on disk, JSON number kinds, writers on several connections.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <future>
#include <vector>

#include "platform/services/sql/sql_service.hpp"
#include "service_test_support.hpp"

namespace {

using namespace std::chrono_literals;
using tavlo::services::sql::SqlService;
using namespace tavlo::test;

// The default makes values an empty array rather than null, so statements without parameters still
// send a list. The result is an object because each inner pair starts with a string key.
Json query(const std::string& sql, Json values = Json::array()) {
  return {{"db", "sqlite:t.db"}, {"query", sql}, {"values", std::move(values)}};
}

class SqlService_ : public TempHome {
 protected:
  std::filesystem::path data() const { return root / "data" / "app"; }
  void SetUp() override {
    TempHome::SetUp();
    owned = std::make_unique<SqlService>(data(), thread_executor(), [](const std::filesystem::path&) { return true; });
    ASSERT_TRUE(call(service(), "load", Json{{"db", "sqlite:t.db"}}).ok);
  }
  SqlService& service() { return *owned; }
  std::unique_ptr<SqlService> owned;
};

TEST_F(SqlService_, CreatesTheFolderAndTheFileInWalMode) {
  EXPECT_TRUE(std::filesystem::exists(data() / "t.db"));
  // Bytes 18 and 19 of the header (the file format's read and write versions) are 2 in WAL mode.
  std::ifstream file(data() / "t.db", std::ios::binary);
  // Twenty bytes just reach offsets 18 and 19. The zero fill makes a missing or short file fail
  // the checks instead of comparing garbage.
  char header[20] = {};
  file.read(header, sizeof header);
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
}

TEST_F(SqlService_, KeepsTheJournalModeOfAnExistingFile) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((data() / "old.db").c_str(), &raw), SQLITE_OK);
  // Opening alone writes nothing to disk; creating the table does, and leaves the file in SQLite's
  // default rollback-journal mode.
  sqlite3_exec(raw, "CREATE TABLE a(x)", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  ASSERT_TRUE(call(service(), "load", Json{{"db", "sqlite:old.db"}}).ok);
  const Reply mode =
      call(service(), "select", Json{{"db", "sqlite:old.db"}, {"query", "PRAGMA journal_mode"}, {"values", {}}});
  EXPECT_EQ(mode.json, Json::parse(R"([{"journal_mode":"delete"}])"));
}

TEST_F(SqlService_, RealsStayFloatingAndBigIntegersStayExact) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: a trip through one
  // would return 9007199254740992. The reals 3 and 2.0 have whole values, so a conversion that
  // looked at the value instead of the type would turn them into integers.
  const Reply reply =
      call(service(), "select",
           query("SELECT CAST(3 AS REAL) AS r, $1 AS big, $2 AS f", Json::array({9007199254740993LL, 2.0})));
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_TRUE(reply.json[0]["r"].is_number_float());
  EXPECT_TRUE(reply.json[0]["f"].is_number_float());
  EXPECT_EQ(reply.json[0]["big"].get<std::int64_t>(), 9007199254740993LL);
}

TEST_F(SqlService_, InvalidUtf8InTextReadsAsReplacementCharacters) {
  const Reply reply = call(service(), "select", query("SELECT CAST(x'61ff62' AS TEXT) AS t"));
  ASSERT_TRUE(reply.ok) << reply.error;
  // The byte ff never occurs in UTF-8 and becomes U+FFFD, the bytes EF BF BD. The literal is split
  // because b is a hex digit and would otherwise join the \xBD escape.
  EXPECT_EQ(reply.json[0]["t"],
            "a\xEF\xBF\xBD"
            "b");
  // By default dump() throws on strings that are not valid UTF-8, so one bad byte left in a row
  // would make the whole reply impossible to serialize.
  EXPECT_NO_THROW(reply.json.dump());
}

TEST_F(SqlService_, ManyConcurrentWritersAllSucceed) {
  ASSERT_TRUE(call(service(), "execute", query("CREATE TABLE w(n INTEGER)")).ok);
  std::vector<std::future<Reply>> pending;
  // All 60 inserts are started before the first is awaited, so they can overlap; awaiting inside
  // this loop would run them one by one.
  for (int i = 0; i < 60; ++i) {
    pending.push_back(start_call(service(), "execute", query("INSERT INTO w VALUES ($1)", Json::array({i}))));
  }
  for (auto& reply : pending) {
    const Reply done = wait_reply(std::move(reply));
    EXPECT_TRUE(done.ok) << done.error;
  }
  // The sum is 0 + 1 + ... + 59 = 59 * 60 / 2 = 1770, so a lost row and a duplicated one cannot
  // cancel out unnoticed.
  EXPECT_EQ(call(service(), "select", query("SELECT count(*) AS n, sum(n) AS s FROM w")).json,
            Json::parse(R"([{"n":60,"s":1770}])"));
}

TEST_F(SqlService_, ASecondWriterWaitsForTheLockInsteadOfFailing) {
  ASSERT_TRUE(call(service(), "execute", query("CREATE TABLE w(n INTEGER)")).ok);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((data() / "t.db").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, so the service's insert meets a held lock until
  // the thread commits.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO w VALUES (1);", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread committer([other] {
    std::this_thread::sleep_for(700ms);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  const auto start = std::chrono::steady_clock::now();
  const Reply reply = call(service(), "execute", query("INSERT INTO w VALUES ($1)", Json::array({2})));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The thread uses this connection, so it must end before the connection is closed.
  committer.join();
  sqlite3_close(other);
  EXPECT_TRUE(reply.ok) << reply.error;
  // The clock starts after the thread does, so part of the 700 ms hold may already be over; 500 ms
  // leaves room for that.
  EXPECT_GE(waited, 500ms);
  EXPECT_EQ(call(service(), "select", query("SELECT count(*) AS n FROM w")).json, Json::parse(R"([{"n":2}])"));
}

TEST_F(SqlService_, MalformedArgumentsAreRefused) {
  EXPECT_FALSE(call(service(), "execute", Json{{"db", "sqlite:t.db"}}).ok);
  EXPECT_FALSE(call(service(), "execute", Json{{"db", "sqlite:t.db"}, {"query", "SELECT 1"}, {"values", 3}}).ok);
  EXPECT_FALSE(call(service(), "load", Json::object()).ok);
  EXPECT_EQ(call(service(), "drop").error, "Command plugin:sql|drop not found");
}

}  // namespace
