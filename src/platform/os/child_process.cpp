#include "platform/os/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/os_error.hpp"
#include "platform/os/unique_fd.hpp"

extern char** environ;

namespace tavlo::os {
namespace {

// Owns the file actions of one spawn.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Runs after the caller's own file actions, which may still need the descriptors it closes.
Result<pid_t> spawn(const std::vector<std::string>& argv, SpawnActions& actions) {
  // Children must not inherit our descriptors (the instance lock among them), close-on-exec or not.
  posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
  if (error != 0)
    return fail(os_error_text(error));
  return pid;
}

Result<int> wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return fail(os_error_text(errno));
  }
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

// Reads both pipes as they fill, so a child that writes much to one never stalls on the other.
Status drain(int out_fd, int err_fd, std::string& out, std::string& err) {
  pollfd fds[] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[] = {&out, &err};
  char buffer[65536];
  int open = 2;
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      return fail(os_error_text(errno));
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0)
        continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0)
        return fail(os_error_text(errno));
      if (n == 0) {
        fds[i].fd = -1;
        --open;
      } else {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  return ok();
}

}  // namespace

Result<pid_t> start_program(const std::vector<std::string>& argv) {
  SpawnActions actions;
  return spawn(argv, actions);
}

Result<int> run_and_wait(const std::vector<std::string>& argv) {
  auto pid = start_program(argv);
  if (!pid)
    return Error{pid.error()};
  return wait_for(*pid);
}

Result<CapturedRun> run_captured(const std::vector<std::string>& argv, const std::filesystem::path& working_dir) {
  int out_pipe[2], err_pipe[2];
  if (::pipe2(out_pipe, O_CLOEXEC) != 0)
    return fail(os_error_text(errno));
  Fd out_read(out_pipe[0]), out_write(out_pipe[1]);
  if (::pipe2(err_pipe, O_CLOEXEC) != 0)
    return fail(os_error_text(errno));
  Fd err_read(err_pipe[0]), err_write(err_pipe[1]);

  SpawnActions actions;
  posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), out_write.get(), 1);
  posix_spawn_file_actions_adddup2(actions.get(), err_write.get(), 2);
  if (!working_dir.empty())
    posix_spawn_file_actions_addchdir_np(actions.get(), working_dir.c_str());
  auto pid = spawn(argv, actions);
  if (!pid)
    return Error{pid.error()};
  // Only the child may hold the write ends now, or the reads below would never see their end.
  out_write.reset();
  err_write.reset();

  CapturedRun run;
  const Status drained = drain(out_read.get(), err_read.get(), run.out, run.err);
  auto exit_status = wait_for(*pid);
  if (!drained)
    return Error{drained.error()};
  if (!exit_status)
    return Error{exit_status.error()};
  run.exit_status = *exit_status;
  return run;
}

}  // namespace tavlo::os
