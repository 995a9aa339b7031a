#include "platform/os/opener_xdg.hpp"

#include <glib.h>
#include <spawn.h>

#include "platform/os/os_error.hpp"

extern char** environ;

namespace tavlo::os {

Status XdgOpener::open(const std::string& target) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The handler may start a browser that outlives us: it must not inherit our descriptors (the instance lock
  // among them), whether or not they were opened close-on-exec.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return fail(os_error_text(error));
  // Never waited for; the main loop collects its exit status so no zombie is left behind.
  g_child_watch_add(pid, [](GPid child, gint, gpointer) { g_spawn_close_pid(child); }, nullptr);
  return ok();
}

}  // namespace tavlo::os
