/*
 * Builds per-user paths from the environment or the home directory, without checking that they
 * exist.
 */
#include "platform/os/folders.hpp"

#include <glib.h>

#include <cstdlib>

namespace tavlo::os {
namespace {

// An unset, empty or relative value such as "data" gives the fallback under home; "/srv/d" is
// returned unchanged.
std::filesystem::path xdg_dir(const char* variable, const char* fallback_under_home) {
  const char* value = std::getenv(variable);
  // XDG says relative values are invalid and must be ignored.
  if (value && *value && value[0] == '/')
    return value;
  return std::filesystem::path(g_get_home_dir()) / fallback_under_home;
}

}  // namespace

std::filesystem::path app_data_dir() {
  return xdg_dir("XDG_DATA_HOME", ".local/share") / kBundleId;
}

std::filesystem::path local_data_dir() {
  return xdg_dir("XDG_STATE_HOME", ".local/state") / kBundleId;
}

std::filesystem::path documents_dir() {
  // GLib returns null when no such folder is configured.
  if (const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS))
    return dir;
  return std::filesystem::path(g_get_home_dir()) / "Documents";
}

}  // namespace tavlo::os
