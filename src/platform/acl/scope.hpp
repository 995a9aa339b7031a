#pragma once
// A set of allowed and denied path patterns. Used by the file-system service and the asset protocol.
//
// A pattern is an absolute path, optionally ending in "/**" (the folder itself and everything below it) or "/*"
// (the folder's direct children). Requested paths are made absolute, cleared of "." and "..", and resolved through
// symlinks before matching, so neither "..", a symlink pointing out of a folder nor a tricky spelling escapes it.
// Deny patterns win over allow patterns.
//
// Thread-safety: every member may be called from any thread (the SQL service checks paths on its workers while
// the main thread widens the scope).
#include <filesystem>
#include <shared_mutex>
#include <string>
#include <vector>

namespace tavlo::acl {

class PathScope {
 public:
  PathScope() = default;
  PathScope(const PathScope& other);
  PathScope& operator=(const PathScope& other);

  void allow(const std::string& pattern);
  void deny(const std::string& pattern);
  bool allows(const std::filesystem::path& requested) const;
  // True when a denied path is the requested path itself or lies below it: moving such a folder would carry the
  // denied path along (or bring a new one into its place).
  bool holds_denied(const std::filesystem::path& requested) const;

  // The absolute, lexically normal and symlink-resolved form of a path (the parts that do not exist yet are
  // kept as written, after ".." is folded).
  static std::filesystem::path resolve(const std::filesystem::path& requested);

 private:
  mutable std::shared_mutex mutex_;
  std::vector<std::string> allowed_;
  std::vector<std::string> denied_;
};

}  // namespace tavlo::acl
