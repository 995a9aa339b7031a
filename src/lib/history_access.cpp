#include "lib/history_access.hpp"

#include <algorithm>

#include "platform/services/scope/persisted_scope.hpp"

namespace tavlo {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFillsFolderName = "hist fills";
constexpr const char* kHistoryFolderName = "Trading Account";

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_fills_folder_name(const std::string& name) {
  return std::equal(name.begin(), name.end(), kFillsFolderName.begin(), kFillsFolderName.end(),
                    [](char a, char b) { return ascii_lower(a) == b; });
}

// The scope folds ".." by text, while the file system follows it physically past symlinks: a path that spells
// one cannot be trusted to name the sibling the scope check saw.
bool has_dot_component(const fs::path& path) {
  return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == "." || part == ".."; });
}

bool is_link(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

// A real folder, not a link: granting a link would open wherever it points.
bool is_plain_directory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(path, ec));
}

}  // namespace

Result<nlohmann::json> allow_deepcharts_history(const FolderScope& scope, const std::string& fills_dir) {
  if (!scope.is_allowed(fs::path(fills_dir)))
    return fail("fills folder not allowed");

  std::string trimmed = fills_dir;
  while (trimmed.size() > 1 && trimmed.ends_with('/'))
    trimmed.pop_back();
  const fs::path fills(trimmed);
  const fs::path parent = fills.parent_path();
  if (parent.empty() || !is_fills_folder_name(fills.filename().string()))
    return nlohmann::json(false);
  if (has_dot_component(fills) || is_link(fills))
    return nlohmann::json(false);

  const fs::path history = parent / kHistoryFolderName;
  if (!is_plain_directory(history))
    return nlohmann::json(false);
  std::error_code ec;
  const fs::path resolved = fs::canonical(history, ec);
  if (ec)
    return nlohmann::json(false);

  auto granted = scope.grant_folder_recursive(resolved);
  if (!granted)
    return fail(granted.error());
  return nlohmann::json(true);
}

namespace {

// The command as the page calls it: the application's file-system scope and the grants it keeps across runs.
Result<nlohmann::json> allow_deepcharts_history_command(app::AppHandle& app, const std::string& fills_dir) {
  const FolderScope scope{
      [&app](const fs::path& path) { return app.fs_scope().allows(path); },
      [&app](const fs::path& folder) { return app.persisted_scope().grant_folder(folder, true); },
  };
  return allow_deepcharts_history(scope, fills_dir);
}

}  // namespace

std::vector<lib::CommandRow> history_access_commands() {
  return {lib::in_place("allow_deepcharts_history", allow_deepcharts_history_command, {"fillsDir"})};
}

}  // namespace tavlo
