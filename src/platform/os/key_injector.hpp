#pragma once
// Presses the system's dictation shortcut by injecting synthetic key events. The Linux backend is
// key_injector_linux.hpp.
#include <cstddef>

namespace tavlo::os {

class KeyInjector {
 public:
  virtual ~KeyInjector() = default;
  // Injects the shortcut's four key events (key down, key down, key up, key up) as one sequence and replies how
  // many of them the system accepted.
  virtual std::size_t press_dictation_shortcut() = 0;
};

inline constexpr std::size_t kDictationShortcutEvents = 4;

}  // namespace tavlo::os
