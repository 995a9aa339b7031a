/*
 * Queues tasks and hands them to the worker threads of idle connections, opening connections
 * lazily up to the limit. Work moves on from two main places: run() dispatches at once, and a
 * worker that finishes a task dispatches the next, while the manager thread wakes for deadlines
 * and for slots to retire. One mutex guards the queue, the slot list and the slots' flags; methods
 * ending in _locked expect it held. Tasks, replies and slot destruction run without it, because
 * they may come back into the pool.
 */
#include "platform/services/sql/pool.hpp"

#include <algorithm>

#include "platform/services/worker_thread.hpp"

namespace tavlo::services::sql {

namespace {

void finish(const ConnectionPool::Task& task, Error error) {
  if (auto then = task(std::move(error)))
    then();
}

}  // namespace

struct ConnectionPool::Slot {
  std::unique_ptr<Connection> connection;  // opened by the first task, touched only on `worker`
  Clock::time_point created = Clock::now();
  Clock::time_point last_used = created;
  bool busy = false;
  bool broken = false;  // opening failed: the slot is dropped
  WorkerThread worker;  // last: destroyed first, so queued work finishes before the connection goes

  ~Slot() {
    worker.post([this] { connection.reset(); });  // close on the thread that used it
  }
};

ConnectionPool::ConnectionPool(Opener open, PoolLimits limits)
    : open_(std::move(open)), limits_(limits), manager_([this] { manage(); }) {}

ConnectionPool::~ConnectionPool() {
  std::deque<Waiting> abandoned;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    abandoned.swap(waiting_);
  }
  changed_.notify_all();
  manager_.join();
  for (auto& waiting : abandoned)
    finish(waiting.task, fail("database closed"));
  // Done without the mutex: a worker ending its task takes it, and this thread is waiting for that
  // worker. stopping_ keeps such a worker from dispatching onto slots_ while it is being emptied.
  slots_.clear();  // each slot's worker finishes its running task, then closes its connection
}

void ConnectionPool::run(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      waiting_.push_back({std::move(task), Clock::now() + limits_.acquire_timeout});
      // A moved-from std::function has an unspecified state, so it is cleared for the test below
      // to mean that the task was not queued.
      task = nullptr;
      // Handed to a free connection right here; the pool's thread only watches deadlines.
      dispatch_locked();
    }
  }
  if (task) {
    finish(task, fail("database closed"));
    return;
  }
  changed_.notify_all();
}

void ConnectionPool::manage() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    dispatch_locked();
    const auto now = Clock::now();
    auto expired = take_expired_locked(now);
    auto retired = take_retired_locked(now);
    if (!expired.empty() || !retired.empty()) {
      // A retired slot's worker may still be running a reply that calls run(), so waiting for it
      // under the lock could deadlock. After relocking, everything is computed afresh, and the
      // room left by retired slots can serve waiting tasks.
      lock.unlock();
      for (auto& task : expired)
        finish(task, fail("timed out waiting for a database connection"));
      retired.clear();
      lock.lock();
      continue;
    }
    const auto wake = next_wake_locked();
    if (wake == Clock::time_point::max()) {
      changed_.wait(lock);
    } else {
      changed_.wait_until(lock, wake);
    }
  }
}

void ConnectionPool::dispatch_locked() {
  while (!waiting_.empty()) {
    // The most recently used idle connection first, so the others can reach their idle limit and close.
    Slot* chosen = nullptr;
    for (auto& slot : slots_) {
      if (!slot->busy && !slot->broken && (!chosen || slot->last_used > chosen->last_used))
        chosen = slot.get();
    }
    if (!chosen && slots_.size() < limits_.max_connections) {
      slots_.push_back(std::make_unique<Slot>());
      chosen = slots_.back().get();
    }
    if (!chosen)
      return;
    Task task = std::move(waiting_.front().task);
    waiting_.pop_front();
    start_on(*chosen, std::move(task));
  }
}

void ConnectionPool::start_on(Slot& slot, Task task) {
  // Set while the caller holds the lock, so the dispatch loop cannot pick this slot twice.
  slot.busy = true;
  slot.worker.post([this, &slot, task = std::move(task)] {
    bool broken = false;
    Then then;
    if (!slot.connection) {
      auto opened = open_();
      if (opened) {
        slot.connection = std::move(*opened);
      } else {
        broken = true;
        then = task(fail(opened.error()));
      }
    }
    if (!broken)
      then = task(slot.connection.get());
    {
      std::lock_guard lock(mutex_);
      slot.busy = false;
      slot.broken = broken;
      slot.last_used = Clock::now();
      if (!stopping_)
        dispatch_locked();
    }
    // Wakes the manager, which skipped this slot while it was busy and must now count its idle
    // time or drop it.
    changed_.notify_all();
    if (then)
      then();
  });
}

std::vector<ConnectionPool::Task> ConnectionPool::take_expired_locked(Clock::time_point now) {
  std::vector<Task> expired;
  // Every task gets the same timeout and is stamped under the lock, so deadlines rise along the
  // queue and checking the front is enough.
  while (!waiting_.empty() && waiting_.front().deadline <= now) {
    expired.push_back(std::move(waiting_.front().task));
    waiting_.pop_front();
  }
  return expired;
}

std::vector<std::unique_ptr<ConnectionPool::Slot>> ConnectionPool::take_retired_locked(Clock::time_point now) {
  std::vector<std::unique_ptr<Slot>> retired;
  const auto done = [&](const std::unique_ptr<Slot>& slot) {
    return !slot->busy && (slot->broken || now - slot->last_used >= limits_.idle_timeout ||
                           now - slot->created >= limits_.max_lifetime);
  };
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (done(*it)) {
      retired.push_back(std::move(*it));
      it = slots_.erase(it);
    } else {
      ++it;
    }
  }
  return retired;
}

ConnectionPool::Clock::time_point ConnectionPool::next_wake_locked() const {
  auto wake = Clock::time_point::max();
  if (!waiting_.empty())
    wake = waiting_.front().deadline;
  for (const auto& slot : slots_) {
    if (slot->busy)
      continue;
    // With the default limits, a slot created at minute 0 and last used at minute 25 would reach
    // its idle limit at 35 but its lifetime at 30, so 30 wins.
    wake = std::min({wake, slot->last_used + limits_.idle_timeout, slot->created + limits_.max_lifetime});
  }
  return wake;
}

}  // namespace tavlo::services::sql
