#pragma once
// asset://localhost/<encoded path>: local pictures for the page, limited to the manifest's asset scope.
#include <filesystem>
#include <string_view>

#include "platform/acl/scope.hpp"
#include "platform/result.hpp"

namespace tavlo::assets {

// The file a request path ("/" followed by the percent-encoded absolute path) names, when the scope allows it.
// The path is decoded once, then resolved (".." folded, symlinks followed) before the scope is asked.
Result<std::filesystem::path> asset_file(const acl::PathScope& scope, std::string_view request_path);

}  // namespace tavlo::assets
