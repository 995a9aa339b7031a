#pragma once
// The speech commands as the page calls them: each works on the speech-engine folder in the user's app data folder.
#include <vector>

#include "lib/command_row.hpp"

namespace tavlo::whisper {

// whisper_status, whisper_remove_model {modelId}, whisper_install {modelId} (a task),
// whisper_transcribe {modelId, language, prompt} (a task) and voice_typing.
std::vector<lib::CommandRow> speech_commands();

}  // namespace tavlo::whisper
