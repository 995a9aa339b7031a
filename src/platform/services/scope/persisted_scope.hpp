#pragma once
// The run-time widenings of the file-system scope (folders and files that the user picked, the DeepCharts history
// folder). Each grant is stored in a JSON file (written to a temporary file, then renamed over it) and the stored
// grants are applied when the object is built, which happens before the page can call anything. A store merges
// with what the file holds under a lock of its folder, so two running instances keep each other's grants.
//
// Thread-safety: main thread only, like the scope it widens.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/acl/scope.hpp"
#include "platform/result.hpp"

namespace tavlo::services::scope {

class PersistedScope {
 public:
  // `file` is "$APPDATA/.persisted-scope". An unreadable or malformed file leaves the scope as it is.
  PersistedScope(acl::PathScope& scope, std::filesystem::path file);

  // A folder with everything below it (recursive) or with its direct children.
  Status grant_folder(const std::filesystem::path& folder, bool recursive);
  // Exactly one file.
  Status grant_file(const std::filesystem::path& file);

 private:
  Status grant(std::vector<std::string> patterns);
  Status store(const std::vector<std::string>& patterns) const;

  acl::PathScope& scope_;
  const std::filesystem::path file_;
  std::vector<std::string> granted_;
};

}  // namespace tavlo::services::scope
