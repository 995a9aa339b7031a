#pragma once
// The platform's scheduler of timed program starts. The task comes as plain values that the host fills from what
// it knows itself (its own executable, its own arguments), so nothing a page can write decides what a scheduled
// start runs. The Linux backend is task_scheduler_systemd.hpp.
//
// Thread-safety: called on the main thread; each call waits for the scheduler's tools to end.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/result.hpp"

namespace tavlo::os {

struct ScheduledTask {
  std::string description;
  std::vector<std::string> start_times;  // local times, "YYYY-MM-DDTHH:MM:SS"
  std::filesystem::path program;
  std::string argument;
};

class TaskScheduler {
 public:
  virtual ~TaskScheduler() = default;
  // Registers the task `name`, replacing an earlier task of that name whole.
  // The error is the scheduler's own words (possibly empty) or the system's error text.
  virtual Status register_task(const std::string& name, const ScheduledTask& task) = 0;
  // Removes the task `name`; its failure (also when there was no such task) is left for the caller to judge.
  virtual Status remove_task(const std::string& name) = 0;
};

}  // namespace tavlo::os
