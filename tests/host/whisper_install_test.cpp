/*
 * Runs the installation against a fake engine archive and a small model on a loopback server, then
 * looks at the files it leaves. The engine comes first: fetch and check the zip, unpack it into a
 * temporary folder, move the result to "bin" and look for the executable. The model follows, and
 * only if the engine is in place. Parts already on disk are skipped, so a call after a failure
 * does just what is still missing. A test normally calls `serve_engine` before `install`, since
 * that sets the digest the archive must match.
 */
#include "whisper/install.hpp"

#include <gtest/gtest.h>

#include "platform/os/archive_bsdtar.hpp"
#include "platform/os/child_process.hpp"
#include "platform/os/downloader_curl.hpp"
#include "whisper/folder.hpp"
#include "whisper/status.hpp"
#include "whisper_test_support.hpp"

namespace tavlo::whisper {
namespace {

using testing::read_file;
using testing::sha256_of;
using testing::write_file;
namespace fs = std::filesystem;

const char kFakeEngine[] = "#!/bin/sh\necho 'hola'\n";

// Serves a fake engine archive and a small model from a loopback server; the sources point there.
class WhisperInstallTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder); }  // as whisper_dir leaves it
  // Packs `stage` into the served engine archive (zip, as the release ships it) and points the sources at it.
  void serve_engine(const fs::path& stage) {
    fs::remove(site / "engine.zip");
    // `-a` picks the archive format from the ".zip" suffix. `-C` with "." stores paths relative to
    // the stage, so "Release/whisper-cli" sits at the top level of the archive.
    auto packed = os::run_and_wait({"bsdtar", "-a", "-cf", (site / "engine.zip").string(), "-C", stage.string(), "."});
    ASSERT_TRUE(packed && *packed == 0);
    // Taken from the file just packed, so a test that wants a mismatch must change it after this
    // call.
    sources.engine_archive_sha256 = sha256_of(read_file(site / "engine.zip"));
  }
  // Each call gets a folder of its own, such as "stage-1" and then "stage-2", so a second archive
  // never contains files of the first.
  fs::path stage_with(const std::string& engine_path) {
    const fs::path stage = scratch.path / ("stage-" + std::to_string(++stages_));
    write_file(stage / engine_path, kFakeEngine, fs::perms(0755));
    // The library goes beside the engine: under "Release" for "Release/whisper-cli", and at the
    // top of the stage for a bare "whisper-cli", whose parent path is empty.
    write_file(stage / fs::path(engine_path).parent_path() / "ggml.so", "lib");
    return stage;
  }
  // Called from the initializer of `server`, so the site exists before the server starts. It uses
  // `site` and `model_body`, which must therefore be declared earlier.
  fs::path site_with_model() {
    write_file(site / "ggml-small-q5_1.bin", model_body);
    return site;
  }
  Status install() { return install_engine_task(folder, model, tools); }
  bool engine_installed() { return exists_on_disk(engine_exe_path(folder)); }

  testing::ScratchFolder scratch{"whisper-install"};
  const fs::path site = scratch.path / "site";
  const fs::path folder = scratch.path / "whisper";
  const std::string model_body = "fake ggml model\n";
  const std::string model_digest = sha256_of(model_body);
  testing::LoopbackServer server{site_with_model()};
  const WhisperModel model{"small", "ggml-small-q5_1.bin", model_digest};
  WhisperSources sources{server.base() + "engine.zip", "", server.base()};
  os::CurlDownloader curl;
  os::BsdtarExtractor bsdtar;
  // Built once, before `serve_engine` stores the digest in `sources`. The tests depend on that
  // later change being seen through `tools`.
  InstallTools tools{curl, bsdtar, sources};

 private:
  int stages_ = 0;
};

TEST_F(WhisperInstallTest, InstallsTheEngineFromReleaseThenTheModel) {
  fs::create_directories(folder / "engine-tmp" / "stale");  // left by an earlier failed call
  serve_engine(stage_with("Release/whisper-cli"));
  const Status done = install();
  ASSERT_TRUE(done) << done.error();
  EXPECT_EQ(read_file(engine_exe_path(folder)), kFakeEngine);
  EXPECT_TRUE(fs::exists(folder / "bin" / "ggml.so"));
  // The leftover folder must be cleared before unpacking, or its content would end up in "bin"
  // with the new engine.
  EXPECT_FALSE(fs::exists(folder / "bin" / "stale"));
  EXPECT_EQ(read_file(folder / "ggml-small-q5_1.bin"), model_body);
  for (const char* gone : {"engine.zip", "engine-tmp", "engine.part", "ggml-small-q5_1.part"}) {
    EXPECT_FALSE(fs::exists(folder / gone)) << gone;
  }
  // Everything in place: nothing is fetched again, so it works with the site gone.
  server.stop();
  const Status again = install();
  EXPECT_TRUE(again) << again.error();
}

TEST_F(WhisperInstallTest, AnArchiveWithoutReleaseBecomesBinWhole) {
  // With no "Release" folder at the top, the whole extracted content becomes "bin".
  serve_engine(stage_with("whisper-cli"));
  const Status done = install();
  ASSERT_TRUE(done) << done.error();
  EXPECT_TRUE(engine_installed());
  EXPECT_TRUE(fs::exists(folder / "bin" / "ggml.so"));
}

TEST_F(WhisperInstallTest, AnArchiveWithoutTheEngineIsReportedAndReplacedNextTime) {
  serve_engine(stage_with("Release/other-tool"));
  const Status done = install();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "el paquete del motor de voz no trae whisper-cli");
  // The archive is moved to "bin" before the engine is looked for, so the wrong content stays
  // there. The model isn't fetched.
  EXPECT_TRUE(fs::exists(folder / "bin" / "other-tool"));
  EXPECT_FALSE(fs::exists(folder / "ggml-small-q5_1.bin"));

  // What counts as installed is the executable and not the folder. The next call therefore
  // downloads again and replaces "bin" completely, which removes "other-tool".
  serve_engine(stage_with("Release/whisper-cli"));
  const Status fixed = install();
  ASSERT_TRUE(fixed) << fixed.error();
  EXPECT_TRUE(engine_installed());
  EXPECT_FALSE(fs::exists(folder / "bin" / "other-tool"));
}

TEST_F(WhisperInstallTest, AnEngineThatFailsToDownloadStopsBeforeTheModel) {
  serve_engine(stage_with("Release/whisper-cli"));
  // Set after packing, so the archive arrives intact and fails only on the comparison.
  sources.engine_archive_sha256 = sha256_of("another archive");
  const Status done = install();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "el archivo descargado no coincide con el original; no se ha instalado");
  EXPECT_FALSE(fs::exists(folder / "bin"));
  EXPECT_FALSE(fs::exists(folder / "engine.zip"));
  EXPECT_FALSE(fs::exists(folder / "ggml-small-q5_1.bin"));
}

TEST_F(WhisperInstallTest, AModelThatFailsToDownloadKeepsTheNewEngine) {
  serve_engine(stage_with("Release/whisper-cli"));
  // The server has no such file and answers 404. The engine was finished before that, and a later
  // call won't have to fetch it again.
  const WhisperModel missing{"small", "absent.bin", model_digest};
  const Status done = install_engine_task(folder, missing, tools);
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "la descarga ha fallado; revisa la conexión y vuelve a intentarlo");
  EXPECT_TRUE(engine_installed());
}

TEST_F(WhisperInstallTest, InstalledFilesAreNotFetchedOrCheckedAgain) {
  write_file(engine_exe_path(folder), kFakeEngine, fs::perms(0755));
  // This content doesn't match the model's digest. It is kept all the same, because an existing
  // file is neither fetched nor hashed.
  write_file(folder / "ggml-small-q5_1.bin", "damaged");
  server.stop();
  const Status done = install();
  ASSERT_TRUE(done) << done.error();
  EXPECT_EQ(read_file(folder / "ggml-small-q5_1.bin"), "damaged");
}

TEST_F(WhisperInstallTest, AnArchiveEntryOutsideTheFolderIsRefused) {
  fs::create_directories(site);
  const fs::path archive = site / "engine.zip";
  // A tar whose entry climbs out of the extraction folder.
  auto made = os::run_and_wait({"/usr/bin/python3", "-c",
                                "import io, sys, tarfile\n"
                                "with tarfile.open(sys.argv[1], 'w') as t:\n"
                                "  data = b'escaped'\n"
                                "  info = tarfile.TarInfo('../escaped.txt'); info.size = len(data)\n"
                                "  t.addfile(info, io.BytesIO(data))\n",
                                archive.string()});
  ASSERT_TRUE(made && *made == 0);
  // The digest is correct, so the archive passes the check and the refusal has to come from the
  // extraction.
  sources.engine_archive_sha256 = sha256_of(read_file(archive));
  const Status done = install();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "no se pudo descomprimir el motor de voz");
  // Unpacking happens in a folder directly below this one, so "../escaped.txt" would land here.
  EXPECT_FALSE(fs::exists(folder / "escaped.txt"));
  // The archive is removed after a failed extraction too, so the next attempt starts with a new
  // download.
  EXPECT_FALSE(fs::exists(folder / "engine.zip"));
}

TEST_F(WhisperInstallTest, TheCommandRefusesUnknownModelsAfterCreatingTheFolder) {
  const fs::path app_data = scratch.path / "data";
  const Status done = whisper_install(app_data, "Small", tools);
  // "Small" differs from a known id only in case. The folder is created before the id is looked
  // up, and it stays empty because the refusal comes before any download.
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "modelo desconocido");
  EXPECT_TRUE(fs::is_directory(app_data / "whisper"));
  EXPECT_TRUE(fs::is_empty(app_data / "whisper"));
}

}  // namespace
}  // namespace tavlo::whisper
