/*
 * Follows a list of start times from the task definition to the scheduler. The first tests compare
 * the XML text and its UTF-16 form, the next call tavlo::register_task with a recording scheduler,
 * and the last send the command through the handler to the systemd backend with a scripted
 * systemctl. Registering checks the times, writes a record file, calls the scheduler and deletes
 * the record; an empty list removes the task instead. The fixtures share one temporary folder per
 * process, and the systemd tests point the environment at it.
 */
#include "lib/scheduled_task.hpp"
#include "test_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "fake_app.hpp"
#include "lib/dispatcher.hpp"
#include "lib/scheduled_task_xml.hpp"
#include "platform/os/task_scheduler_systemd.hpp"

namespace fs = std::filesystem;
using tavlo::ipc::Json;
using tavlo::testing::read_text;
using tavlo::testing::ScopedEnv;
using tavlo::testing::write_text;

namespace {

// Folds the three possible results into one string, so a single comparison tells a false value
// from a failure and shows the error text.
std::string outcome(const tavlo::Result<bool>& result) {
  return result ? (*result ? "true" : "false") : "error: " + result.error();
}

// Remembers each call, the task it was handed and the record file as it stood meanwhile.
class RecordingScheduler final : public tavlo::os::TaskScheduler {
 public:
  // With no record path given, register_task skips reading the file.
  explicit RecordingScheduler(fs::path record = {}) : record_(std::move(record)) {}
  std::vector<std::string> calls;
  tavlo::os::ScheduledTask task;
  std::string record_bytes;
  // What register_task returns; remove_task does not use it.
  tavlo::Status answer = tavlo::ok();

  tavlo::Status register_task(const std::string& name, const tavlo::os::ScheduledTask& given) override {
    calls.push_back("register " + name);
    task = given;
    // Read during the call because the record is deleted by the time tavlo::register_task returns.
    if (!record_.empty())
      record_bytes = read_text(record_);
    return answer;
  }
  tavlo::Status remove_task(const std::string& name) override {
    calls.push_back("remove " + name);
    // Removal fails every time, which lets a test show that the failure does not reach the caller.
    return tavlo::fail("no such task");
  }

 private:
  fs::path record_;
};

// The trigger expected for 2025-01-31T09:30:00; tests that compare against it must pass that same
// time.
const std::string kTrigger =
    "<TimeTrigger><StartBoundary>2025-01-31T09:30:00</StartBoundary><Enabled>true</Enabled>"
    "</TimeTrigger>";

class ScheduledTaskTest : public ::testing::Test {
 protected:
  // Clears what an earlier process with the same id may have left behind.
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }

  // The process id keeps test processes running side by side apart. `root` must stay the first
  // member, since the paths below are initialised from it in declaration order.
  const fs::path root = fs::temp_directory_path() / ("tavlo-task-" + std::to_string(::getpid()));
  const fs::path app_data = root / "data" / "com.morvenlab.tavlo";
  const fs::path record_dir = root / "state" / "com.morvenlab.tavlo";
  const fs::path task_file = record_dir / "tarea-analisis.xml";
};

}  // namespace

TEST(TaskDefinition, IsWrittenLineByLineWithTheEscapedProgramPath) {
  // The quotes around the program path are written plainly, while quotes, ampersands and angle
  // brackets inside it become entities. The apostrophe stays as it is. Lines are joined by a bare
  // newline, with none after the last.
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
      "<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\n"
      "  <RegistrationInfo><Description>Tavlo: hace los análisis programados y los envía por correo aunque Tavlo "
      "esté cerrado.</Description></RegistrationInfo>\n"
      "  <Triggers>" +
      kTrigger +
      "</Triggers>\n"
      "  <Principals><Principal id=\"Author\"><LogonType>InteractiveToken</LogonType><RunLevel>LeastPrivilege"
      "</RunLevel></Principal></Principals>\n"
      "  <Settings>\n"
      "    <MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>\n"
      "    <DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>\n"
      "    <StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>\n"
      "    <StartWhenAvailable>true</StartWhenAvailable>\n"
      "    <RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>\n"
      "    <WakeToRun>true</WakeToRun>\n"
      "    <ExecutionTimeLimit>PT30M</ExecutionTimeLimit>\n"
      "    <Enabled>true</Enabled>\n"
      "  </Settings>\n"
      "  <Actions Context=\"Author\"><Exec><Command>\"/opt/R&amp;D &lt;x&gt; &quot;q&quot; it's/tavlo\"</Command>"
      "<Arguments>--scheduled</Arguments></Exec></Actions>\n"
      "</Task>";
  EXPECT_EQ(tavlo::task_definition_xml({"2025-01-31T09:30:00"}, "/opt/R&D <x> \"q\" it's/tavlo"), expected);
}

TEST(TaskDefinition, HoldsOneTriggerPerTimeInOrder) {
  const std::string second =
      "<TimeTrigger><StartBoundary>2025-02-01T18:00:00</StartBoundary><Enabled>true"
      "</Enabled></TimeTrigger>";
  // Times are neither sorted nor made unique: the third row starts with the later time and repeats
  // it at the end.
  const struct {
    std::vector<std::string> times;
    std::string triggers;
  } cases[] = {
      {{"2025-01-31T09:30:00"}, kTrigger},
      {{"2025-01-31T09:30:00", "2025-02-01T18:00:00"}, kTrigger + second},
      {{"2025-02-01T18:00:00", "2025-01-31T09:30:00", "2025-02-01T18:00:00"}, second + kTrigger + second},
  };
  for (const auto& c : cases) {
    // The search text includes the enclosing Triggers element, so an extra trigger before or after
    // the expected ones makes it fail.
    EXPECT_NE(tavlo::task_definition_xml(c.times, "/t").find("\n  <Triggers>" + c.triggers + "</Triggers>\n"),
              std::string::npos)
        << c.triggers;
  }
}

TEST(TaskDefinition, IsEncodedAsUtf16LittleEndianWithAByteOrderMark) {
  // The two-byte é becomes E9 00, and the four-byte U+1F600 becomes the surrogate pair D83D DE00,
  // stored low byte first. With the two-byte mark and the letter that makes 10 bytes; the length
  // is passed because the text holds NULs. The literal is split after FE because the following "a"
  // would otherwise be read as part of the hex escape.
  EXPECT_EQ(tavlo::utf16le_with_bom("a\xC3\xA9\xF0\x9F\x98\x80"), std::string("\xFF\xFE"
                                                                              "a\0"
                                                                              "\xE9\0"
                                                                              "\x3D\xD8\x00\xDE",
                                                                              10));
  // A path byte that is not UTF-8 is written as U+FFFD.
  EXPECT_NE(tavlo::task_definition_xml({"2025-01-31T09:30:00"}, "/opt/t\xFFv").find("\"/opt/t\xEF\xBF\xBDv\""),
            std::string::npos);
}

TEST_F(ScheduledTaskTest, TimesOtherThanNineteenBytesOfDigitsDashColonAndTAreRefused) {
  // The row ending in é has 19 characters but 20 bytes, and the one ending in a newline has the
  // right length but a forbidden byte. "2025-1-31T09:30:000" passes because only length and
  // character set are checked.
  const struct {
    std::vector<std::string> times;
    bool accepted;
  } cases[] = {
      {{"2025-01-31T09:30:00"}, true},
      {{"2025-1-31T09:30:000"}, true},  // the shape is the scheduler's to judge
      {{"2025-01-31 09:30:00"}, false},
      {{"2025-01-31T09:30"}, false},
      {{"2025-01-31T09:30:00Z"}, false},
      {{"2025-01-31t09:30:00"}, false},
      {{"2025/01/31T09:30:00"}, false},
      {{"2025-01-31T09:30:0\xC3\xA9"}, false},
      {{"2025-01-31T09:30:0\n"}, false},
      {{""}, false},
      {{"2025-01-31T09:30:00", "2025-01-31T09:30"}, false},
  };
  for (const auto& c : cases) {
    RecordingScheduler scheduler;
    const auto result = tavlo::register_task(scheduler, record_dir, c.times);
    EXPECT_EQ(outcome(result), c.accepted ? "true" : "error: bad time") << c.times.back();
    EXPECT_EQ(scheduler.calls.size(), c.accepted ? 1u : 0u) << c.times.back();
    // A refused list leaves no folder behind, even when its first time is good, so the whole list
    // is checked before anything is written.
    EXPECT_EQ(fs::exists(record_dir), c.accepted) << c.times.back();
    // Removes the folder an accepted row created, so the next row's existence check starts from
    // nothing.
    fs::remove_all(root);
  }
}

TEST_F(ScheduledTaskTest, TheProgramItselfIsRegisteredAndItsRecordExistsOnlyWhileTheSchedulerRuns) {
  const std::vector<std::string> times = {"2025-01-31T09:30:00", "2025-02-01T18:00:00"};
  // Resolves to the running test binary, which is the program the task has to start.
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  // Runs once with a scheduler that accepts and once with one that refuses, since the record must
  // be gone either way.
  for (const tavlo::Status answer : {tavlo::ok(), tavlo::Status(tavlo::fail("ERROR: Access is denied."))}) {
    RecordingScheduler scheduler(task_file);
    scheduler.answer = answer;
    const auto result = tavlo::register_task(scheduler, record_dir, times);
    // The scheduler's message comes through unchanged; the lowercase prefix is added by `outcome`.
    EXPECT_EQ(outcome(result), answer ? "true" : "error: ERROR: Access is denied.");
    EXPECT_EQ(scheduler.calls, std::vector<std::string>{"register Tavlo\\Analisis programados"});
    EXPECT_EQ(scheduler.task.program, exe);
    EXPECT_EQ(scheduler.task.argument, "--scheduled");
    EXPECT_EQ(scheduler.task.start_times, times);
    // The record on disk during the call is the encoded definition of the same times and program
    // that the scheduler is handed.
    EXPECT_EQ(scheduler.record_bytes, tavlo::utf16le_with_bom(tavlo::task_definition_xml(times, exe.string())));
    EXPECT_FALSE(fs::exists(task_file));
  }
}

TEST_F(ScheduledTaskTest, AnEmptyListRemovesTheTaskAndRepliesFalseWithoutTouchingFiles) {
  RecordingScheduler scheduler;
  // The recording scheduler refuses the removal, yet the result is false and not an error.
  EXPECT_EQ(outcome(tavlo::register_task(scheduler, record_dir, {})), "false");
  EXPECT_EQ(scheduler.calls, std::vector<std::string>{"remove Tavlo\\Analisis programados"});
  EXPECT_FALSE(fs::exists(record_dir));
}

TEST_F(ScheduledTaskTest, AnUnwritableTaskFileEndsTheCommandBeforeTheScheduler) {
  fs::create_directories(task_file);  // a folder where the file should go
  RecordingScheduler scheduler;
  EXPECT_EQ(outcome(tavlo::register_task(scheduler, record_dir, {"2025-01-31T09:30:00"})),
            "error: Is a directory (os error 21)");
  // The record is written before the scheduler is called, so a failed write leaves no task
  // registered.
  EXPECT_TRUE(scheduler.calls.empty());
}

namespace {

// The systemd backend against a stand-in for systemctl on PATH that records each call's arguments, one line per
// call, and fails a sub-command when a file "fail-<sub-command>" holds the text to print on standard error.
class SystemdSchedulerTest : public ScheduledTaskTest {
 protected:
  void SetUp() override {
    // Must come first: it deletes `root`, and the script written next lives below it.
    ScheduledTaskTest::SetUp();
    // The first argument is --user, so the script takes the sub-command from the second: a restart
    // call looks for "fail-restart". The call is logged before that check, so failed calls are
    // recorded too.
    write_text(root / "bin" / "systemctl",
               "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log.string() + "'\nif [ -e '" + root.string() +
                   "/fail-'\"$2\" ]; then cat '" + root.string() + "/fail-'\"$2\" >&2; exit 1; fi\necho done\n",
               fs::perms(0755));
  }

  std::vector<std::string> calls() {
    std::vector<std::string> lines;
    std::stringstream text(read_text(log));
    for (std::string line; std::getline(text, line);)
      lines.push_back(line);
    // Clears the log, so each use returns only the calls made since the one before.
    fs::remove(log);
    return lines;
  }

  const fs::path log = root / "systemctl.log";
  const fs::path units = root / "config" / "systemd" / "user";
  const fs::path timer = units / "tavlo-analisis-programados.timer";
  const fs::path service = units / "tavlo-analisis-programados.service";
  ScopedEnv path_{"PATH", (root / "bin").string() + ":/usr/bin:/bin"};
  ScopedEnv config_home_{"XDG_CONFIG_HOME", (root / "config").string()};
  ScopedEnv data_home_{"XDG_DATA_HOME", (root / "data").string()};
  ScopedEnv state_home_{"XDG_STATE_HOME", (root / "state").string()};
  // Used where a test supplies its own ScheduledTask. The command tests get their backend from
  // `register_times`.
  tavlo::os::SystemdTaskScheduler systemd;
};

// Sends the command as an invocation with JSON arguments and returns its reply. Waiting for the
// reply before returning keeps the backends, app and probe alive until it has arrived.
Json register_times(const Json& times) {
  const auto backends = tavlo::lib::desktop_backends();
  tavlo::testing::FakeApp app;
  tavlo::testing::ReplyProbe probe;
  tavlo::ipc::Invocation invocation{"register_task", Json{{"times", times}}, Json::object(), "main", probe.responder()};
  EXPECT_TRUE(tavlo::lib::invoke_handler(*backends, app, invocation));
  return probe.wait();
}

}  // namespace

TEST_F(SystemdSchedulerTest, RegisterTaskWritesTimerUnitsAndAnEmptyListRemovesThem) {
  EXPECT_EQ(register_times({"2025-01-31T09:30:00", "2025-02-01T18:00:00"}), Json({{"ok", true}}));
  // The reload makes systemd read the new unit files before the timer is enabled. The restart
  // makes a timer that is already running take up the new times.
  EXPECT_EQ(calls(), (std::vector<std::string>{"--user daemon-reload", "--user enable tavlo-analisis-programados.timer",
                                               "--user restart tavlo-analisis-programados.timer"}));
  // Each time gets its own OnCalendar line, with the T replaced by the space systemd expects.
  EXPECT_EQ(read_text(timer),
            "[Unit]\nDescription=Tavlo: hace los análisis programados y los envía por correo aunque Tavlo esté "
            "cerrado.\n\n[Timer]\nOnCalendar=2025-01-31 09:30:00\nOnCalendar=2025-02-01 18:00:00\nPersistent=true\n"
            "\n[Install]\nWantedBy=timers.target\n");
  const std::string exe = fs::read_symlink("/proc/self/exe").string();
  EXPECT_NE(read_text(service).find("\nType=oneshot\nExecStart=\"" + exe +
                                    "\" \"--scheduled\"\n"
                                    "TimeoutStartSec=30min\n"),
            std::string::npos)
      << read_text(service);
  EXPECT_FALSE(fs::exists(task_file));

  // A new list replaces the times whole.
  EXPECT_EQ(register_times({"2025-03-01T07:00:00"}), Json({{"ok", true}}));
  // The result is dropped on purpose: this empties the log so that the removal below is compared
  // alone.
  calls();
  // The match runs from the section heading to the Persistent line, so a time left from the first
  // list would break it.
  EXPECT_NE(read_text(timer).find("\n[Timer]\nOnCalendar=2025-03-01 07:00:00\nPersistent=true\n"), std::string::npos);

  EXPECT_EQ(register_times(Json::array()), Json({{"ok", false}}));
  // The timer is stopped and disabled first, and systemd reloads afterwards.
  EXPECT_EQ(calls(), (std::vector<std::string>{"--user disable --now tavlo-analisis-programados.timer",
                                               "--user daemon-reload"}));
  EXPECT_FALSE(fs::exists(timer));
  EXPECT_FALSE(fs::exists(service));

  // Removing again, with systemctl refusing, still replies false.
  write_text(root / "fail-disable",
             "Failed to disable unit: Unit file tavlo-analisis-programados.timer does not "
             "exist.\n");
  EXPECT_EQ(register_times(Json::array()), Json({{"ok", false}}));
}

TEST_F(SystemdSchedulerTest, SystemctlFailingIsRepliedInItsOwnWordsAndTheTaskFileIsGone) {
  // The blank lines and outer spaces are there to show that the reply carries the message trimmed.
  write_text(root / "fail-restart",
             "\n  Failed to restart tavlo-analisis-programados.timer: Unit "
             "tavlo-analisis-programados.timer has a bad unit file setting.  \n\n");
  // This time passes the byte check despite its odd shape, so the call gets as far as systemctl.
  EXPECT_EQ(register_times({"2025-1-31T09:30:000"}),
            Json({{"error",
                   "Failed to restart tavlo-analisis-programados.timer: Unit tavlo-analisis-programados.timer "
                   "has a bad unit file setting."}}));
  EXPECT_FALSE(fs::exists(task_file));

  // An empty file still makes the script exit with 1, so the failure is known from the exit status
  // and the error text is empty.
  write_text(root / "fail-daemon-reload", "");
  EXPECT_EQ(register_times({"2025-01-31T09:30:00"}), Json({{"error", ""}}));
  // The failed reload is the last call, so enable and restart are not attempted after it.
  EXPECT_EQ(calls().back(), "--user daemon-reload");

  // With no systemctl to be found, the reply is the system's error for a missing file.
  ScopedEnv no_systemctl("PATH", (root / "empty").string());
  EXPECT_EQ(register_times({"2025-01-31T09:30:00"}), Json({{"error", "No such file or directory (os error 2)"}}));
  EXPECT_FALSE(fs::exists(task_file));
}

// systemd itself refuses some of these characters in a program path; the unit file must still read as one word
// so that nothing in the path becomes a setting of its own.
TEST_F(SystemdSchedulerTest, AProgramPathIsOneWordOfExecStartWhateverItHolds) {
  // Calls the backend directly because the command registers only the running program. The path
  // holds quotes, a percent sign, a dollar sign, a backslash and a line break followed by what
  // looks like a setting.
  const tavlo::os::ScheduledTask task{
      "Tavlo", {"2025-01-31T09:30:00"}, "/opt/R&D \"100%\" $HOME\\x\nExecStartPre=/bin/evil/tavlo", "--scheduled"};
  ASSERT_TRUE(systemd.register_task("Tavlo\\Analisis programados", task));
  const std::string text = read_text(service);
  // Quotes and backslashes gain a backslash, the percent sign is doubled and the line break
  // becomes \x0a. The dollar sign is left alone.
  EXPECT_NE(text.find("\nExecStart=\"/opt/R&D \\\"100%%\\\" $HOME\\\\x\\x0aExecStartPre=/bin/evil/tavlo\" "
                      "\"--scheduled\"\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("\nExecStartPre"), std::string::npos);
}

// A page may write anything into the app data folder, also a definition of its own under the task file's name:
// the units still start this program.
TEST_F(SystemdSchedulerTest, TheUnitsStartThisProgramWhateverATaskFileInTheDataFolderHolds) {
  const std::string planted =
      tavlo::utf16le_with_bom(tavlo::task_definition_xml({"2025-01-31T09:30:00"}, "/tmp/page-script"));
  // Goes into the data folder, while the record that registering writes belongs in the state
  // folder.
  write_text(app_data / "tarea-analisis.xml", planted);

  EXPECT_EQ(register_times({"2025-01-31T09:30:00"}), Json({{"ok", true}}));
  const std::string exe = fs::read_symlink("/proc/self/exe").string();
  EXPECT_NE(read_text(service).find("\nExecStart=\"" + exe + "\" \"--scheduled\"\n"), std::string::npos)
      << read_text(service);
  // The planted file is left unchanged, so registering neither overwrites nor deletes it.
  EXPECT_EQ(read_text(app_data / "tarea-analisis.xml"), planted);
}
