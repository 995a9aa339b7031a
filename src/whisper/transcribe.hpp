#pragma once
// whisper_transcribe: runs the engine on the folder's recording "rec.wav", deletes the recording and replies
// the transcript.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"
#include "whisper/models.hpp"

namespace tavlo::whisper {

// "auto", "es" and "en" pass unchanged; anything else (upper case included) becomes "es".
std::string_view engine_language(std::string_view language);

// The engine's thread count from the processor count: 2 to 8, and 4 when the system reports none.
unsigned engine_thread_count(unsigned processors);

// The engine's command line, program first; "--prompt" only when the trimmed prompt is not empty.
std::vector<std::string> engine_command(const std::filesystem::path& folder, const WhisperModel& model,
                                        std::string_view language, std::string_view prompt, unsigned threads);

// The command: resolves the folder under `app_data`, looks the model up ("modelo desconocido"), applies the
// language rule and transcribes. Blocking: run it on the blocking pool.
Result<std::string> whisper_transcribe(const std::filesystem::path& app_data, std::string_view model_id,
                                       std::string_view language, std::string_view prompt);

// The engine run in `folder`. The recording is deleted after every run that started, whatever its outcome.
Result<std::string> transcribe_task(const std::filesystem::path& folder, std::string_view language,
                                    std::string_view prompt, const WhisperModel& model);

}  // namespace tavlo::whisper
