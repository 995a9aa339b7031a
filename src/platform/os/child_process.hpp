#pragma once
// Starting outside programs with an argument vector (never through a shell) and waiting for them. Used by the
// speech engine's downloader, archive extractor and engine run, the scheduled-task backend, the opener and the
// application's restart.
//
// Thread-safety: stateless; may be called from any thread. All but start_program block until the child has ended.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/result.hpp"

namespace tavlo::os {

// argv[0] is the program: a bare name is searched on PATH, a path is used as it stands. The child inherits our
// environment and standard streams, none of our other descriptors. Replies the child's process id, which the
// caller must reap, or os_error_text of a failed start.
Result<pid_t> start_program(const std::vector<std::string>& argv);

// As start_program, then waits for the child. Replies its exit status (a child ended by a signal counts as 128 + the
// signal's number), or os_error_text of a failed start.
Result<int> run_and_wait(const std::vector<std::string>& argv);

struct CapturedRun {
  int exit_status = 0;
  std::string out;
  std::string err;
};

// As run_and_wait, in `working_dir` (an empty path keeps ours), with standard input empty and both output streams
// read to their end.
Result<CapturedRun> run_captured(const std::vector<std::string>& argv, const std::filesystem::path& working_dir = {});

}  // namespace tavlo::os
