/*
 * Holds the naming rules of the speech-engine folder and the tests for what lies in it. Commands
 * that name a model enter through `model_in_folder`, which creates the folder and then finds the
 * model's row. Installed state is not recorded anywhere: it is read from the presence of files.
 */
#include "whisper/folder.hpp"

#include <sys/stat.h>

#include <utility>

#include "platform/os/os_error.hpp"

namespace tavlo::whisper {
namespace fs = std::filesystem;
namespace {

// Where the extension starts in a file name, or npos; a point that leads the name starts none.
std::size_t extension_point(std::string_view name) {
  const std::size_t point = name.rfind('.');
  return point == 0 ? std::string_view::npos : point;
}

}  // namespace

Result<fs::path> whisper_dir(const fs::path& app_data) {
  fs::path folder = app_data / "whisper";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    return fail(os::os_error_text(error));
  return folder;
}

Result<ModelInFolder> model_in_folder(const fs::path& app_data, std::string_view model_id) {
  auto folder = whisper_dir(app_data);
  if (!folder)
    return Error{folder.error()};
  // The row belongs to the static model table, so the pointer stays valid for the whole run.
  const WhisperModel* model = model_by_id(model_id);
  if (!model)
    return fail("modelo desconocido");
  return ModelInFolder{std::move(*folder), model};
}

fs::path engine_exe_path(const fs::path& folder) {
  return folder / "bin" / kEngineFile;
}

bool exists_on_disk(const fs::path& path) {
  struct stat info;
  // stat follows symbolic links, so a link whose target is gone counts as missing.
  return ::stat(path.c_str(), &info) == 0;
}

bool model_installed(const fs::path& folder, const WhisperModel& model) {
  return exists_on_disk(folder / model.file);
}

fs::path partial_path(const fs::path& destination) {
  const std::string name = destination.filename().string();
  const std::size_t point = extension_point(name);
  // Only the last extension goes: "ggml-small-q5_1.bin" becomes "ggml-small-q5_1.part". Two
  // destinations that differ only in extension would share one partial file.
  const std::string stem = point == std::string::npos ? name : name.substr(0, point);
  return destination.parent_path() / (stem + ".part");
}

bool is_partial_name(std::string_view name) {
  const std::size_t point = extension_point(name);
  // In "engine.part" the point is at 6 and the rest is "part". The bare name ".part" has no
  // extension by this rule and is refused.
  return point != std::string_view::npos && name.substr(point + 1) == "part";
}

}  // namespace tavlo::whisper
