/*
 * Turns a scheduled task into a systemd service and timer for the current user, and takes it away
 * again. register_task renders both unit texts, writes them to the user's unit folder and then has
 * systemctl load, enable and restart the timer; remove_task goes the other way. Both derive the
 * file names with unit_base_name, so a task is found again only by a name that maps to the same
 * base. Every systemctl call passes through run_program, which turns the exit status into a value
 * or an error text.
 */
#include "platform/os/task_scheduler_systemd.hpp"

#include <glib.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/os/child_process.hpp"
#include "platform/os/os_error.hpp"
#include "platform/services/utf8.hpp"

namespace fs = std::filesystem;

namespace tavlo::os {
namespace {

// A value on one unit-file line: no line breaks or other control characters, "%" not read as a specifier.
std::string unit_value(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The cast matters: where char is signed, the bytes of a UTF-8 letter are negative and would
    // count as control characters. "50% off" becomes "50%% off", and a line break becomes a blank,
    // so the value cannot start a new line in the unit.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      out += ' ';
    } else {
      out += c;
      if (c == '%')
        out += '%';
    }
  }
  return out;
}

// One word of ExecStart=, quoted so that blanks, quotes, "%" and control characters stay part of it. "$" is
// doubled in arguments only: systemd expands variables there, never in the program path.
std::string exec_word(std::string_view text, bool is_argument) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '%' || (c == '$' && is_argument)) {
      out += c;
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      static const char kHex[] = "0123456789abcdef";
      // Writes the byte as a two-digit hex escape: 0x1B has the halves 1 and 11, giving \x1b.
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A oneshot service counts as starting until its program exits, so TimeoutStartSec limits the
// whole run, not just the launch.
std::string service_unit(const ScheduledTask& task) {
  return "[Unit]\nDescription=" + unit_value(task.description) +
         "\n\n[Service]\nType=oneshot\nExecStart=" + exec_word(task.program.string(), false) + " " +
         exec_word(task.argument, true) + "\nTimeoutStartSec=30min\n";
}

std::string timer_unit(const ScheduledTask& task) {
  std::string triggers;
  // Takes each time by value because the "T" is replaced in place: "2031-05-04T08:30:00" becomes
  // "OnCalendar=2031-05-04 08:30:00", the form systemd reads.
  for (std::string time : task.start_times) {
    if (const auto t = time.find('T'); t != std::string::npos)
      time[t] = ' ';
    triggers += "OnCalendar=" + unit_value(time) + "\n";
  }
  return "[Unit]\nDescription=" + unit_value(task.description) + "\n\n[Timer]\n" + triggers +
         "Persistent=true\n\n[Install]\nWantedBy=timers.target\n";
}

Status write_text(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out)
    return fail(os_error_text(errno));
  out << text;
  // Closing flushes the buffered text, so a full disk may show only here; the stream is tested
  // again afterwards for that reason.
  out.close();
  if (!out)
    return fail(os_error_text(errno));
  return ok();
}

Status systemctl(std::vector<std::string> args) {
  args.insert(args.begin(), "--user");
  auto outcome = run_program("systemctl", args);
  if (!outcome)
    return Error{outcome.error()};
  return ok();
}

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return "";
  // The length counts both ends: in " ab\n" the first kept character is at 1 and the last at 2, so
  // 2 - 1 + 1 = 2 characters remain.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

fs::path systemd_user_unit_dir() {
  const char* value = std::getenv("XDG_CONFIG_HOME");
  // XDG says relative values are invalid and must be ignored.
  const fs::path config = value && value[0] == '/' ? fs::path(value) : fs::path(g_get_home_dir()) / ".config";
  return config / "systemd" / "user";
}

// Works byte by byte, so a letter of two UTF-8 bytes gives two dashes. Slashes and dots become
// dashes too, which keeps the result a single file name inside the unit folder.
std::string unit_base_name(const std::string& task_name) {
  std::string out;
  for (const char c : task_name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool upper = c >= 'A' && c <= 'Z';
    out += keep ? c : upper ? static_cast<char>(c - 'A' + 'a') : '-';
  }
  return out;
}

Result<std::string> run_program(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  auto run = run_captured(argv);
  if (!run)
    return Error{run.error()};
  if (run->exit_status == 0)
    return services::valid_utf8(run->out);
  return fail(trimmed(services::valid_utf8(run->err)));
}

Status SystemdTaskScheduler::register_task(const std::string& name, const ScheduledTask& task) {
  const fs::path dir = systemd_user_unit_dir();
  std::error_code error;
  fs::create_directories(dir, error);
  if (error)
    return fail(os_error_text(error));
  const std::string base = unit_base_name(name);
  for (const auto& [file, text] : {std::pair{dir / (base + ".service"), service_unit(task)},
                                   std::pair{dir / (base + ".timer"), timer_unit(task)}}) {
    auto written = write_text(file, text);
    if (!written)
      return written;
  }
  // The order counts: daemon-reload makes systemd read the new files, enable links the timer for
  // later logins, and restart arms it now. The first step that fails ends the sequence and its
  // error is returned.
  const std::string timer = base + ".timer";
  // The restart makes an already running timer take up the new times.
  for (const auto& step : {std::vector<std::string>{"daemon-reload"}, std::vector<std::string>{"enable", timer},
                           std::vector<std::string>{"restart", timer}}) {
    auto done = systemctl(step);
    if (!done)
      return done;
  }
  return ok();
}

Status SystemdTaskScheduler::remove_task(const std::string& name) {
  const std::string base = unit_base_name(name);
  // The timer is stopped and disabled while its unit file still exists, since systemctl reads the
  // [Install] section to find the links to drop. The files go even if that fails, and the closing
  // reload makes systemd forget them. The error of the first step wins over that of the reload.
  auto stopped = systemctl({"disable", "--now", base + ".timer"});
  std::error_code error;
  for (const char* suffix : {".timer", ".service"})
    fs::remove(systemd_user_unit_dir() / (base + suffix), error);
  auto reloaded = systemctl({"daemon-reload"});
  if (!stopped)
    return stopped;
  return reloaded;
}

}  // namespace tavlo::os
