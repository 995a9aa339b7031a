#include <gtest/gtest.h>

#include "fake_app.hpp"
#include "platform/acl/command_acl.hpp"
#include "platform/ipc/router.hpp"

namespace tavlo::ipc {
namespace {

using testing::ReplyProbe;

const app::Manifest& manifest() {
  static const app::Manifest m = *app::parse_manifest(app::manifest_json());
  return m;
}

TEST(CommandAcl, GrantsExactlyTheManifestCommandsToTheMainWindow) {
  ASSERT_EQ(manifest().capabilities.size(), 1u);
  EXPECT_EQ(manifest().capabilities[0].commands.size(), 142u);
  const acl::CommandAcl acl(manifest().capabilities);
  const struct {
    const char* command;
    const char* window;
    bool allowed;
  } cases[] = {
      {"plugin:sql|select", "main", true},
      {"plugin:fs|write_file", "main", true},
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
  for (const auto& c : cases) EXPECT_EQ(acl.allows(c.command, c.window), c.allowed) << c.command << " " << c.window;
}

class EchoService : public services::Service {
 public:
  std::string_view name() const override { return "sql"; }
  bool handle(std::string_view command, Invocation& call) override {
    if (command != "select") return false;
    call.respond(Value(Json("selected")));
    return true;
  }
};

TEST(Router, SendsEachRequestToItsAnswerWithTheTexts) {
  Router router(acl::CommandAcl(manifest().capabilities), std::make_shared<LocalChannelHub>());
  router.add_service(std::make_unique<EchoService>());
  router.set_command_handler([](Invocation& call) {
    if (call.command != "launch_mode") return false;
    call.respond(Value(Json("normal")));
    return true;
  });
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
