#pragma once
// A file descriptor that is closed when its owner goes out of scope.
#include <unistd.h>

#include <utility>

namespace tavlo::os {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
  }
  // Closes now and says whether that worked (errno tells why not): a write's last error may surface only here.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
  // Gives the descriptor up without closing it, for one that must stay open until the process ends.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace tavlo::os
