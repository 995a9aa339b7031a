// The connection pool with short limits: parallel connections, the acquire limit, idle and lifetime closing.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <set>

#include "platform/services/sql/pool.hpp"
#include "service_test_support.hpp"

namespace {

using namespace std::chrono_literals;
using tavlo::Result;
using tavlo::services::sql::Connection;
using tavlo::services::sql::ConnectionPool;
using tavlo::services::sql::PoolLimits;

class SqlPool : public tavlo::test::TempHome {
 protected:
  // Counts attempts, including failed ones, before the connection opens. The counter is atomic
  // because the opener may run on a pool thread.
  ConnectionPool::Opener counting_opener() {
    return [this] {
      ++opened;
      return Connection::open(root / "pool.db");
    };
  }
  // Runs a task and waits for it; gives the error text, or "" when it got a connection.
  std::string run_and_wait(ConnectionPool& pool, std::function<void(Connection&)> work = {}) {
    std::promise<std::string> done;
    // The outcome is handed over in the returned step, not in the task, so the caller can't go on
    // before the task has returned. An empty work is skipped, because calling an empty
    // std::function throws.
    pool.run([&](Result<Connection*> connection) -> ConnectionPool::Then {
      if (connection && work)
        work(**connection);
      return [&done, outcome = connection ? "" : connection.error()] { done.set_value(outcome); };
    });
    return done.get_future().get();
  }
  std::atomic<int> opened = 0;
};

TEST_F(SqlPool, RunsCallsOnSeveralConnectionsAtOnceUpToTheLimit) {
  ConnectionPool pool(counting_opener(), PoolLimits{.max_connections = 3});
  std::latch all_running(3);  // only reached when three calls hold three connections together
  std::latch finished(4);
  std::atomic<int> failures = 0;
  std::set<Connection*> used;
  std::mutex used_mutex;
  for (int i = 0; i < 4; ++i) {
    pool.run([&, i](Result<Connection*> connection) -> ConnectionPool::Then {
      if (!connection) {
        ++failures;
        ADD_FAILURE() << connection.error();
      }
      // A call without a connection still goes on to the latches, otherwise one failure would
      // leave the others waiting forever.
      if (connection) {
        std::lock_guard lock(used_mutex);
        used.insert(*connection);
      }
      // The latch counts three arrivals, so the fourth call must stay away from it. That call
      // reuses one of the three connections, which is why four calls leave three pointers in used.
      if (i < 3)
        all_running.arrive_and_wait();
      finished.count_down();
      return nullptr;
    });
  }
  // The pool is declared before the latches and destroyed after them, so the tasks must be done
  // with these locals before the test returns.
  finished.wait();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(used.size(), 3u);
  EXPECT_EQ(opened, 3);
}

TEST_F(SqlPool, ACallWaitingLongerThanTheAcquireLimitFails) {
  ConnectionPool pool(counting_opener(), PoolLimits{.max_connections = 1, .acquire_timeout = 200ms});
  std::promise<void> release;
  std::promise<void> holding;
  pool.run([&](Result<Connection*>) -> ConnectionPool::Then {
    holding.set_value();
    release.get_future().wait();
    return nullptr;
  });
  // Without this wait the timed call could get the only connection before the blocking task does.
  holding.get_future().wait();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(run_and_wait(pool), "timed out waiting for a database connection");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 190ms);
  release.set_value();
  EXPECT_EQ(run_and_wait(pool), "");  // the connection is free again
}

TEST_F(SqlPool, AWaitingCallGetsTheConnectionAsSoonAsItIsFree) {
  ConnectionPool pool(counting_opener(), PoolLimits{.max_connections = 1, .acquire_timeout = 2s});
  pool.run([](Result<Connection*>) -> ConnectionPool::Then {
    std::this_thread::sleep_for(100ms);
    return nullptr;
  });
  // The first call keeps the connection for about 100 ms, well within the 2 s limit, so this one
  // waits and then succeeds on the same connection.
  EXPECT_EQ(run_and_wait(pool), "");
  EXPECT_EQ(opened, 1);
}

TEST_F(SqlPool, ClosesIdleAndOldConnectionsAndOpensAnewOnDemand) {
  {
    ConnectionPool pool(counting_opener(), PoolLimits{.idle_timeout = 100ms});
    EXPECT_EQ(run_and_wait(pool), "");
    EXPECT_EQ(run_and_wait(pool), "");
    EXPECT_EQ(opened, 1);  // reused while fresh
    // 300 ms of rest is past the 100 ms idle limit, so the next call needs a second open.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(run_and_wait(pool), "");
    EXPECT_EQ(opened, 2);
  }
  // The first pool is already destroyed, so the count restarts for the second one alone.
  opened = 0;
  ConnectionPool pool(counting_opener(), PoolLimits{.max_lifetime = 150ms});
  // Eight rounds with 50 ms pauses take at least 400 ms, more than two lifetimes of 150 ms.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(run_and_wait(pool), "");
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_GE(opened, 2);  // replaced although it never sat idle for long
  EXPECT_LT(opened, 8);  // but not on every call
}

TEST_F(SqlPool, AFailedOpenReachesTheCallAndIsRetriedNextTime) {
  std::atomic<bool> fail_first = true;
  ConnectionPool pool(
      [&]() -> Result<std::unique_ptr<Connection>> {
        // exchange returns the old value, so only the first open fails, even if several threads
        // call the opener.
        if (fail_first.exchange(false))
          return tavlo::fail("unable to open database file");
        return Connection::open(root / "pool.db");
      },
      PoolLimits{});
  EXPECT_EQ(run_and_wait(pool), "unable to open database file");
  // The pool must not remember the failure: this call triggers a new open.
  EXPECT_EQ(run_and_wait(pool), "");
}

TEST_F(SqlPool, DestroyingThePoolFailsWaitingCallsAndFinishesRunningOnes) {
  std::promise<std::string> waiting_outcome;
  std::atomic<bool> running_finished = false;
  std::promise<void> holding;
  {
    // The inner block destroys the pool while the first task sleeps and the second waits. The
    // promises and the flag are declared outside it because both tasks use them during that
    // destruction.
    ConnectionPool pool(counting_opener(), PoolLimits{.max_connections = 1});
    pool.run([&](Result<Connection*>) -> ConnectionPool::Then {
      holding.set_value();
      std::this_thread::sleep_for(150ms);
      running_finished = true;
      return nullptr;
    });
    holding.get_future().wait();
    pool.run([&](Result<Connection*> c) -> ConnectionPool::Then {
      waiting_outcome.set_value(c ? "" : c.error());
      return nullptr;
    });
  }
  // Nothing waits between the block's end and this check, so the destructor itself must have
  // waited for the running task.
  EXPECT_TRUE(running_finished);
  // The waiting task has to be called with an error, not dropped; otherwise this get would block
  // forever.
  EXPECT_EQ(waiting_outcome.get_future().get(), "database closed");
}

}  // namespace
