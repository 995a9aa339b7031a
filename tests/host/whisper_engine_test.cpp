// The speech engine that the build packs beside the executable, installed the way the program installs it.
#include <glib.h>
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <thread>

#include "engine_archive.hpp"
#include "platform/os/archive_bsdtar.hpp"
#include "platform/os/child_process.hpp"
#include "platform/os/downloader_curl.hpp"
#include "tiny_whisper_model.hpp"
#include "whisper/folder.hpp"
#include "whisper/install.hpp"
#include "whisper/sources.hpp"
#include "whisper/transcribe.hpp"
#include "whisper_test_support.hpp"

namespace tavlo::whisper {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::sha256_of;
using testing::write_file;

const fs::path kArchive = TAVLO_ENGINE_ARCHIVE;

// The download size that the settings page shows for the engine.
std::uint64_t size_in_front_end() {
  const std::string source = read_file(fs::path(TAVLO_SOURCE_DIR) / "frontend/journal/dictation/engineSize.ts");
  std::smatch found;
  // The pattern needs this exact spelling, with one space on each side of the equals sign and a
  // semicolon after the digits. If it isn't found the function returns 0, which makes the size
  // comparison fail.
  if (!std::regex_search(source, found, std::regex(R"(ENGINE_SIZE = ([0-9_]+);)")))
    return 0;
  std::string digits = found[1];
  // stoull stops at the first character that isn't a digit, so "1_234" would be read as 1. Without
  // the separators it gives 1234.
  std::erase(digits, '_');
  return std::stoull(digits);
}

// The digest and size are constants in the program, and the settings page has its own copy of the
// size. Packing a different archive therefore means changing all of them together, and this test
// fails until they agree.
TEST(WhisperEngine, BuiltInAddressDigestAndSizeMatchThePackedArchive) {
  const std::string bytes = read_file(kArchive);
  EXPECT_EQ(sha256_of(bytes), kEngineArchiveSha256);
  EXPECT_EQ(bytes.size(), kEngineArchiveSize);
  EXPECT_EQ(size_in_front_end(), kEngineArchiveSize) << "update frontend/journal/dictation/engineSize.ts";

  const WhisperSources sources = program_sources(kArchive.parent_path(), nullptr);
  // The program builds a file URI from the folder it is given, so the engine comes from local disk
  // through the same downloader as the models. g_autofree releases the string at the end of the
  // scope.
  g_autofree char* address = g_filename_to_uri(kArchive.c_str(), nullptr, nullptr);
  EXPECT_EQ(sources.engine_archive_address, address);
  EXPECT_EQ(sources.engine_archive_sha256, kEngineArchiveSha256);
  EXPECT_EQ(sources.model_base_address, "https://huggingface.co/ggerganov/whisper.cpp/resolve/main/");
}

TEST(WhisperEngine, InstallsFromThePackedArchiveAndALoopbackModelServer) {
  testing::ScratchFolder scratch{"whisper-engine"};
  const fs::path site = scratch.path / "site";
  const std::string model_body = "tiny model\n";
  write_file(site / "ggml-small-q5_1.bin", model_body);
  testing::LoopbackServer server{site};
  const std::string base = server.base();

  // The second argument replaces only the model address. The engine still comes from the packed
  // archive, so this test needs no outside network.
  WhisperSources sources = program_sources(kArchive.parent_path(), base.c_str());
  ASSERT_EQ(sources.model_base_address, base);
  os::CurlDownloader curl;
  os::BsdtarExtractor bsdtar;
  const std::string model_digest = sha256_of(model_body);
  const WhisperModel model{"small", "ggml-small-q5_1.bin", model_digest};
  const fs::path folder = scratch.path / "whisper";
  // The installation is called below the level that creates the folder, so the test has to do it.
  fs::create_directories(folder);

  const Status installed = install_engine_task(folder, model, {curl, bsdtar, sources});
  ASSERT_TRUE(installed) << installed.error();
  // Running the installed file shows more than its presence: it must be executable and find the
  // libraries it needs.
  auto version = os::run_captured({engine_exe_path(folder).string(), "--version"}, folder);
  ASSERT_TRUE(version);
  EXPECT_EQ(version->exit_status, 0);
  EXPECT_EQ(version->out, "whisper.cpp version: 1.9.1\n");
  EXPECT_EQ(read_file(folder / model.file), model_body);
  // Both the downloaded archive and the extraction folder are working files and must be gone after
  // success.
  EXPECT_FALSE(fs::exists(folder / "engine.zip"));
  EXPECT_FALSE(fs::exists(folder / "engine-tmp"));
}

TEST(WhisperEngine, TranscribesWithATinyGeneratedModel) {
  testing::ScratchFolder scratch{"whisper-tiny"};
  const fs::path folder = scratch.path / "whisper";
  const WhisperModel model{"small", "ggml-small-q5_1.bin", ""};
  // With the model file already in place the installation skips its download and its digest check,
  // so only the engine is installed here.
  write_file(folder / model.file, testing::tiny_whisper_model());
  os::CurlDownloader curl;
  os::BsdtarExtractor bsdtar;
  const WhisperSources sources = program_sources(kArchive.parent_path(), nullptr);
  const Status installed = install_engine_task(folder, model, {curl, bsdtar, sources});
  ASSERT_TRUE(installed) << installed.error();

  // Greedy decoding, straight on the engine.
  write_file(folder / "rec.wav", testing::tone_wav());
  // The beam size and the number of candidates are both 1 and the temperature fallback is off,
  // which keeps the decoding greedy. Timestamps and progress text are off too, so standard output
  // holds little but the transcript. The test looks for the word inside it and doesn't compare the
  // whole output.
  auto greedy =
      os::run_captured({engine_exe_path(folder).string(), "-m", (folder / model.file).string(), "-f",
                        (folder / "rec.wav").string(), "-l", "es", "-nt", "-np", "-bs", "1", "-bo", "1", "-nf"},
                       folder);
  ASSERT_TRUE(greedy);
  EXPECT_EQ(greedy->exit_status, 0) << greedy->err;
  EXPECT_NE(greedy->out.find(testing::kTinyModelWord), std::string::npos) << greedy->out;

  // The program's own command line, prompt included.
  auto transcript = transcribe_task(folder, "es", "FVG, POC", model);
  ASSERT_TRUE(transcript) << transcript.error();
  // Here the text must equal the word exactly, so the task returns it without the surroundings
  // that the raw output may have. The recording is used up by the call.
  EXPECT_EQ(*transcript, testing::kTinyModelWord);
  EXPECT_FALSE(fs::exists(folder / "rec.wav"));
}

TEST(WhisperEngine, TakesAModelAddressOverrideOnlyFromTheLoopback) {
  const struct {
    const char* address;
    bool taken;
  } cases[] = {
      {"http://127.0.0.1:8123/", true},
      {"http://localhost:8123/models/", true},
      {"https://[::1]/", true},
      {"http://127.0.0.1:8123", false},          // not a folder
      {"http://127.0.0.1@example.com/", false},  // a user part hiding another host
      {"http://127.0.0.1.example.com/", false},
      {"http://example.com/127.0.0.1/", false},
      {"file:///tmp/", false},
      {"ftp://127.0.0.1/", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_loopback_base(c.address), c.taken) << c.address;
    // A refused address doesn't raise an error: the sources simply carry a different base address.
    EXPECT_EQ(program_sources("/opt/tavlo", c.address).model_base_address == c.address, c.taken) << c.address;
  }
}

// The first run is held open inside its task by two promises, so the second call is certain to
// overlap with it and no sleep is needed.
TEST(WhisperEngine, RefusesASecondInstallationWhileOneRuns) {
  SingleInstall single;
  std::promise<void> started, release;
  std::thread first([&] {
    EXPECT_TRUE(single.run([&] {
      started.set_value();
      release.get_future().wait();
      return ok();
    }));
  });
  // Waiting here makes sure the first task is already inside `run` before the second one is tried.
  started.get_future().wait();
  const Status second = single.run([] { return ok(); });
  // The release must come before the join, or both threads would wait forever. The fatal assertion
  // comes after the join, because leaving the test with a joinable thread would end the process.
  release.set_value();
  first.join();

  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), "ya se está instalando el dictado");
  // The refusal lasts only as long as the first run; once that has returned, a new one is
  // accepted.
  EXPECT_TRUE(single.run([] { return ok(); }));
}

}  // namespace
}  // namespace tavlo::whisper
