#include "lib/scheduled_task.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "lib/scheduled_task_xml.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/opener.hpp"

namespace fs = std::filesystem;

namespace tavlo {
namespace {

Error os_error(const std::error_code& error) { return fail(os::os_error_text(error.value())); }

Status write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return fail(os::os_error_text(errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return fail(os::os_error_text(errno));
  return ok();
}

}  // namespace

bool is_task_time(std::string_view time) {
  return time.size() == 19 && std::all_of(time.begin(), time.end(), [](char c) {
           return (c >= '0' && c <= '9') || c == '-' || c == ':' || c == 'T';
         });
}

Result<bool> register_task(os::TaskScheduler& scheduler, const fs::path& app_data,
                           const std::vector<std::string>& times) {
  const std::string name(kScheduledTaskName);
  if (times.empty()) {
    (void)scheduler.remove_task(name);
    return false;
  }
  if (!std::all_of(times.begin(), times.end(), is_task_time)) return fail("bad time");

  const fs::path& executable = os::executable_path();
  if (executable.empty()) return fail("executable path unknown");
  std::error_code error;
  const std::string bytes = utf16le_with_bom(task_definition_xml(times, executable.string()));

  fs::create_directories(app_data, error);
  if (error) return os_error(error);
  const fs::path task_file = app_data / kTaskFileName;
  auto written = write_file(task_file, bytes);
  if (!written) return Error{written.error()};

  auto registered = scheduler.register_task(name, task_file);
  fs::remove(task_file, error);
  if (!registered) return Error{registered.error()};
  return true;
}

}  // namespace tavlo
