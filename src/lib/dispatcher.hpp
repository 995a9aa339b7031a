#pragma once
// The dispatcher of the program's own commands: finds the row by exact name, reads the arguments in the row's
// order and runs the body in place or on the task runtime. Exactly one reply per handled request.
#include <span>

#include "lib/command_row.hpp"

namespace tavlo::lib {

// False (and no reply) when no row bears the name; the transport then answers "Command {cmd} not found".
// `backends` must outlive every request (a task may still run after the call returns).
bool invoke_handler(Backends& backends, app::AppHandle& app, ipc::Invocation& call);
bool dispatch(std::span<const CommandRow> table, Backends& backends, app::AppHandle& app, ipc::Invocation& call);

}  // namespace tavlo::lib
