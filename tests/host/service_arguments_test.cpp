// Hostile argument shapes sent through the router to every platform service family: each gets an error reply
// that names the argument, nothing runs, and the router keeps answering.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_app.hpp"
#include "platform/ipc/event_bus.hpp"
#include "platform/ipc/router.hpp"
#include "platform/services/dialog/dialog_service.hpp"
#include "platform/services/event_service.hpp"
#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/fs/fs_service.hpp"
#include "platform/services/http/http_service.hpp"
#include "platform/services/path/path_service.hpp"
#include "platform/services/process_service.hpp"
#include "platform/services/sql/sql_service.hpp"
#include "service_test_support.hpp"

namespace {

using tavlo::ipc::Invocation;
using tavlo::ipc::Json;
using tavlo::testing::FakeApp;
using tavlo::testing::ReplyProbe;

const tavlo::app::Manifest& manifest() {
  // Parsed on the first call and kept until the program ends, so the returned reference stays
  // valid for every fixture.
  static const tavlo::app::Manifest m = *tavlo::app::parse_manifest(tavlo::app::manifest_json());
  return m;
}

// A service whose handler throws, as a type error deep in a service would.
class ThrowingService final : public tavlo::services::Service {
 public:
  // Answering to "window" makes the router send plugin:window|close here, where the exception has
  // to come back as an error reply instead of leaving the router.
  std::string_view name() const override { return "window"; }
  bool handle(std::string_view, Invocation&) override { throw std::runtime_error("type must be boolean"); }
};

class ServiceArguments : public tavlo::test::TempHome {
 protected:
  void SetUp() override {
    // The base class must run first: it creates root, which the service folders below are built
    // from.
    TempHome::SetUp();
    scope = tavlo::services::fs::app_data_scope(root / "app");
    router.add_service(std::make_unique<tavlo::services::dialog::DialogService>(nullptr, app.persisted_scope()));
    // The file check accepts every path, so an SQL case can't be refused because of where its
    // database lies.
    router.add_service(std::make_unique<tavlo::services::sql::SqlService>(
        root / "app", tavlo::test::thread_executor(), [](const std::filesystem::path&) { return true; }));
    router.add_service(std::make_unique<tavlo::services::fs::FsService>(scope, app.channels()));
    // The pattern covers the URL used in the table, so the bad headers are what gets that request
    // refused.
    router.add_service(std::make_unique<tavlo::services::http::HttpService>(
        std::vector<std::string>{"https://example.invalid/*"}, root / "cookies", tavlo::test::thread_executor()));
    router.add_service(std::make_unique<tavlo::services::path::PathService>());
    router.add_service(tavlo::services::event_service(bus));
    router.add_service(tavlo::services::process_service(app));
    router.add_service(std::make_unique<ThrowingService>());
  }

  // Sends one command through the router as window "main" and blocks until the probe has the
  // reply, which may arrive from an executor thread.
  Json route(const std::string& command, Json args) {
    ReplyProbe probe;
    Invocation call{command, std::move(args), Json::object(), "main", probe.responder()};
    router.route(call);
    return probe.wait();
  }

  FakeApp app;
  tavlo::acl::PathScope scope;
  tavlo::ipc::EventBus bus;
  // Declared last and so destroyed first: the router owns the services, which were built from app,
  // scope and bus.
  tavlo::ipc::Router router{tavlo::acl::CommandAcl(manifest().capabilities),
                            std::make_shared<tavlo::ipc::LocalChannelHub>()};
};

TEST_F(ServiceArguments, AWrongTypeIsAnErrorReplyAndTheNextCallIsAnswered) {
  const std::string folder = (root / "app" / "x").string();
  // Each row but the last holds one value the command must refuse, and the text its error must
  // contain. A bad value inside options is named by its dotted path: {"recursive": "yes"} gives
  // `options.recursive`, while options given as plain text gives `options`. The last row has
  // acceptable arguments and ends in ThrowingService.
  const struct {
    const char* command;
    Json args;
    const char* error;
  } cases[] = {
      {"plugin:dialog|open", {{"directory", "yes"}}, "invalid args `directory`"},
      {"plugin:dialog|open", {{"filters", {{{"name", "CSV"}, {"extensions", "csv"}}}}}, "invalid args `extensions`"},
      {"plugin:dialog|save", {{"defaultPath", 5}}, "invalid args `defaultPath`"},
      {"plugin:fs|mkdir", {{"path", folder}, {"options", {{"recursive", "yes"}}}}, "invalid args `options.recursive`"},
      {"plugin:fs|mkdir", {{"path", folder}, {"options", "yes"}}, "invalid args `options`"},
      {"plugin:fs|read_text_file", {{"path", "x"}, {"options", {{"baseDir", 3}}}}, "invalid args `options.baseDir`"},
      {"plugin:fs|write_text_file", {{"path", folder}, {"contents", {1, 2}}}, "invalid args `contents`"},
      {"plugin:fs|watch", {{"path", folder}, {"delayMs", -1}}, "invalid args `delayMs`"},
      {"plugin:fs|unwatch", {{"rid", "1"}}, "invalid args `rid`"},
      {"plugin:sql|load", {{"db", {{"x", 1}}}}, "invalid args `db`"},
      {"plugin:sql|select", {{"db", "sqlite:t.db"}, {"query", "SELECT 1"}, {"values", "1"}}, "invalid args `values`"},
      {"plugin:sql|close", {{"db", 1}}, "invalid args `db`"},
      {"plugin:http|fetch", {{"url", "https://example.invalid/"}, {"headers", {{"A", 1}}}}, "invalid args `headers`"},
      {"plugin:http|fetch", {{"url", true}}, "invalid args `url`"},
      {"plugin:path|join", {{"paths", {"a", 1}}}, "invalid args `paths`"},
      {"plugin:path|resolve_directory", {{"directory", "AppData"}, {"path", 1}}, "invalid args `path`"},
      {"plugin:event|unlisten", {{"event", "x"}, {"id", "1"}}, "invalid args `id`"},
      {"plugin:process|exit", {{"code", "0"}}, "invalid args `code`"},
      {"plugin:window|close", Json::object(), "failed: type must be boolean"},
  };
  for (const auto& c : cases) {
    const Json reply = route(c.command, c.args);
    // This must stop the test on failure, since reading a missing key from a const Json below is
    // undefined.
    ASSERT_TRUE(reply.contains("error")) << c.command << " " << c.args.dump() << " -> " << reply.dump();
    EXPECT_NE(reply["error"].get<std::string>().find(c.error), std::string::npos)
        << c.command << ": " << reply["error"].get<std::string>();
    // A valid call to another service follows each refusal, so a router left broken by one case is
    // reported with that case's command.
    EXPECT_EQ(route("plugin:path|normalize", {{"path", "a/./b"}}), Json({{"ok", "a/b"}})) << "after " << c.command;
  }
  // The refused mkdir and write_text_file cases name this path, so its absence shows that they
  // stopped before touching the disk.
  EXPECT_FALSE(std::filesystem::exists(folder));
  // Still -1, so the text "0" was not taken as exit code 0.
  EXPECT_EQ(app.exit_code, -1);
}

}  // namespace
