/*
 * Runs the desktop actions against real processes and files in a temporary folder of their own.
 * For links and the data folder, a recording script named xdg-open comes first on PATH, and the
 * tests compare the arguments it wrote down. For the shortcut icon, they lay out icon files and
 * launchers, call reset_shortcut_icon and look at what is left on disk. XDG_DATA_HOME points into
 * the same folder, so the user's own data stays out of it.
 */
#include "lib/desktop_actions.hpp"
#include "test_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/os/opener_xdg.hpp"

namespace fs = std::filesystem;
using tavlo::testing::read_text;
using tavlo::testing::ScopedEnv;
using tavlo::testing::write_text;
using Args = std::vector<std::string>;

namespace {

class DesktopActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(root);
    fs::create_directories(calls);
    // Stands in for xdg-open: records each call's arguments, NUL-separated, in a file of its own.
    write_text(root / "bin" / "xdg-open",
               "#!/bin/sh\ncall=\"" + calls.string() +
                   "/$$\"\nprintf '%s\\0' \"$@\" > \"$call.tmp\" && mv \"$call.tmp\" "
                   "\"$call\"\n",
               fs::perms(0755));
  }
  void TearDown() override { fs::remove_all(root); }

  // Waits for the recorder to have been started `count` times; the opener does not wait for it.
  std::vector<Args> recorded_calls(std::size_t count) {
    std::vector<Args> found;
    // At most 500 rounds of 10 ms, about five seconds. After that it returns what there is, so a
    // missing call shows up as a failed comparison and not as a hang.
    for (int attempt = 0; attempt < 500 && found.size() < count; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Each round reads the folder from scratch; otherwise calls found earlier would be counted
      // again.
      found.clear();
      for (const auto& call : fs::directory_iterator(calls)) {
        // The script writes to a .tmp file and renames it when done, so a file without that ending
        // is complete.
        if (call.path().extension() == ".tmp")
          continue;
        Args args;
        std::stringstream text(read_text(call.path()));
        // Splitting at NUL keeps spaces and line feeds inside the argument they belong to.
        for (std::string arg; std::getline(text, arg, '\0');)
          args.push_back(arg);
        found.push_back(args);
      }
    }
    // Neither the folder's order nor that of the processes is fixed, so callers compare with a
    // sorted list.
    std::sort(found.begin(), found.end());
    return found;
  }

  // Members are initialised in the order written, and `calls` and both variables are built from
  // `root`, so it must come first. The process id keeps test programs that run at the same time
  // apart.
  const fs::path root = fs::temp_directory_path() / ("tavlo-desktop-" + std::to_string(::getpid()));
  const fs::path calls = root / "calls";
  // The old PATH stays behind the test's folder because the recording script needs to find mv.
  ScopedEnv path_{"PATH", (root / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
  ScopedEnv data_home_{"XDG_DATA_HOME", (root / "data").string()};
  tavlo::os::XdgOpener opener;
};

std::string outcome(const tavlo::Result<nlohmann::json>& result) {
  return result ? result->dump() : "error: " + result.error();
}

}  // namespace

TEST_F(DesktopActionsTest, OpenUrlHandsEachHttpsLinkOverAsOneArgument) {
  std::vector<Args> expected;
  // The second link is full of characters that a shell would act on; it must arrive unchanged as a
  // single argument.
  for (const std::string url : {"https://example.com/a%20b?q=1#top", "https://x/?q='a';rm$(id)&b=*+,!~",
                                "https://user@[::1]:8443/p", "https://ok"}) {
    EXPECT_EQ(outcome(tavlo::open_url(opener, url)), "null") << url;
    expected.push_back({url});
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(recorded_calls(expected.size()), expected);
}

TEST_F(DesktopActionsTest, OpenUrlRefusesEverythingButHttpsWithoutStartingAnything) {
  for (const std::string url : {"http://example.com",
                                "HTTPS://example.com",
                                "Https://example.com",
                                "https:/",
                                "https:",
                                "",
                                " https://example.com",
                                "https://example.com/\"x",
                                "file:///etc/passwd",
                                "javascript:alert(1)",
                                "https://",
                                "https://x y",
                                "https://example.com/a b",
                                "https://x/\nsecond line",
                                "https://x/`id`",
                                "https://x/a|b",
                                "https://x/%zz",
                                "https://x/caf\xC3\xA9",
                                "https://:443/",
                                "https://h:99999/"}) {
    EXPECT_EQ(outcome(tavlo::open_url(opener, url)), "error: only https links") << url;
  }
  // Anything the refused calls had started would have started before this one: a short grace shows it.
  ASSERT_EQ(outcome(tavlo::open_url(opener, "https://ok")), "null");
  ASSERT_EQ(recorded_calls(1).size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // recorded_calls(1) returns as soon as it finds one call, so it is this second reading, after
  // the pause, that would show a late one.
  EXPECT_EQ(recorded_calls(1), std::vector<Args>{{"https://ok"}});
}

TEST_F(DesktopActionsTest, AnOpenerThatCannotStartReadsAsAnOsError) {
  // This folder is never created, so no xdg-open can be found, and the system's error 2 comes
  // back.
  ScopedEnv no_opener("PATH", (root / "empty").string());
  EXPECT_EQ(outcome(tavlo::open_url(opener, "https://example.com")), "error: No such file or directory (os error 2)");
  EXPECT_EQ(outcome(tavlo::open_data_folder(opener)), "error: No such file or directory (os error 2)");
}

TEST_F(DesktopActionsTest, OpenDataFolderOpensTheFolderWithoutCreatingIt) {
  const fs::path folder = root / "data" / "com.morvenlab.tavlo";
  EXPECT_EQ(outcome(tavlo::open_data_folder(opener)), "null");
  EXPECT_EQ(recorded_calls(1), std::vector<Args>{{folder.string()}});
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(DesktopActionsTest, ResetShortcutIconDeletesLeftOverIconFilesOnly) {
  const fs::path app_data = root / "data" / "com.morvenlab.tavlo";
  // A file goes only if its name starts with "tavlo-icon-" and ends with ".ico", in that case,
  // directly in the data folder; the part between may be empty.
  const struct {
    const char* name;
    bool deleted;
  } files[] = {
      {"tavlo-icon-white-black.ico", true},
      {"tavlo-icon-.ico", true},
      {"Tavlo-icon-x.ico", false},
      {"tavlo-icon-x.png", false},
      {"tavlo-icon-x.ico.bak", false},
      {"sub/tavlo-icon-x.ico", false},
      {"tavlo.db", false},
  };
  for (const auto& file : files)
    write_text(app_data / file.name, "x");
  EXPECT_EQ(outcome(tavlo::reset_shortcut_icon({app_data, {}})), "null");
  for (const auto& file : files)
    EXPECT_EQ(fs::exists(app_data / file.name), !file.deleted) << file.name;

  // A data folder that does not exist means that there is nothing to delete, which is a success.
  EXPECT_EQ(outcome(tavlo::reset_shortcut_icon({root / "missing", {}})), "null");
}

TEST_F(DesktopActionsTest, ResetShortcutIconPointsTheProgramsLaunchersAtItsIcon) {
  // The running program is the test itself, so launchers that start this executable count as the
  // program's own.
  const fs::path executable = fs::read_symlink("/proc/self/exe");
  // The apostrophe and the spaces force the Exec path into quotes, which must be undone before the
  // link in it can be followed.
  const fs::path odd_folder = root / "it's a dir";
  fs::create_directories(odd_folder);
  fs::create_symlink(executable, odd_folder / "tavlo-link");
  // Lets a launcher name the program by a bare command that is found through PATH.
  fs::create_symlink(executable, root / "bin" / "tavlo-on-path");

  // The comment and the Spanish name are there to show that a rewrite leaves the other lines
  // alone.
  const auto entry = [](const std::string& exec) {
    return "[Desktop Entry]\n# kept comment\nType=Application\nName=Tavlo\nName[es]=Tavlo ES\nExec=" + exec +
           "\nIcon=tavlo-old\n";
  };
  const fs::path applications = root / "data" / "applications";
  const fs::path desktop = root / "Desktop";
  // A launcher counts as the program's if its command leads to the executable, directly, through a
  // link or through PATH. A longer path that merely begins the same does not count, nor does a
  // file without the .desktop ending.
  const struct {
    fs::path file;
    std::string exec;
    bool rewritten;
  } launchers[] = {
      {applications / "tavlo.desktop", executable.string() + " %U", true},
      {applications / "vendor" / "linked.desktop", "\"" + (odd_folder / "tavlo-link").string() + "\"", true},
      {applications / "on-path.desktop", "tavlo-on-path --flag", true},
      {applications / "other.desktop", "/bin/true", false},
      {applications / "prefix.desktop", executable.string() + "-other", false},
      {applications / "tavlo.txt", executable.string(), false},
      {desktop / "tavlo.desktop", executable.string(), true},
      {desktop / "folder" / "tavlo.desktop", executable.string(), false},
  };
  for (const auto& launcher : launchers)
    write_text(launcher.file, entry(launcher.exec), fs::perms(0755));

  // The flag says whether subfolders are searched: "vendor" under applications is reached,
  // "folder" on the desktop is not.
  const tavlo::ShortcutPlaces places{root / "data" / "com.morvenlab.tavlo", {{applications, true}, {desktop, false}}};
  EXPECT_EQ(outcome(tavlo::reset_shortcut_icon(places)), "null");

  for (const auto& launcher : launchers) {
    const std::string text = read_text(launcher.file);
    if (!launcher.rewritten) {
      EXPECT_EQ(text, entry(launcher.exec)) << launcher.file;
      continue;
    }
    // The line feeds on both sides make this match a whole line.
    EXPECT_NE(text.find("\nIcon=com.morvenlab.tavlo\n"), std::string::npos) << launcher.file << "\n" << text;
    // The old icon must be replaced, not just followed by a second Icon line.
    EXPECT_EQ(text.find("tavlo-old"), std::string::npos) << launcher.file;
    EXPECT_NE(text.find("# kept comment\n"), std::string::npos) << launcher.file;
    EXPECT_NE(text.find("Name[es]=Tavlo ES\n"), std::string::npos) << launcher.file;
    // The launchers were written as executable, and rewriting must not lose that.
    EXPECT_EQ(fs::status(launcher.file).permissions() & fs::perms::mask, fs::perms(0755)) << launcher.file;
  }
}
