#pragma once
// Answers a poll of a folder with what changed since the caller's last look, so that a folder of thousands of files
// costs the page a few bytes while nothing changes. The last few listings are kept, each under a token that the
// caller passes back with its next poll. Not thread-safe: the file service uses it from its I/O thread only.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/ipc/invocation.hpp"
#include "platform/result.hpp"

namespace tavlo::services::fs {

class DirSnapshots {
 public:
  // {token, complete, entries, removed}. With the token of an earlier listing of this folder: the entries that are
  // new or differ from it (described as read_dir describes them) and the names gone, complete false; the token stays
  // the same while nothing changed. With no token, or one that is unknown or forgotten: every entry, complete true.
  Result<ipc::Json> changes_since(const std::filesystem::path& dir, const std::string& since);

 private:
  struct Snapshot {
    std::string token;
    std::filesystem::path dir;
    // By name, each entry as compact JSON text: a parsed entry costs several times its text, and a folder of
    // thousands of files is kept this way in every kept listing.
    std::unordered_map<std::string, std::string> entries;
  };
  static constexpr std::size_t kKept = 8;

  std::deque<Snapshot> kept_;  // oldest first
  std::uint64_t issued_ = 0;
};

}  // namespace tavlo::services::fs
