#include "platform/os/archive_bsdtar.hpp"

#include "platform/os/child_process.hpp"

namespace tavlo::os {

Result<int> BsdtarExtractor::extract(const std::filesystem::path& archive, const std::filesystem::path& folder) {
  // Without -P bsdtar refuses entries with ".." and strips a leading "/", and it never writes through a
  // symbolic link that the archive made, so every entry lands inside `folder`; such an entry makes it end
  // with a non-zero status. Ownership stays ours whoever runs it.
  return run_and_wait({"bsdtar", "-x", "--no-same-owner", "-f", archive.string(), "-C", folder.string()});
}

}  // namespace tavlo::os
