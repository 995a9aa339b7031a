// The updater against a release feed on 127.0.0.1, with a signing key made in the test: what installs, and every
// refusal leaving the executable as it was.
#include "platform/services/updater/updater_service.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <numeric>

#include "loopback_server.hpp"
#include "minisign_test_key.hpp"
#include "platform/os/archive_bsdtar.hpp"
#include "platform/os/child_process.hpp"
#include "platform/services/updater/address_policy.hpp"
#include "platform/services/updater/executable_install.hpp"
#include "platform/services/updater/minisign.hpp"
#include "platform/services/updater/release.hpp"
#include "service_test_support.hpp"
#include "test_channels.hpp"
#include "test_files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tavlo::test;
using tavlo::testing::read_text;
using tavlo::testing::write_text;
namespace updater = tavlo::services::updater;

using Bytes = std::vector<unsigned char>;

// The first bytes are the ELF magic number. The literal is split because E is a hex digit and
// would otherwise join the \x7f escape.
const std::string kOldProgram =
    "\x7f"
    "ELF the running version";

Bytes bytes_of(const std::string& text) {
  return Bytes(text.begin(), text.end());
}
std::string text_of(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A program big enough to arrive in several chunks.
Bytes new_program() {
  std::string program =
      "\x7f"
      "ELF version 0.6.0\n";
  // The lines are numbered from 0 until the text reaches 300,000 bytes. Nothing here varies, so
  // separate calls return equal bytes and a test may sign one copy and serve another.
  for (int i = 0; program.size() < 300'000; ++i)
    program += "line " + std::to_string(i) + "\n";
  return bytes_of(program);
}

// A tar.gz holding `program` as "tavlo-0.6.0/tavlo", beside a read-me, made with the system's bsdtar.
Bytes archive_holding(const Bytes& program, const fs::path& scratch) {
  write_text(scratch / "tavlo-0.6.0" / "tavlo", text_of(program), fs::perms(0755));
  write_text(scratch / "tavlo-0.6.0" / "LEEME.txt", "Tavlo");
  const fs::path archive = scratch / "package.tar.gz";
  // With -C the archive stores paths relative to the scratch folder, so the program sits one
  // folder deep instead of under an absolute path.
  EXPECT_EQ(*tavlo::os::run_and_wait({"bsdtar", "-czf", archive.string(), "-C", scratch.string(), "tavlo-0.6.0"}), 0);
  return bytes_of(read_text(archive));
}

// A failure before the download starts leaves events empty and only sets error; update() puts
// "check: " before it when the check itself failed or offered nothing.
struct Outcome {
  std::vector<Json> events;  // everything the channel carried, the outcome last
  std::string error;         // the failure's text; empty when installed
};

class UpdaterServiceTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    executable = root / "opt" / "tavlo";
    // The old program is alone in its folder, which lets the tests detect leftovers by counting
    // the folder's entries.
    write_text(executable, kOldProgram, fs::perms(0755));
    service = std::make_unique<updater::UpdaterService>(
        updater::UpdaterSettings{{server.base() + "/latest.json"}, key.public_key_file(), "0.5.1", executable, true},
        channels, thread_executor(), std::make_shared<tavlo::os::BsdtarExtractor>());
  }

  // The windows-x86_64 entry is there to be ignored: its address and signature lead nowhere, so
  // picking the wrong platform cannot end in an install.
  Json feed(const std::string& version, const std::string& signature) {
    return {
        {"version", version},
        {"notes", "Mejoras en el diario"},
        {"pub_date", "2026-12-01T10:00:00Z"},
        {"platforms",
         {{std::string(updater::platform_key()), {{"url", server.base() + "/tavlo-package"}, {"signature", signature}}},
          {"windows-x86_64", {{"url", server.base() + "/other"}, {"signature", "x"}}}}}};
  }

  // Serves the feed and the package as signed (or as `served` says, when the served bytes differ).
  void publish(const Bytes& package, const SignatureOptions& options = {}, std::optional<Bytes> served = {}) {
    // The signature always covers `package`, even when other bytes are served, which is how a
    // package altered after signing is imitated.
    server.answer("/latest.json", {200, "", feed("0.6.0", key.sign(package, options)).dump()});
    server.answer("/tavlo-package", {200, "", text_of(served.value_or(package))});
  }

  // check, then download_and_install of what it offered, reading the channel to its end.
  Outcome update() {
    const Reply offered = call(*service, "check");
    if (!offered.ok)
      return {{}, "check: " + offered.error};
    if (!offered.json.is_object())
      return {{}, "check: nothing offered"};
    // The rid from the check names the offered update, so the two calls must come in this order.
    const Reply started = call(*service, "download_and_install", Json{{"rid", offered.json["rid"]}});
    if (!started.ok)
      return {{}, started.error};
    Outcome outcome;
    const auto channel = started.json["channel"].get<std::uint32_t>();
    // The 20 seconds apply to each message, not to the whole download. A silent channel ends the
    // loop and gets the error set below it, so a hang shows up as a failed case.
    while (auto message = channels.next(channel, std::chrono::seconds(20))) {
      outcome.events.push_back(*message);
      if ((*message)["event"] == "Failed")
        outcome.error = (*message)["data"]["message"];
      if ((*message)["event"] == "Done" || (*message)["event"] == "Failed")
        return outcome;
    }
    outcome.error = "the channel ended without an outcome";
    return outcome;
  }

  // Looks at both the content and the number of entries in the folder: exactly one entry means
  // that no partial or temporary file stayed behind.
  void expect_untouched() {
    EXPECT_EQ(read_text(executable), kOldProgram);
    EXPECT_EQ(std::distance(fs::directory_iterator(executable.parent_path()), fs::directory_iterator()), 1)
        << "a temporary file was left beside the executable";
  }

  // Members are destroyed in reverse order, so the service goes first, while the channels it
  // refers to and the server it talks to still exist. Keep the service last.
  LoopbackServer server;
  TestSigningKey key;
  TestChannels channels;
  fs::path executable;
  std::unique_ptr<updater::UpdaterService> service;
};

TEST_F(UpdaterServiceTest, OffersANewerVersionWithItsNotesAndNothingWhenNotNewer) {
  publish(new_program());
  const Reply offered = call(*service, "check");
  ASSERT_TRUE(offered.ok) << offered.error;
  EXPECT_EQ(offered.json["currentVersion"], "0.5.1");
  EXPECT_EQ(offered.json["version"], "0.6.0");
  EXPECT_EQ(offered.json["body"], "Mejoras en el diario");
  EXPECT_EQ(offered.json["date"], "2026-12-01T10:00:00Z");
  EXPECT_EQ(offered.json["rawJson"]["version"], "0.6.0");

  // None of these is newer than the running 0.5.1: the same version, an older one, a pre-release,
  // which ranks below its release, and build metadata, which does not count in comparisons.
  for (const char* version : {"0.5.1", "0.5.0", "0.5.1-rc.1", "0.5.1+build7"}) {
    server.answer("/latest.json", {200, "", feed(version, key.sign(new_program())).dump()});
    const Reply none = call(*service, "check");
    ASSERT_TRUE(none.ok) << none.error;
    EXPECT_TRUE(none.json.is_null()) << version;
    // What an earlier check offered is gone.
    const Reply stale = call(*service, "download_and_install", Json{{"rid", offered.json["rid"]}});
    // The rid comes from the first check, which did offer 0.6.0. A later check that finds nothing
    // must withdraw that offer, otherwise an outdated package could still be installed.
    EXPECT_NE(stale.error.find("ya no está disponible"), std::string::npos) << stale.error;
  }
  expect_untouched();
}

TEST_F(UpdaterServiceTest, InstallsASignedProgramOrArchiveInPlaceOfTheExecutable) {
  const Bytes program = new_program();
  // ED signs a hash of the package and Ed the package bytes themselves; both must be accepted. The
  // archive case expects the same installed bytes as the bare program, so the program has to be
  // found inside the archive's folder.
  const struct {
    const char* name;
    Bytes package;
    std::string algorithm;
  } cases[] = {
      {"bare program, signed over its hash", program, "ED"},
      {"bare program, signed over the data", program, "Ed"},
      {"tar.gz archive", archive_holding(program, root / "build"), "ED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case installed the new program, so the old one is put back; otherwise a case
    // that installed nothing would still pass.
    write_text(executable, kOldProgram, fs::perms(0755));
    publish(c.package, {.algorithm = c.algorithm});
    const Outcome outcome = update();
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(read_text(executable), text_of(program));
    EXPECT_EQ(fs::status(executable).permissions(), fs::perms(0755));
    EXPECT_EQ(std::distance(fs::directory_iterator(executable.parent_path()), fs::directory_iterator()), 1);

    // Started with the length, chunks that add up to it, then Finished and the outcome.
    ASSERT_GE(outcome.events.size(), 4u);
    // The length is that of the package as downloaded, so for the archive it is the compressed
    // size and not the size of the program inside.
    EXPECT_EQ(outcome.events.front(), (Json{{"event", "Started"}, {"data", {{"contentLength", c.package.size()}}}}));
    std::size_t received = 0, chunks = 0;
    for (const Json& event : outcome.events) {
      if (event["event"] != "Progress")
        continue;
      received += event["data"]["chunkLength"].get<std::size_t>();
      ++chunks;
    }
    EXPECT_EQ(received, c.package.size());
    // Started, Finished and Done are the three events that are not progress. Requiring the rest to
    // be chunks rules out stray or repeated events: 8 events in all must hold 5 chunks.
    EXPECT_EQ(chunks, outcome.events.size() - 3);
    EXPECT_EQ(outcome.events[outcome.events.size() - 2], (Json{{"event", "Finished"}}));
    EXPECT_EQ(outcome.events.back(), (Json{{"event", "Done"}}));
  }
}

TEST_F(UpdaterServiceTest, DownloadsAndInstallsInTwoStepsAndRefusesAnInstallOrRidItCannotTrust) {
  const Bytes program = new_program();
  publish(program);
  const Json rid = call(*service, "check").json["rid"];
  // In turn: a string instead of a number, a negative number, no rid at all, and a well-formed
  // number that was never offered.
  for (const Json& args : {Json{{"rid", "1"}}, Json{{"rid", -1}}, Json::object(), Json{{"rid", rid.get<int>() + 1}}}) {
    EXPECT_FALSE(call(*service, "download_and_install", args).ok) << args;
  }
  // The rid is valid here, but nothing has been downloaded for it yet, so installing is refused
  // with its own message. The refused calls must not use up the offer, because the download below
  // relies on the same rid.
  EXPECT_NE(call(*service, "install", Json{{"rid", rid}}).error.find("no se ha descargado"), std::string::npos);

  const Reply started = call(*service, "download", Json{{"rid", rid}});
  ASSERT_TRUE(started.ok) << started.error;
  std::optional<Json> last;
  // Reads up to the final event and keeps only the last message. If the channel goes silent,
  // `last` is an earlier event or empty, and the comparison with Done fails.
  while (auto message = channels.next(started.json["channel"], std::chrono::seconds(20))) {
    last = message;
    if ((*message)["event"] == "Done" || (*message)["event"] == "Failed")
      break;
  }
  ASSERT_EQ(last, (Json{{"event", "Done"}}));
  // In the two-step form Done means only that the download is complete; the executable must not
  // change before install is called.
  expect_untouched();
  const Reply installed = call(*service, "install", Json{{"rid", rid}});
  ASSERT_TRUE(installed.ok) << installed.error;
  EXPECT_EQ(read_text(executable), text_of(program));
}

TEST_F(UpdaterServiceTest, RefusesAPackageThatIsNotTrustedAndLeavesTheExecutableAlone) {
  const Bytes program = new_program();
  Bytes flipped = program;
  // Changes a single bit in the middle and keeps the length, so only the signature check can
  // notice it, not a comparison of sizes.
  flipped[flipped.size() / 2] ^= 0x01;
  // Each case breaks one thing and names a fragment of the message it must produce, so a refusal
  // for some other reason does not count. The last case has a valid signature: being signed is not
  // enough, the content must also be a program or an archive.
  const struct {
    const char* name;
    Bytes signed_package;
    SignatureOptions options;
    std::optional<Bytes> served;
    const char* error;
  } cases[] = {
      {"a flipped byte, hashed", program, {}, flipped, "la firma del paquete no es válida"},
      {"a flipped byte, plain", program, {.algorithm = "Ed"}, flipped, "la firma del paquete no es válida"},
      {"another key's id",
       program,
       {.shown_key_id = std::array<unsigned char, 8>{1, 2, 3, 4, 5, 6, 7, 8}},
       {},
       "firmado con otra clave"},
      {"an edited trusted comment",
       program,
       {.shown_comment = "timestamp:1765000000\tfile:tavlo-safe"},
       {},
       "comentario de confianza"},
      {"an unknown algorithm", program, {.algorithm = "Ex"}, {}, "algoritmo desconocido"},
      {"a signed file that is no program",
       bytes_of("#!/bin/sh\necho hola\n"),
       {},
       {},
       "no es un programa ni un archivo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty `served` means the signed bytes themselves are served, so in those cases the fault
    // lies in the signature or in the kind of file.
    publish(c.signed_package, c.options, c.served);
    const Outcome outcome = update();
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
    expect_untouched();
  }
}

TEST_F(UpdaterServiceTest, ACheckThatCannotTrustTheFeedFailsAndOffersNothing) {
  const std::string signature = key.sign(new_program());
  Json no_platform = feed("0.6.0", signature);
  // The Windows entry stays, so the list of platforms is not empty and the check has to miss this
  // platform in particular.
  no_platform["platforms"].erase(std::string(updater::platform_key()));
  // Each answer fails at a different stage: the address, the status, the size, the JSON, the
  // version or the platform. The large body is 1,048,577 bytes, one over 1 MiB, and the redirect
  // shows that the address rule also holds for the target and not just for the configured feed.
  const struct {
    const char* name;
    LoopbackServer::Answer answer;
    const char* error;
  } cases[] = {
      {"no entry for this platform", {200, "", no_platform.dump()}, "no trae paquete para linux-"},
      {"not JSON", {200, "", "<html>mantenimiento</html>"}, "no es válido"},
      {"no semantic version", {200, "", feed("0.6", signature).dump()}, "no es una versión semántica"},
      {"a failure status", {503, "", "later"}, "respondió 503"},
      {"a feed over 1 MiB", {200, "", std::string((1 << 20) + 1, ' ')}, "demasiado grande"},
      {"a redirect off the allowed addresses",
       {302, "Location: http://updates.example.invalid/latest.json\r\n", ""},
       "no permitida"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.answer("/latest.json", c.answer);
    const Outcome outcome = update();
    // The text is searched rather than compared because update() puts "check: " before an error
    // from the check.
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
    expect_untouched();
  }
}

// Runs `install` as a user who cannot write the executable's folder: as root that means a forked child that became
// "nobody", since root writes anywhere.
std::string install_as_other_user(const fs::path& executable, const Bytes& package) {
  tavlo::os::BsdtarExtractor extractor;
  if (::geteuid() != 0) {
    // Without write permission on the folder, no file can be created or renamed in it. The
    // permissions are restored right after the attempt so that the temporary folder can be deleted
    // later.
    fs::permissions(executable.parent_path(), fs::perms(0555));
    const auto status = updater::install_executable(package, executable, extractor);
    fs::permissions(executable.parent_path(), fs::perms(0755));
    return status ? "" : status.error();
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody)
    return "no user nobody";
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0)
    return "no pipe";
  // Giving up root cannot be undone within a process, so a child does it and the test itself keeps
  // its rights.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    // The group must change first: once the user is no longer root, setgid would be refused.
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
      ::_exit(2);
    // The child has its own copy of memory, so the error text travels back through the pipe. It
    // leaves with _exit, which skips the exit handlers and destructors that belong to the parent's
    // test run.
    const auto status = updater::install_executable(package, executable, extractor);
    const std::string text = status ? "" : status.error();
    (void)!::write(pipe_fds[1], text.data(), text.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  // The parent has closed its own writing end above; while that stayed open, the read loop would
  // never see the end of the data and would hang.
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, got);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // An empty text means the install succeeded or the child could not change user. The caller looks
  // for a specific message, so both fail the test.
  return text;
}

TEST_F(UpdaterServiceTest, AFolderTheUserCannotWriteIsLeftToThePackageManager) {
  fs::permissions(root, fs::perms(0755));  // the other user must reach the folder to be refused by it
  const std::string error = install_as_other_user(executable, new_program());
  EXPECT_NE(error.find("lo actualiza el gestor de paquetes del sistema"), std::string::npos) << error;
  // The message must also name the folder, so the user can see which place was not writable.
  EXPECT_NE(error.find(executable.parent_path().string()), std::string::npos) << error;
  expect_untouched();
}

TEST(UpdaterSettings, OnlyALoopbackFeedReplacesTheReleaseFeedAndOnlyWithItTheKey) {
  tavlo::app::Manifest manifest;
  manifest.version = "0.5.1";
  manifest.updater.endpoints = {"https://tavlo.morvenlab.com/updates/latest.json"};
  manifest.updater.pubkey = "manifest key";
  const struct {
    const char* feed;
    bool replaced;
  } cases[] = {
      {"", false},
      {"http://127.0.0.1:8123/latest.json", true},
      {"http://127.4.5.6/latest.json", true},
      {"http://localhost:8123/latest.json", true},
      {"http://[::1]:8123/latest.json", true},
      {"https://mirror.example.com/latest.json", false},
      {"http://127.0.0.1.example.com/latest.json", false},
      {"file:///tmp/latest.json", false},
  };
  // The key is set for all the cases, including those whose feed is refused. These must keep the
  // manifest's key, which shows that the variable has no effect on its own.
  tavlo::testing::ScopedEnv key("TAVLO_UPDATE_PUBKEY", "test key");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feed);
    // Lives for one round of the loop, so the next case starts from the variable's earlier state.
    tavlo::testing::ScopedEnv feed("TAVLO_UPDATE_FEED", c.feed);
    const auto settings = updater::updater_settings(manifest, "/opt/tavlo/tavlo");
    EXPECT_EQ(settings.endpoints, c.replaced ? std::vector<std::string>{c.feed} : manifest.updater.endpoints);
    EXPECT_EQ(settings.pubkey, c.replaced ? "test key" : "manifest key");
    // Plain HTTP is tied to the replaced feed, so a normal configuration does not allow it.
    EXPECT_EQ(settings.loopback_http, c.replaced);
  }
}

TEST(AddressPolicy, AllowsHttpsAndPlainHttpOnlyToLoopbackForATestFeed) {
  // The two columns differ only for plain HTTP to a loopback host. A test feed does not open plain
  // HTTP to other hosts, nor other schemes such as ftp and file, even when they point at this
  // machine.
  const struct {
    const char* url;
    bool normally, with_test_feed;
  } cases[] = {
      {"https://tavlo.morvenlab.com/updates/latest.json", true, true},
      {"http://tavlo.morvenlab.com/updates/latest.json", false, false},
      {"http://127.0.0.1:8123/tavlo", false, true},
      {"http://localhost/tavlo", false, true},
      {"ftp://127.0.0.1/tavlo", false, false},
      {"file:///usr/bin/tavlo", false, false},
      {"not a url", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(updater::AddressPolicy(false).allows(c.url), c.normally) << c.url;
    EXPECT_EQ(updater::AddressPolicy(true).allows(c.url), c.with_test_feed) << c.url;
  }
}

TEST(Minisign, VerifiesASignatureMadeByTheMinisignProgram) {
  const fs::path folder = fs::temp_directory_path() / ("tavlo-minisign-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto run = [](std::vector<std::string> argv) { return tavlo::os::run_captured(argv, "/"); };
  // With -W the secret key is stored without a password, so the program does not stop to ask for
  // one.
  const auto made =
      run({"minisign", "-G", "-W", "-p", (folder / "key.pub").string(), "-s", (folder / "key.sec").string()});
  ASSERT_TRUE(made && made->exit_status == 0) << "minisign is needed (scripts/setup installs it)";
  const std::string package = text_of(new_program());
  write_text(folder / "tavlo", package);
  const auto signed_it = run(
      {"minisign", "-S", "-s", (folder / "key.sec").string(), "-m", (folder / "tavlo").string(), "-t", "tavlo 0.6.0"});
  ASSERT_TRUE(signed_it && signed_it->exit_status == 0);

  // The parser takes the whole key file encoded as base64, comment line included, and the
  // signature file is passed in the same form.
  const auto key = updater::parse_public_key(to_base64(read_text(folder / "key.pub")));
  ASSERT_TRUE(key) << key.error();
  const std::string signature = to_base64(read_text(folder / "tavlo.minisig"));
  const Bytes bytes = bytes_of(package);
  EXPECT_TRUE(updater::verify_signature(bytes, signature, *key));
  Bytes tampered = bytes;
  // The package ends in a newline, so this turns 0x0a into 0x2a, an asterisk. A change in the very
  // last byte proves that the check covers the data to its end.
  tampered.back() ^= 0x20;
  EXPECT_FALSE(updater::verify_signature(tampered, signature, *key));
  fs::remove_all(folder);
}

TEST(Version, ComparesByPrecedence) {
  // Numbers compare as numbers, so 0.10.0 beats 0.9.9 and alpha.10 beats alpha.2. A release ranks
  // above its pre-releases, a longer pre-release above its own prefix, and build metadata makes no
  // difference.
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"0.5.2", "0.5.1", 1},
      {"0.10.0", "0.9.9", 1},
      {"1.0.0", "1.0.0-rc.1", 1},
      {"1.0.0-alpha.10", "1.0.0-alpha.2", 1},
      {"1.0.0-beta", "1.0.0-alpha.9", 1},
      {"1.0.0-alpha.1", "1.0.0-alpha", 1},
      {"1.0.0+5", "1.0.0", 0},
      {"0.5.1", "0.5.1", 0},
  };
  for (const auto& c : cases) {
    const auto a = updater::parse_version(c.a), b = updater::parse_version(c.b);
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    EXPECT_EQ(updater::compare_versions(*a, *b), c.order) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign, which catches a comparison that handles only one
    // side, for example a pre-release only on the left.
    EXPECT_EQ(updater::compare_versions(*b, *a), -c.order) << c.b << " vs " << c.a;
  }
  // In turn: a missing part, a prefix, a leading zero, an empty pre-release, a leading zero in a
  // numeric pre-release, empty build metadata, an empty identifier between dots, and nothing at
  // all.
  for (const char* bad : {"0.6", "v0.6.0", "01.0.0", "1.0.0-", "1.0.0-01", "1.0.0+", "1.0.0-a..b", ""}) {
    EXPECT_FALSE(updater::parse_version(bad)) << bad;
  }
}

}  // namespace
