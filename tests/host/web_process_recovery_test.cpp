// A dying web content process under a real (virtual) display: the page comes back once by itself, the second time
// a native message offers to reload or close, and closing it closes the window.
#include "platform/gui/web_process_recovery.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using namespace std::chrono_literals;

// Runs the main loop until `done` holds or 20 s pass.
bool spin_until(const std::function<bool()>& done) {
  // The limit is taken from the steady clock, so a change of the system time can neither cut the
  // wait short nor stretch it.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    // FALSE makes the iteration return at once when no event is pending. A blocking one could
    // sleep past the deadline, because the time is checked only between iterations.
    g_main_context_iteration(nullptr, FALSE);
  }
  return true;
}

// Scans the top-level windows and returns the last visible message dialog, or null if there is
// none. Hidden dialogs don't count. The caller gets no reference, so the pointer is good only
// while the dialog lives.
GtkMessageDialog* crash_message() {
  GtkMessageDialog* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at; at = at->next) {
    if (GTK_IS_MESSAGE_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data))) {
      found = GTK_MESSAGE_DIALOG(at->data);
    }
  }
  // The list belongs to the caller but the widgets in it don't, so only the list cells are freed.
  g_list_free(windows);
  return found;
}

class WebProcessRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr))
      GTEST_SKIP() << "no display";
    window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    // GObject sets `window` to null when the window is finalized. That is how the tests see that
    // it closed, and how TearDown avoids destroying it twice.
    g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&window));
    view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show_all(GTK_WIDGET(window));
    // Connected before the first load starts, so that load is counted too. The leading `+` turns
    // the lambda into the plain function pointer that G_CALLBACK can cast.
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                       if (event == WEBKIT_LOAD_FINISHED)
                         ++*static_cast<int*>(data);
                     }),
                     &loads);
    tavlo::gui::recover_from_web_process_crashes(view, window);
    webkit_web_view_load_uri(view, "data:text/html,<p>journal</p>");
    // Each test starts from one finished load, so a later count of 2 means one reload and 3 means
    // two.
    ASSERT_TRUE(spin_until([&] { return loads == 1; }));
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, where `window` is still null.
    if (window)
      gtk_widget_destroy(GTK_WIDGET(window));
  }

  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  int loads = 0;
};

TEST_F(WebProcessRecovery, ReloadsOnceThenAsksAndClosingClosesTheWindow) {
  webkit_web_view_terminate_web_process(view);
  ASSERT_TRUE(spin_until([&] { return loads == 2; })) << "the page did not come back";
  // The first crash must be handled silently: the page is back and no dialog is showing.
  EXPECT_EQ(crash_message(), nullptr);

  webkit_web_view_terminate_web_process(view);
  ASSERT_TRUE(spin_until([] { return crash_message() != nullptr; })) << "no message after the second crash";
  GtkMessageDialog* message = crash_message();
  gchar* title = nullptr;
  g_object_get(message, "text", &title, nullptr);
  EXPECT_STREQ(title, tavlo::gui::kCrashTitle);
  g_free(title);
  EXPECT_EQ(loads, 2) << "no reload of its own the second time";

  // Sends the response as if the user had clicked the button. The window then goes away during
  // later main loop iterations, hence the wait.
  gtk_dialog_response(GTK_DIALOG(message), GTK_RESPONSE_CLOSE);
  EXPECT_TRUE(spin_until([&] { return window == nullptr; })) << "the window stayed open";
}

TEST_F(WebProcessRecovery, TheMessageCanBringThePageBack) {
  webkit_web_view_terminate_web_process(view);
  ASSERT_TRUE(spin_until([&] { return loads == 2; }));
  webkit_web_view_terminate_web_process(view);
  ASSERT_TRUE(spin_until([] { return crash_message() != nullptr; }));
  gtk_dialog_response(GTK_DIALOG(crash_message()), GTK_RESPONSE_ACCEPT);
  EXPECT_TRUE(spin_until([&] { return loads == 3; }));
  // The dialog must be gone once the page is back, and the window must have survived.
  EXPECT_EQ(crash_message(), nullptr);
  EXPECT_NE(window, nullptr);
}

}  // namespace
