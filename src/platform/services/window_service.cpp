/*
 * Answers the title bar's commands for the window that the call's label names. `handle` replies to
 * the maximised-state query itself and finds the other commands in a table of actions, replying
 * null once the action has run. A known command without a window gets an error reply; an unknown
 * one returns false with no reply.
 */
#include "platform/services/window_service.hpp"

#include <gtk/gtk.h>

namespace tavlo::services {
namespace {

void toggle_maximize(GtkWindow* window) {
  if (gtk_window_is_maximized(window)) {
    gtk_window_unmaximize(window);
  } else {
    gtk_window_maximize(window);
  }
}

// Hands the move to the window manager from where the pointer is, as if the title bar had been grabbed.
void start_dragging(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  int x = 0, y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  // Button 1 is the primary one. The position is in root-window coordinates, as GTK expects here.
  gtk_window_begin_move_drag(window, 1, x, y, gtk_get_current_event_time());
}

bool handle(app::AppHandle& app, std::string_view command, ipc::Invocation& call) {
  using Action = void (*)(GtkWindow*);
  static const std::pair<std::string_view, Action> kActions[] = {
      {"minimize", [](GtkWindow* w) { gtk_window_iconify(w); }},
      {"toggle_maximize", toggle_maximize},
      {"internal_toggle_maximize", toggle_maximize},
      {"close", [](GtkWindow* w) { gtk_window_close(w); }},
      {"start_dragging", start_dragging},
  };
  GtkWindow* window = app.window(call.window_label);
  // gboolean is an int, so without the cast the page would get a number instead of true or false.
  if (command == "is_maximized") {
    if (!window)
      call.respond(fail("window not found"));
    else
      call.respond(ipc::Value(ipc::Json(static_cast<bool>(gtk_window_is_maximized(window)))));
    return true;
  }
  for (const auto& [name, action] : kActions) {
    if (command != name)
      continue;
    // Tested only after the name matched, so an unknown command yields false even when the window
    // is missing.
    if (!window) {
      call.respond(fail("window not found"));
      return true;
    }
    action(window);
    call.respond(ipc::Value(ipc::Json(nullptr)));
    return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Service> window_service(app::AppHandle& app) {
  return std::make_unique<ServiceOn<app::AppHandle>>("window", app, handle);
}

}  // namespace tavlo::services
