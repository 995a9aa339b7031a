/*
 * Sends invocations through the dispatcher and compares the replies as JSON. Most tests use the
 * small table built here, whose bodies echo, fail or throw, and `call` carries one request from
 * invocation to reply through a ReplyProbe. Bodies on a task answer from another thread, so a test
 * waits on its probe before it looks at results or lets its locals go. The last tests turn to the
 * program's own table and backends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>

#include "fake_app.hpp"
#include "lib/command_table.hpp"
#include "lib/dispatcher.hpp"

namespace tavlo::lib {
namespace {

using ipc::Json;
using testing::FakeApp;
using testing::ReplyProbe;

// Bodies that echo what they were given, so the reading of each argument type is visible in the reply.
Result<std::optional<std::string>> echo_text(const std::string& name) {
  // The optional always holds a value here, so an empty name must come back as "" and not as null.
  return std::optional<std::string>(name);
}
Result<Unit> set_pair(const std::string& name, const std::optional<std::string>& value) {
  // An absent value, a null and an empty string all pass this test and succeed. Any other text
  // throws, which has to reach the caller as an error reply.
  if (value && !value->empty())
    throw std::runtime_error("unexpected " + name);
  return Unit{};
}
// The handle is supplied by the dispatcher, so the table row names just the keyed argument that
// follows it.
Result<bool> count_times(app::AppHandle&, const std::vector<std::string>& times) {
  return times.size() == 2;
}
Result<std::string> three_texts(app::AppHandle&, const std::string& a, const std::string& b, const std::string& c) {
  // Plain joining exposes the order of the arguments: "m", "es" and "p" give "mesp", and a swap
  // would give another text.
  return a + b + c;
}
Result<std::string> fails() {
  return fail("it went wrong");
}
// Returns a bare string rather than a Result, and throws on the task's thread. An exception that
// left a std::thread's function would end the process, so it must be caught there and turned into
// a reply.
std::string on_pool() {
  throw std::runtime_error("the engine crashed");
}
Result<bool> verify(const CallingWindow& window, const std::string& reason) {
  return window.label == "main" && !reason.empty();
}

// The key names in a row pair up by position with the parameters the caller fills; handles,
// windows and backends are not listed. The rows are built once, on first use.
const std::vector<CommandRow>& test_table() {
  static const std::vector<CommandRow> rows = {
      in_place("echo_text", echo_text, {"name"}),
      in_place("set_pair", set_pair, {"name", "value"}),
      in_place("count_times", count_times, {"times"}),
      on_task("three_texts", three_texts, {"modelId", "language", "prompt"}),
      in_place("fails", fails),
      on_task("on_pool", on_pool),
      on_task("verify", verify, {"reason"}),
  };
  return rows;
}

// Everything the invocation refers to lives on this stack, so the reply must arrive before the
// function returns. The result of `dispatch` says that the name was found, not that the command
// succeeded.
Json call(const std::string& command, ipc::Body body) {
  Backends backends;
  FakeApp app;
  ReplyProbe probe;
  ipc::Invocation invocation{command, std::move(body), Json::object(), "main", probe.responder()};
  EXPECT_TRUE(dispatch(test_table(), backends, app, invocation));
  Json reply = probe.wait();
  // A second reply would come after the first one has released wait(), so a short pause gives it
  // time to show up in the count.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(probe.count.load(), 1) << command;
  return reply;
}

// Reading stops at the first key that fails, in table order: three_texts with just {"prompt": 1}
// reports the missing modelId, not the wrong type of prompt. A null is a type error for a required
// text but equals absence for an optional one. Unknown keys such as "app" are ignored. In the last
// case the missing window is reported before the missing reason.
TEST(Dispatcher, ReadsArgumentsInTableOrderWithTheirTexts) {
  const struct {
    std::string command;
    Json args;
    Json reply;
  } cases[] = {
      {"echo_text", {{"name", "a"}}, {{"ok", "a"}}},
      {"echo_text", {{"name", ""}}, {{"ok", ""}}},
      {"echo_text", {{"name", "a"}, {"app", 1}, {"window", 2}}, {{"ok", "a"}}},
      {"echo_text", Json::object(), {{"error", "command echo_text missing required key name"}}},
      {"echo_text", {{"Name", "a"}}, {{"error", "command echo_text missing required key name"}}},
      {"echo_text",
       {{"name", nullptr}},
       {{"error", "invalid args `name` for command `echo_text`: invalid type: null, expected a string"}}},
      {"echo_text",
       {{"name", 5}},
       {{"error", "invalid args `name` for command `echo_text`: invalid type: integer `5`, expected a string"}}},
      {"echo_text",
       {{"name", 1.5}},
       {{"error",
         "invalid args `name` for command `echo_text`: invalid type: floating point `1.5`, expected a string"}}},
      {"echo_text",
       {{"name", true}},
       {{"error", "invalid args `name` for command `echo_text`: invalid type: boolean `true`, expected a string"}}},
      {"echo_text",
       {{"name", Json::object()}},
       {{"error", "invalid args `name` for command `echo_text`: invalid type: map, expected a string"}}},
      {"echo_text",
       {{"name", Json::array()}},
       {{"error", "invalid args `name` for command `echo_text`: invalid type: sequence, expected a string"}}},
      {"set_pair", {{"name", "n"}}, {{"ok", nullptr}}},
      {"set_pair", {{"name", "n"}, {"value", nullptr}}, {{"ok", nullptr}}},
      {"set_pair", {{"name", "n"}, {"value", ""}}, {{"ok", nullptr}}},
      {"set_pair", {{"value", 3}}, {{"error", "command set_pair missing required key name"}}},
      {"set_pair",
       {{"name", "n"}, {"value", 3}},
       {{"error", "invalid args `value` for command `set_pair`: invalid type: integer `3`, expected a string"}}},
      {"set_pair", {{"name", "n"}, {"value", "x"}}, {{"error", "unexpected n"}}},
      {"count_times", {{"times", {"09:00", "17:30"}}}, {{"ok", true}}},
      {"count_times",
       {{"times", "09:00"}},
       {{"error",
         "invalid args `times` for command `count_times`: invalid type: string \"09:00\", expected a sequence"}}},
      {"count_times",
       {{"times", {"09:00", 7}}},
       {{"error", "invalid args `times` for command `count_times`: invalid type: integer `7`, expected a string"}}},
      {"three_texts", {{"modelId", "m"}, {"language", "es"}, {"prompt", "p"}}, {{"ok", "mesp"}}},
      {"three_texts",
       {{"modelId", "m"}, {"prompt", "p"}},
       {{"error", "command three_texts missing required key language"}}},
      {"three_texts", {{"prompt", 1}}, {{"error", "command three_texts missing required key modelId"}}},
      {"fails", Json::object(), {{"error", "it went wrong"}}},
      {"on_pool", Json::object(), {{"error", "the engine crashed"}}},
      {"verify", Json::object(), {{"error", "current webview is not a webview window"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(call(c.command, c.args), c.reply) << c.command << " " << c.args.dump();
  }
}

// A window handle that no GTK call ever touches; only its identity matters here.
int some_window_storage;
GtkWindow* const kSomeWindow = reinterpret_cast<GtkWindow*>(&some_window_storage);

// Windows belong to the main thread: records where each lookup ran.
class WindowedApp : public FakeApp {
 public:
  GtkWindow* window(std::string_view label) override {
    lookups_from.push_back(std::this_thread::get_id());
    return label == "main" ? kSomeWindow : nullptr;
  }
  // One entry for each lookup, so a comparison shows both how many there were and on which thread.
  std::vector<std::thread::id> lookups_from;
};

TEST(Dispatcher, ATaskFindsItsCallingWindowOnTheDispatchingThread) {
  Backends backends;
  WindowedApp app;
  ReplyProbe probe;
  ipc::Invocation invocation{"verify", Json({{"reason", "r"}}), Json::object(), "main", probe.responder()};
  ASSERT_TRUE(dispatch(test_table(), backends, app, invocation));
  EXPECT_EQ(probe.wait(), Json({{"ok", true}}));
  // The body of verify runs on a task, while GTK windows may be touched on the main thread alone.
  // The one-element list proves a single lookup, made before the work moved to the other thread.
  EXPECT_EQ(app.lookups_from, std::vector<std::thread::id>{std::this_thread::get_id()});
}

// A bytes body has no keys to search, so the error says what kind of payload came instead of
// calling the key missing.
TEST(Dispatcher, RefusesABytesPayloadForKeyedArguments) {
  EXPECT_EQ(call("echo_text", ipc::Bytes{1, 2}),
            Json({{"error", "command echo_text expected a value for key name but the IPC call used a bytes payload"}}));
}

TEST(Dispatcher, MatchesNamesByteForByte) {
  Backends backends;
  FakeApp app;
  for (const std::string name : {"Echo_text", " echo_text", "echo_text ", "echo", "echo_text\n", "plugin:echo_text"}) {
    bool replied = false;
    ipc::Invocation invocation{name, Json::object(), Json::object(), "main",
                               [&](Result<ipc::Value>) { replied = true; }};
    // An unknown name gives false and no reply, which leaves the answer to whoever called
    // `dispatch`. Replying here as well would answer the request twice.
    EXPECT_FALSE(dispatch(test_table(), backends, app, invocation)) << name;
    EXPECT_FALSE(replied) << name;
  }
}

// Remembers what it was asked to open.
class RecordingOpener final : public os::Opener {
 public:
  Status open(const std::string& target) override {
    opened.push_back(target);
    return ok();
  }
  std::vector<std::string> opened;
};

// The Opener parameter is filled from the backends, so the row below names just "target".
Status open_target(os::Opener& opener, const std::string& target) {
  return opener.open(target);
}

TEST(Dispatcher, ABodyGetsTheBackendThatStartUpBuilt) {
  Backends backends;
  auto opener = std::make_unique<RecordingOpener>();
  // The reference is taken before the pointer is moved. The move hands over ownership but leaves
  // the object where it is, so `recorded` stays valid as long as `backends` lives.
  RecordingOpener& recorded = *opener;
  backends.opener = std::move(opener);
  const std::vector<CommandRow> table = {on_task("open_target", open_target, {"target"})};
  FakeApp app;
  ReplyProbe probe;
  ipc::Invocation invocation{"open_target", Json({{"target", "a"}}), Json::object(), "main", probe.responder()};
  ASSERT_TRUE(dispatch(table, backends, app, invocation));
  // A Status without a value is answered as null. Waiting here also makes the task's write to
  // `opened` visible before the next line reads it.
  EXPECT_EQ(probe.wait(), Json({{"ok", nullptr}}));
  EXPECT_EQ(recorded.opened, std::vector<std::string>{"a"});
}

// The families' rows come together in one table: none may be left out, and no name may stand twice (the first
// row would hide the second).
TEST(Dispatcher, EachCommandOfTheProgramHasOneRow) {
  std::set<std::string_view> names;
  for (const CommandRow& row : command_table())
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  // Comparing whole sets catches a missing row as well as an unexpected one, so a new command has
  // to be added to this list too.
  EXPECT_EQ(names, (std::set<std::string_view>{"launch_mode", "secret_get", "secret_set", "secret_exists", "open_url",
                                               "open_data_folder", "reset_shortcut_icon", "allow_deepcharts_history",
                                               "send_email", "register_task", "hello_available", "hello_verify",
                                               "whisper_status", "whisper_remove_model", "whisper_install",
                                               "whisper_transcribe", "voice_typing"}));
}

TEST(Dispatcher, LaunchModeRowAnswersTheMode) {
  const auto backends = desktop_backends();
  for (const auto& [args, mode] : {std::pair{std::vector<std::string>{"tavlo"}, "normal"},
                                   std::pair{std::vector<std::string>{"tavlo", "--scheduled"}, "scheduled"}}) {
    // The arguments are fixed when the handle is built, so each mode needs its own app.
    FakeApp app(args);
    ReplyProbe probe;
    ipc::Invocation invocation{"launch_mode", Json::object(), Json::object(), "main", probe.responder()};
    ASSERT_TRUE(invoke_handler(*backends, app, invocation));
    EXPECT_EQ(probe.wait(), Json({{"ok", mode}}));
  }
}

}  // namespace
}  // namespace tavlo::lib
