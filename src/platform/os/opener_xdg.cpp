#include "platform/os/opener_xdg.hpp"

#include <glib.h>

#include "platform/os/child_process.hpp"

namespace tavlo::os {

Status XdgOpener::open(const std::string& target) {
  // The handler may start a browser that outlives us; start_program keeps our descriptors (the instance lock among
  // them) out of it.
  auto pid = start_program({"xdg-open", target});
  if (!pid)
    return Error{pid.error()};
  // Never waited for; the main loop collects its exit status so no zombie is left behind.
  g_child_watch_add(
      *pid, [](GPid child, gint, gpointer) { g_spawn_close_pid(child); }, nullptr);
  return ok();
}

}  // namespace tavlo::os
