#pragma once
// The two launch modes: "scheduled" when the scheduled-analysis task started us with "--scheduled", else "normal".
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_row.hpp"
#include "platform/app/app_handle.hpp"

namespace tavlo::lib {

inline constexpr std::string_view kScheduledArgument = "--scheduled";

// True (scheduled) as soon as one argument, the program path included, is exactly "--scheduled".
bool launch_mode(const std::vector<std::string>& args);

// The command: "scheduled" or "normal".
std::string launch_mode_command(app::AppHandle& app);

// The row of launch_mode.
std::vector<CommandRow> launch_mode_commands();

}  // namespace tavlo::lib
