/*
 * Does the actual file work behind the file service with plain system calls, and turns errno or
 * error codes into error values. Reads, writes and copies open their files through
 * open_without_links, while the other operations take the path as it is. Single and batch reads
 * share append_file, and the listing functions share describe_entry, so their results have one
 * form. Descriptors sit in os::Fd and close on every return path.
 */
#include "platform/services/fs/file_ops.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/handles.hpp"
#include "platform/os/os_error.hpp"
#include "platform/os/unique_fd.hpp"
#include "platform/services/utf8.hpp"

namespace tavlo::services::fs {
namespace {

namespace stdfs = std::filesystem;

Error os_error(int code) {
  return fail(os::os_error_text(code));
}
Error os_error(const std::error_code& ec) {
  return fail(os::os_error_text(ec));
}
Error last_os_error() {
  return os_error(errno);
}

// Opens a resolved path with no link anywhere on the way (ELOOP otherwise). Kernels before openat2 (5.6) refuse
// at least a link at the final name.
int open_without_links(const Path& path, int flags, mode_t mode = 0) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
  // openat2 rejects a non-zero mode when no file may be created, so it is passed only with
  // O_CREAT.
  how.mode = (flags & O_CREAT) ? mode : 0;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
  // Any result but "no such system call" is final. In particular ELOOP must not reach the
  // fallback, which looks for a link at the last name only.
  if (fd >= 0 || errno != ENOSYS)
    return static_cast<int>(fd);
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
}

Status write_all(int fd, const char* bytes, std::size_t size) {
  // A write may take fewer bytes than offered, so the loop moves on by what was taken and starts
  // again after an interrupting signal.
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return last_os_error();
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return ok();
}

// Appends the file to a std::string or a byte vector, whichever the reply needs, so the content is never copied.
// Fails, leaving `content` as it was, on an error, or with `too_large` once more than `limit` bytes would be added.
template <typename Content>
Status append_file(const Path& path, Content& content, std::size_t limit, const Error& too_large) {
  os::Fd file(open_without_links(path, O_RDONLY));
  if (file.get() < 0)
    return last_os_error();
  struct stat info {};
  if (::fstat(file.get(), &info) != 0)
    return last_os_error();
  if (S_ISDIR(info.st_mode))
    return os_error(EISDIR);
  const std::size_t start = content.size();
  // Cuts the target back to its old length, so a batch reply keeps the files before this one and
  // none of its partial content.
  const auto failed = [&](Error error) -> Status {
    content.resize(start);
    return error;
  };
  // The size is only a first check that spares reading a file known to be too big. It may be 0 or
  // out of date, as under /proc, so the loop below counts the bytes itself.
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > limit)
    return failed(too_large);
  if (start == 0)
    content.reserve(size);  // one file alone; a batch grows as the vector does, not by one file's size each time
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0)
      return ok();
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return failed(last_os_error());
    }
    if (content.size() - start + static_cast<std::size_t>(got) > limit)
      return failed(too_large);  // it grew while being read
    content.insert(content.end(), buffer, buffer + got);
  }
}

// Passes the largest size_t as the limit, so the size checks cannot fail and the empty error is
// never returned.
template <typename Content>
Result<Content> read_all(const Path& path) {
  Content content;
  if (auto read = append_file(path, content, std::numeric_limits<std::size_t>::max(), Error{}); !read)
    return fail(read.error());
  return content;
}

// Whole milliseconds since the epoch: 5 s and 250,000,000 ns give 5 * 1000 + 250 = 5250. The
// widening comes before the multiplication to keep it in 64 bits.
std::int64_t mtime_ms(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
}

}  // namespace

Result<Json> exists(const Path& path) {
  std::error_code ec;
  const bool found = stdfs::exists(path, ec);
  // A missing name, or a path that runs through something that is no folder, is a plain "false".
  // Other failures, such as a folder that may not be searched, are errors, because the answer is
  // not known then.
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
    return os_error(ec);
  return Json(found);
}

namespace {

// An entry as the listing gives it: links are described, not followed. One that vanished before it could be
// described keeps the type the listing gave (`listed_type`), without size and time.
Json describe_entry(int dir_fd, const char* name, unsigned char listed_type) {
  Json described = {{"name", valid_utf8(name)}};
  struct stat info {};
  if (::fstatat(dir_fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    described["isFile"] = S_ISREG(info.st_mode);
    described["isDirectory"] = S_ISDIR(info.st_mode);
    described["isSymlink"] = S_ISLNK(info.st_mode);
    described["size"] = static_cast<std::int64_t>(info.st_size);
    described["mtime"] = mtime_ms(info);
  } else {
    described["isFile"] = listed_type == DT_REG;
    described["isDirectory"] = listed_type == DT_DIR;
    described["isSymlink"] = listed_type == DT_LNK;
  }
  return described;
}

}  // namespace

Result<Json> read_dir(const Path& path) {
  const Owned<DIR, ::closedir> dir(::opendir(path.c_str()));
  if (!dir)
    return last_os_error();
  Json entries = Json::array();
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared before each call because describe_entry may have left a value there.
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (!entry)
      break;
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    entries.push_back(describe_entry(::dirfd(dir.get()), entry->d_name, entry->d_type));
  }
  if (errno != 0)
    return last_os_error();
  return entries;
}

Result<Json> read_dir_entries(const Path& dir, const std::vector<std::string>& names) {
  os::Fd folder(open_without_links(dir, O_RDONLY | O_DIRECTORY));
  if (folder.get() < 0)
    return last_os_error();
  Json entries = Json::array();
  Json removed = Json::array();
  for (const std::string& name : names) {
    struct stat info {};
    // This first look only sorts out names that are gone; describe_entry looks again. A file that
    // vanishes between the two is still listed, with all three type flags false. An error other
    // than ENOENT fails the whole call.
    if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT)
        return last_os_error();
      removed.push_back(valid_utf8(name));
      continue;
    }
    entries.push_back(describe_entry(folder.get(), name.c_str(), DT_UNKNOWN));
  }
  return Json{{"entries", std::move(entries)}, {"removed", std::move(removed)}};
}

// Follows links, unlike the listings: a link is described by its target, and a dangling one is an
// error. That is why the reply has no isSymlink.
Result<Json> stat(const Path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return last_os_error();
  return Json{{"size", static_cast<std::int64_t>(info.st_size)},
              {"mtime", mtime_ms(info)},
              {"isFile", S_ISREG(info.st_mode)},
              {"isDirectory", S_ISDIR(info.st_mode)}};
}

Result<Json> read_text_file(const Path& path) {
  auto content = read_all<std::string>(path);
  if (!content)
    return fail(content.error());
  return Json(valid_utf8(*content));
}

Result<ipc::Bytes> read_file(const Path& path) {
  return read_all<ipc::Bytes>(path);
}

namespace {

// Appends the number least significant byte first: 258 becomes the bytes 2, 1, 0, 0.
void put_u32(ipc::Bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Overwrites the four bytes at `at` with `value`, little endian.
void set_u32(ipc::Bytes& out, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out[at++] = static_cast<std::uint8_t>(value >> shift);
}

}  // namespace

// Packs the files into one buffer: a count, then for each path, in order, a kind byte, a four-byte
// length and the body. A file holding "hello" takes 1 + 4 + 5 = 10 bytes. A path that failed gets
// its error text as the body, so one bad file does not spoil the rest.
ipc::Bytes read_files(const std::vector<Result<Path>>& paths, std::size_t max_bytes) {
  ipc::Bytes out;
  put_u32(out, static_cast<std::uint32_t>(paths.size()));
  const Error too_large =
      fail("over the reply's limit: read_files gives at most " + std::to_string(max_bytes) + " bytes in all");
  std::size_t left = max_bytes;
  for (const Result<Path>& path : paths) {
    const std::size_t kind_at = out.size();
    out.push_back(kReadContent);
    // The length is known only after the body has been appended, so a zero holds its place until
    // set_u32 fills it in.
    put_u32(out, 0);
    const std::size_t start = out.size();
    Status read = path ? append_file(*path, out, left, too_large) : Status(Error{path.error()});
    if (read) {
      // Only file contents count against the limit, not headers or error texts. With 100 bytes
      // allowed, a 70-byte file leaves 30; a 40-byte one then fails, and a later 20-byte one still
      // fits.
      left -= out.size() - start;
    } else {
      out[kind_at] = kReadError;
      const std::string& text = read.error();
      out.insert(out.end(), text.begin(), text.end());
    }
    set_u32(out, kind_at + 1, static_cast<std::uint32_t>(out.size() - start));
  }
  return out;
}

Status write_file(const Path& path, const void* data, std::size_t size) {
  // An existing file is emptied on opening and keeps its permissions; 0644, less the umask,
  // applies only to a new one.
  os::Fd file(open_without_links(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
  if (file.get() < 0)
    return last_os_error();
  if (auto written = write_all(file.get(), static_cast<const char*>(data), size); !written)
    return written;
  // Closed by hand because the destructor would discard the result of close.
  if (!file.close())
    return last_os_error();
  return ok();
}

Status make_dir(const Path& path, bool recursive) {
  // The recursive form also succeeds when the folder is already there; the plain one fails then,
  // and when the parent is missing.
  if (recursive) {
    std::error_code ec;
    stdfs::create_directories(path, ec);
    if (ec)
      return os_error(ec);
    return ok();
  }
  if (::mkdir(path.c_str(), 0777) != 0)
    return last_os_error();
  return ok();
}

Status copy_file(const Path& from, const Path& to) {
  os::Fd source(open_without_links(from, O_RDONLY));
  if (source.get() < 0)
    return last_os_error();
  struct stat info {};
  if (::fstat(source.get(), &info) != 0)
    return last_os_error();
  if (S_ISDIR(info.st_mode))
    return os_error(EISDIR);
  // Only the permission bits are carried over, so set-user-ID and similar bits are left behind.
  // They take effect only if the target is created here.
  os::Fd target(open_without_links(to, O_WRONLY | O_CREAT | O_TRUNC, info.st_mode & 0777));
  if (target.get() < 0)
    return last_os_error();
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
    if (got == 0)
      break;
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return last_os_error();
    }
    if (auto written = write_all(target.get(), buffer, static_cast<std::size_t>(got)); !written)
      return written;
  }
  if (!target.close())
    return last_os_error();
  return ok();
}

Status remove(const Path& path, bool recursive) {
  struct stat info {};
  // lstat looks at the link itself, so a link to a folder goes to unlink below and the folder it
  // points to stays untouched.
  if (::lstat(path.c_str(), &info) != 0)
    return last_os_error();
  if (S_ISDIR(info.st_mode)) {
    if (recursive) {
      std::error_code ec;
      stdfs::remove_all(path, ec);
      if (ec)
        return os_error(ec);
      return ok();
    }
    // Without `recursive`, rmdir refuses a folder that still has entries.
    if (::rmdir(path.c_str()) != 0)
      return last_os_error();
    return ok();
  }
  if (::unlink(path.c_str()) != 0)
    return last_os_error();
  return ok();
}

// Replaces an existing file at `to` in one step. It works within one file system only; a move to
// another one fails with the system's error rather than falling back to a copy.
Status rename(const Path& from, const Path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return last_os_error();
  return ok();
}

}  // namespace tavlo::services::fs
