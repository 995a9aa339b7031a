#pragma once
// The marker of a running interactive instance: a shared flock on a lock file in the local data folder.
// A normal start creates the file (0600, never through a symlink) and holds its lock for the life of the process;
// several normal instances may hold it at once. A scheduled start only probes: it never creates the file and
// sees an interactive instance when it cannot take the lock exclusively.
#include <filesystem>

namespace tavlo::lib {

inline constexpr const char* kInstanceLockName = "instance.lock";

std::filesystem::path instance_lock_path();

// True when `scheduled` and an interactive instance runs; false otherwise. Errors never stop start-up: a lock that
// cannot be created or opened answers false and says so on standard error. A link at the lock path is never
// followed: a normal start replaces it with a plain file.
bool instance_lock(bool scheduled, const std::filesystem::path& lock_file);

}  // namespace tavlo::lib
