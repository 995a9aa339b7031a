// A bare WebKitGTK window: the reference that the program's start-up time and memory are measured against. It
// serves one folder under its own scheme, loads one page of it in a window of the program's size and lets a
// WebDriver session drive that window, as the program does under TAVLO_WEBDRIVER. Nothing else: no host bridge,
// no services, no database.
//
//   BARE_WEBVIEW_ROOT=/tmp/one-line BARE_WEBVIEW_PAGE=index.html bench_bare_webview
//
// The folder and page come from the environment, since WebKitWebDriver starts the program with arguments of its
// own. The profile goes to $XDG_DATA_HOME/bare-webview, so a throw-away XDG folder leaves nothing behind.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

struct Bench {
  fs::path root;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
};

const char* mime_of(const fs::path& path) {
  const std::string ext = path.extension().string();
  if (ext == ".html")
    return "text/html";
  if (ext == ".js" || ext == ".mjs")
    return "text/javascript";
  if (ext == ".css")
    return "text/css";
  if (ext == ".svg")
    return "image/svg+xml";
  if (ext == ".json")
    return "application/json";
  if (ext == ".woff2")
    return "font/woff2";
  if (ext == ".png")
    return "image/png";
  return "application/octet-stream";
}

// Files of the served folder only; a path that climbs out of it is not found.
void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* bench = static_cast<Bench*>(data);
  const fs::path wanted =
      (bench->root / fs::path(webkit_uri_scheme_request_get_path(request)).relative_path()).lexically_normal();
  const std::string root = bench->root.lexically_normal().string();
  gchar* contents = nullptr;
  gsize length = 0;
  if (!wanted.string().starts_with(root) || !g_file_get_contents(wanted.c_str(), &contents, &length, nullptr)) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  GInputStream* stream = g_memory_input_stream_new_from_data(contents, static_cast<gssize>(length), g_free);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(length), mime_of(wanted));
  g_object_unref(stream);
}

WebKitWebView* on_automation_web_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Bench*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "bare-webview");
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_web_view), data);
}

}  // namespace

int main() {
  const char* root = std::getenv("BARE_WEBVIEW_ROOT");
  const char* page = std::getenv("BARE_WEBVIEW_PAGE");
  if (!root || !page) {
    std::fprintf(stderr, "set BARE_WEBVIEW_ROOT (the folder to serve) and BARE_WEBVIEW_PAGE (the page in it)\n");
    return 2;
  }
  gtk_init(nullptr, nullptr);
  Bench bench{fs::absolute(root)};

  const char* data_home = std::getenv("XDG_DATA_HOME");
  const std::string profile = (fs::path(data_home ? data_home : g_get_user_data_dir()) / "bare-webview").string();
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", profile.c_str(), "base-cache-directory", (profile + "/cache").c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_register_uri_scheme(context, "bench", on_request, &bench, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "bench");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bench");
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &bench);

  bench.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(bench.window), 1440, 900);
  bench.view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "is-controlled-by-automation", TRUE, nullptr));
  gtk_container_add(GTK_CONTAINER(bench.window), GTK_WIDGET(bench.view));
  g_signal_connect_swapped(bench.view, "close", G_CALLBACK(gtk_widget_destroy), bench.window);
  g_signal_connect(bench.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(bench.view, ("bench://page/" + std::string(page)).c_str());
  gtk_widget_show_all(bench.window);
  gtk_main();
  g_object_unref(context);
  return 0;
}
