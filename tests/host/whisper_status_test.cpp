/*
 * Checks the model table, the naming rule for partial files, and the status and removal calls
 * built on them. The status is read from the folder each time: a model counts as installed when
 * its file exists, and the size of a ".part" file is reported as the download progress. The tests
 * therefore set up a state just by writing files. Both calls create the folder if it is missing.
 */
#include "whisper/status.hpp"

#include <gtest/gtest.h>

#include "whisper/folder.hpp"
#include "whisper/models.hpp"
#include "whisper/sources.hpp"
#include "whisper_test_support.hpp"

namespace tavlo::whisper {
namespace {

using testing::write_file;
namespace fs = std::filesystem;

TEST(WhisperModels, TableKeepsTurboBeforeSmallWithLowerCaseDigests) {
  const auto models = whisper_models();
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0].id, "turbo");
  EXPECT_EQ(models[0].file, "ggml-large-v3-turbo-q5_0.bin");
  EXPECT_EQ(models[1].id, "small");
  EXPECT_EQ(models[1].file, "ggml-small-q5_1.bin");
  for (const WhisperModel& model : models) {
    // A SHA-256 is 32 bytes, so 64 hex digits. They must be lower case because downloads are
    // compared with the digest as text.
    EXPECT_EQ(model.sha256.size(), 64u);
    EXPECT_EQ(model.sha256.find_first_not_of("0123456789abcdef"), std::string_view::npos) << model.id;
  }
  const WhisperSources sources = program_sources("/opt/tavlo", nullptr);
  // File names are appended directly to the base address, so it has to end in a slash.
  EXPECT_TRUE(sources.model_base_address.ends_with("/"));
  EXPECT_EQ(sources.engine_archive_sha256.size(), 64u);
}

TEST(WhisperModels, LookupIsExact) {
  const struct {
    std::string_view id;
    bool found;
  } cases[] = {{"turbo", true}, {"small", true}, {"Turbo", false}, {"turbo ", false}, {"", false}};
  // Neither case nor a trailing space is forgiven, and an id that isn't found gives a null pointer
  // that callers must test.
  for (const auto& c : cases) {
    const WhisperModel* model = model_by_id(c.id);
    EXPECT_EQ(model != nullptr, c.found) << "'" << c.id << "'";
    if (model)
      EXPECT_EQ(model->id, c.id);
  }
}

TEST(WhisperFolder, PartialFileNames) {
  // Only the last extension is replaced, and a name without one gets ".part" added. ".hidden"
  // counts as having no extension, so it becomes ".hidden.part".
  const struct {
    const char* destination;
    const char* partial;
  } paths[] = {{"/w/engine.zip", "/w/engine.part"},
               {"/w/ggml-large-v3-turbo-q5_0.bin", "/w/ggml-large-v3-turbo-q5_0.part"},
               {"/w/ggml-small-q5_1.bin", "/w/ggml-small-q5_1.part"},
               {"/w/model", "/w/model.part"},
               {"/w/.hidden", "/w/.hidden.part"}};
  for (const auto& c : paths)
    EXPECT_EQ(partial_path(c.destination), fs::path(c.partial)) << c.destination;

  // The suffix is case-sensitive and something must stand before it, so a bare ".part" is not a
  // partial file. In "a.b.part" only the last suffix matters.
  const struct {
    const char* name;
    bool partial;
  } names[] = {{"engine.part", true}, {"a.b.part", true}, {".part", false}, {"x.PART", false},
               {"engine.zip", false}, {"rec.wav", false}, {"part", false},  {"x.parts", false}};
  for (const auto& c : names)
    EXPECT_EQ(is_partial_name(c.name), c.partial) << c.name;
}

class WhisperStatusTest : public ::testing::Test {
 protected:
  // Returns the status as the JSON text the page receives. On an error it records a failure and
  // returns an empty text, so the missing value is never read. Calling it also creates the folder.
  std::string status_text() {
    auto status = whisper_status(app_data);
    EXPECT_TRUE(status) << status.error();
    return status ? write_whisper_status(*status) : "";
  }

  testing::ScratchFolder scratch{"whisper-status"};
  const fs::path app_data = scratch.path / "data";
  const fs::path folder = app_data / "whisper";
};

TEST_F(WhisperStatusTest, CreatesTheFolderAndReportsNothingInstalled) {
  EXPECT_EQ(status_text(), R"({"engine":false,"models":[],"downloading":null})");
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(WhisperStatusTest, ListsModelsInTableOrderAndTheEngine) {
  // Written in the opposite order to the table, so the expected "turbo" before "small" can't come
  // from the order of creation.
  write_file(folder / "ggml-small-q5_1.bin", "s");
  write_file(folder / "ggml-large-v3-turbo-q5_0.bin", "t");
  EXPECT_EQ(status_text(), R"({"engine":false,"models":["turbo","small"],"downloading":null})");
  // The file gets the default mode 0644, so the status looks only for its presence and not for the
  // right to execute it.
  write_file(engine_exe_path(folder), "#!/bin/sh\n");
  EXPECT_EQ(status_text(), R"({"engine":true,"models":["turbo","small"],"downloading":null})");
}

TEST_F(WhisperStatusTest, ReportsThePartialFileSizeButNoLookAlikes) {
  // None of these four is a download in progress: two have other suffixes, one has no name before
  // the suffix and one is in capitals.
  write_file(folder / "engine.zip", "zip");
  write_file(folder / "rec.wav", "wav");
  write_file(folder / ".part", "hidden");
  write_file(folder / "model.PART", "caps");
  EXPECT_EQ(status_text(), R"({"engine":false,"models":[],"downloading":null})");
  // The reported number is the file size in bytes, here 12345.
  write_file(folder / "ggml-small-q5_1.part", std::string(12345, 'x'));
  EXPECT_EQ(status_text(), R"({"engine":false,"models":[],"downloading":12345})");
}

TEST_F(WhisperStatusTest, RemovesOnlyTheModelFile) {
  write_file(folder / "ggml-small-q5_1.bin", "s");
  write_file(folder / "ggml-small-q5_1.part", "p");
  write_file(folder / "ggml-large-v3-turbo-q5_0.bin", "t");
  const Status removed = whisper_remove_model(app_data, "small");
  ASSERT_TRUE(removed) << removed.error();
  EXPECT_FALSE(fs::exists(folder / "ggml-small-q5_1.bin"));
  EXPECT_TRUE(fs::exists(folder / "ggml-small-q5_1.part"));
  // The partial file of the removed model still counts as a download, and its single byte "p"
  // gives the 1.
  EXPECT_EQ(status_text(), R"({"engine":false,"models":["turbo"],"downloading":1})");
}

TEST_F(WhisperStatusTest, RemoveRefusesUnknownIdsAfterCreatingTheFolder) {
  // Each id is close to a known one or plausible, and all are refused with the same message,
  // before any file is removed.
  for (const char* id : {"Small", "small ", "tiny"}) {
    const Status removed = whisper_remove_model(app_data, id);
    ASSERT_FALSE(removed) << id;
    EXPECT_EQ(removed.error(), "modelo desconocido");
  }
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(WhisperStatusTest, RemovingAMissingModelReportsTheSystemError) {
  // The id is known, so the call gets as far as removing the file and passes on the system's own
  // error, number 2 for a missing file.
  const Status removed = whisper_remove_model(app_data, "turbo");
  ASSERT_FALSE(removed);
  EXPECT_EQ(removed.error(), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace tavlo::whisper
