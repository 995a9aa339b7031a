/*
 * Checks the consent tasks and the two commands built on them. The tasks run against a scripted
 * verifier, so each availability and result, and each platform failure, can be set without a real
 * prompt. The last test goes through the command handler with the desktop backends and a GTK
 * window, and compares whole JSON replies. The rule throughout is that a plain "no" is the value
 * false, while an error text is kept for failed calls and bad arguments.
 */
#include "lib/hello.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "fake_app.hpp"
#include "lib/dispatcher.hpp"

namespace {

using tavlo::ipc::Json;
using tavlo::os::ConsentAvailability;
using tavlo::os::ConsentResult;

// Answers what the test sets and remembers what the prompt was given.
class ScriptedVerifier final : public tavlo::os::ConsentVerifier {
 public:
  // Both answers default to success, so a test sets just the one it is about.
  tavlo::Result<ConsentAvailability> availability = ConsentAvailability::kAvailable;
  tavlo::Result<ConsentResult> result = ConsentResult::kVerified;
  GtkWindow* parent = nullptr;
  std::string message;

  tavlo::Result<ConsentAvailability> check_availability() override { return availability; }
  tavlo::Result<ConsentResult> request_verification(GtkWindow* window, const std::string& text) override {
    parent = window;
    message = text;
    return result;
  }
};

// Flattens two levels into one string: whether the call worked, and if so what it answered. A
// refusal ("false") and a failure ("error: ...") thus can't be mistaken for each other in a
// comparison.
std::string outcome(const tavlo::Result<bool>& result) {
  return result ? (*result ? "true" : "false") : "error: " + result.error();
}

// The real application's one window, so the dispatcher finds the caller's window as it does in the program.
class AppWithWindow : public tavlo::testing::FakeApp {
 public:
  // The pointer is borrowed: the test that creates the window also destroys it, and must do so
  // after the last command has replied.
  explicit AppWithWindow(GtkWindow* main) : main_(main) {}
  GtkWindow* window(std::string_view label) override { return label == "main" ? main_ : nullptr; }

 private:
  GtkWindow* main_;
};

}  // namespace

TEST(Hello, OnlyAnAvailableDeviceAndAVerifiedUserGiveTrue) {
  const struct {
    ConsentAvailability availability;
    std::string available;
  } availabilities[] = {
      {ConsentAvailability::kAvailable, "true"},
      {ConsentAvailability::kDeviceNotPresent, "false"},
      {ConsentAvailability::kNotConfiguredForUser, "false"},
      {ConsentAvailability::kDisabledByPolicy, "false"},
      {ConsentAvailability::kDeviceBusy, "false"},
  };
  for (const auto& c : availabilities) {
    // A new verifier for each case keeps the other answer at its default and leaves no message
    // from the case before.
    ScriptedVerifier verifier;
    verifier.availability = c.availability;
    // The enum is printed as a number, so that a failing row can be told from the other rows that
    // expect the same text.
    EXPECT_EQ(outcome(tavlo::hello_available_task(verifier)), c.available) << static_cast<int>(c.availability);
  }

  const struct {
    ConsentResult result;
    std::string verified;
  } results[] = {
      {ConsentResult::kVerified, "true"},
      {ConsentResult::kDeviceNotPresent, "false"},
      {ConsentResult::kNotConfiguredForUser, "false"},
      {ConsentResult::kDisabledByPolicy, "false"},
      {ConsentResult::kDeviceBusy, "false"},
      {ConsentResult::kRetriesExhausted, "false"},
      {ConsentResult::kCanceled, "false"},
  };
  for (const auto& c : results) {
    ScriptedVerifier verifier;
    verifier.result = c.result;
    EXPECT_EQ(outcome(tavlo::hello_verify_task(verifier, "Desbloquear Tavlo", nullptr)), c.verified)
        << static_cast<int>(c.result);
    // Checked for refusals too: the prompt text must reach the verifier unchanged whatever the
    // answer turns out to be.
    EXPECT_EQ(verifier.message, "Desbloquear Tavlo");
  }
}

TEST(Hello, APlatformFailureIsRepliedInItsOwnWords) {
  ScriptedVerifier verifier;
  // Failures are set on both answers, with different texts, so each task must pass on the one from
  // its own call and not turn it into false.
  verifier.availability = tavlo::fail("Class not registered (0x80040154)");
  verifier.result = tavlo::fail("The operation was aborted (0x80004004)");
  EXPECT_EQ(outcome(tavlo::hello_available_task(verifier)), "error: Class not registered (0x80040154)");
  EXPECT_EQ(outcome(tavlo::hello_verify_task(verifier, "", nullptr)), "error: The operation was aborted (0x80004004)");
}

// On this desktop there is no consent service: the commands answer false, and the argument rules still hold.
TEST(Hello, TheCommandsReplyNotAvailableOnThisDesktop) {
  // gtk_init_check returns false where gtk_init would end the process, so a machine without a
  // display skips this test and the rest of the program goes on.
  if (!gtk_init_check(nullptr, nullptr))
    GTEST_SKIP() << "no display";
  GtkWidget* main = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  AppWithWindow app(GTK_WINDOW(main));
  const auto backends = tavlo::lib::desktop_backends();
  // An empty reason is valid and gets the ordinary false. A missing reason or one of the wrong
  // type is an error even though no consent service exists, so arguments are checked whether or
  // not a prompt is possible.
  const struct {
    std::string command;
    Json args;
    Json reply;
  } cases[] = {
      {"hello_available", Json::object(), {{"ok", false}}},
      {"hello_verify", {{"reason", "Desbloquear Tavlo"}}, {{"ok", false}}},
      {"hello_verify", {{"reason", ""}}, {{"ok", false}}},
      {"hello_verify", Json::object(), {{"error", "command hello_verify missing required key reason"}}},
      {"hello_verify",
       {{"reason", 5}},
       {{"error", "invalid args `reason` for command `hello_verify`: invalid type: integer `5`, expected a string"}}},
  };
  for (const auto& c : cases) {
    tavlo::testing::ReplyProbe probe;
    // The label "main" is the one AppWithWindow answers with its window; another label would give
    // null.
    tavlo::ipc::Invocation invocation{c.command, c.args, Json::object(), "main", probe.responder()};
    // The return value tells just that the command was taken; the reply itself comes through the
    // probe, which is why it is waited for separately.
    ASSERT_TRUE(tavlo::lib::invoke_handler(*backends, app, invocation)) << c.command;
    EXPECT_EQ(probe.wait(), c.reply) << c.command << " " << c.args.dump();
  }
  // GTK keeps its own reference to a toplevel window, so it has to be destroyed explicitly.
  gtk_widget_destroy(main);
}
