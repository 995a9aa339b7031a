#pragma once
// A pool of SQLite connections to one database file, each with its own worker thread. Connections open on demand
// up to a limit; a call waits for a free one at most `acquire_timeout`; a connection closes after `idle_timeout`
// without use or once it is older than `max_lifetime` (after its current call).
//
// Thread-safety: `run` may be called from any thread. Tasks run on the connections' threads; a task that cannot
// get a connection is called with the error instead (on the pool's own thread or a worker thread). A task returns
// what to do once its connection is back in the pool (the reply), so a caller that waits for the reply and sends
// the next call finds the same connection free.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/result.hpp"
#include "platform/services/sql/connection.hpp"

namespace tavlo::services::sql {

struct PoolLimits {
  std::size_t max_connections = 10;
  std::chrono::milliseconds acquire_timeout{30'000};
  std::chrono::milliseconds idle_timeout{10 * 60'000};
  std::chrono::milliseconds max_lifetime{30 * 60'000};
};

class ConnectionPool {
 public:
  using Opener = std::function<Result<std::unique_ptr<Connection>>()>;
  using Then = std::function<void()>;
  using Task = std::function<Then(Result<Connection*>)>;

  ConnectionPool(Opener open, PoolLimits limits);
  // Fails the tasks still waiting, lets running ones finish, closes every connection.
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  void run(Task task);

 private:
  using Clock = std::chrono::steady_clock;
  struct Slot;
  struct Waiting {
    Task task;
    Clock::time_point deadline;
  };

  void manage();
  void dispatch_locked();
  void start_on(Slot& slot, Task task);
  std::vector<Task> take_expired_locked(Clock::time_point now);
  std::vector<std::unique_ptr<Slot>> take_retired_locked(Clock::time_point now);
  Clock::time_point next_wake_locked() const;

  const Opener open_;
  const PoolLimits limits_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Waiting> waiting_;
  std::vector<std::unique_ptr<Slot>> slots_;
  bool stopping_ = false;
  std::thread manager_;
};

}  // namespace tavlo::services::sql
