#pragma once
// Process start-up: assembles the application and hands the main thread to the event loop.
#include <string>
#include <vector>

#include "lib/backends.hpp"
#include "platform/app/app_handle.hpp"

namespace tavlo::lib {

// Returns the process's exit code once the event loop has ended. The own commands work on `backends`, which
// must outlive the process's last task.
int run(std::vector<std::string> args, Backends& backends);

// Runs once when the event loop is ready: shows the window in normal mode, keeps it hidden in scheduled mode, and
// ends the process with code 0 when a scheduled start finds an interactive instance running. Never fails.
Status setup_hook(app::AppHandle& app);

}  // namespace tavlo::lib
