/*
 * Builds a GTK window around one web view, loads the app page in it and turns GTK and WebKit
 * signals into calls on the owner's callbacks. The constructor puts the injected script, command
 * handler, policies and signal handlers in place before it starts the load, so the first document
 * already meets them all. window_ turns null once GTK has destroyed the window, which tells the
 * destructor that nothing is left to destroy.
 */
#include "platform/gui/main_window.hpp"

#include "platform/gui/permissions.hpp"
#include "platform/gui/web_process_recovery.hpp"
#include "platform/ipc/ipc_request.hpp"

namespace tavlo::gui {
namespace {

// The added slash ends the host name; without it, a longer host that merely begins like the app's
// would match. A null address is not an app address.
bool is_app_uri(const char* uri) {
  return uri && std::string_view(uri).starts_with(std::string(ipc::kAppOrigin) + "/");
}

}  // namespace

MainWindow::MainWindow(const app::WindowConfig& config, WebKitWebContext* context, const std::string& injected_script,
                       CommandMessages& commands, bool automation, WindowCallbacks callbacks)
    : label_(config.label), callbacks_(std::move(callbacks)) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, config.title.c_str());
  gtk_window_set_default_size(window_, config.width, config.height);
  GdkGeometry hints{};
  hints.min_width = config.min_width;
  hints.min_height = config.min_height;
  // The flag makes GTK read only the two minimum fields of the hints; the zeros in the others are
  // ignored.
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_decorated(window_, config.decorations);
  if (config.center)
    gtk_window_set_position(window_, GTK_WIN_POS_CENTER);

  // The view accepts its content manager only at construction, so the manager and its script are
  // made first.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* script = webkit_user_script_new(injected_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                           content, "is-controlled-by-automation", automation, nullptr));
  // The view holds its own reference from here on.
  g_object_unref(content);
  commands.attach(web_view_);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));
  gtk_widget_show(GTK_WIDGET(web_view_));

  install_permission_policy(web_view_);
  g_signal_connect(web_view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(web_view_, "load-changed", G_CALLBACK(on_load_changed), this);
  // A web view asked to close (by an automation session ending) closes its window like the title bar would.
  g_signal_connect_swapped(web_view_, "close", G_CALLBACK(gtk_window_close), window_);
  g_signal_connect(window_, "size-allocate", G_CALLBACK(on_size_allocate), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  recover_from_web_process_crashes(web_view_, window_);

  webkit_web_view_load_uri(web_view_, (std::string(ipc::kAppOrigin) + "/" + config.url).c_str());
  // Creates the native window without showing it; the constructor shows only the web view inside.
  gtk_widget_realize(GTK_WIDGET(window_));
}

MainWindow::~MainWindow() {
  if (window_) {
    // Must come before the destroy call, which would otherwise run on_destroy and the closed
    // callback on an object that is being torn down.
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
}

// The call does not wait for the script, and with no callback its result and errors are discarded.
void MainWindow::evaluate_script(const std::string& script) {
  webkit_web_view_evaluate_javascript(web_view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

// The main frame never leaves the program's own origin, and no page opens new windows; links to the outside
// world go through the open_url command.
gboolean MainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                      gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  // FALSE leaves the other decisions, such as those on responses, to WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
    return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  if (!is_app_uri(webkit_uri_request_get_uri(request))) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

// Both window signals end here and can fire without a change, so only a difference from the last
// report is passed on: 800x600 allocated twice gives one call. The initial -1 by -1 makes the
// first report go through.
void MainWindow::report_size() {
  int width = 0, height = 0;
  gtk_window_get_size(window_, &width, &height);
  const bool maximized = gtk_window_is_maximized(window_);
  if (width == last_width_ && height == last_height_ && maximized == last_maximized_)
    return;
  last_width_ = width;
  last_height_ = height;
  last_maximized_ = maximized;
  if (callbacks_.resized)
    callbacks_.resized({{"width", width}, {"height", height}, {"maximized", maximized}});
}

void MainWindow::on_size_allocate(GtkWidget*, GdkRectangle*, gpointer self) {
  static_cast<MainWindow*>(self)->report_size();
}

gboolean MainWindow::on_window_state(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<MainWindow*>(self)->report_size();
  // FALSE lets the event travel on to other handlers.
  return FALSE;
}

void MainWindow::on_destroy(GtkWidget*, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  // Cleared before the callback, so the destructor will not destroy the window a second time.
  self->window_ = nullptr;
  if (self->callbacks_.closed)
    self->callbacks_.closed();
}

void MainWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  // Committed is the point where the new document takes over, so this also runs for the first page
  // and for reloads.
  if (event == WEBKIT_LOAD_COMMITTED && window->callbacks_.page_loading)
    window->callbacks_.page_loading();
}

}  // namespace tavlo::gui
