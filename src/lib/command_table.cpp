#include "lib/command_table.hpp"

#include <vector>

#include "lib/launch_mode.hpp"

namespace tavlo::lib {

// One row per command: its name, where it runs (in_place: main thread; on_task: task runtime and blocking pool),
// its body, and the JSON keys of the body's keyed parameters in order. See command_row.hpp.
std::span<const CommandRow> command_table() {
  static const std::vector<CommandRow> rows = {
      in_place("launch_mode", launch_mode_command),
  };
  return rows;
}

}  // namespace tavlo::lib
