#pragma once
// The application handle given to commands, services and the start-up hook.
//
// Thread-safety: manifest(), args(), spawn(), blocking_executor() and channels() from any thread; the rest on the
// main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/acl/scope.hpp"
#include "platform/app/executor.hpp"
#include "platform/app/manifest.hpp"
#include "platform/ipc/channels.hpp"

typedef struct _GtkWindow GtkWindow;

namespace tavlo::app {

class AppHandle {
 public:
  virtual ~AppHandle() = default;

  virtual const Manifest& manifest() const = 0;
  // The process's command-line arguments, program path first.
  virtual const std::vector<std::string>& args() const = 0;

  // Task runtime: short tasks on the async workers, blocking work on the blocking pool.
  virtual void spawn(std::function<void()> task) = 0;
  virtual BlockingExecutor blocking_executor() = 0;
  virtual ipc::ChannelHub& channels() = 0;

  // The file-system service's scope: the manifest's fs scope, widened at run time by granted folders.
  virtual acl::PathScope& fs_scope() = 0;
  // Null when there is no window of that label (yet).
  virtual GtkWindow* window(std::string_view label) = 0;
  virtual void emit(const std::string& event, const ipc::Json& payload) = 0;
  // Ends the event loop; the process exits with `code`.
  virtual void exit(int code) = 0;
  // Starts a new instance with the same arguments, then exits.
  virtual void restart() = 0;
};

}  // namespace tavlo::app
