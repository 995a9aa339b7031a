/*
 * Searches the arguments for one exact match and words the answer for the command;
 * "--scheduled=1", for example, still gives "normal".
 */
#include "lib/launch_mode.hpp"

#include <algorithm>

namespace tavlo::lib {

bool launch_mode(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), kScheduledArgument) != args.end();
}

std::string launch_mode_command(app::AppHandle& app) {
  return launch_mode(app.args()) ? "scheduled" : "normal";
}

std::vector<CommandRow> launch_mode_commands() {
  return {in_place("launch_mode", launch_mode_command)};
}

}  // namespace tavlo::lib
