#include "lib/command_table.hpp"

#include <vector>

#include "lib/credentials.hpp"
#include "lib/desktop_actions.hpp"
#include "lib/hello.hpp"
#include "lib/history_access.hpp"
#include "lib/launch_mode.hpp"
#include "lib/mail.hpp"
#include "lib/scheduled_task.hpp"
#include "whisper/commands.hpp"

namespace tavlo::lib {

// Each family's rows sit beside its command bodies: a row names where the command runs (in_place: main thread;
// on_task: task runtime and blocking pool), its body, and the JSON keys of the body's parameters in order (see
// command_row.hpp).
std::span<const CommandRow> command_table() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (const auto& family :
         {launch_mode_commands(), credential_commands(), desktop_commands(), history_access_commands(), mail_commands(),
          scheduled_task_commands(), hello_commands(), whisper::speech_commands()}) {
      all.insert(all.end(), family.begin(), family.end());
    }
    return all;
  }();
  return rows;
}

}  // namespace tavlo::lib
