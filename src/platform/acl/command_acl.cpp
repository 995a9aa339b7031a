/*
 * Answers whether a window may call a command, using grants copied from the manifest's
 * capabilities once, at construction.
 */
#include "platform/acl/command_acl.hpp"

#include <algorithm>

namespace tavlo::acl {

CommandAcl::CommandAcl(const std::vector<app::Capability>& capabilities) {
  for (const auto& capability : capabilities) {
    Grant grant{capability.windows, capability.commands};
    // `allows` finds commands by binary search, which gives wrong answers on an unsorted list.
    std::sort(grant.commands.begin(), grant.commands.end());
    grants_.push_back(std::move(grant));
  }
}

bool CommandAcl::allows(std::string_view command, std::string_view window_label) const {
  if (command == kChannelFetch)
    return true;
  // Window and command must match within the same grant; a window from one and a command from
  // another do not add up.
  return std::any_of(grants_.begin(), grants_.end(), [&](const Grant& grant) {
    return std::find(grant.windows.begin(), grant.windows.end(), window_label) != grant.windows.end() &&
           std::binary_search(grant.commands.begin(), grant.commands.end(), command);
  });
}

}  // namespace tavlo::acl
