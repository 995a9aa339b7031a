/*
 * Registers the program's timed starts with the system's task scheduler and offers this as a
 * command. The times and the executable are checked first, then the record file is written, and
 * only then is the scheduler called. A fault in an earlier step therefore leaves the task
 * registered before untouched.
 */
#include "lib/scheduled_task.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "lib/launch_mode.hpp"
#include "lib/scheduled_task_xml.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/folders.hpp"
#include "platform/os/os_error.hpp"
#include "platform/os/unique_fd.hpp"

namespace fs = std::filesystem;

namespace tavlo {
namespace {

Error os_error(int code) {
  return fail(os::os_error_text(code));
}

// Never through a link: a file planted under this name must not redirect the write.
Status write_record(const fs::path& file, const std::string& bytes) {
  // O_NOFOLLOW makes the open fail if the file name itself is a symbolic link. O_TRUNC clears a
  // record left by an interrupted run, and mode 0600 applies only when the file is created.
  const os::Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.get() < 0)
    return os_error(errno);
  if (::write(fd.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    return os_error(errno);
  return ok();
}

}  // namespace

bool is_task_time(std::string_view time) {
  // Looks at length and characters only, so 9999-99-99T99:99:99 passes. None of these characters
  // needs escaping in XML, which lets the times go into the definition unchanged.
  return time.size() == 19 && std::all_of(time.begin(), time.end(), [](char c) {
           return (c >= '0' && c <= '9') || c == '-' || c == ':' || c == 'T';
         });
}

Result<bool> register_task(os::TaskScheduler& scheduler, const fs::path& record_dir,
                           const std::vector<std::string>& times) {
  const std::string name(kScheduledTaskName);
  // Must come before the character check, which holds for an empty list and would let a task
  // without times be registered.
  if (times.empty()) {
    (void)scheduler.remove_task(name);
    return false;
  }
  if (!std::all_of(times.begin(), times.end(), is_task_time))
    return fail("bad time");

  const fs::path& executable = os::executable_path();
  if (executable.empty())
    return fail("executable path unknown");
  const os::ScheduledTask task{std::string(kTaskDescription), times, executable, std::string(lib::kScheduledArgument)};

  std::error_code error;
  fs::create_directories(record_dir, error);
  if (error)
    return os_error(error.value());
  const fs::path record = record_dir / kTaskFileName;
  auto written = write_record(record, utf16le_with_bom(task_definition_xml(times, executable.string())));
  if (!written)
    return Error{written.error()};

  auto registered = scheduler.register_task(name, task);
  // Removed before the scheduler's answer is looked at, so the file goes on success and on
  // failure; a failed removal does not change the reply.
  fs::remove(record, error);
  if (!registered)
    return Error{registered.error()};
  return true;
}

namespace {

Result<bool> register_task_command(os::TaskScheduler& scheduler, const std::vector<std::string>& times) {
  return register_task(scheduler, os::local_data_dir(), times);
}

}  // namespace

std::vector<lib::CommandRow> scheduled_task_commands() {
  return {lib::in_place("register_task", register_task_command, {"times"})};
}

}  // namespace tavlo
