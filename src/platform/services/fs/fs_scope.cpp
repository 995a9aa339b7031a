#include "platform/services/fs/fs_scope.hpp"

namespace tavlo::services::fs {

acl::PathScope app_data_scope(const std::filesystem::path& app_data) {
  acl::PathScope scope;
  const std::string root = app_data.string();
  scope.allow(root);
  scope.allow(root + "/**");
  scope.deny(root + "/.persisted-scope");
  scope.deny(root + "/whisper/bin");
  scope.deny(root + "/whisper/bin/**");
  return scope;
}

}  // namespace tavlo::services::fs
