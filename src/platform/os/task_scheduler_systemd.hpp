#pragma once
// TaskScheduler on systemd's user manager: a task becomes the pair "<name>.service" (the program, one run at a
// time, stopped after 30 minutes) and "<name>.timer" (one OnCalendar= per start, a missed start made up when the
// user is back) in $XDG_CONFIG_HOME/systemd/user, turned on with `systemctl --user`. User units run only while the
// user is logged in, as the task asks. systemctl is found on PATH and started with an argument vector, never
// through a shell; when it fails, its trimmed standard error is the error text.
//
// Waking the machine for a start is left out: a user manager lacks the right to arm wake-up alarms, and a timer
// asking for one would fail to start.
//
// Thread-safety: stateless; may be called from any thread. Each call waits for systemctl to end.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/task_scheduler.hpp"

namespace tavlo::os {

class SystemdTaskScheduler final : public TaskScheduler {
 public:
  Status register_task(const std::string& name, const ScheduledTask& task) override;
  Status remove_task(const std::string& name) override;
};

// $XDG_CONFIG_HOME/systemd/user (default ~/.config/systemd/user).
std::filesystem::path systemd_user_unit_dir();
// "Tavlo\Analisis programados" -> "tavlo-analisis-programados": lower-case letters and digits, the rest "-".
std::string unit_base_name(const std::string& task_name);

// Runs `program` with `args`, no input, both outputs captured: its standard output (invalid UTF-8 as U+FFFD) when
// it ends with 0, else its trimmed standard error; the system's error text when it cannot be started.
Result<std::string> run_program(const std::string& program, const std::vector<std::string>& args);

}  // namespace tavlo::os
