#pragma once
// The file-system scope the program starts with, as the manifest's capability gives it: the app data folder and
// everything below it, except the stored grants themselves and the speech engine's program, models and installer
// work files, so no page script can widen its own rights or replace a program or model that the host runs.
#include <filesystem>

#include "platform/acl/scope.hpp"

namespace tavlo::services::fs {

// The manifest's file-system patterns with $APPDATA naming `app_data`.
acl::PathScope app_data_scope(const std::filesystem::path& app_data);

}  // namespace tavlo::services::fs
