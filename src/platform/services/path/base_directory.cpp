/*
 * Looks up a base folder by its exact, case-sensitive name and passes on the os layer's result;
 * any other name gives an error quoting it.
 */
#include "platform/services/path/base_directory.hpp"

#include <string>

#include "platform/os/folders.hpp"

namespace tavlo::services::path {

Result<std::filesystem::path> base_directory(std::string_view name) {
  if (name == "AppData")
    return os::app_data_dir();
  if (name == "AppLocalData")
    return os::local_data_dir();
  if (name == "Document")
    return os::documents_dir();
  return fail("unknown base directory: " + std::string(name));
}

}  // namespace tavlo::services::path
