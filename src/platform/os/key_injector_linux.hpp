#pragma once
// The Linux desktop has no system-wide dictation shortcut to press, so nothing is injected.
//
// Thread-safety: stateless; may be called from any thread.
#include "platform/os/key_injector.hpp"

namespace tavlo::os {

class LinuxKeyInjector final : public KeyInjector {
 public:
  std::size_t press_dictation_shortcut() override { return 0; }
};

}  // namespace tavlo::os
