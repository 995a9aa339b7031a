#include "lib/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/os/folders.hpp"
#include "platform/os/unique_fd.hpp"

namespace tavlo::lib {
namespace {

constexpr int kAttempts = 5;
constexpr auto kRetryDelay = std::chrono::milliseconds(10);

// Another process may hold the lock for the instant of its own probe (exclusive) or its own start (shared);
// a few short retries tell that apart from a lock held for a process's life.
enum class LockOutcome { kTaken, kBusy, kFailed };

LockOutcome lock_with_retries(int fd, int operation) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0)
      std::this_thread::sleep_for(kRetryDelay);
    if (flock(fd, operation | LOCK_NB) == 0)
      return LockOutcome::kTaken;
    if (errno != EWOULDBLOCK && errno != EINTR)
      return LockOutcome::kFailed;
  }
  return LockOutcome::kBusy;
}

void report(const char* what, const std::filesystem::path& lock_file, int error) {
  std::fprintf(stderr, "instance lock %s: %s (%s)\n", lock_file.c_str(), what, std::strerror(error));
}

bool interactive_instance_running(const std::filesystem::path& lock_file) {
  os::Fd fd(open(lock_file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) {
    // No file: no interactive instance has started since the folder was made.
    if (errno != ENOENT)
      report("cannot be probed, so no interactive instance is assumed", lock_file, errno);
    return false;
  }
  if (lock_with_retries(fd.get(), LOCK_EX) == LockOutcome::kBusy) {
    fd.release();  // left open: the process is about to end
    return true;
  }
  return false;  // closing the descriptor also releases the probe's own lock
}

void hold_interactive_lock(const std::filesystem::path& lock_file) {
  std::error_code ec;
  std::filesystem::create_directories(lock_file.parent_path(), ec);
  const auto open_lock = [&] { return open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); };
  os::Fd fd(open_lock());
  if (fd.get() < 0 && errno == ELOOP) {
    // The file holds nothing, so a link in its place is replaced by a file of our own rather than followed.
    report("was a link and is replaced by a plain file", lock_file, ELOOP);
    if (unlink(lock_file.c_str()) == 0)
      fd = os::Fd(open_lock());
  }
  if (fd.get() < 0) {
    report("cannot be created, so scheduled starts will not see this instance", lock_file, errno);
    return;
  }
  // Held until the process ends; the descriptor is never closed.
  if (lock_with_retries(fd.get(), LOCK_SH) == LockOutcome::kTaken)
    fd.release();
}

}  // namespace

std::filesystem::path instance_lock_path() {
  return os::local_data_dir() / kInstanceLockName;
}

bool instance_lock(bool scheduled, const std::filesystem::path& lock_file) {
  if (scheduled)
    return interactive_instance_running(lock_file);
  hold_interactive_lock(lock_file);
  return false;
}

}  // namespace tavlo::lib
