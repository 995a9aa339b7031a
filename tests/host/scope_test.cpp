/*
 * Builds a small folder tree under the system temp folder and checks the path decisions of a
 * PathScope against it. The fixture allows the data folder and its content, denies one file inside
 * it, and puts a symlink in data that leads to a sibling folder. Some tests query that shared
 * scope as it is, one adds a deny rule first, and one builds a scope of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/acl/scope.hpp"

namespace fs = std::filesystem;
using tavlo::acl::PathScope;

class ScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tavlo-scope-" + std::to_string(::getpid()));
    // A leftover link-out from an earlier run with the same process id would make create_symlink
    // throw.
    fs::remove_all(root);
    fs::create_directories(root / "data" / "attachments");
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "secret.txt") << "x";
    fs::create_symlink(root / "outside", root / "data" / "link-out");
    scope.allow((root / "data").string());
    scope.allow((root / "data").string() + "/**");
    scope.deny((root / "data" / ".persisted-scope").string());
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  PathScope scope;
};

TEST_F(ScopeTest, MatchesFoldersTheirContentAndRefusesEscapes) {
  const struct {
    std::string path;
    bool allowed;
  } cases[] = {
      {"data", true},
      {"data/attachments/a.png", true},
      {"data/new/deeper/file.txt", true},
      {"data/../outside/secret.txt", false},
      {"data/attachments/../../outside/secret.txt", false},
      {"data/link-out/secret.txt", false},
      {"data/.persisted-scope", false},
      {"data/attachments/../.persisted-scope", false},
      {"datafile", false},
      {"outside", false},
  };
  for (const auto& c : cases) {
    // Joining with / keeps the ".." parts as written, so the scope itself has to resolve them.
    EXPECT_EQ(scope.allows(root / c.path), c.allowed) << c.path;
  }
}

TEST_F(ScopeTest, RefusesPathsWithANulByte) {
  // Checked as data/attachments, opened as outside/secret.txt.
  const std::string tricky =
      (root / "outside" / "secret.txt").string() + std::string(1, '\0') + "/../../../data/attachments";
  EXPECT_TRUE(scope.allows(root / "outside/secret.txt/../../data/attachments"));
  EXPECT_FALSE(scope.allows(tricky));
}

TEST_F(ScopeTest, KnowsWhichFoldersHoldADeniedPath) {
  scope.deny((root / "data" / "whisper" / "bin").string() + "/**");
  EXPECT_TRUE(scope.holds_denied(root / "data" / "whisper"));
  EXPECT_TRUE(scope.holds_denied(root / "data" / "whisper" / "bin"));
  EXPECT_TRUE(scope.holds_denied(root / "data"));
  EXPECT_TRUE(scope.holds_denied(root / "data" / "attachments" / ".." / ".persisted-scope"));
  EXPECT_FALSE(scope.holds_denied(root / "data" / "whisper" / "models"));
  EXPECT_FALSE(scope.holds_denied(root / "data" / "attachments"));
  // "whisp" is a text prefix of "whisper" but another folder, so the match must go by whole path
  // components.
  EXPECT_FALSE(scope.holds_denied(root / "data" / "whisp"));
}

TEST_F(ScopeTest, SingleStarAllowsDirectChildrenOnly) {
  PathScope children;
  children.allow((root / "data").string() + "/*");
  EXPECT_TRUE(children.allows(root / "data" / "attachments"));
  EXPECT_FALSE(children.allows(root / "data" / "attachments" / "a.png"));
  EXPECT_FALSE(children.allows(root / "data"));
}
