#include "lib/command_table.hpp"

#include <vector>

#include "lib/launch_mode.hpp"
#include "lib/own_commands.hpp"

namespace tavlo::lib {

// One row per command: its name, where it runs (in_place: main thread; on_task: task runtime and blocking pool),
// its body, and the JSON keys of the body's keyed parameters in order. See command_row.hpp.
std::span<const CommandRow> command_table() {
  static const std::vector<CommandRow> rows = {
      in_place("open_url", open_url_command, {"url"}),
      in_place("secret_get", secret_get_command, {"name"}),
      in_place("secret_set", secret_set_command, {"name", "value"}),
      in_place("secret_exists", secret_exists_command, {"name"}),
      in_place("launch_mode", launch_mode_command),
      in_place("open_data_folder", open_data_folder_command),
      in_place("reset_shortcut_icon", reset_shortcut_icon_command),
      in_place("allow_deepcharts_history", allow_deepcharts_history_command, {"fillsDir"}),
      on_task("send_email", send_email_command, {"mail"}),
      in_place("register_task", register_task_command, {"times"}),
      on_task("hello_available", hello_available_command),
      on_task("hello_verify", hello_verify_command, {"reason"}),
      in_place("whisper_status", whisper_status_command),
      in_place("whisper_remove_model", whisper_remove_model_command, {"modelId"}),
      on_task("whisper_install", whisper_install_command, {"modelId"}),
      on_task("whisper_transcribe", whisper_transcribe_command, {"modelId", "language", "prompt"}),
      in_place("voice_typing", voice_typing_command),
  };
  return rows;
}

}  // namespace tavlo::lib
