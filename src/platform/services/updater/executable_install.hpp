#pragma once
// Puts the program of a verified package in place of the running executable. The package is the bare program or an
// archive holding it under the executable's own file name. The new file is written beside the old one, flushed,
// made 0755 and renamed over it, so the path always names a whole program, old or new; the folder is flushed too.
// The running process keeps its old file; the next start runs the new one.
//
// Thread-safety: stateless; may be called from any thread. Blocks.
#include <filesystem>
#include <span>

#include "platform/os/archive.hpp"
#include "platform/result.hpp"

namespace tavlo::services::updater {

Status install_executable(std::span<const unsigned char> package, const std::filesystem::path& executable,
                          os::ArchiveExtractor& extractor);

}  // namespace tavlo::services::updater
