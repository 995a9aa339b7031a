#include "platform/services/scope/persisted_scope.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/os/os_error.hpp"
#include "platform/os/unique_fd.hpp"

namespace tavlo::services::scope {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<std::string> read_patterns(const fs::path& file) {
  std::ifstream in(file);
  if (!in)
    return {};
  const Json stored = Json::parse(in, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> patterns;
  if (!stored.is_object() || !stored.contains("allowed") || !stored["allowed"].is_array())
    return patterns;
  for (const Json& pattern : stored["allowed"]) {
    // Only absolute patterns: a relative one would depend on the working folder.
    if (pattern.is_string() && pattern.get_ref<const std::string&>().starts_with('/')) {
      patterns.push_back(pattern.get<std::string>());
    }
  }
  return patterns;
}

// Holds an exclusive lock on a folder while it lives: instances of the program that store grants at the same time
// take turns. The folder is locked rather than the file because each store renames a new file into place.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (held()) {
      while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  bool held() const { return fd_.get() >= 0; }

 private:
  os::Fd fd_;
};

}  // namespace

PersistedScope::PersistedScope(acl::PathScope& scope, fs::path file)
    : scope_(scope), file_(std::move(file)), granted_(read_patterns(file_)) {
  for (const auto& pattern : granted_)
    scope_.allow(pattern);
}

Status PersistedScope::grant_folder(const fs::path& folder, bool recursive) {
  const std::string base = acl::PathScope::resolve(folder).string();
  const std::string below = base == "/" ? "" : base;
  return grant({base, below + (recursive ? "/**" : "/*")});
}

Status PersistedScope::grant_file(const fs::path& file) {
  return grant({acl::PathScope::resolve(file).string()});
}

Status PersistedScope::grant(std::vector<std::string> patterns) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  if (ec)
    return fail(os::os_error_text(ec));
  const FolderLock lock(file_.parent_path());
  if (!lock.held())
    return fail(os::os_error_text(errno));
  // Another instance may have stored grants since this one read the file: they are kept alongside ours.
  std::vector<std::string> all = read_patterns(file_);
  const std::size_t stored = all.size();
  for (auto& pattern : granted_) {
    if (std::find(all.begin(), all.end(), pattern) == all.end())
      all.push_back(pattern);
  }
  for (const auto& pattern : patterns) {
    if (std::find(all.begin(), all.end(), pattern) == all.end())
      all.push_back(pattern);
  }
  if (all.size() != stored) {
    // Stored first, so a grant that could not be kept is not given either.
    if (auto done = store(all); !done)
      return done;
  }
  for (auto& pattern : patterns) {
    if (std::find(granted_.begin(), granted_.end(), pattern) != granted_.end())
      continue;
    scope_.allow(pattern);
    granted_.push_back(std::move(pattern));
  }
  return ok();
}

Status PersistedScope::store(const std::vector<std::string>& patterns) const {
  std::error_code ec;
  // Written beside the file and renamed over it, so a crash leaves either the old grants or the new ones.
  const std::string text = Json{{"allowed", patterns}}.dump(2) + "\n";
  const fs::path temporary = file_.string() + ".tmp-" + std::to_string(::getpid());
  os::Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.get() < 0)
    return fail(os::os_error_text(errno));
  const bool written =
      ::write(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd.get()) == 0;
  const std::error_code write_error(written ? 0 : errno, std::system_category());
  fd.reset();
  if (written)
    fs::rename(temporary, file_, ec);
  if (!written || ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return fail(os::os_error_text(written ? ec : write_error));
  }
  return ok();
}

}  // namespace tavlo::services::scope
