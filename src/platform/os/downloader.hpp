#pragma once
// Fetches one address into a file. The Linux backend is downloader_curl.hpp.
#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace tavlo::os {

class Downloader {
 public:
  virtual ~Downloader() = default;
  // Blocks until the transfer has ended. Replies the transfer program's exit status (0: the whole body was
  // written to `file`; an HTTP error status is a failure, not a saved error page), or the description of why
  // the program could not be started.
  virtual Result<int> fetch(const std::string& address, const std::filesystem::path& file) = 0;
};

}  // namespace tavlo::os
