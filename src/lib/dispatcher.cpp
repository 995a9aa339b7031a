/*
 * Matches a request to its row, lets the row's binder turn the arguments into a ready body, and
 * sends the outcome back through the invocation. A binding failure is answered without running a
 * body. In-place rows have replied by the time dispatch returns, while the others take over the
 * invocation, bind on a spawned task and hand the body to the blocking executor, which sends the
 * reply.
 */
#include "lib/dispatcher.hpp"

#include <memory>

#include "lib/command_table.hpp"

namespace tavlo::lib {
namespace {

// Runs a bound body; a body that throws instead of returning is answered with the failure's text.
Result<ipc::Json> run_guarded(const BoundCommand& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    return fail(e.what());
  } catch (...) {
    return fail("the command failed unexpectedly");
  }
}

void reply(ipc::Invocation& call, Result<ipc::Json> outcome) {
  if (outcome) {
    call.respond(ipc::Value(std::move(*outcome)));
  } else {
    call.respond(Error{outcome.error()});
  }
}

void run_in_place(const CommandRow& row, Backends& backends, app::AppHandle& app, ipc::Invocation& call) {
  CommandRequest request{backends, app, call, app.window(call.window_label)};
  auto bound = row.bind(request);
  reply(call, bound ? run_guarded(*bound) : Result<ipc::Json>(Error{bound.error()}));
}

void run_on_task(const CommandRow& row, Backends& backends, app::AppHandle& app, ipc::Invocation& call) {
  // Looked up before the invocation is moved on the next line, because its window label goes with
  // it.
  GtkWindow* calling_window = app.window(call.window_label);
  // The task and the executor job both use the invocation after this function has returned, so
  // they share its ownership.
  auto moved = std::make_shared<ipc::Invocation>(std::move(call));
  const CommandBinder* bind = &row.bind;  // rows live for the whole process
  app.spawn([bind, &backends, &app, moved, calling_window] {
    CommandRequest request{backends, app, *moved, calling_window};
    auto bound = (*bind)(request);
    if (!bound) {
      moved->respond(Error{bound.error()});
      return;
    }
    app.blocking_executor()([moved, body = std::move(*bound)] { reply(*moved, run_guarded(body)); });
  });
}

}  // namespace

bool dispatch(std::span<const CommandRow> table, Backends& backends, app::AppHandle& app, ipc::Invocation& call) {
  // The first match wins: a later row with the same name would never run.
  for (const CommandRow& row : table) {
    if (row.name != call.command)
      continue;
    if (row.runs == Runs::kInPlace) {
      run_in_place(row, backends, app, call);
    } else {
      run_on_task(row, backends, app, call);
    }
    return true;
  }
  return false;
}

bool invoke_handler(Backends& backends, app::AppHandle& app, ipc::Invocation& call) {
  return dispatch(command_table(), backends, app, call);
}

}  // namespace tavlo::lib
