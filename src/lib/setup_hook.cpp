/*
 * Decides at start-up whether this process goes on and whether its window appears. The lock is
 * asked first, so a process about to exit does not show a window.
 */
#include <gtk/gtk.h>

#include "lib/instance_lock.hpp"
#include "lib/launch_mode.hpp"
#include "lib/run.hpp"

namespace tavlo::lib {

Status setup_hook(app::AppHandle& app) {
  const bool scheduled = launch_mode(app.args());
  if (instance_lock(scheduled, instance_lock_path())) {
    app.exit(0);
    return ok();
  }
  if (scheduled)
    return ok();
  if (GtkWindow* main = app.window("main"))
    gtk_widget_show(GTK_WIDGET(main));
  return ok();
}

}  // namespace tavlo::lib
