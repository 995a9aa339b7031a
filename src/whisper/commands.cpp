/*
 * Binds the speech functions to the command names that the page calls. The small wrappers supply
 * the app data folder, and the table at the end pairs each handler with its argument names and
 * with the way it runs. Installing and transcribing are rows that run as tasks because they block.
 */
#include "whisper/commands.hpp"

#include "platform/os/folders.hpp"
#include "whisper/install.hpp"
#include "whisper/status.hpp"
#include "whisper/transcribe.hpp"
#include "whisper/voice_typing.hpp"

namespace tavlo::whisper {
namespace {

Result<nlohmann::json> whisper_status_command() {
  auto status = whisper_status(os::app_data_dir());
  if (!status)
    return Error{status.error()};
  // Parsing the writer's text back keeps the field names in one place. This json type sorts its
  // keys, so the order written there does not survive.
  return nlohmann::json::parse(write_whisper_status(*status));
}

Status whisper_remove_model_command(const std::string& model_id) {
  return whisper_remove_model(os::app_data_dir(), model_id);
}

Status whisper_install_command(SingleInstall& single, os::Downloader& downloader, os::ArchiveExtractor& extractor,
                               const WhisperSources& sources, const std::string& model_id) {
  return single.run([&] { return whisper_install(os::app_data_dir(), model_id, {downloader, extractor, sources}); });
}

Result<std::string> whisper_transcribe_command(const std::string& model_id, const std::string& language,
                                               const std::string& prompt) {
  return whisper_transcribe(os::app_data_dir(), model_id, language, prompt);
}

}  // namespace

// The names in braces follow the order of the handler's string parameters. These are all strings,
// so a swapped pair would still compile.
std::vector<lib::CommandRow> speech_commands() {
  return {
      lib::in_place("whisper_status", whisper_status_command),
      lib::in_place("whisper_remove_model", whisper_remove_model_command, {"modelId"}),
      lib::on_task("whisper_install", whisper_install_command, {"modelId"}),
      lib::on_task("whisper_transcribe", whisper_transcribe_command, {"modelId", "language", "prompt"}),
      lib::in_place("voice_typing", voice_typing),
  };
}

}  // namespace tavlo::whisper
