/*
 * Decides whether a path falls under a set of allowed patterns, with denials taking precedence.
 * Patterns and requests go through the same `resolve`, so they can be compared as absolute path
 * texts. A pattern names one path, the direct children of a folder, or a folder with everything
 * below it. A shared mutex guards both lists, and paths are resolved before it is taken, so no
 * disk access happens under the lock.
 */
#include "platform/acl/scope.hpp"

#include <algorithm>
#include <mutex>
#include <system_error>

namespace tavlo::acl {
namespace fs = std::filesystem;
namespace {

// Resolves the folder part of a pattern the same way requests are resolved, so a pattern under a symlinked
// folder still matches its own files.
std::string normalise_pattern(const std::string& pattern) {
  for (const std::string suffix : {"/**", "/*"}) {
    if (pattern.size() > suffix.size() && pattern.ends_with(suffix)) {
      return PathScope::resolve(pattern.substr(0, pattern.size() - suffix.size())).string() + suffix;
    }
  }
  return PathScope::resolve(pattern).string();
}

bool matches(const std::string& pattern, const std::string& path) {
  if (pattern.ends_with("/**")) {
    const std::string folder = pattern.substr(0, pattern.size() - 3);
    return path == folder ||
           (path.starts_with(folder) && path.size() > folder.size() && (folder == "/" || path[folder.size()] == '/'));
  }
  if (pattern.ends_with("/*")) {
    const std::string folder = pattern.substr(0, pattern.size() - 2);
    const fs::path parent = fs::path(path).parent_path();
    return parent == fs::path(folder) && path != folder;
  }
  return path == pattern;
}

}  // namespace

fs::path PathScope::resolve(const fs::path& requested) {
  std::error_code ec;
  fs::path absolute = requested.is_absolute() ? requested : fs::absolute(requested, ec);
  absolute = absolute.lexically_normal();
  // Follows links in the part that exists and keeps the rest, so a file still to be created can be
  // checked. If this fails, the normalised absolute path is used.
  fs::path resolved = fs::weakly_canonical(absolute, ec);
  if (ec)
    resolved = absolute;
  std::string text = resolved.string();
  // Makes "/data/" and "/data" compare equal; the size test preserves the root.
  while (text.size() > 1 && text.ends_with('/'))
    text.pop_back();
  return text;
}

PathScope::PathScope(const PathScope& other) {
  std::shared_lock lock(other.mutex_);
  allowed_ = other.allowed_;
  denied_ = other.denied_;
}

PathScope& PathScope::operator=(const PathScope& other) {
  // Without this test, self-assignment would lock the same mutex twice.
  if (this == &other)
    return *this;
  // Takes both mutexes without deadlock, even when another thread assigns the same two scopes the
  // other way round.
  std::scoped_lock lock(mutex_, other.mutex_);
  allowed_ = other.allowed_;
  denied_ = other.denied_;
  return *this;
}

void PathScope::allow(const std::string& pattern) {
  std::string normal = normalise_pattern(pattern);
  std::unique_lock lock(mutex_);
  if (std::find(allowed_.begin(), allowed_.end(), normal) == allowed_.end())
    allowed_.push_back(std::move(normal));
}

void PathScope::deny(const std::string& pattern) {
  std::string normal = normalise_pattern(pattern);
  std::unique_lock lock(mutex_);
  denied_.push_back(std::move(normal));
}

bool PathScope::allows(const fs::path& requested) const {
  // The OS stops reading a path at a NUL byte, so the checked path and the opened one would differ.
  if (requested.empty() || requested.native().find('\0') != std::string::npos)
    return false;
  const std::string path = resolve(requested).string();
  const auto hit = [&](const std::string& pattern) { return matches(pattern, path); };
  std::shared_lock lock(mutex_);
  if (std::any_of(denied_.begin(), denied_.end(), hit))
    return false;
  return std::any_of(allowed_.begin(), allowed_.end(), hit);
}

bool PathScope::holds_denied(const fs::path& requested) const {
  const std::string path = resolve(requested).string();
  std::shared_lock lock(mutex_);
  return std::any_of(denied_.begin(), denied_.end(), [&](const std::string& pattern) {
    std::string folder = pattern;
    for (const std::string suffix : {"/**", "/*"}) {
      if (folder.ends_with(suffix))
        folder.resize(folder.size() - suffix.size());
    }
    // The added slash keeps /data from matching /database. The root needs its own test because
    // adding one would give "//".
    return folder == path || path == "/" || folder.starts_with(path + "/");
  });
}

}  // namespace tavlo::acl
