/*
 * Gives a command a copyable responder whose copies share one PendingReply. The first outcome goes
 * to the main loop and later ones are ignored; if the last copy goes without any, the destructor
 * sends a failure.
 */
#include "platform/gui/main_thread_reply.hpp"

#include <glib.h>

#include <atomic>
#include <memory>
#include <utility>

namespace tavlo::gui {
namespace {

class PendingReply {
 public:
  explicit PendingReply(SendReply send) : send_(std::move(send)) {}
  ~PendingReply() {
    if (!done_.load())
      deliver(fail("the command ended without a reply"));
  }

  void deliver(Result<ipc::Value> outcome) {
    // The atomic exchange lets a single caller through, even when two threads answer at the same
    // moment.
    if (done_.exchange(true))
      return;
    // A command answered in place replies at once; one answered on a worker thread hops to the main loop.
    if (g_main_context_is_owner(g_main_context_default())) {
      // Moved out of the member, so the callback's captures end here and not where the last
      // responder copy dies.
      SendReply send = std::exchange(send_, nullptr);
      send(std::move(outcome));
      return;
    }
    g_main_context_invoke(nullptr, &PendingReply::finish, new Job{std::exchange(send_, nullptr), std::move(outcome)});
  }

 private:
  struct Job {
    SendReply send;
    Result<ipc::Value> outcome;
  };
  static gboolean finish(gpointer data) {
    std::unique_ptr<Job> job(static_cast<Job*>(data));
    job->send(std::move(job->outcome));
    return G_SOURCE_REMOVE;
  }

  SendReply send_;
  std::atomic<bool> done_{false};
};

}  // namespace

ipc::Responder main_thread_responder(SendReply send) {
  auto reply = std::make_shared<PendingReply>(std::move(send));
  return [reply](Result<ipc::Value> outcome) { reply->deliver(std::move(outcome)); };
}

}  // namespace tavlo::gui
