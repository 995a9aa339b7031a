/*
 * Builds the starting path scope by merging the allow and deny patterns of all the manifest's
 * capabilities into one, each with its leading variable replaced by the real app data folder.
 */
#include "platform/services/fs/fs_scope.hpp"

#include <string_view>

#include "platform/app/manifest.hpp"

namespace tavlo::services::fs {
namespace {

std::string in_folder(const std::string& pattern, const std::filesystem::path& app_data) {
  constexpr std::string_view kVariable = "$APPDATA";
  if (!pattern.starts_with(kVariable))
    return pattern;
  return app_data.string() + pattern.substr(kVariable.size());
}

}  // namespace

acl::PathScope app_data_scope(const std::filesystem::path& app_data) {
  acl::PathScope scope;
  const auto manifest = app::parse_manifest(app::manifest_json());
  if (!manifest)
    return scope;  // the built-in manifest is checked by its own tests; no scope allows nothing
  for (const auto& capability : manifest->capabilities) {
    for (const auto& pattern : capability.fs_scope.allow)
      scope.allow(in_folder(pattern, app_data));
    for (const auto& pattern : capability.fs_scope.deny)
      scope.deny(in_folder(pattern, app_data));
  }
  return scope;
}

}  // namespace tavlo::services::fs
