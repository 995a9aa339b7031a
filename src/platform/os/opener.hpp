#pragma once
// Hands a link or a folder to the desktop, which opens it with the user's chosen program. The Linux backend is
// opener_xdg.hpp.
#include <cstring>
#include <string>

#include "platform/result.hpp"

namespace tavlo::os {

class Opener {
 public:
  virtual ~Opener() = default;
  // Starts the desktop's handler for the target and returns without waiting for it. Fails only when the handler
  // cannot be started, with os_error_text.
  virtual Status open(const std::string& target) = 0;
};

// How a failed file or process operation reads: the system's message, then " (os error N)".
inline std::string os_error_text(int code) {
  return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

}  // namespace tavlo::os
