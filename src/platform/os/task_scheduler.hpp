#pragma once
// The platform's scheduler of timed program starts, fed a task definition file in the Task Scheduler XML form
// (UTF-16 with a byte-order mark) that scheduled_task_xml.hpp writes. The Linux backend is
// task_scheduler_systemd.hpp.
//
// Thread-safety: called on the main thread; each call waits for the scheduler's tools to end.
#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace tavlo::os {

class TaskScheduler {
 public:
  virtual ~TaskScheduler() = default;
  // Registers the task `name` as `definition` describes it, replacing an earlier task of that name whole.
  // The error is the scheduler's own words (possibly empty) or the system's error text.
  virtual Status register_task(const std::string& name, const std::filesystem::path& definition) = 0;
  // Removes the task `name`; its failure (also when there was no such task) is left for the caller to judge.
  virtual Status remove_task(const std::string& name) = 0;
};

}  // namespace tavlo::os
