#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the real program with exactly these environment entries and returns its exit code.
int run_with_env(std::vector<std::string> env) {
  std::vector<char*> envp;
  for (auto& entry : env)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(TAVLO_EXE), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, TAVLO_EXE, nullptr, nullptr, argv, envp.data()) != 0)
    return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Startup, FailingToBuildTheApplicationExitsWith101) {
  const fs::path root = fs::temp_directory_path() / ("tavlo-startup-" + std::to_string(::getpid()));
  fs::create_directories(root);
  // No display to open: building the application fails.
  EXPECT_EQ(run_with_env({"HOME=" + root.string(), "XDG_DATA_HOME=" + (root / "d").string(),
                          "XDG_STATE_HOME=" + (root / "s").string(), "XDG_CACHE_HOME=" + (root / "c").string()}),
            101);
  fs::remove_all(root);
}

}  // namespace
