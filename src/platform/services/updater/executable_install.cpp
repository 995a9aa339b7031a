/*
 * Puts a new program in place of the installed one. The package is either the program itself or an
 * archive, which is unpacked into a scratch folder and searched for a file with the installed
 * program's name. The bytes are then written to a temporary file beside the target and renamed
 * over it, so the target's name refers to either the old program or the whole new one. Failures
 * come back as Spanish messages.
 */
#include "platform/services/updater/executable_install.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/os/os_error.hpp"
#include "platform/os/unique_fd.hpp"

namespace tavlo::services::updater {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

bool is_program(std::span<const unsigned char> bytes) {
  // The literal is split because E is a hex digit and would otherwise join the \x7f escape. The
  // size test keeps memcmp inside short input.
  return bytes.size() >= 4 && std::memcmp(bytes.data(),
                                          "\x7f"
                                          "ELF",
                                          4) == 0;
}

Error os_failure(int code) {
  return fail("no se pudo instalar la actualización: " + os::os_error_text(code));
}

// A private folder for unpacking, removed with everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavlo-update-XXXXXX").string();
    // mkdtemp writes the chosen name into `pattern`; if it fails, path_ stays empty, which callers
    // must check.
    if (::mkdtemp(pattern.data()))
      path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty())
      fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool write_all(int fd, std::span<const unsigned char> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    // write may take only part: if 6 of 10 bytes went out, the loop goes on with the last 4.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// The archive's regular file called `name` (symbolic links are not followed), read whole.
Result<Bytes> program_from_archive(std::span<const unsigned char> package, const std::string& name,
                                   os::ArchiveExtractor& extractor) {
  const ScratchFolder scratch;
  if (scratch.path().empty())
    return os_failure(errno);
  const fs::path archive = scratch.path() / "package";
  const fs::path unpacked = scratch.path() / "unpacked";
  {
    // The inner block closes the file before the extractor is given its path.
    os::Fd file(::open(archive.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.get() < 0 || !write_all(file.get(), package))
      return os_failure(errno);
  }
  std::error_code error;
  fs::create_directory(unpacked, error);
  if (error)
    return os_failure(error.value());
  const auto status = extractor.extract(archive, unpacked);
  if (!status || *status != 0)
    return fail("el paquete de la actualización no es un programa ni un archivo comprimido");

  for (auto it = fs::recursive_directory_iterator(unpacked, error); !error && it != fs::end(it); it.increment(error)) {
    // is_regular_file looks through a link at its target, hence the separate is_symlink test.
    if (it->path().filename() != name || !it->is_regular_file(error) || it->is_symlink(error))
      continue;
    std::ifstream in(it->path(), std::ios::binary);
    // Read into memory because the scratch folder is deleted on return.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return fail("el paquete de la actualización no trae el programa " + name);
}

bool is_unwritable(int code) {
  return code == EACCES || code == EPERM || code == EROFS;
}

// A folder the user cannot write belongs to a system-wide installation, which the system's package manager keeps
// up to date.
Error system_wide(const fs::path& folder) {
  return fail("Tavlo está instalado para todo el sistema en " + folder.string() +
              ", donde no puedes escribir: lo actualiza el gestor de paquetes del sistema");
}

// A new file beside `executable`, open for writing.
Result<std::pair<os::Fd, fs::path>> open_beside(const fs::path& executable) {
  // Staying in the same folder keeps both names on one file system, which rename needs. For
  // /opt/tavlo/tavlo the pattern is /opt/tavlo/.tavlo.update-XXXXXX, and mkostemp replaces the
  // X's.
  std::string pattern = (executable.parent_path() / ("." + executable.filename().string() + ".update-XXXXXX")).string();
  os::Fd file(::mkostemp(pattern.data(), O_CLOEXEC));
  if (file.get() < 0) {
    const int code = errno;
    return is_unwritable(code) ? system_wide(executable.parent_path()) : os_failure(code);
  }
  return std::pair{std::move(file), fs::path(pattern)};
}

Status replace(const fs::path& executable, std::span<const unsigned char> program) {
  auto beside = open_beside(executable);
  if (!beside)
    return Error{beside.error()};
  auto& [file, temporary] = *beside;
  // Synced before the rename, so a crash cannot leave the program's name on unwritten data; fchmod
  // is needed because mkostemp creates the file with access for its owner only and no execute bit.
  const bool written = write_all(file.get(), program) && ::fsync(file.get()) == 0 && ::fchmod(file.get(), 0755) == 0;
  // Saved now, since closing the file may change errno.
  const int write_error = errno;
  // Linux will not execute a file that is still open for writing, so it is closed before it takes
  // the program's name.
  file.reset();
  if (!written || ::rename(temporary.c_str(), executable.c_str()) != 0) {
    const int code = written ? errno : write_error;
    ::unlink(temporary.c_str());
    return os_failure(code);
  }
  // The rename itself must reach the disk, or a crash could bring the old name back.
  const os::Fd folder(::open(executable.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new program already has its name here, so an error means only that the change may not
  // survive a crash.
  if (folder.get() < 0 || ::fsync(folder.get()) != 0)
    return os_failure(errno);
  return ok();
}

}  // namespace

Status install_executable(std::span<const unsigned char> package, const fs::path& executable,
                          os::ArchiveExtractor& extractor) {
  if (executable.empty())
    return fail("no se sabe dónde está instalado Tavlo");
  // Refused before anything is unpacked; open_beside says the same when only the write itself fails.
  if (::access(executable.parent_path().c_str(), W_OK) != 0 && is_unwritable(errno)) {
    // Reached for permission errors only; another failure, such as a missing folder, surfaces when
    // the temporary file is created.
    return system_wide(executable.parent_path());
  }
  std::optional<Bytes> unpacked;
  if (!is_program(package)) {
    auto program = program_from_archive(package, executable.filename().string(), extractor);
    if (!program)
      return Error{program.error()};
    unpacked = std::move(*program);
  }
  // A view of either buffer, so `unpacked` must stay alive until replace() returns.
  const std::span<const unsigned char> program = unpacked ? std::span<const unsigned char>(*unpacked) : package;
  // Matters for the archive case, where a file of the right name may be something else, such as a
  // script.
  if (!is_program(program))
    return fail("el paquete de la actualización no trae un programa para Linux");
  return replace(executable, program);
}

}  // namespace tavlo::services::updater
