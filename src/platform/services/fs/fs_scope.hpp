#pragma once
// The file-system scope the program starts with: the app data folder and everything below it, except the stored
// grants themselves and the speech engine's programs, so no page script can widen its own rights or replace a
// program that the host runs.
#include <filesystem>

#include "platform/acl/scope.hpp"

namespace tavlo::services::fs {

acl::PathScope app_data_scope(const std::filesystem::path& app_data);

}  // namespace tavlo::services::fs
