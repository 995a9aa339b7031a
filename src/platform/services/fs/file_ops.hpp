#pragma once
// The file operations behind plugin:fs, on paths that already passed the scope in their resolved form (no links
// left in them). Files are opened without following any link, so a link put in place after the check, or a
// dangling one at the final name, cannot move a read or a write away from where the scope looked. Failures carry
// the system's message followed by " (os error N)".
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ipc/invocation.hpp"
#include "platform/result.hpp"

namespace tavlo::services::fs {

using Path = std::filesystem::path;
using ipc::Json;

Result<Json> exists(const Path& path);
// [{name, isFile, isDirectory, isSymlink, size, mtime (epoch ms)}] in the order of the listing; links are
// described, not followed. An entry that vanished while being described has no size and no mtime.
Result<Json> read_dir(const Path& path);
// {entries, removed}: only the named entries of the folder, described as read_dir describes them; a name that is
// not in the folder is listed under removed. The names are plain file names (the caller checks them).
Result<Json> read_dir_entries(const Path& dir, const std::vector<std::string>& names);
// {size, mtime (epoch ms), isFile, isDirectory}, following links.
Result<Json> stat(const Path& path);
// UTF-8 text; invalid bytes read as U+FFFD.
Result<Json> read_text_file(const Path& path);
Result<ipc::Bytes> read_file(const Path& path);
// The files in one reply, each read as read_file reads it, so that one failure costs only its own slot. A path
// that failed its check carries that error. Once the contents would add up to more than `max_bytes`, a file that
// does not fit fails with "over the reply's limit: ...". Layout, little endian: u32 count, then for each path in
// the order given one u8 kind (kReadContent or kReadError), one u32 length and that many bytes: the content, or the
// error text in UTF-8.
inline constexpr std::uint8_t kReadContent = 0;
inline constexpr std::uint8_t kReadError = 1;
ipc::Bytes read_files(const std::vector<Result<Path>>& paths, std::size_t max_bytes);
// Creates or replaces the file; a link at its name is refused, not followed.
Status write_file(const Path& path, const void* data, std::size_t size);
Status make_dir(const Path& path, bool recursive);
Status copy_file(const Path& from, const Path& to);
Status remove(const Path& path, bool recursive);
Status rename(const Path& from, const Path& to);

}  // namespace tavlo::services::fs
