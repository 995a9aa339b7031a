/*
 * Turns the folder's recording into text by running the engine as a child process.
 * `whisper_transcribe` resolves the model and normalises the language, then `transcribe_task`
 * checks for the recording, runs the command line and reads the captured output. On success the
 * transcript's lines are joined into one; on failure the last line of the error output goes into
 * the message.
 */
#include "whisper/transcribe.hpp"

#include <algorithm>
#include <thread>

#include "platform/os/child_process.hpp"
#include "platform/services/utf8.hpp"
#include "whisper/folder.hpp"
#include "whisper/transcript.hpp"

namespace tavlo::whisper {
namespace fs = std::filesystem;
namespace {

std::string join_with_spaces(const std::vector<std::string_view>& lines) {
  std::string out;
  for (std::string_view line : lines) {
    // The separator goes in only once there is text, so "hola" and "mundo" give "hola mundo" with
    // no space at either end.
    if (!out.empty())
      out += ' ';
    out += line;
  }
  return out;
}

}  // namespace

std::string_view engine_language(std::string_view language) {
  return language == "auto" || language == "es" || language == "en" ? language : "es";
}

unsigned engine_thread_count(unsigned processors) {
  if (processors == 0)
    return 4;
  // 1 processor gives 2 threads, 6 give 6 and 16 give 8.
  return std::clamp(processors, 2u, 8u);
}

std::vector<std::string> engine_command(const fs::path& folder, const WhisperModel& model, std::string_view language,
                                        std::string_view prompt, unsigned threads) {
  std::vector<std::string> command = {engine_exe_path(folder).string(),
                                      "-m",
                                      (folder / model.file).string(),
                                      "-f",
                                      (folder / "rec.wav").string(),
                                      "-l",
                                      std::string(language),
                                      "-nt",
                                      "-np",
                                      "-t",
                                      std::to_string(threads)};
  // A prompt made only of white space trims to nothing and adds no option. `trimmed` is a view, so
  // it is copied into the command as its own argument.
  const std::string_view trimmed = trim_unicode_space(prompt);
  if (!trimmed.empty()) {
    command.emplace_back("--prompt");
    command.emplace_back(trimmed);
  }
  return command;
}

Result<std::string> transcribe_task(const fs::path& folder, std::string_view language, std::string_view prompt,
                                    const WhisperModel& model) {
  const fs::path recording = folder / "rec.wav";
  // Tested before the engine starts, so a missing recording gets its own message instead of an
  // engine failure.
  if (!exists_on_disk(recording))
    return fail("no hay grabación");
  const unsigned threads = engine_thread_count(std::thread::hardware_concurrency());
  // When the engine cannot be started, the function returns before the deletion below, so the
  // recording is kept for another attempt.
  auto run = os::run_captured(engine_command(folder, model, language, prompt, threads), folder / "bin");
  if (!run)
    return fail("no se pudo arrancar el motor de voz: " + run.error());
  // The recording has served its purpose once the engine ran, whether it succeeded or not.
  std::error_code ignored;
  fs::remove(recording, ignored);
  if (run->exit_status == 0) {
    // The lines are views that own no text, so the converted output needs a named string that
    // lives until they are joined.
    const std::string transcript = services::valid_utf8(run->out);
    return join_with_spaces(transcript_lines(transcript));
  }
  const std::string diagnostics = services::valid_utf8(run->err);
  const std::vector<std::string_view> lines = split_lines(diagnostics);
  // back() on an empty vector is undefined, so an engine that printed no errors gives a message
  // that ends after the colon.
  return fail("el motor de voz ha fallado: " + std::string(lines.empty() ? std::string_view() : lines.back()));
}

Result<std::string> whisper_transcribe(const fs::path& app_data, std::string_view model_id, std::string_view language,
                                       std::string_view prompt) {
  auto found = model_in_folder(app_data, model_id);
  if (!found)
    return Error{found.error()};
  // The language rule is applied here only; a direct call of `transcribe_task` passes its language
  // to the engine unchanged.
  return transcribe_task(found->folder, engine_language(language), prompt, *found->model);
}

}  // namespace tavlo::whisper
