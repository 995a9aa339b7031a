/*
 * Sends PathService its commands by name with JSON arguments through the `call` helper, then
 * compares the reply's JSON or error text. One test checks named base directories against folders
 * under the fixture's `root`; the other runs a table of path operations whose results depend on
 * the argument text alone. The cases share no state beyond the fixture's one service object.
 */
#include <gtest/gtest.h>

#include "platform/services/path/path_service.hpp"
#include "service_test_support.hpp"

namespace {

using tavlo::services::path::PathService;
using namespace tavlo::test;

class PathServiceTest : public TempHome {
 protected:
  PathService service;
};

TEST_F(PathServiceTest, ResolvesTheKnownFolders) {
  // AppData lands under `data` and AppLocalData under `state`, so a mix-up of the two fails here.
  const std::string data = (root / "data" / "com.morvenlab.tavlo").string();
  EXPECT_EQ(call(service, "resolve_directory", Json{{"directory", "AppData"}}).json, data);
  EXPECT_EQ(call(service, "resolve_directory", Json{{"directory", "AppData"}, {"path", "attachments/a.png"}}).json,
            data + "/attachments/a.png");
  EXPECT_EQ(call(service, "resolve_directory", Json{{"directory", "AppLocalData"}}).json,
            (root / "state" / "com.morvenlab.tavlo").string());
  // Only success is checked, so this test does not fix where the Document folder lies.
  EXPECT_TRUE(call(service, "resolve_directory", Json{{"directory", "Document"}}).ok);
  EXPECT_EQ(call(service, "resolve_directory", Json{{"directory", "Desktop"}}).error,
            "unknown base directory: Desktop");
}

TEST_F(PathServiceTest, PathArithmetic) {
  // Joining "/a/b", "../c" and "./d/" gives "/a/c/d": the dots are resolved and the trailing slash
  // goes. A later absolute part discards what stands before it.
  const struct {
    const char* command;
    Json args;
    Json expected;  // null: the call fails
  } cases[] = {
      {"join", {{"paths", {"/home/u/Deepchart", "Hist Fills"}}}, "/home/u/Deepchart/Hist Fills"},
      {"join", {{"paths", {"/a/b", "../c", "./d/"}}}, "/a/c/d"},
      {"join", {{"paths", {"a", "/abs"}}}, "/abs"},
      {"join", {{"paths", Json::array()}}, "."},
      {"dirname", {{"path", "/home/u/Hist Fills"}}, "/home/u"},
      {"dirname", {{"path", "/home/u/Hist Fills/"}}, "/home/u"},
      {"dirname", {{"path", "/home"}}, "/"},
      {"dirname", {{"path", "/"}}, nullptr},
      {"basename", {{"path", "/a/b/c.fills"}}, "c.fills"},
      {"basename", {{"path", "/a/b/"}}, "b"},
      {"basename", {{"path", "/"}}, nullptr},
      {"extname", {{"path", "/a/b.perf3"}}, "perf3"},
      {"extname", {{"path", "/a/archive.tar.gz"}}, "gz"},
      {"extname", {{"path", "/a/.hidden"}}, ""},
      {"extname", {{"path", "/a/b"}}, ""},
      {"normalize", {{"path", "/a/./b/../c/"}}, "/a/c"},
      {"normalize", {{"path", "a/.."}}, "."},
      {"is_absolute", {{"path", "/a"}}, true},
      {"is_absolute", {{"path", "a/b"}}, false},
      {"normalize", {{"path", 3}}, nullptr},
  };
  for (const auto& c : cases) {
    const Reply reply = call(service, c.command, c.args);
    // Null marks an expected failure, so a row cannot describe a call that succeeds with a null
    // reply.
    if (c.expected.is_null()) {
      EXPECT_FALSE(reply.ok) << c.command << " " << c.args.dump() << " -> " << reply.json.dump();
    } else {
      EXPECT_EQ(reply.json, c.expected) << c.command << " " << c.args.dump() << " " << reply.error;
    }
  }
}

}  // namespace
