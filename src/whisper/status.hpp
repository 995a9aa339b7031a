#pragma once
// What the page learns about the speech engine (whisper_status) and the removal of a model.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace tavlo::whisper {

struct WhisperStatus {
  bool engine = false;
  std::vector<std::string> models;           // ids of the installed models, in table order
  std::optional<std::uint64_t> downloading;  // size of the first partial file in the folder listing
};

// Computed afresh from the folder under `app_data` (created when missing); only metadata is read, no file is
// opened, so the page may poll it cheaply while a download runs.
Result<WhisperStatus> whisper_status(const std::filesystem::path& app_data);

// {"engine":…,"models":[…],"downloading":…} in this order, without spaces.
std::string write_whisper_status(const WhisperStatus& status);

// Deletes the model's file only: "modelo desconocido" for an id not in the table, else the system's description
// of a failed deletion (a missing file included).
Status whisper_remove_model(const std::filesystem::path& app_data, std::string_view model_id);

}  // namespace tavlo::whisper
