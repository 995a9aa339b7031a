#pragma once
// ArchiveExtractor through the system's bsdtar (zip, tar and the rest of libarchive's formats).
//
// Thread-safety: stateless; may be called from any thread.
#include "platform/os/archive.hpp"

namespace tavlo::os {

class BsdtarExtractor final : public ArchiveExtractor {
 public:
  Result<int> extract(const std::filesystem::path& archive, const std::filesystem::path& folder) override;
};

}  // namespace tavlo::os
