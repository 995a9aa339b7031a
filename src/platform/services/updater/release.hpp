#pragma once
// The release feed: a static JSON document describing the latest version,
//   {"version": "0.6.0", "notes": "...", "pub_date": "2026-12-01T10:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://...", "signature": "<base64 of the signature file>"}}}
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.hpp"
#include "platform/services/updater/version.hpp"

namespace tavlo::services::updater {

struct PackageEntry {
  std::string url;
  std::string signature;
};

struct Release {
  std::string version_text;
  Version version;
  std::optional<std::string> date;
  std::optional<std::string> notes;
  nlohmann::json raw;
  std::optional<PackageEntry> package;  // none when the release has no entry for our platform
};

// This build's entry name in "platforms": "linux-" and the processor ("x86_64", "aarch64").
std::string_view platform_key();

Result<Release> parse_release(std::string_view text, std::string_view platform);

}  // namespace tavlo::services::updater
