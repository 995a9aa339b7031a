#pragma once
// The speech models that the program offers and where the engine and the models are fetched from.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavlo::whisper {

struct WhisperModel {
  std::string_view id;      // what the page sends as "modelId" and the status lists
  std::string_view file;    // the model's file name in the speech-engine folder and in the model repository
  std::string_view sha256;  // expected digest of that file, 64 lower-case hexadecimal characters
};

// In the order the status lists them and the page falls back through them: "turbo" before "small".
std::span<const WhisperModel> whisper_models();

// Exact, case-sensitive comparison of the id; none when no row has it.
const WhisperModel* model_by_id(std::string_view id);

// Where the installation downloads from: the program's own in sources.hpp; tests hand their own (a loopback
// server) to the installation functions.
struct WhisperSources {
  std::string engine_archive_address;
  std::string engine_archive_sha256;
  std::string model_base_address;  // ends in "/"; a model's address is this followed by its file name
};

}  // namespace tavlo::whisper
