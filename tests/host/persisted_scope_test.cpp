/*
 * Checks that grants given to a PersistedScope take effect in the PathScope it was built with and
 * survive in the store file. Building a PersistedScope loads the stored grants into its scope, so
 * a restart is played by making a new app_data_scope and then a new PersistedScope on the same
 * path. The store file is the only thing the old and new pairs share.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/scope/persisted_scope.hpp"
#include "service_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using tavlo::acl::PathScope;
using tavlo::services::fs::app_data_scope;
using tavlo::services::scope::PersistedScope;

class PersistedScopeTest : public tavlo::test::TempHome {
 protected:
  void SetUp() override {
    // Runs first because the paths below are built on `root`.
    TempHome::SetUp();
    app = root / "app";
    picked = root / "Documents" / "Deepchart";
    // `app` is not created here; a test that writes the store by hand before any grant makes it
    // first.
    fs::create_directories(picked / "Hist Fills");
    fs::create_directories(root / "Documents" / "other");
  }
  fs::path store() const { return app / ".persisted-scope"; }
  fs::path app;
  fs::path picked;
};

TEST_F(PersistedScopeTest, GrantsHoldInASecondInstance) {
  {
    // The inner block destroys this pair before the next is built, so only the file can carry the
    // grants over.
    PathScope scope = app_data_scope(app);
    PersistedScope persisted(scope, store());
    ASSERT_TRUE(persisted.grant_folder(picked, true).ok());
    ASSERT_TRUE(persisted.grant_file(root / "Documents" / "export.csv").ok());
    EXPECT_TRUE(scope.allows(picked / "Hist Fills" / "a.fills"));
  }
  PathScope restarted = app_data_scope(app);
  // Checked before the store is loaded, which proves that the permissions below come from the
  // file.
  EXPECT_FALSE(restarted.allows(picked / "Hist Fills" / "a.fills"));
  PersistedScope restored(restarted, store());
  EXPECT_TRUE(restarted.allows(picked));
  EXPECT_TRUE(restarted.allows(picked / "Hist Fills" / "a.fills"));
  EXPECT_TRUE(restarted.allows(root / "Documents" / "export.csv"));
  EXPECT_FALSE(restarted.allows(root / "Documents" / "other"));
  // A file grant matches the whole name, not a prefix of it.
  EXPECT_FALSE(restarted.allows(root / "Documents" / "export.csv.bak"));
  // The store itself stays out of reach of the page.
  EXPECT_FALSE(restarted.allows(store()));
}

TEST_F(PersistedScopeTest, TwoInstancesKeepEachOthersGrants) {
  PathScope first_scope = app_data_scope(app), second_scope = app_data_scope(app);
  PersistedScope first(first_scope, store());
  PersistedScope second(second_scope, store());  // started before the first one granted anything
  ASSERT_TRUE(first.grant_folder(picked, true).ok());
  // `second` loaded the store before the folder grant existed, so saving must merge with what the
  // file holds now. Writing only its own grants would drop the first one's.
  ASSERT_TRUE(second.grant_file(root / "Documents" / "export.csv").ok());
  ASSERT_TRUE(first.grant_folder(root / "Documents" / "other", false).ok());

  PathScope restarted = app_data_scope(app);
  PersistedScope restored(restarted, store());
  EXPECT_TRUE(restarted.allows(picked / "Hist Fills" / "a.fills"));
  EXPECT_TRUE(restarted.allows(root / "Documents" / "export.csv"));
  EXPECT_TRUE(restarted.allows(root / "Documents" / "other" / "b.csv"));
}

TEST_F(PersistedScopeTest, NonRecursiveFolderGrantCoversDirectChildrenOnly) {
  PathScope scope = app_data_scope(app);
  PersistedScope persisted(scope, store());
  ASSERT_TRUE(persisted.grant_folder(picked, false).ok());
  EXPECT_TRUE(scope.allows(picked / "Hist Fills"));
  // The subfolder is a direct child and is allowed, but its contents lie one level too deep.
  EXPECT_FALSE(scope.allows(picked / "Hist Fills" / "a.fills"));
}

TEST_F(PersistedScopeTest, StoresAtomicallyWithoutDuplicatesAndSurvivesABrokenFile) {
  {
    PathScope scope = app_data_scope(app);
    PersistedScope persisted(scope, store());
    ASSERT_TRUE(persisted.grant_folder(picked, true).ok());
    ASSERT_TRUE(persisted.grant_folder(picked, true).ok());
  }
  std::ifstream in(store());
  const auto stored = tavlo::test::Json::parse(in);
  // One recursive grant is stored as two patterns. Appending the repeated grant blindly would make
  // four.
  EXPECT_EQ(stored["allowed"].size(), 2u);  // the folder and what lies below it, once
  for (const auto& entry : fs::directory_iterator(app)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".persisted-scope.tmp")) << entry.path();
  }

  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // it is loaded.
  std::ofstream(store()) << "{not json";
  PathScope scope = app_data_scope(app);
  PersistedScope broken(scope, store());
  // A store that cannot be parsed costs only the grants; the app folder's own permission stays.
  EXPECT_TRUE(scope.allows(app / "tavlo.db"));
  EXPECT_FALSE(scope.allows(picked));
  ASSERT_TRUE(broken.grant_folder(picked, true).ok());  // and a new grant replaces the broken file
  PathScope again = app_data_scope(app);
  PersistedScope reread(again, store());
  EXPECT_TRUE(again.allows(picked));
}

TEST_F(PersistedScopeTest, IgnoresRelativePatternsInTheFile) {
  fs::create_directories(app);
  // The relative pattern and the number are skipped one by one, so the valid entry after them
  // still loads.
  std::ofstream(store()) << R"({"allowed": ["relative/**", 3, "/abs/ok"]})";
  PathScope scope = app_data_scope(app);
  PersistedScope persisted(scope, store());
  EXPECT_TRUE(scope.allows("/abs/ok"));
  // Tried below the current directory, where a relative pattern would match if it were resolved.
  EXPECT_FALSE(scope.allows(fs::current_path() / "relative" / "x"));
}

}  // namespace
