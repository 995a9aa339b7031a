#pragma once
// whisper_install: puts the speech engine into the folder when it is missing, then the chosen model when its
// file is missing, each through a verified download.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>

#include "platform/os/archive.hpp"
#include "platform/os/downloader.hpp"
#include "platform/result.hpp"
#include "whisper/models.hpp"

namespace tavlo::whisper {

struct InstallTools {
  os::Downloader& downloader;
  os::ArchiveExtractor& extractor;
  const WhisperSources& sources;
};

// The command: resolves the folder under `app_data`, looks the model up ("modelo desconocido"), then installs.
// Blocking: run it on the blocking pool.
Status whisper_install(const std::filesystem::path& app_data, std::string_view model_id, const InstallTools& tools);

// The installation itself in `folder`. Decides only by what lies there: an engine file or a model file under
// its final name counts as installed and is not fetched or checked again.
Status install_engine_task(const std::filesystem::path& folder, const WhisperModel& model, const InstallTools& tools);

// Two installations at once would share the engine's partial file, "engine.zip" and "engine-tmp", so one that
// starts while another runs is refused. Thread-safe.
class SingleInstall {
 public:
  Status run(const std::function<Status()>& install);

 private:
  std::mutex running_;
};

}  // namespace tavlo::whisper
