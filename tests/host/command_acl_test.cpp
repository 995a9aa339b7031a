/*
 * Checks which commands a window may call and what the router answers. The first tests compare the
 * application's manifest with fixed lists and counts; the last one sends calls through a router
 * that has those same grants, one small service and one command handler. Replies are compared
 * whole, so the error texts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fake_app.hpp"
#include "platform/acl/command_acl.hpp"
#include "platform/ipc/router.hpp"

namespace tavlo::ipc {
namespace {

using testing::ReplyProbe;

const app::Manifest& manifest() {
  // Parsed at the first call and kept for the later ones.
  static const app::Manifest m = *app::parse_manifest(app::manifest_json());
  return m;
}

TEST(CommandAcl, GrantsExactlyTheManifestCommandsToTheMainWindow) {
  // An assertion that ends the test, because the next line indexes the first capability.
  ASSERT_EQ(manifest().capabilities.size(), 1u);
  // This is the sum of the per-service counts in the next test, so granting another command
  // changes both.
  EXPECT_EQ(manifest().capabilities[0].commands.size(), 145u);
  const acl::CommandAcl acl(manifest().capabilities);
  // Names must match exactly, including case and a trailing space. Fetching from a channel is
  // allowed to a second window as well, although the manifest grants no __channel command, as the
  // counts in the next test show.
  const struct {
    const char* command;
    const char* window;
    bool allowed;
  } cases[] = {
      {"plugin:sql|select", "main", true},
      {"plugin:fs|write_file", "main", true},
      {"plugin:fs|read_dir_changes", "main", true},
      {"plugin:fs|read_files", "main", true},
      {"plugin:window|start_dragging", "main", true},
      {"plugin:updater|download_and_install", "main", true},
      {"plugin:__channel|fetch", "main", true},
      {"plugin:__channel|fetch", "other", true},
      {"plugin:sql|select", "other", false},
      {"plugin:dialog|message", "main", false},
      {"plugin:log|log", "main", false},
      {"plugin:window|set_title", "main", false},
      {"plugin:shell|open", "main", false},
      {"plugin:SQL|select", "main", false},
      {"plugin:sql|select ", "main", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acl.allows(c.command, c.window), c.allowed) << c.command << " " << c.window;
}

TEST(CommandAcl, GrantsEachServiceItsNumberOfCommandsOnce) {
  const struct {
    const char* service;
    std::size_t granted;
  } expected[] = {
      {"app", 8},   {"dialog", 2}, {"event", 4},   {"fs", 27},     {"http", 5},
      {"image", 5}, {"menu", 22},  {"path", 9},    {"process", 2}, {"resources", 1},
      {"sql", 4},   {"tray", 16},  {"updater", 4}, {"webview", 4}, {"window", 32},
  };
  std::map<std::string, std::size_t> counted;
  std::set<std::string> distinct;
  for (const std::string& command : manifest().capabilities.at(0).commands) {
    ASSERT_TRUE(command.starts_with("plugin:") && command.find('|') != std::string::npos) << command;
    // "plugin:" is 7 characters long: in "plugin:sql|select" the bar is at 10, so substr(7, 3)
    // gives "sql".
    ++counted[command.substr(7, command.find('|') - 7)];
    EXPECT_TRUE(distinct.insert(command).second) << "granted twice: " << command;
  }
  std::map<std::string, std::size_t> wanted;
  for (const auto& e : expected)
    wanted[e.service] = e.granted;
  // Comparing the maps whole also catches a service that the manifest grants but the table above
  // lacks.
  EXPECT_EQ(counted, wanted);
}

class EchoService : public services::Service {
 public:
  // Calls are matched to a service by this name, so "plugin:sql|..." comes here.
  std::string_view name() const override { return "sql"; }
  bool handle(std::string_view command, Invocation& call) override {
    // Returning false without responding leaves the answer to the router, which then says "not
    // found".
    if (command != "select")
      return false;
    call.respond(Value(Json("selected")));
    return true;
  }
};

TEST(Router, SendsEachRequestToItsAnswerWithTheTexts) {
  Router router(acl::CommandAcl(manifest().capabilities), std::make_shared<LocalChannelHub>());
  router.add_service(std::make_unique<EchoService>());
  router.set_command_handler([](Invocation& call) {
    if (call.command != "launch_mode")
      return false;
    call.respond(Value(Json("normal")));
    return true;
  });
  // The two refusals differ: "not allowed by ACL" is for a plugin command without a grant, "not
  // found" for a granted one that no service takes, such as fs|exists with no fs service added.
  // Names without "plugin:" go to the command handler and need no grant: "unknown_cmd" is merely
  // not found.
  const struct {
    const char* command;
    Json reply;
  } cases[] = {
      {"plugin:sql|select", {{"ok", "selected"}}},
      {"launch_mode", {{"ok", "normal"}}},
      {"plugin:sql|load", {{"error", "Command plugin:sql|load not found"}}},
      {"plugin:fs|exists", {{"error", "Command plugin:fs|exists not found"}}},
      {"plugin:dialog|message", {{"error", "Command plugin:dialog|message not allowed by ACL"}}},
      {"plugin:nope", {{"error", "Command plugin:nope not allowed by ACL"}}},
      {"unknown_cmd", {{"error", "Command unknown_cmd not found"}}},
      {"plugin:__channel|fetch", {{"error", "command plugin:__channel|fetch missing required key channel"}}},
  };
  for (const auto& c : cases) {
    ReplyProbe probe;
    Invocation call{c.command, Json::object(), Json::object(), "main", probe.responder()};
    router.route(call);
    EXPECT_EQ(probe.wait(), c.reply) << c.command;
  }
}

}  // namespace
}  // namespace tavlo::ipc
