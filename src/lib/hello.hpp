#pragma once
// The app lock's user-consent commands. Both reply a boolean: a machine without the service, a user who has not
// set it up or a dismissed prompt all read as false; only a failing platform call is an error (its own text).
//
// Thread-safety: run on the blocking pool; the verifier is called there, never on the main thread.
#include <string>
#include <vector>

#include "lib/command_row.hpp"
#include "platform/os/consent_verifier.hpp"
#include "platform/result.hpp"

namespace tavlo {

// hello_available: true only when the platform can verify the user now.
Result<bool> hello_available_task(os::ConsentVerifier& verifier);
// hello_verify {reason}: shows the prompt over `window` with `reason`; true only when the user was verified.
Result<bool> hello_verify_task(os::ConsentVerifier& verifier, const std::string& reason, GtkWindow* window);

// The rows of both, run as tasks; hello_verify's prompt goes over the window that asked.
std::vector<lib::CommandRow> hello_commands();

}  // namespace tavlo
