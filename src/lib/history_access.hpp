#pragma once
// allow_deepcharts_history: lets the page read the "Trading Account" folder that DeepCharts keeps beside its
// "Hist Fills" folder, once the user has been granted the fills folder, without a second pick.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lib/command_row.hpp"
#include "platform/result.hpp"

namespace tavlo {

// The file-system service's scope as this command needs it: the same test every file operation passes, and a
// recursive widening that the persisted scope keeps across runs.
struct FolderScope {
  std::function<bool(const std::filesystem::path&)> is_allowed;
  std::function<Status(const std::filesystem::path&)> grant_folder_recursive;
};

// allow_deepcharts_history {fillsDir}: true when the sibling history folder was added to the scope, false when
// there is none to add, "fills folder not allowed" when the fills folder is outside the scope, or the scope's
// own error text when the widening fails.
Result<nlohmann::json> allow_deepcharts_history(const FolderScope& scope, const std::string& fills_dir);

// The row of allow_deepcharts_history, over the application's file-system scope.
std::vector<lib::CommandRow> history_access_commands();

}  // namespace tavlo
