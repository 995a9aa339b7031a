#pragma once
// How every failed file or process operation reads: the system's message, then " (os error N)".
#include <cstring>
#include <string>
#include <system_error>

namespace tavlo::os {

inline std::string os_error_text(int code) {
  return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

inline std::string os_error_text(const std::error_code& error) {
  return os_error_text(error.value());
}

}  // namespace tavlo::os
