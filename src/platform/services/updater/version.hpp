#pragma once
// Semantic versions ("1.2.3", "1.2.3-beta.2", "1.2.3+build5"), compared by their precedence: build metadata is
// ignored and a pre-release sorts before its release.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::services::updater {

struct Version {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre_release;  // the dot-separated identifiers after "-"
};

// None when `text` is not a semantic version.
std::optional<Version> parse_version(std::string_view text);
// Negative, zero or positive as `a` has lower, equal or higher precedence than `b`.
int compare_versions(const Version& a, const Version& b);

}  // namespace tavlo::services::updater
