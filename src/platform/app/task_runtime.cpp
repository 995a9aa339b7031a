/*
 * Runs queued tasks on two pools of detached threads, each pool a mutex-guarded queue with a
 * condition variable. The worker pool has a fixed size, while the blocking pool grows on demand
 * and shrinks when idle. Each thread shares ownership of its pool, which therefore outlives the
 * runtime object if need be.
 */
#include "platform/app/task_runtime.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tavlo::app {
namespace {

constexpr auto kBlockingIdleTimeout = std::chrono::seconds(10);

// A task that throws must not take the process down; the command layer reports its own failures as values.
void run_guarded(std::function<void()>& task) {
  try {
    task();
  } catch (...) {
  }
}

}  // namespace

TaskRuntime::TaskRuntime() : workers_(std::make_shared<Pool>()), blocking_(std::make_shared<Pool>()) {
  // hardware_concurrency() may return 0 when the count is unknown; one worker is the minimum.
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  workers_->threads = count;
  for (unsigned i = 0; i < count; ++i)
    std::thread(worker_loop, workers_).detach();
}

void TaskRuntime::spawn(std::function<void()> task) {
  {
    std::lock_guard lock(workers_->mutex);
    workers_->queue.push_back(std::move(task));
  }
  workers_->wake.notify_one();
}

void TaskRuntime::spawn_blocking(std::function<void()> work) {
  bool start_thread = false;
  {
    std::lock_guard lock(blocking_->mutex);
    blocking_->queue.push_back(std::move(work));
    // Starts a thread only when the waiting ones cannot cover the queue: with one idle and two
    // queued, one more is added. Counting it under the lock keeps concurrent callers within the
    // limit; at the limit the work waits in the queue.
    if (blocking_->idle < blocking_->queue.size() && blocking_->threads < kMaxBlockingThreads) {
      ++blocking_->threads;
      start_thread = true;
    }
  }
  if (start_thread)
    std::thread(blocking_loop, blocking_).detach();
  blocking_->wake.notify_one();
}

BlockingExecutor TaskRuntime::blocking_executor() {
  // The returned function points back at this runtime and may be called only while it lives.
  return [this](std::function<void()> work) { spawn_blocking(std::move(work)); };
}

void TaskRuntime::worker_loop(std::shared_ptr<Pool> pool) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(pool->mutex);
      pool->wake.wait(lock, [&] { return !pool->queue.empty(); });
      task = std::move(pool->queue.front());
      pool->queue.pop_front();
    }
    // Runs outside the lock, so a task may itself spawn others.
    run_guarded(task);
  }
}

void TaskRuntime::blocking_loop(std::shared_ptr<Pool> pool) {
  std::unique_lock lock(pool->mutex);
  for (;;) {
    if (pool->queue.empty()) {
      ++pool->idle;
      // False means that the queue was still empty after the timeout, and the thread retires.
      const bool woke = pool->wake.wait_for(lock, kBlockingIdleTimeout, [&] { return !pool->queue.empty(); });
      --pool->idle;
      if (!woke)
        break;
    }
    std::function<void()> work = std::move(pool->queue.front());
    pool->queue.pop_front();
    lock.unlock();
    run_guarded(work);
    lock.lock();
  }
  // The lock is held again here, so the count changes together with the decision to leave.
  --pool->threads;
}

}  // namespace tavlo::app
