#pragma once
// The path of the running executable, read once. After an update renames a new file over it, the kernel's link names
// the old, deleted inode ("... (deleted)"), so restart, the scheduled task's units and the launcher entries all use
// the path remembered here. main() asks for it first thing, before anything can replace the file.
#include <filesystem>

namespace tavlo::os {

// Empty if /proc/self/exe could not be read.
const std::filesystem::path& executable_path();

}  // namespace tavlo::os
