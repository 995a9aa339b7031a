/*
 * Resolves the path on the first call and keeps that result, even an empty one.
 */
#include "platform/os/executable_path.hpp"

#include <system_error>

namespace tavlo::os {

const std::filesystem::path& executable_path() {
  static const std::filesystem::path path = [] {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
  }();
  return path;
}

}  // namespace tavlo::os
