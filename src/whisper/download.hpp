#pragma once
// Downloads that never leave an unchecked file under its final name: the body goes into the partial file beside
// the destination and takes the final name only once its SHA-256 digest matches the expected one.
#include <filesystem>
#include <span>
#include <string>

#include "platform/os/downloader.hpp"
#include "platform/result.hpp"

namespace tavlo::whisper {

// Blocking (the transfer and a full read of the file): run it on the blocking pool. The destination's folder
// must exist; a file already at the destination is replaced only by a verified one.
Status download_verified(os::Downloader& downloader, const std::string& address,
                         const std::filesystem::path& destination, const std::string& expected_sha256);

// Each byte as two lower-case hexadecimal digits.
std::string hex_lower(std::span<const unsigned char> bytes);

}  // namespace tavlo::whisper
