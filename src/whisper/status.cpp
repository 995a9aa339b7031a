#include "whisper/status.hpp"

#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "platform/os/os_error.hpp"
#include "whisper/folder.hpp"
#include "whisper/models.hpp"

namespace tavlo::whisper {
namespace fs = std::filesystem;
namespace {

// The first partial file as the listing returns it. Unreadable entries are skipped; a listing that cannot be
// read (or stops being readable) simply ends the walk.
std::optional<std::uint64_t> first_partial_size(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    if (!is_partial_name(entries->path().filename().string()))
      continue;
    std::error_code size_error;
    const std::uintmax_t size = entries->file_size(size_error);
    if (!size_error)
      return size;
  }
  return std::nullopt;
}

}  // namespace

Result<WhisperStatus> whisper_status(const fs::path& app_data) {
  auto folder = whisper_dir(app_data);
  if (!folder)
    return Error{folder.error()};
  WhisperStatus status;
  for (const WhisperModel& model : whisper_models()) {
    if (model_installed(*folder, model))
      status.models.emplace_back(model.id);
  }
  status.downloading = first_partial_size(*folder);
  status.engine = exists_on_disk(engine_exe_path(*folder));
  return status;
}

std::string write_whisper_status(const WhisperStatus& status) {
  nlohmann::ordered_json out;
  out["engine"] = status.engine;
  out["models"] = status.models;
  out["downloading"] = status.downloading ? nlohmann::ordered_json(*status.downloading) : nullptr;
  return out.dump();
}

Status whisper_remove_model(const fs::path& app_data, std::string_view model_id) {
  auto found = model_in_folder(app_data, model_id);
  if (!found)
    return Error{found.error()};
  // unlink, not fs::remove: a missing file must be reported, and a folder under the name is not a model file.
  if (::unlink((found->folder / found->model->file).c_str()) != 0)
    return fail(os::os_error_text(errno));
  return ok();
}

}  // namespace tavlo::whisper
