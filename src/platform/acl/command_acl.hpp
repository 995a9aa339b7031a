#pragma once
// The capability check of "plugin:" commands: a command passes only when the manifest grants it to the calling
// window. The channel-data command is always allowed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/manifest.hpp"

namespace tavlo::acl {

inline constexpr std::string_view kChannelFetch = "plugin:__channel|fetch";

class CommandAcl {
 public:
  explicit CommandAcl(const std::vector<app::Capability>& capabilities);
  bool allows(std::string_view command, std::string_view window_label) const;

 private:
  struct Grant {
    std::vector<std::string> windows;
    std::vector<std::string> commands;  // sorted
  };
  std::vector<Grant> grants_;
};

}  // namespace tavlo::acl
