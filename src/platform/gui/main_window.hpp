#pragma once
// A window of the manifest with the web view that fills it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "platform/app/manifest.hpp"
#include "platform/gui/command_messages.hpp"
#include "platform/ipc/invocation.hpp"

namespace tavlo::gui {

struct WindowCallbacks {
  std::function<void()> closed;
  std::function<void(const ipc::Json& size)> resized;  // {width, height, maximized}
  std::function<void()> page_loading;                  // a new document replaces the page
};

class MainWindow {
 public:
  // `automation`: the web view may be driven by a WebDriver session (test runs only). `commands` must outlive
  // the window.
  MainWindow(const app::WindowConfig& config, WebKitWebContext* context, const std::string& injected_script,
             CommandMessages& commands, bool automation, WindowCallbacks callbacks);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  const std::string& label() const { return label_; }
  GtkWindow* window() const { return window_; }
  WebKitWebView* web_view() const { return web_view_; }
  void evaluate_script(const std::string& script);

 private:
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
  static void on_size_allocate(GtkWidget*, GdkRectangle*, gpointer self);
  static gboolean on_window_state(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent, gpointer self);
  void report_size();

  std::string label_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* web_view_ = nullptr;
  WindowCallbacks callbacks_;
  int last_width_ = -1, last_height_ = -1;
  bool last_maximized_ = false;
};

}  // namespace tavlo::gui
