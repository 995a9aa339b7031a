#include "platform/os/downloader_curl.hpp"

#include "platform/os/child_process.hpp"

namespace tavlo::os {

Result<int> CurlDownloader::fetch(const std::string& address, const std::filesystem::path& file) {
  // Follow redirections, fail on an HTTP error status, no progress meter but errors still shown, and retry
  // transient failures three times.
  return run_and_wait(
      {"curl", "-L", "--fail", "--silent", "--show-error", "--retry", "3", "-o", file.string(), address});
}

}  // namespace tavlo::os
