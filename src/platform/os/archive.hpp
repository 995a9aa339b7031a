#pragma once
// Unpacks an archive into a folder. The Linux backend is archive_bsdtar.hpp.
#include <filesystem>

#include "platform/result.hpp"

namespace tavlo::os {

class ArchiveExtractor {
 public:
  virtual ~ArchiveExtractor() = default;
  // Blocks until done. Replies the extractor's exit status (0: everything unpacked into `folder`), or the
  // description of why it could not be started. Nothing is written outside `folder`.
  virtual Result<int> extract(const std::filesystem::path& archive, const std::filesystem::path& folder) = 0;
};

}  // namespace tavlo::os
