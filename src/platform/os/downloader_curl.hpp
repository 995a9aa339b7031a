#pragma once
// Downloader through the system's curl, found on PATH and started with an argument vector.
//
// Thread-safety: stateless; may be called from any thread.
#include "platform/os/downloader.hpp"

namespace tavlo::os {

class CurlDownloader final : public Downloader {
 public:
  Result<int> fetch(const std::string& address, const std::filesystem::path& file) override;
};

}  // namespace tavlo::os
