// The pickers under a real (virtual) display: the chooser appears with its title, cancel replies null, a picked
// folder is granted recursively and a saved file exactly.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "platform/services/dialog/dialog_service.hpp"
#include "platform/services/fs/fs_scope.hpp"
#include "service_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using tavlo::services::dialog::DialogService;
using namespace tavlo::test;

// The fixture keeps `scope` itself so that a test can ask it directly what the service granted
// through `persisted`. Members are destroyed in reverse order, so `service` goes first, before the
// `persisted` and `scope` it was built on.
class DialogServiceTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // gtk_init_check reports a missing display instead of ending the process. The skip leaves
    // SetUp here, yet TearDown still runs, with `window` null.
    if (!gtk_init_check(nullptr, nullptr))
      GTEST_SKIP() << "no display";
    picked = root / "Documents" / "Deepchart";
    fs::create_directories(picked / "Hist Fills");
    scope = tavlo::services::fs::app_data_scope(root / "app");
    persisted = std::make_unique<tavlo::services::scope::PersistedScope>(scope, root / "app" / ".persisted-scope");
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    service = std::make_unique<DialogService>([this] { return GTK_WINDOW(window); }, *persisted);
  }
  void TearDown() override {
    if (window)
      gtk_widget_destroy(window);
    TempHome::TearDown();
  }

  // Waits for the chooser to appear, lets `act` answer it, and gives the reply.
  Reply answer(std::string_view command, Json args, const std::function<void(GtkFileChooserDialog*)>& act) {
    // The call starts before the loop below because the chooser needs main-loop turns to appear,
    // and this thread has to run them by hand.
    auto reply = start_call(*service, command, std::move(args));
    GtkFileChooserDialog* chooser = nullptr;
    // FALSE makes an iteration return at once when nothing is pending. With a 1 ms sleep after
    // each miss, 2000 rounds give the chooser at least two seconds.
    for (int i = 0; i < 2000 && !chooser; ++i) {
      g_main_context_iteration(nullptr, FALSE);
      GList* windows = gtk_window_list_toplevels();
      for (GList* at = windows; at; at = at->next) {
        // The toplevel list also holds the fixture's own window, hence the type check.
        if (GTK_IS_FILE_CHOOSER_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data))) {
          chooser = GTK_FILE_CHOOSER_DIALOG(at->data);
        }
      }
      g_list_free(windows);
      if (!chooser)
        g_usleep(1000);
    }
    if (!chooser) {
      // The function returns a value, so a fatal assertion cannot be used here. It records the
      // failure and hands back an empty reply.
      ADD_FAILURE() << "no chooser appeared";
      return {};
    }
    // GTK loads the chooser's folder in the background, so a few more turns let that work proceed
    // before `act` selects or accepts anything.
    for (int i = 0; i < 50; ++i)
      g_main_context_iteration(nullptr, FALSE);
    act(chooser);
    // Calling get() straight away would block the thread that runs the main loop, and work still
    // queued there could not finish.
    while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
      g_main_context_iteration(nullptr, FALSE);
    }
    return reply.get();
  }

  fs::path picked;
  tavlo::acl::PathScope scope;
  std::unique_ptr<tavlo::services::scope::PersistedScope> persisted;
  GtkWidget* window = nullptr;
  std::unique_ptr<DialogService> service;
};

TEST_F(DialogServiceTest, CancelledPickerRepliesNullAndGrantsNothing) {
  const Reply reply =
      answer("open",
             Json{{"title", "Elige la carpeta Deepchart (en Documentos)"},
                  {"directory", true},
                  {"defaultPath", picked.string()}},
             [](GtkFileChooserDialog* chooser) {
               EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(chooser)), "Elige la carpeta Deepchart (en Documentos)");
               gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
             });
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.json, nullptr);
  // `picked` was offered as the default path, and being offered must not count as being chosen.
  EXPECT_FALSE(scope.allows(picked));
}

TEST_F(DialogServiceTest, PickedFolderIsGrantedWithEverythingBelowIt) {
  const Reply reply =
      answer("open", Json{{"directory", true}, {"defaultPath", picked.string()}}, [&](GtkFileChooserDialog* chooser) {
        gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), picked.c_str());
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
      });
  ASSERT_TRUE(reply.ok) << reply.error;
  ASSERT_TRUE(reply.json.is_string()) << reply.json.dump();
  const fs::path chosen = reply.json.get<std::string>();
  // a.fills does not exist on disk. The scope is asked about the path two levels below the chosen
  // folder, which a grant of the folder alone would not cover.
  EXPECT_TRUE(scope.allows(chosen / "Hist Fills" / "a.fills"));
  EXPECT_FALSE(scope.allows(root / "Documents" / "elsewhere"));
}

TEST_F(DialogServiceTest, SavedFileIsGrantedExactly) {
  const fs::path target = root / "Documents" / "tavlo-export.csv";
  const Reply reply =
      answer("save", Json{{"defaultPath", target.string()}, {"filters", {{{"name", "CSV"}, {"extensions", {"csv"}}}}}},
             [](GtkFileChooserDialog* chooser) { gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT); });
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.json, target.string());
  EXPECT_TRUE(scope.allows(target));
  // A neighbour in the same folder stays refused, so the grant did not widen to the parent.
  EXPECT_FALSE(scope.allows(root / "Documents" / "other.csv"));
}

}  // namespace
