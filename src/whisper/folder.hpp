#pragma once
// The speech-engine folder: "whisper" in the app data folder. What lies in it is the engine's whole state:
//   bin/whisper-cli         the engine (installed while this file exists)
//   <model file>            an installed model, named as in the model table
//   <name>.part             a download under way (or one that was interrupted)
//   engine.zip, engine-tmp  the engine archive between its download and its extraction
//   rec.wav                 the recording of one dictation
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.hpp"
#include "whisper/models.hpp"

namespace tavlo::whisper {

inline constexpr std::string_view kEngineFile = "whisper-cli";

// The folder under `app_data`, created with any missing parents.
Result<std::filesystem::path> whisper_dir(const std::filesystem::path& app_data);

// The folder and a model of the table, as a command that names a model needs them.
struct ModelInFolder {
  std::filesystem::path folder;
  const WhisperModel* model;
};
// "modelo desconocido" for an id the table does not hold.
Result<ModelInFolder> model_in_folder(const std::filesystem::path& app_data, std::string_view model_id);

std::filesystem::path engine_exe_path(const std::filesystem::path& folder);

// Whether something of any kind exists under the path (a metadata query succeeds).
bool exists_on_disk(const std::filesystem::path& path);

bool model_installed(const std::filesystem::path& folder, const WhisperModel& model);

// A download's partial file: the destination with its extension replaced by "part" ("engine.zip" gives
// "engine.part"); a name without extension, or whose only point leads it, gets ".part" appended.
std::filesystem::path partial_path(const std::filesystem::path& destination);
// Whether a file name is that of a partial file: its extension is exactly "part".
bool is_partial_name(std::string_view name);

}  // namespace tavlo::whisper
