/*
 * Replaces a leading folder variable of a scope pattern by the folder's real path, keeping the
 * rest of the text.
 */
#include "platform/acl/scope_variables.hpp"

#include <filesystem>
#include <utility>

#include "platform/os/folders.hpp"

namespace tavlo::acl {

std::string expand_scope_variables(const std::string& pattern) {
  static const std::pair<const char*, std::filesystem::path (*)()> kVariables[] = {
      {"$APPLOCALDATA", os::local_data_dir}, {"$APPDATA", os::app_data_dir}, {"$DOCUMENT", os::documents_dir}};
  for (const auto& [name, folder] : kVariables) {
    const std::string_view variable = name;
    // The name must fill the pattern or be followed by a slash: "$APPDATA/x" expands,
    // "$APPDATAX/x" stays as written.
    if (pattern.starts_with(variable) && (pattern.size() == variable.size() || pattern[variable.size()] == '/')) {
      return folder().string() + pattern.substr(variable.size());
    }
  }
  return pattern;
}

}  // namespace tavlo::acl
