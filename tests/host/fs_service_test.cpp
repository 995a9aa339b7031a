// The file-system service on real files: operations, OS errors, scope attacks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/os/folders.hpp"
#include "platform/services/fs/file_ops.hpp"
#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/fs/fs_service.hpp"
#include "service_test_support.hpp"
#include "test_channels.hpp"
#include "test_files.hpp"
#include "whisper/folder.hpp"

namespace {

namespace fs = std::filesystem;
using tavlo::acl::PathScope;
using tavlo::services::fs::FsService;
using namespace tavlo::test;

class FsServiceTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // Asked for after the base set-up has prepared the temporary home. Paths such as ../../outside
    // in the tests count on this folder lying two levels below `root`.
    app = tavlo::os::app_data_dir();
    fs::create_directories(app / "whisper" / "bin");
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "secret.txt") << "secret";
    scope = tavlo::services::fs::app_data_scope(app);
    // Built last, from the scope and channels it works with, and declared last so that it is
    // destroyed before them.
    service = std::make_unique<FsService>(scope, channels);
  }
  // The name is joined as it stands: ".." parts are not resolved, so they reach the service and
  // its scope check unchanged.
  std::string in_app(const std::string& name) const { return (app / name).string(); }
  Reply fs_call(std::string_view command, Json args) { return call(*service, command, std::move(args)); }

  fs::path app;
  PathScope scope;
  TestChannels channels;
  std::unique_ptr<FsService> service;
};

TEST_F(FsServiceTest, FileOperationsRoundTrip) {
  const std::string folder = in_app("backups");
  EXPECT_TRUE(fs_call("mkdir", {{"path", folder}}).ok);
  EXPECT_TRUE(fs_call("write_text_file", {{"path", folder + "/a.txt"}, {"contents", "hola ñ"}}).ok);
  EXPECT_EQ(fs_call("read_text_file", {{"path", folder + "/a.txt"}}).json, "hola ñ");
  EXPECT_EQ(fs_call("exists", {{"path", folder + "/a.txt"}}).json, true);
  EXPECT_EQ(fs_call("exists", {{"path", folder + "/none.txt"}}).json, false);

  const Reply stat = fs_call("stat", {{"path", folder + "/a.txt"}});
  // Size counts bytes, not characters: "hola " is five and ñ takes two in UTF-8, which makes 7.
  EXPECT_EQ(stat.json["size"], 7);
  EXPECT_EQ(stat.json["isFile"], true);
  EXPECT_EQ(stat.json["isDirectory"], false);
  // The file clock may have another epoch and finer ticks than the reply, so the time is moved to
  // the system clock and cut to whole milliseconds since 1970.
  const auto mtime = fs::last_write_time(folder + "/a.txt");
  EXPECT_EQ(stat.json["mtime"].get<std::int64_t>(), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::file_clock::to_sys(mtime).time_since_epoch())
                                                        .count());

  EXPECT_TRUE(fs_call("copy_file", {{"fromPath", folder + "/a.txt"}, {"toPath", folder + "/b.txt"}}).ok);
  EXPECT_TRUE(fs_call("rename", {{"oldPath", folder + "/b.txt"}, {"newPath", folder + "/c.txt"}}).ok);
  // Neither x nor y exists yet; recursive creates both.
  EXPECT_TRUE(fs_call("mkdir", {{"path", folder + "/x/y"}, {"options", {{"recursive", true}}}}).ok);
  fs::create_symlink(folder + "/a.txt", folder + "/link");
  Json listing = fs_call("read_dir", {{"path", folder}}).json;
  // Sorted by name because the system lists entries in no fixed order.
  std::sort(listing.begin(), listing.end(), [](const Json& a, const Json& b) { return a["name"] < b["name"]; });
  for (Json& entry : listing) {  // ReadDirGivesEachEntrysSizeAndTime checks these
    entry.erase("size");
    entry.erase("mtime");
  }
  EXPECT_EQ(listing, Json::parse(R"([
    {"name":"a.txt","isFile":true,"isDirectory":false,"isSymlink":false},
    {"name":"c.txt","isFile":true,"isDirectory":false,"isSymlink":false},
    {"name":"link","isFile":false,"isDirectory":false,"isSymlink":true},
    {"name":"x","isFile":false,"isDirectory":true,"isSymlink":false}])"));

  EXPECT_TRUE(fs_call("remove", {{"path", folder + "/c.txt"}}).ok);
  // x still holds y, so it can go only with the recursive option.
  EXPECT_TRUE(fs_call("remove", {{"path", folder + "/x"}, {"options", {{"recursive", true}}}}).ok);
  EXPECT_FALSE(fs::exists(folder + "/c.txt"));
  EXPECT_FALSE(fs::exists(folder + "/x"));
}

// The watcher compares size and time of every execution file on each poll; the listing carries them so it needs
// no stat per file. They describe the entry itself, as stat would, and a link's are the link's own.
TEST_F(FsServiceTest, ReadDirGivesEachEntrysSizeAndTime) {
  const fs::path folder = app / "listing";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "day.fills") << "0123456789";
  // Opening the stream is enough to create an empty file.
  std::ofstream(folder / "empty.fills");
  fs::create_symlink(folder / "day.fills", folder / "link");
  // 45,296,789 ms is 12 h (43,200,000) plus 34 min (2,040,000) plus 56.789 s (56,789), counted
  // from midnight UTC.
  const auto when = std::chrono::file_clock::from_sys(std::chrono::sys_days{std::chrono::year{2026} / 3 / 9} +
                                                      std::chrono::milliseconds(45'296'789));
  // Set after the content has been written, since writing would move the time again.
  fs::last_write_time(folder / "day.fills", when);
  const std::int64_t when_ms = 1'773'059'696'789;  // 2026-03-09T12:34:56.789Z

  Json listing = fs_call("read_dir", {{"path", folder.string()}}).json;
  ASSERT_EQ(listing.size(), 4u);
  std::map<std::string, Json> by_name;
  for (const Json& entry : listing)
    by_name[entry["name"]] = entry;

  EXPECT_EQ(by_name["day.fills"]["size"], 10);
  EXPECT_EQ(by_name["day.fills"]["mtime"], when_ms);
  EXPECT_EQ(by_name["empty.fills"]["size"], 0);
  // A symbolic link's own size is the length of the path it stores, so this differs from the 10
  // bytes of the file it points to.
  EXPECT_EQ(by_name["link"]["size"], (folder / "day.fills").string().size());
  EXPECT_EQ(by_name["link"]["isSymlink"], true);
  // The folder's time is whatever the clock said when it was made, so just its type can be
  // checked.
  EXPECT_TRUE(by_name["sub"]["mtime"].is_number_integer());
}

// A poll of a large folder is answered with what changed since the listing the caller saw, named by its token.
TEST_F(FsServiceTest, ReadDirChangesGivesOnlyWhatChangedSinceTheCallersToken) {
  const fs::path folder = app / "polled";
  fs::create_directories(folder);
  std::ofstream(folder / "a.fills") << "a";
  std::ofstream(folder / "b.fills") << "b";
  const std::string dir = folder.string();
  // Accepts both forms a reply uses, full entries and bare names, and sorts them so that order
  // does not matter.
  const auto names = [](const Json& entries) {
    std::vector<std::string> out;
    for (const Json& entry : entries)
      out.push_back(entry.is_string() ? entry.get<std::string>() : entry["name"].get<std::string>());
    std::sort(out.begin(), out.end());
    return out;
  };

  // Without `since` there is nothing to compare with, so the whole listing comes back and is
  // marked complete. Its entries must match read_dir exactly, order included.
  const Json first = fs_call("read_dir_changes", {{"path", dir}}).json;
  EXPECT_TRUE(first["complete"]);
  EXPECT_EQ(names(first["entries"]), (std::vector<std::string>{"a.fills", "b.fills"}));
  EXPECT_EQ(first["entries"], fs_call("read_dir", {{"path", dir}}).json);

  // Nothing changed, so the token stays the same and both lists are empty. Comparing the whole
  // object also rules out extra keys.
  const Json idle = fs_call("read_dir_changes", {{"path", dir}, {"since", first["token"]}}).json;
  EXPECT_EQ(
      idle,
      (Json{{"token", first["token"]}, {"complete", false}, {"entries", Json::array()}, {"removed", Json::array()}}));

  // Appending takes a.fills from 1 to 5 bytes, so the change shows in the size even if both writes
  // fall in the same clock tick.
  std::ofstream(folder / "a.fills", std::ios::app) << "more";
  std::ofstream(folder / "c.fills") << "c";
  fs::remove(folder / "b.fills");
  const Json changed = fs_call("read_dir_changes", {{"path", dir}, {"since", first["token"]}}).json;
  EXPECT_FALSE(changed["complete"]);
  EXPECT_NE(changed["token"], first["token"]);
  // A changed file and a new one arrive alike, as full entries. A deleted one has nothing left to
  // describe and comes as a name in `removed`.
  EXPECT_EQ(names(changed["entries"]), (std::vector<std::string>{"a.fills", "c.fills"}));
  EXPECT_EQ(changed["removed"], Json::array({"b.fills"}));

  // A token that is unknown, or that belongs to another folder, gets the whole listing again.
  fs::create_directories(app / "other");
  // The first round asks the right folder with an unknown token, the second asks another folder
  // with a token that is valid for `dir`. Neither is an error: the caller simply starts over from
  // a full listing.
  for (const Json& since : {Json("no such token"), changed["token"]}) {
    const std::string path = since == changed["token"] ? (app / "other").string() : dir;
    const Json again = fs_call("read_dir_changes", {{"path", path}, {"since", since}}).json;
    EXPECT_TRUE(again["complete"]) << since;
  }
  // A token of the wrong type, unlike an unknown one, is refused.
  EXPECT_EQ(
      fs_call("read_dir_changes", {{"path", dir}, {"since", 5}}).error,
      "invalid args `since` for command `plugin:fs|read_dir_changes`: invalid type: integer `5`, expected a string");
}

// After a watch event the page describes just the files it names.
TEST_F(FsServiceTest, ReadDirEntriesDescribesOnlyTheNamedFiles) {
  const fs::path folder = app / "named";
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "a.fills") << "0123";
  std::ofstream(folder / "other.fills") << "x";
  fs::create_symlink(folder / "a.fills", folder / "link.fills");
  const std::string dir = folder.string();

  const Json reply =
      fs_call("read_dir_entries", {{"path", dir}, {"names", {"a.fills", "gone.fills", "link.fills", "sub"}}}).json;
  // The full listing supplies the expected entries, so the two commands cannot drift apart in how
  // they describe a file, a link or a folder.
  Json listed = fs_call("read_dir", {{"path", dir}}).json;
  std::map<std::string, Json> by_name;
  for (const Json& entry : listed)
    by_name[entry["name"]] = entry;
  EXPECT_EQ(reply["entries"], Json::array({by_name["a.fills"], by_name["link.fills"], by_name["sub"]}));
  // A name that no longer exists is reported here and does not fail the call, since a file may
  // vanish between the event and the question.
  EXPECT_EQ(reply["removed"], Json::array({"gone.fills"}));

  // A name must be one plain path component, or it could lead out of the folder. The last one
  // needs its length given, because the literal would otherwise end at the NUL.
  for (const std::string& bad :
       std::vector<std::string>{"", ".", "..", "../named/a.fills", "sub/x", std::string("a\0b", 3)}) {
    const Reply refused = fs_call("read_dir_entries", {{"path", dir}, {"names", {bad}}});
    EXPECT_TRUE(
        refused.error.starts_with("invalid args `names` for command `plugin:fs|read_dir_entries`: not a file name"))
        << bad << ": " << refused.error;
  }
}

// The first scan of a folder reads its files in batches; a file that cannot be read costs only its own slot.
TEST_F(FsServiceTest, ReadFilesGivesEachFileOrItsOwnError) {
  fs::create_directories(app / "batch" / "sub");
  // A NUL and a byte that is not valid UTF-8 show that the content is passed on raw; the explicit
  // length keeps the NUL from ending the text.
  tavlo::testing::write_text(app / "batch" / "a.fills", std::string("a\0\xff", 3));
  tavlo::testing::write_text(app / "batch" / "empty.fills", "");
  tavlo::testing::write_text(app / ".persisted-scope", "{}");
  // Two ways out by link: this one is a folder on the way to the file, the next one is the file
  // itself.
  fs::create_symlink(root / "outside", app / "link-out");
  fs::create_symlink(root / "outside" / "secret.txt", app / "batch" / "to-secret.fills");
  const std::string missing = in_app("batch/gone.fills");
  // The slots are, in order: a readable file, a missing one, a folder, a file behind a linked
  // folder, a linked file, the stored grants, a relative path and an absolute path outside.
  // baseDir serves the relative one; the others are already absolute.
  const Reply reply =
      fs_call("read_files",
              {{"paths",
                {in_app("batch/a.fills"), missing, in_app("batch/sub"), in_app("link-out/secret.txt"),
                 in_app("batch/to-secret.fills"), in_app(".persisted-scope"), "batch/empty.fills", "/etc/passwd"}},
               {"options", {{"baseDir", "AppData"}}}});
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json reads = file_reads(reply.bytes);
  // Stops the test on a wrong count, because the checks below index the slots by position.
  ASSERT_EQ(reads.size(), 8u);
  EXPECT_EQ(reads[0], Json({{"bytes", {'a', 0, 0xff}}}));
  EXPECT_EQ(reads[1], Json({{"error", "No such file or directory (os error 2)"}}));
  EXPECT_EQ(reads[2], Json({{"error", "Is a directory (os error 21)"}}));
  for (int refused : {3, 4, 5, 7})
    EXPECT_TRUE(reads[refused]["error"].get<std::string>().starts_with("forbidden path: ")) << reads[refused];
  // An empty file is a success with no bytes, which the caller can tell apart from an error.
  EXPECT_EQ(reads[6], Json({{"bytes", Json::array()}}));
  EXPECT_EQ(file_reads(fs_call("read_files", {{"paths", Json::array()}}).bytes), Json::array());

  // Hostile arguments fail the whole call with a clear text.
  const struct {
    Json paths;
    std::string error;
  } refused[] = {
      {"a.fills", "invalid args `paths` for command `plugin:fs|read_files`: invalid type: string \"a.fills\""},
      {{in_app("batch/a.fills"), 5}, "invalid args `paths` for command `plugin:fs|read_files`: invalid type: integer"},
      {std::vector<std::string>(1025, in_app("batch/a.fills")),
       "invalid args `paths` for command `plugin:fs|read_files`: 1025 paths, at most 1024 in one call"},
  };
  // Just the start of each text is compared, so its ending may vary.
  for (const auto& [paths, error] : refused)
    EXPECT_TRUE(fs_call("read_files", {{"paths", paths}}).error.starts_with(error)) << error;
  EXPECT_EQ(fs_call("read_files", Json::object()).error, "command plugin:fs|read_files missing required key paths");
}

// The reply's size is bounded: past the limit a file fails in its slot, and a smaller one after it still fits.
TEST_F(FsServiceTest, ReadFilesStopsAddingContentAtTheByteLimit) {
  tavlo::testing::write_text(app / "six", "123456");
  tavlo::testing::write_text(app / "four", "1234");
  tavlo::testing::write_text(app / "two", "12");
  // Calls the function directly, without the service or its scope, to set a small limit. With 7
  // bytes allowed, four fits (4), six would make 10 and fails, and two still fits (6), because a
  // failed file uses up none of the limit.
  const Json reads = file_reads(tavlo::services::fs::read_files({app / "four", app / "six", app / "two"}, 7));
  const std::string over = "over the reply's limit: read_files gives at most 7 bytes in all";
  EXPECT_EQ(reads, Json::array({{{"bytes", {'1', '2', '3', '4'}}}, {{"error", over}}, {{"bytes", {'1', '2'}}}}));
}

TEST_F(FsServiceTest, BytesTravelUntouchedBothWays) {
  const tavlo::ipc::Bytes picture = {0x89, 'P', 'N', 'G', 0, 0xff, 0x10, 0};
  // Built by hand because fs_call sends JSON arguments alone. Here the body is the file's content
  // and the path travels in bytes_args.
  tavlo::ipc::Invocation write;
  write.body = picture;
  write.bytes_args = {{"path", "attachments/p.png"}, {"options", {{"baseDir", "AppData"}}}};
  fs::create_directories(app / "attachments");
  std::promise<Reply> done;
  write.respond = [&](tavlo::Result<tavlo::ipc::Value> outcome) {
    Reply reply;
    reply.ok = outcome.ok();
    if (!outcome)
      reply.error = outcome.error();
    done.set_value(reply);
  };
  // Fatal on purpose: if the command were not handled, no reply would come and the get() below
  // would wait forever.
  ASSERT_TRUE(service->handle("write_file", write));
  const Reply written = done.get_future().get();
  EXPECT_TRUE(written.ok) << written.error;
  const Reply read = fs_call("read_file", {{"path", in_app("attachments/p.png")}});
  EXPECT_EQ(read.bytes, picture);
  // As text, through a base folder: invalid bytes read as U+FFFD.
  const std::string as_text("\xEF\xBF\xBDPNG\0\xEF\xBF\xBD\x10\0", 12);
  EXPECT_EQ(fs_call("read_text_file", {{"path", "attachments/p.png"}, {"options", {{"baseDir", "AppData"}}}}).json,
            as_text);
}

// The numbers are Linux errno values, and callers see them in the text. Every path here lies
// inside the scope, so the failure comes from the system and not from a refusal.
TEST_F(FsServiceTest, OsFailuresCarryTheSystemMessageAndNumber) {
  fs::create_directories(app / "full");
  std::ofstream(app / "full" / "f") << "x";
  EXPECT_EQ(fs_call("read_text_file", {{"path", in_app("missing.txt")}}).error,
            "No such file or directory (os error 2)");
  // Without the recursive option an existing folder is an error, not a silent success.
  EXPECT_EQ(fs_call("mkdir", {{"path", in_app("full")}}).error, "File exists (os error 17)");
  EXPECT_EQ(fs_call("remove", {{"path", in_app("full")}}).error, "Directory not empty (os error 39)");
  EXPECT_EQ(fs_call("read_dir", {{"path", in_app("full/f")}}).error, "Not a directory (os error 20)");
  EXPECT_EQ(fs_call("remove", {{"path", in_app("gone")}}).error, "No such file or directory (os error 2)");
}

TEST_F(FsServiceTest, PathsOutsideTheScopeAreRefused) {
  fs::create_symlink(root / "outside", app / "link-out");
  const std::string outside = (root / "outside" / "secret.txt").string();
  // The cases leave the scope by absolute path, by "..", through a link, by a relative path and
  // past a NUL, then turn to protected places inside the app folder. Commands with two paths are
  // tried with the forbidden one on either side. Renaming or removing a parent counts too, since
  // it would move or replace the protected files below it.
  const struct {
    const char* command;
    Json args;
  } attacks[] = {
      {"read_text_file", {{"path", outside}}},
      {"read_text_file", {{"path", in_app("../../outside/secret.txt")}}},
      {"read_text_file", {{"path", in_app("attachments/../../../outside/secret.txt")}}},
      {"read_text_file", {{"path", in_app("link-out/secret.txt")}}},
      {"read_text_file", {{"path", "../../outside/secret.txt"}, {"options", {{"baseDir", "AppData"}}}}},
      {"read_text_file", {{"path", "outside/secret.txt"}}},  // relative without a base folder
      {"read_text_file", {{"path", outside + std::string(1, '\0') + "/../../../data/com.morvenlab.tavlo"}}},
      {"exists", {{"path", "/etc/passwd"}}},
      {"read_dir", {{"path", in_app("..")}}},
      {"read_dir_changes", {{"path", (root / "outside").string()}}},
      {"read_dir_entries", {{"path", in_app("link-out")}, {"names", {"secret.txt"}}}},
      {"write_text_file", {{"path", in_app(".persisted-scope")}, {"contents", "{}"}}},
      {"read_text_file", {{"path", in_app("attachments/../.persisted-scope")}}},
      {"write_text_file", {{"path", in_app("whisper/bin/whisper-cli")}, {"contents", "#!/bin/sh"}}},
      {"mkdir", {{"path", in_app("whisper/bin/sub")}}},
      {"copy_file", {{"fromPath", in_app("x")}, {"toPath", in_app("whisper/bin/whisper-cli")}}},
      {"copy_file", {{"fromPath", outside}, {"toPath", in_app("stolen.txt")}}},
      {"rename", {{"oldPath", in_app("fake")}, {"newPath", in_app("whisper")}}},  // would bring a new bin/
      {"rename", {{"oldPath", in_app("whisper")}, {"newPath", in_app("w2")}}},
      {"remove", {{"path", app.string()}, {"options", {{"recursive", true}}}}},
      {"watch", {{"path", (root / "outside").string()}, {"delayMs", 500}}},
  };
  for (const auto& attack : attacks) {
    const Reply reply = fs_call(attack.command, attack.args);
    EXPECT_FALSE(reply.ok) << attack.command << " " << attack.args.dump();
    // The prefix shows that the scope refused, not the system. in_app("x") does not exist, for
    // example, yet its copy must report the forbidden target, so the check comes before the disk
    // is touched.
    EXPECT_TRUE(reply.error.starts_with("forbidden path: ")) << attack.command << ": " << reply.error;
  }
  EXPECT_EQ(fs_call("exists", {{"path", "/etc/passwd"}}).error, "forbidden path: /etc/passwd");
  // An error reply alone does not prove that nothing happened, so the disk is checked for files
  // written or lost.
  EXPECT_FALSE(fs::exists(app / ".persisted-scope"));
  EXPECT_FALSE(fs::exists(app / "stolen.txt"));
  EXPECT_TRUE(fs::exists(app / "whisper" / "bin"));
}

// A link whose target does not exist yet passes the scope under its own name; following it would write wherever
// it points, the stored grants included.
TEST_F(FsServiceTest, WritesThroughADanglingLinkAreRefusedAndCreateNothing) {
  // Neither target exists, so both links dangle. One leads to the stored grants inside the app
  // folder, the other out of it.
  fs::create_symlink(app / ".persisted-scope", app / "to-grants");
  fs::create_symlink(root / "outside" / "planted.txt", app / "to-outside");
  // A readable source within the scope, so a failed copy can be put down to its destination.
  tavlo::testing::write_text(app / "notes.txt", "mine");
  for (const char* link : {"to-grants", "to-outside"}) {
    const struct {
      const char* command;
      Json args;
    } writes[] = {
        {"write_text_file", {{"path", in_app(link)}, {"contents", R"({"allowed":["/","/**"]})"}}},
        {"copy_file", {{"fromPath", in_app("notes.txt")}, {"toPath", in_app(link)}}},
    };
    for (const auto& write : writes) {
      const Reply reply = fs_call(write.command, write.args);
      // Just the failure is required; its text is left open, because the refusal may come from the
      // scope or from opening the file.
      EXPECT_FALSE(reply.ok) << write.command << " " << link;
    }
  }
  EXPECT_FALSE(fs::exists(app / ".persisted-scope"));
  EXPECT_FALSE(fs::exists(root / "outside" / "planted.txt"));
  // The link must still be a link: a write that replaced it with a regular file would also have
  // changed the folder.
  EXPECT_TRUE(fs::is_symlink(app / "to-grants"));
}

TEST_F(FsServiceTest, TheSpeechEngineFilesAreDeniedAndTheRecordingIsNot) {
  const fs::path whisper = app / "whisper";
  // The paths come from the whisper code itself, so a renamed engine file stays covered here
  // without an edit.
  std::vector<fs::path> engine_files = {whisper / "engine.zip", tavlo::whisper::partial_path(whisper / "engine.zip"),
                                        whisper / "engine-tmp", whisper / "engine-tmp" / "Release" / "whisper-cli",
                                        tavlo::whisper::engine_exe_path(whisper)};
  // Walks the model list, so a model added later is checked too, along with its partial download.
  for (const auto& model : tavlo::whisper::whisper_models()) {
    engine_files.push_back(whisper / model.file);
    engine_files.push_back(tavlo::whisper::partial_path(whisper / model.file));
  }
  for (const auto& file : engine_files) {
    const Reply reply = fs_call("write_text_file", {{"path", file.string()}, {"contents", "x"}});
    EXPECT_EQ(reply.error, "forbidden path: " + file.string());
    // A folder that already stands at the path is accepted; a file there would mean the refused
    // write had left something behind.
    EXPECT_FALSE(fs::exists(file) && !fs::is_directory(file)) << file;
  }
  // The recording sits in the same folder as the engine files, so the rule must deny those names
  // and not the folder as a whole.
  EXPECT_TRUE(fs_call("write_text_file", {{"path", (whisper / "rec.wav").string()}, {"contents", "RIFF"}}).ok);
}

TEST_F(FsServiceTest, EncodedSeparatorsAreJustCharactersOfAName) {
  const std::string tricky = in_app("..%2F..%2Foutside%2Fsecret.txt");
  // The reply is a plain false rather than a refusal: "%2F" is not decoded, so the whole text is a
  // single file name directly in the app folder.
  EXPECT_EQ(fs_call("exists", {{"path", tricky}}).json, false);
  EXPECT_TRUE(fs_call("write_text_file", {{"path", tricky}, {"contents", "x"}}).ok);
  EXPECT_TRUE(fs::exists(app / "..%2F..%2Foutside%2Fsecret.txt"));
  // Had the name been decoded on the write, this file would now hold "x".
  std::ifstream secret(root / "outside" / "secret.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "secret");
}

}  // namespace
