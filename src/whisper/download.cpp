/*
 * Fetches a file under a partial name, hashes what reached the disk and renames it to its
 * destination when the digest agrees. A transfer that ends with a non-zero status or a digest that
 * differs deletes the partial file, so neither touches what is already at the destination.
 */
#include "whisper/download.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/os/os_error.hpp"
#include "platform/os/unique_fd.hpp"
#include "whisper/folder.hpp"

namespace tavlo::whisper {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kReadBuffer = 1 << 20;

// The file's SHA-256 as lower-case hex, read in 1 MiB pieces so a model of several hundred MB is never held whole.
Result<std::string> file_sha256(const fs::path& file) {
  const os::Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0)
    return fail(os::os_error_text(errno));
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  std::vector<unsigned char> buffer(kReadBuffer);
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    // A signal can interrupt the read before any byte arrives; that is no failure, so the read is
    // repeated.
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return fail(os::os_error_text(errno));
    if (n == 0)
      break;
    // Only the first n bytes are new: after a short read the rest of the buffer still holds the
    // previous piece.
    crypto_hash_sha256_update(&state, buffer.data(), static_cast<unsigned long long>(n));
  }
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&state, digest);
  return hex_lower(digest);
}

}  // namespace

std::string hex_lower(std::span<const unsigned char> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const unsigned char byte : bytes) {
    // High half first: 0xAF gives index 10, "a", then index 15, "f".
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0f];
  }
  return out;
}

Status download_verified(os::Downloader& downloader, const std::string& address, const fs::path& destination,
                         const std::string& expected_sha256) {
  const fs::path partial = partial_path(destination);
  std::error_code ignored;
  auto exit_status = downloader.fetch(address, partial);
  if (!exit_status)
    return fail("no se pudo iniciar la descarga: " + exit_status.error());
  if (*exit_status != 0) {
    fs::remove(partial, ignored);
    return fail("la descarga ha fallado; revisa la conexión y vuelve a intentarlo");
  }
  // The digest is taken from the file on disk, so it covers the same bytes that the rename
  // publishes.
  auto digest = file_sha256(partial);
  if (!digest)
    return Error{digest.error()};
  // Case-sensitive on purpose: the built-in digests are lower case, as hex_lower writes them.
  if (*digest != expected_sha256) {
    fs::remove(partial, ignored);
    return fail("el archivo descargado no coincide con el original; no se ha instalado");
  }
  std::error_code error;
  // Both names lie in the same folder, so this is a rename within one file system, which replaces
  // an existing file in one step and copies nothing.
  fs::rename(partial, destination, error);
  if (error)
    return fail(os::os_error_text(error));
  return ok();
}

}  // namespace tavlo::whisper
