#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "lib/instance_lock.hpp"

extern char** environ;

namespace tavlo::lib {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class InstanceLock : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tavlo-lock-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
      setenv(name, (root / name).c_str(), 1);
    }
    lock_file = instance_lock_path();
  }
  void TearDown() override { fs::remove_all(root); }

  // Starts the real program; returns its pid.
  pid_t start(std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>(TAVLO_EXE)};
    for (auto& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, TAVLO_EXE, nullptr, nullptr, argv.data(), environ), 0);
    return pid;
  }
  // The exit status once it ended, or -1 when it still runs after `limit`.
  static int wait_exit(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
  static void stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }

  fs::path root;
  fs::path lock_file;
};

TEST_F(InstanceLock, NormalHoldsAFreshPrivateLockAndScheduledSeesIt) {
  EXPECT_FALSE(instance_lock(true, lock_file));
  EXPECT_FALSE(fs::exists(lock_file)) << "a scheduled start must never create the lock";

  EXPECT_FALSE(instance_lock(false, lock_file));
  struct stat info {};
  ASSERT_EQ(stat(lock_file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(instance_lock(true, lock_file));
  // A second interactive start is not refused.
  EXPECT_FALSE(instance_lock(false, lock_file));
}

TEST_F(InstanceLock, ALinkAtTheLockPathIsReplacedNotFollowed) {
  fs::create_directories(lock_file.parent_path());
  const fs::path target = root / "elsewhere";
  fs::create_symlink(target, lock_file);
  EXPECT_FALSE(instance_lock(true, lock_file));  // no interactive instance has taken the lock yet
  EXPECT_FALSE(instance_lock(false, lock_file));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(fs::is_symlink(lock_file));
  EXPECT_TRUE(instance_lock(true, lock_file));
}

TEST_F(InstanceLock, ScheduledStartEndsWithZeroWhileAnInteractiveInstanceRuns) {
  const pid_t normal = start({});
  // The interactive instance holds the lock once its event loop is up.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  bool held = false;
  while (!held && std::chrono::steady_clock::now() < deadline) {
    const int fd = open(lock_file.c_str(), O_RDONLY | O_NOFOLLOW);
    if (fd >= 0) {
      held = flock(fd, LOCK_EX | LOCK_NB) != 0;
      close(fd);
    }
    if (!held)
      std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(held) << "the normal instance never took the lock";

  EXPECT_EQ(wait_exit(start({"--scheduled"}), 20s), 0);
  EXPECT_EQ(wait_exit(normal, 0ms), -1) << "the interactive instance must keep running";
  stop(normal);

  // Once it is gone, the file stays behind unlocked and a scheduled start proceeds: its hidden page opens the
  // database (which the start-up hook alone never does) and then ends the run itself with code 0.
  const fs::path database = root / "XDG_DATA_HOME" / "com.morvenlab.tavlo" / "tavlo.db";
  fs::remove(database);
  EXPECT_EQ(wait_exit(start({"--scheduled"}), 30s), 0);
  EXPECT_TRUE(fs::exists(database)) << "the scheduled run never reached its page";
}

}  // namespace
}  // namespace tavlo::lib
