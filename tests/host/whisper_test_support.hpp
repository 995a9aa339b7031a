/*
 * Gives the tests real files, real digests and a real HTTP server, so downloads go through the
 * normal client without leaving the machine. A test usually creates a scratch folder, writes a
 * site into it and starts the server on that site. The server must be destroyed before the folder,
 * which declaring it later ensures. Its constructor returns once connections are accepted or after
 * recording a test failure.
 */
#pragma once
// Shared pieces of the speech engine tests: a scratch folder, small file helpers, and a loopback HTTP server
// (python's http.server) that stands in for the engine's and the models' download sites.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "whisper/download.hpp"

extern char** environ;

namespace tavlo::testing {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. The mode is set explicitly
// afterwards, so the umask has no influence on it.
inline void write_file(const fs::path& file, const std::string& content, fs::perms mode = fs::perms(0644)) {
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the content is written out
  // before the mode changes.
  std::ofstream(file, std::ios::binary) << content;
  fs::permissions(file, mode);
}

// A missing file gives an empty text and no error, so a wrong path shows up as a failed
// comparison.
inline std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string sha256_of(const std::string& content) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(content.data()), content.size());
  return whisper::hex_lower(digest);
}

// A fresh folder per test, removed afterwards.
class ScratchFolder {
 public:
  // The process id keeps test programs that run at the same time apart. The folder is emptied
  // first, since a crashed run with the same id may have left files.
  explicit ScratchFolder(const std::string& name)
      : path(fs::temp_directory_path() / ("tavlo-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ScratchFolder() { fs::remove_all(path); }
  const fs::path path;
};

// Serves `root` on 127.0.0.1 at a free port until destroyed.
class LoopbackServer {
 public:
  // Starts python as a child process. If the spawn fails, `pid_` stays 0 and the wait below
  // reports the failure.
  explicit LoopbackServer(const fs::path& root) : port_(free_port()) {
    const std::string port = std::to_string(port_);
    const std::string dir = root.string();
    const char* argv[] = {"/usr/bin/python3", "-m",        "http.server", "--bind", "127.0.0.1",
                          "--directory",      dir.c_str(), port.c_str(),  nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output and errors go to /dev/null, which keeps the request log out of the test output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
      pid_ = 0;
    wait_until_listening();
  }
  ~LoopbackServer() { stop(); }
  // Waiting for the child after the signal reaps it and makes sure nothing answers on the port
  // once this returns. Setting `pid_` to 0 makes a second call harmless, such as the destructor's
  // after a test has stopped the server itself.
  void stop() {
    if (pid_ <= 0)
      return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  // Ends in a slash, so a file name can be appended directly.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  static int free_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes bind choose a free one; getsockname then reads back which. The
    // value is in network byte order until ntohs converts it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
  }
  void wait_until_listening() const {
    // Up to 200 attempts with 25 ms between them give the server about 5 seconds to start.
    for (int attempt = 0; attempt < 200; ++attempt) {
      // Each attempt uses a new socket, because the state of one after a failed connect is
      // unspecified.
      const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<std::uint16_t>(port_));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      if (up)
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // This marks the test as failed without leaving it. A fatal assertion isn't possible in a
    // constructor, which is where this is called from.
    ADD_FAILURE() << "the loopback server did not start";
  }

  int port_;
  pid_t pid_ = 0;
};

}  // namespace tavlo::testing
