#include "platform/services/scope/persisted_scope.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace tavlo::services::scope {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string os_error(const std::error_code& ec) {
  return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

std::vector<std::string> read_patterns(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  const Json stored = Json::parse(in, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> patterns;
  if (!stored.is_object() || !stored.contains("allowed") || !stored["allowed"].is_array()) return patterns;
  for (const Json& pattern : stored["allowed"]) {
    // Only absolute patterns: a relative one would depend on the working folder.
    if (pattern.is_string() && pattern.get_ref<const std::string&>().starts_with('/')) {
      patterns.push_back(pattern.get<std::string>());
    }
  }
  return patterns;
}

}  // namespace

PersistedScope::PersistedScope(acl::PathScope& scope, fs::path file)
    : scope_(scope), file_(std::move(file)), granted_(read_patterns(file_)) {
  for (const auto& pattern : granted_) scope_.allow(pattern);
}

Status PersistedScope::grant_folder(const fs::path& folder, bool recursive) {
  const std::string base = acl::PathScope::resolve(folder).string();
  const std::string below = base == "/" ? "" : base;
  return grant({base, below + (recursive ? "/**" : "/*")});
}

Status PersistedScope::grant_file(const fs::path& file) { return grant({acl::PathScope::resolve(file).string()}); }

Status PersistedScope::grant(std::vector<std::string> patterns) {
  std::vector<std::string> all = granted_;
  for (auto& pattern : patterns) {
    if (std::find(all.begin(), all.end(), pattern) == all.end()) all.push_back(std::move(pattern));
  }
  if (all.size() != granted_.size()) {
    // Stored first, so a grant that could not be kept is not given either.
    if (auto stored = store(all); !stored) return stored;
  }
  for (std::size_t i = granted_.size(); i < all.size(); ++i) scope_.allow(all[i]);
  granted_ = std::move(all);
  return ok();
}

Status PersistedScope::store(const std::vector<std::string>& patterns) const {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  if (ec) return fail(os_error(ec));
  // Written beside the file and renamed over it, so a crash leaves either the old grants or the new ones.
  const std::string text = Json{{"allowed", patterns}}.dump(2) + "\n";
  const fs::path temporary = file_.string() + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return fail(os_error(std::error_code(errno, std::system_category())));
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  const std::error_code write_error(written ? 0 : errno, std::system_category());
  ::close(fd);
  if (written) fs::rename(temporary, file_, ec);
  if (!written || ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return fail(os_error(written ? ec : write_error));
  }
  return ok();
}

}  // namespace tavlo::services::scope
