#pragma once
// register_task {times}: starts the program in scheduled mode at each of the given local times, replacing the
// times registered before; an empty list removes the task.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_row.hpp"
#include "platform/os/task_scheduler.hpp"
#include "platform/result.hpp"

namespace tavlo {

inline constexpr std::string_view kScheduledTaskName = "Tavlo\\Analisis programados";
inline constexpr std::string_view kTaskFileName = "tarea-analisis.xml";

// Each time must be 19 bytes of digits, "-", ":" and "T" (YYYY-MM-DDTHH:MM:SS); the scheduler judges the rest.
bool is_task_time(std::string_view time);

// Registers the program's own executable (as resolved at start-up) with "--scheduled". The definition is also
// written as "tarea-analisis.xml" in `record_dir` while the scheduler runs, for the record only: that folder is
// outside the page's file scope, and nothing reads the file back. Replies true once registered; false for an
// empty list (the removal's outcome is ignored and no file is touched); else "bad time", the system's error text
// or the scheduler's.
Result<bool> register_task(os::TaskScheduler& scheduler, const std::filesystem::path& record_dir,
                           const std::vector<std::string>& times);

// The row of register_task, with the record in the local app data folder.
std::vector<lib::CommandRow> scheduled_task_commands();

}  // namespace tavlo
