#pragma once
// The folders that a page may name: "AppData", "AppLocalData", "Document" (for resolve_directory and baseDir).
#include <filesystem>
#include <string_view>

#include "platform/result.hpp"

namespace tavlo::services::path {

Result<std::filesystem::path> base_directory(std::string_view name);

}  // namespace tavlo::services::path
