/*
 * Turns the inotify events of one folder into a single JSON message per burst. start opens an
 * inotify descriptor and a stop descriptor, and the constructor launches the thread that runs the
 * poll loop. Each event read there is folded into a Burst and moves the deadline out; once the
 * deadline passes, the burst goes to the listener. The destructor signals the stop descriptor and
 * joins the thread, so the watcher must not be destroyed from inside its own listener.
 */
#include "platform/services/fs/folder_watcher.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/os_error.hpp"
#include "platform/services/utf8.hpp"

namespace tavlo::services::fs {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// IN_ONLYDIR is no event but a condition on the watch: adding it fails when the path is not a
// directory.
constexpr std::uint32_t kEvents = IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE |
                                  IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Tests bits instead of comparing values, since an event may carry extra flags such as IN_ISDIR.
// Null means nothing to report, as for the IN_IGNORED event that follows the end of a watch.
const char* kind_of(std::uint32_t mask) {
  if (mask & (IN_CREATE | IN_MOVED_TO))
    return "create";
  if (mask & (IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB))
    return "modify";
  if (mask & (IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF))
    return "remove";
  return nullptr;
}

// What one burst touched: each path with its net change (created or removed wins over modified; the latest of
// created and removed wins), and the burst's kind when every path agrees, else "any".
class Burst {
 public:
  void add(const char* kind, std::string path) {
    const auto known = std::find_if(changes_.begin(), changes_.end(), [&](auto& c) { return c.first == path; });
    if (known == changes_.end()) {
      changes_.emplace_back(std::move(path), kind);
    } else if (std::string_view(kind) != "modify") {
      // Create then modify stays "create", modify then create becomes "create", and create then
      // remove ends as "remove".
      known->second = kind;
    }
  }
  // Needs at least one change, because front() on an empty list is undefined; run makes a burst
  // only right before adding to it.
  Json message() const {
    std::string kind = changes_.front().second;
    Json paths = Json::array();
    for (const auto& [path, change] : changes_) {
      if (change != kind)
        kind = "any";
      paths.push_back(path);
    }
    return Json{{"kind", kind}, {"paths", std::move(paths)}};
  }

 private:
  std::vector<std::pair<std::string, std::string>> changes_;  // in order of first change
};

}  // namespace

Result<std::unique_ptr<FolderWatcher>> FolderWatcher::start(const std::filesystem::path& folder,
                                                            std::chrono::milliseconds quiet, Listener listener) {
  const auto os_error = [](int code) { return fail(os::os_error_text(code)); };
  // Non-blocking, so that the inner read loop in run ends when the queue is empty instead of
  // hanging there, deaf to the stop signal.
  os::Fd inotify_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (inotify_fd.get() < 0)
    return os_error(errno);
  if (::inotify_add_watch(inotify_fd.get(), folder.c_str(), kEvents) < 0)
    return os_error(errno);
  os::Fd stop_fd(::eventfd(0, EFD_CLOEXEC));
  if (stop_fd.get() < 0)
    return os_error(errno);
  return std::unique_ptr<FolderWatcher>(
      new FolderWatcher(folder, std::move(inotify_fd), std::move(stop_fd), quiet, std::move(listener)));
}

// The thread is the last member declared and so the last one built; run may use all the others
// from its first line.
FolderWatcher::FolderWatcher(std::filesystem::path folder, os::Fd inotify_fd, os::Fd stop_fd,
                             std::chrono::milliseconds quiet, Listener listener)
    : folder_(std::move(folder)),
      inotify_fd_(std::move(inotify_fd)),
      stop_fd_(std::move(stop_fd)),
      quiet_(quiet),
      listener_(std::move(listener)),
      thread_([this] { run(); }) {}

FolderWatcher::~FolderWatcher() {
  // An eventfd takes exactly eight bytes. Nothing reads the counter back, so the descriptor stays
  // readable and a stop sent before the thread reaches poll is not lost.
  const std::uint64_t one = 1;
  (void)::write(stop_fd_.get(), &one, sizeof one);
  thread_.join();
}

void FolderWatcher::run() {
  std::optional<Burst> burst;
  Clock::time_point quiet_until;
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    int timeout = -1;
    if (burst) {
      // Rounded up: 0.4 ms left would otherwise become a timeout of 0, and the loop would spin
      // until the deadline.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(quiet_until - Clock::now()).count();
      timeout = static_cast<int>(std::max<std::int64_t>(left, 0));
    }
    pollfd fds[2] = {{inotify_fd_.get(), POLLIN, 0}, {stop_fd_.get(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeout);
    if (ready < 0 && errno != EINTR)
      return;
    // Looked at before the events, so a burst still waiting for its quiet period is dropped on
    // stop.
    if (fds[1].revents)
      return;
    if (ready > 0 && fds[0].revents) {
      for (;;) {
        const ssize_t length = ::read(inotify_fd_.get(), buffer, sizeof buffer);
        if (length <= 0)
          break;
        for (char* at = buffer; at < buffer + length;) {
          const auto* event = reinterpret_cast<const inotify_event*>(at);
          at += sizeof(inotify_event) + event->len;
          // On overflow the kernel has dropped events. That event has no name, so the folder
          // itself is reported as "any".
          const char* kind = (event->mask & IN_Q_OVERFLOW) ? "any" : kind_of(event->mask);
          if (!kind)
            continue;
          const std::string path =
              event->len > 0 ? (folder_ / event->name).string() : folder_.string();  // no name: the folder itself
          if (!burst)
            burst.emplace();
          burst->add(kind, valid_utf8(path));
          // Every change restarts the wait: with a quiet period of 500 ms, changes at 0 and 400 ms
          // are reported together at about 900 ms.
          quiet_until = Clock::now() + quiet_;
        }
      }
      continue;
    }
    if (burst && Clock::now() >= quiet_until) {
      listener_(burst->message());
      burst.reset();
    }
  }
}

}  // namespace tavlo::services::fs
