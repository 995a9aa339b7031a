/*
 * Builds the application context on a pthread and blocks until it ends. The outcome travels back
 * through a ContextJob on the caller's stack, and the caller turns each failure it finds there
 * into a message and the end of the process.
 */
#include "lib/context_thread.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/app/fatal_exit.hpp"

namespace tavlo::lib {
namespace {

struct ContextJob {
  std::span<const assets::EmbeddedAsset> assets;
  std::optional<Result<app::AppContext>> result;
  bool panicked = false;
};

void* context_thread_entry(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  pthread_setname_np(pthread_self(), "tavlo-context");
  // An exception leaving the thread's entry function would terminate the program without our
  // message, so it becomes a flag.
  try {
    job->result.emplace(context_thread_main(job->assets));
  } catch (...) {
    job->panicked = true;
  }
  return nullptr;
}

[[noreturn]] void die(const char* message, const char* detail) {
  std::fprintf(stderr, "%s%s\n", message, detail);
  // _Exit runs no exit handlers and may drop buffered output, so the streams are flushed first.
  std::fflush(nullptr);
  std::_Exit(app::kFatalExit);
}

}  // namespace

Result<app::AppContext> context_thread_main(std::span<const assets::EmbeddedAsset> assets) {
  return app::build_app_context(assets);
}

app::AppContext build_context_on_thread(std::span<const assets::EmbeddedAsset> assets) {
  ContextJob job{assets, std::nullopt};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextThreadStack);
  pthread_t thread;
  const int started = pthread_create(&thread, &attributes, context_thread_entry, &job);
  pthread_attr_destroy(&attributes);
  // pthread_create returns its error number and does not set errno.
  if (started != 0)
    die("unable to create thread with 8MiB stack: ", std::strerror(started));
  // The thread writes to job, so job must not go out of scope before this join.
  pthread_join(thread, nullptr);
  if (job.panicked || !job.result)
    die("the generated application context panicked during its creation", "");
  if (!*job.result)
    die("the generated application context panicked during its creation: ", job.result->error().c_str());
  return std::move(job.result->value());
}

}  // namespace tavlo::lib
