/*
 * Downloads files from a loopback server and checks what is left on disk after success and after
 * several kinds of failure. The data first goes to a ".part" file beside the destination and takes
 * the final name only when its SHA-256 matches the expected text. Until then an older file at the
 * destination stays as it was. The fixture starts the server before SetUp puts the model into the
 * served folder.
 */
#include "whisper/download.hpp"

#include <gtest/gtest.h>

#include "platform/os/downloader_curl.hpp"
#include "whisper_test_support.hpp"

namespace tavlo::whisper {
namespace {

using testing::read_file;
using testing::sha256_of;
using testing::write_file;
namespace fs = std::filesystem;

TEST(HexLower, WritesEachByteAsTwoLowerCaseDigits) {
  // The cases cover a zero byte, a leading zero digit (0x0a gives "0a"), the highest value and a
  // digit mixed with a letter.
  const unsigned char bytes[] = {0x00, 0x0a, 0xff, 0x5b};
  EXPECT_EQ(hex_lower(bytes), "000aff5b");
  EXPECT_EQ(hex_lower({}), "");
}

class DownloadVerifiedTest : public ::testing::Test {
 protected:
  void SetUp() override { write_file(site / "model.bin", body); }

  // Fetches `name` from the server into the fixed destination. It doesn't create the destination
  // folder, so a test that expects success must do so first.
  Status download(const std::string& name, const std::string& digest) {
    return download_verified(curl, server.base() + name, destination, digest);
  }

  // Later members are built from earlier ones, so the order matters. Destruction runs in reverse,
  // which stops the server before its folder is removed.
  testing::ScratchFolder scratch{"whisper-download"};
  const fs::path site = scratch.path / "site";
  const fs::path folder = scratch.path / "whisper";
  const fs::path destination = folder / "model.bin";
  const fs::path partial = folder / "model.part";
  const std::string body = "a small model body\n";
  testing::LoopbackServer server{site};
  os::CurlDownloader curl;
};

TEST_F(DownloadVerifiedTest, AMatchingFileTakesItsFinalNameReplacingAnOldOne) {
  // This also creates the folder, without which the download would fail.
  write_file(destination, "old");
  const Status done = download("model.bin", sha256_of(body));
  ASSERT_TRUE(done) << done.error();
  EXPECT_EQ(read_file(destination), body);
  EXPECT_FALSE(fs::exists(partial));
}

TEST_F(DownloadVerifiedTest, FailuresLeaveNoPartialFileAndTheOldFileAlone) {
  std::string upper = sha256_of(body);
  // toupper is defined only for unsigned char values and EOF, hence the inner cast.
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string mismatch = "el archivo descargado no coincide con el original; no se ha instalado";
  const std::string failed = "la descarga ha fallado; revisa la conexión y vuelve a intentarlo";
  // The upper-case row has the right content and still fails, because the digest is compared as
  // text. The 404 row has a valid digest but no file to fetch, so it gets the general download
  // error instead.
  const struct {
    const char* what;
    std::string name;
    std::string digest;
    std::string error;
  } cases[] = {
      {"other content", "model.bin", sha256_of("something else"), mismatch},
      {"upper-case digest", "model.bin", upper, mismatch},
      {"HTTP 404", "missing.bin", sha256_of(body), failed},
  };
  write_file(destination, "old");
  for (const auto& c : cases) {
    const Status done = download(c.name, c.digest);
    ASSERT_FALSE(done) << c.what;
    EXPECT_EQ(done.error(), c.error) << c.what;
    EXPECT_FALSE(fs::exists(partial)) << c.what;
    // The old file is still there after each case, so one setup before the loop serves all three.
    EXPECT_EQ(read_file(destination), "old") << c.what;
  }
}

TEST_F(DownloadVerifiedTest, AMissingDestinationFolderIsAFailedDownload) {
  // "absent" is never created. The result is the same message as for a network failure, with no
  // separate error for the folder.
  const Status done =
      download_verified(curl, server.base() + "model.bin", scratch.path / "absent" / "model.bin", sha256_of(body));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "la descarga ha fallado; revisa la conexión y vuelve a intentarlo");
}

TEST_F(DownloadVerifiedTest, ADownloaderThatCannotStartIsNamed) {
  // Returns an error instead of an exit status, which stands for a program that could not be run
  // at all. The caller puts the system's text behind its own prefix.
  struct Unstartable : os::Downloader {
    Result<int> fetch(const std::string&, const fs::path&) override {
      return fail("No such file or directory (os error 2)");
    }
  } unstartable;
  write_file(partial, "left from before");
  const Status done = download_verified(unstartable, server.base() + "model.bin", destination, sha256_of(body));
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "no se pudo iniciar la descarga: No such file or directory (os error 2)");
  // When nothing was started, a partial file from an earlier attempt is left alone, unlike after a
  // failed or mismatched download.
  EXPECT_TRUE(fs::exists(partial));
}

}  // namespace
}  // namespace tavlo::whisper
