/*
 * Checks when a fills folder may open the history folder beside it, using real folders, files and
 * symlinks under a temporary root. The function under test gets two callbacks: one asks whether a
 * path is in scope, the other widens the scope and here also records the folder. Three outcomes
 * are kept apart: "true" with one grant, "false" when the path is in scope but the layout doesn't
 * qualify, and an error when the path is out of scope or the widening fails.
 */
#include "lib/history_access.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/acl/scope.hpp"

namespace fs = std::filesystem;

namespace {

class HistoryAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an aborted run with the same process id may have left, since leftover links
    // would make create_symlink throw.
    fs::remove_all(root);
    for (const char* folder :
         {"in/deep/Hist Fills", "in/deep/Trading Account", "in/upper/hIST fILLS", "in/upper/Trading Account",
          "in/picked/fills", "in/picked/Trading Account", "in/lonely/Hist Fills", "in/file/Hist Fills",
          "in/linked/Hist Fills", "in/spaces/Hist  Fills", "in/spaces/Hist Fills ", "in/spaces/Trading Account",
          "in/accent/Hist F\xC3\xADlls", "in/accent/Trading Account", "in/fillslink/Trading Account", "out/Hist Fills",
          "out/Trading Account", "secret"}) {
      fs::create_directories(root / folder);
    }
    // The right name in the right place, but a regular file.
    std::ofstream(root / "in/file/Trading Account") << "not a folder";
    // This link leads out of the allowed tree, so following it would open "secret". The next one
    // puts the link on the fills side instead, with a real history folder beside it.
    fs::create_symlink(root / "secret", root / "in/linked/Trading Account");
    fs::create_symlink(root / "in/deep/Hist Fills", root / "in/fillslink/Hist Fills");
    scope.allow((root / "in").string() + "/**");
    // Lets the path "/" pass the scope check, so that its case below reaches the layout check and
    // gives "false". It admits the root itself and not what lies under it: paths in "out" are
    // still refused.
    scope.allow("/");
  }
  void TearDown() override { fs::remove_all(root); }

  // The lambdas capture the fixture and not a copy of the scope, so they see a scope that a test
  // assigns later, and grants made in one call count in the next.
  tavlo::FolderScope folder_scope() {
    return {[this](const fs::path& path) { return scope.allows(path); },
            [this](const fs::path& folder) {
              granted.push_back(folder);
              scope.allow(folder.string() + "/**");
              return tavlo::ok();
            }};
  }

  std::string call(const std::string& fills_dir) {
    auto reply = tavlo::allow_deepcharts_history(folder_scope(), fills_dir);
    return reply ? reply->dump() : "error: " + reply.error();
  }

  const fs::path root = fs::temp_directory_path() / ("tavlo-history-" + std::to_string(::getpid()));
  tavlo::acl::PathScope scope;
  std::vector<fs::path> granted;
};

}  // namespace

TEST_F(HistoryAccessTest, GrantsOnlyARealTradingAccountFolderBesideHistFills) {
  const std::string in = (root / "in").string();
  // Letter case and trailing slashes are forgiven; a doubled or trailing space, an accented letter
  // (the bytes C3 AD are one UTF-8 character), and "." or ".." inside the path are not.
  // "in/../out" begins with the allowed prefix as text and still gets the scope error, as does a
  // path through the link to "secret".
  const struct {
    std::string fills_dir;
    std::string reply;
    std::string granted;  // relative to root; empty when nothing may be granted
  } cases[] = {
      {in + "/deep/Hist Fills", "true", "in/deep/Trading Account"},
      {in + "/deep/Hist Fills/", "true", "in/deep/Trading Account"},
      {in + "/deep/Hist Fills//", "true", "in/deep/Trading Account"},
      {in + "/upper/hIST fILLS", "true", "in/upper/Trading Account"},
      {in + "/picked/fills", "false", ""},
      {in + "/lonely/Hist Fills", "false", ""},
      {in + "/file/Hist Fills", "false", ""},
      {in + "/linked/Hist Fills", "false", ""},
      {in + "/fillslink/Hist Fills", "false", ""},
      {in + "/spaces/Hist  Fills", "false", ""},
      {in + "/spaces/Hist Fills ", "false", ""},
      {in + "/accent/Hist F\xC3\xADlls", "false", ""},
      {in + "/deep/Hist Fills/../Hist Fills", "false", ""},
      {in + "/deep/./Hist Fills", "false", ""},
      {in + "/nowhere/Hist Fills", "false", ""},
      {"/", "false", ""},
      {(root / "out/Hist Fills").string(), "error: fills folder not allowed", ""},
      {in + "/../out/Hist Fills", "error: fills folder not allowed", ""},
      {in + "/linked/Trading Account/Hist Fills", "error: fills folder not allowed", ""},
      {"", "error: fills folder not allowed", ""},
  };
  for (const auto& c : cases) {
    // The scope itself isn't reset between cases. That is harmless here, because the folders
    // granted lie under "in", which is allowed already.
    granted.clear();
    EXPECT_EQ(call(c.fills_dir), c.reply) << c.fills_dir;
    const std::vector<fs::path> expected =
        c.granted.empty() ? std::vector<fs::path>{} : std::vector<fs::path>{root / c.granted};
    // Comparing the whole list proves that a success grants exactly one folder and a refusal
    // grants none.
    EXPECT_EQ(granted, expected) << c.fills_dir;
  }
}

TEST_F(HistoryAccessTest, APickedFillsFolderOpensItsHistoryFolderAndCallingAgainStillSaysTrue) {
  tavlo::acl::PathScope picked;
  picked.allow((root / "out/Hist Fills").string() + "/**");
  // Replaces the fixture's scope, leaving the picked folder as the sole allowed tree.
  scope = picked;
  const fs::path trade_file = root / "out/Trading Account/1234.perf3";
  // Without this check the later EXPECT_TRUE could pass with no grant at all.
  ASSERT_FALSE(scope.allows(trade_file));

  EXPECT_EQ(call((root / "out/Hist Fills").string()), "true");
  EXPECT_TRUE(scope.allows(trade_file));
  // The grant covers the history folder and not its parent.
  EXPECT_FALSE(scope.allows(root / "out/other.txt"));
  // Ignoring case applies to the folder's name, not to the scope: this spelling doesn't match the
  // allowed pattern, so it fails before the name matters.
  EXPECT_EQ(call((root / "out/HIST FILLS/").string()), "error: fills folder not allowed");
  EXPECT_EQ(call((root / "out/Hist Fills").string()), "true");
}

TEST_F(HistoryAccessTest, ARefusedWideningReportsTheScopesText) {
  // The first callback admits every path, so the call gets as far as the widening, whose error
  // must come back unchanged.
  const tavlo::FolderScope refusing{[](const fs::path&) { return true; },
                                    [](const fs::path&) -> tavlo::Status { return tavlo::fail("scope is read-only"); }};
  auto reply = tavlo::allow_deepcharts_history(refusing, (root / "in/deep/Hist Fills").string());
  ASSERT_FALSE(reply);
  EXPECT_EQ(reply.error(), "scope is read-only");
}
