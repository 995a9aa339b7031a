#pragma once
// The task runtime: a fixed set of async workers (one per hardware thread) for short tasks, and a pool of blocking
// threads (up to 512, started on demand, idle ones retire) for work that waits on disks, networks or programs.
//
// Thread-safety: every member may be called from any thread. Threads are detached: work still running when the
// process exits is abandoned, as the process is ending anyway.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/app/executor.hpp"

namespace tavlo::app {

class TaskRuntime {
 public:
  static constexpr std::size_t kMaxBlockingThreads = 512;

  TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  void spawn(std::function<void()> task);
  void spawn_blocking(std::function<void()> work);
  BlockingExecutor blocking_executor();

 private:
  struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    std::size_t threads = 0;
    std::size_t idle = 0;
  };
  static void worker_loop(std::shared_ptr<Pool> pool);
  static void blocking_loop(std::shared_ptr<Pool> pool);

  std::shared_ptr<Pool> workers_;
  std::shared_ptr<Pool> blocking_;
};

}  // namespace tavlo::app
