#pragma once
// Opener through xdg-open, found on PATH and started with an argument vector (never through a shell), so the
// target reaches it as one argument whatever characters it holds.
//
// Thread-safety: stateless; may be called from any thread. The child is reaped by the default main context.
#include "platform/os/opener.hpp"

namespace tavlo::os {

class XdgOpener final : public Opener {
 public:
  Status open(const std::string& target) override;
};

}  // namespace tavlo::os
