/*
 * Brings the engine and one model into the folder, leaving alone whichever is already there.
 * `whisper_install` resolves the folder and the model, and `install_engine_task` decides what is
 * missing. The engine goes first, and its failure ends the run before the model is fetched.
 * `SingleInstall` is the guard that callers put around a whole run.
 */
#include "whisper/install.hpp"

#include <string>

#include "platform/os/os_error.hpp"
#include "whisper/download.hpp"
#include "whisper/folder.hpp"

namespace tavlo::whisper {
namespace fs = std::filesystem;
namespace {

// Downloads the engine archive, unpacks it into "engine-tmp" and makes its content (its "Release" folder when it
// has one) the new "bin". The archive is verified before anything in it is unpacked or run.
Status install_engine(const fs::path& folder, const InstallTools& tools) {
  const fs::path archive = folder / "engine.zip";
  const fs::path unpacked = folder / "engine-tmp";
  const fs::path bin = folder / "bin";
  std::error_code ignored;

  const Status downloaded = download_verified(tools.downloader, tools.sources.engine_archive_address, archive,
                                              tools.sources.engine_archive_sha256);
  if (!downloaded)
    return downloaded;

  // A left-over extraction must not bring stale files into "bin".
  fs::remove_all(unpacked, ignored);
  std::error_code error;
  fs::create_directories(unpacked, error);
  if (error)
    return fail(os::os_error_text(error));

  auto exit_status = tools.extractor.extract(archive, unpacked);
  if (!exit_status)
    return Error{exit_status.error()};
  // Removed before the exit status is looked at, so a failed extraction does not leave the archive
  // behind either.
  fs::remove(archive, ignored);
  if (*exit_status != 0)
    return fail("no se pudo descomprimir el motor de voz");

  const fs::path release = unpacked / "Release";
  // Must be settled before the rename: it picks either the inner folder or the whole extraction as
  // the new "bin".
  const fs::path source = exists_on_disk(release) ? release : unpacked;
  // A rename cannot replace a folder that has content, so the old "bin" has to go first.
  fs::remove_all(bin, ignored);
  fs::rename(source, bin, error);
  if (error)
    return fail(os::os_error_text(error));
  // Clears what lay beside "Release". When the whole extraction was renamed, nothing is left under
  // this name and the call does nothing.
  fs::remove_all(unpacked, ignored);
  // The engine file is what marks the engine as installed, so without this test a package lacking
  // it would be reported as a success.
  if (!exists_on_disk(engine_exe_path(folder))) {
    return fail("el paquete del motor de voz no trae " + std::string(kEngineFile));
  }
  return ok();
}

}  // namespace

Status install_engine_task(const fs::path& folder, const WhisperModel& model, const InstallTools& tools) {
  if (!exists_on_disk(engine_exe_path(folder))) {
    const Status engine = install_engine(folder, tools);
    if (!engine)
      return engine;
  }
  if (model_installed(folder, model))
    return ok();
  // Plain concatenation: the base address must already end in "/".
  return download_verified(tools.downloader, tools.sources.model_base_address + std::string(model.file),
                           folder / model.file, std::string(model.sha256));
}

Status whisper_install(const fs::path& app_data, std::string_view model_id, const InstallTools& tools) {
  auto found = model_in_folder(app_data, model_id);
  if (!found)
    return Error{found.error()};
  return install_engine_task(found->folder, *found->model, tools);
}

Status SingleInstall::run(const std::function<Status()>& install) {
  // try_to_lock returns at once instead of queueing a second installation behind the first. The
  // lock is held until `install` returns or throws.
  const std::unique_lock lock(running_, std::try_to_lock);
  if (!lock.owns_lock())
    return fail("ya se está instalando el dictado");
  return install();
}

}  // namespace tavlo::whisper
