/*
 * Hooks a web view's termination signal and answers it in two stages. A Recovery made when the
 * handler is connected travels with the signal as its data and remembers whether the automatic
 * reload has been spent. After that, a dialog leaves the choice to the user, and its response
 * callback reloads the view or closes the window.
 */
#include "platform/gui/web_process_recovery.hpp"

namespace tavlo::gui {
namespace {

struct Recovery {
  GtkWindow* window;
  // Set at the first termination and never reset, so a second one asks the user however much later
  // it comes.
  bool reloaded = false;
};

void ask_user(WebKitWebView* view, GtkWindow* window) {
  GtkWidget* dialog =
      gtk_message_dialog_new(window, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "%s", kCrashTitle);
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", kCrashText);
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), kCrashClose, GTK_RESPONSE_CLOSE, kCrashReload, GTK_RESPONSE_ACCEPT,
                         nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* dialog, gint response, gpointer data) {
                     auto* view = static_cast<WebKitWebView*>(data);
                     // Read before the dialog is destroyed, which ends its link to the parent;
                     // null when it has no parent to close.
                     GtkWindow* window = gtk_window_get_transient_for(GTK_WINDOW(dialog));
                     gtk_widget_destroy(GTK_WIDGET(dialog));
                     // Dismissing the dialog without a button gives another response, which closes
                     // the window too.
                     if (response == GTK_RESPONSE_ACCEPT) {
                       webkit_web_view_reload(view);
                     } else if (window) {
                       gtk_window_close(window);
                     }
                   }),
                   view);
  gtk_widget_show(dialog);
}

const char* reason_text(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "it crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "it went over its memory limit";
    default:
      return "it was ended";
  }
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* recovery = static_cast<Recovery*>(data);
  // Said on the error stream so that a report or a test log tells why the page came back.
  g_warning("the web process has gone: %s", reason_text(reason));
  if (!recovery->reloaded) {
    recovery->reloaded = true;
    webkit_web_view_reload(view);
    return;
  }
  ask_user(view, recovery->window);
}

}  // namespace

void recover_from_web_process_crashes(WebKitWebView* view, GtkWindow* window) {
  // The connection owns the Recovery: GLib runs the deleter when the handler is disconnected, at
  // the latest with the view.
  g_signal_connect_data(
      view, "web-process-terminated", G_CALLBACK(on_terminated), new Recovery{window},
      [](gpointer data, GClosure*) { delete static_cast<Recovery*>(data); }, GConnectFlags(0));
}

}  // namespace tavlo::gui
