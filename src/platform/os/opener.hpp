#pragma once
// Hands a link or a folder to the desktop, which opens it with the user's chosen program. The Linux backend is
// opener_xdg.hpp.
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

}  // namespace tavlo::os
