/*
 * Each task makes one verifier call, passes a platform error on, and folds every other outcome
 * into a boolean by comparing it with the one good value.
 */
#include "lib/hello.hpp"

namespace tavlo {

Result<bool> hello_available_task(os::ConsentVerifier& verifier) {
  auto availability = verifier.check_availability();
  if (!availability)
    return Error{availability.error()};
  return *availability == os::ConsentAvailability::kAvailable;
}

Result<bool> hello_verify_task(os::ConsentVerifier& verifier, const std::string& reason, GtkWindow* window) {
  auto result = verifier.request_verification(window, reason);
  if (!result)
    return Error{result.error()};
  return *result == os::ConsentResult::kVerified;
}

namespace {

// Takes the calling window as its own parameter, so the row names only "reason" and the request
// carries no window argument.
Result<bool> hello_verify_command(os::ConsentVerifier& verifier, const lib::CallingWindow& window,
                                  const std::string& reason) {
  return hello_verify_task(verifier, reason, window.window);
}

}  // namespace

std::vector<lib::CommandRow> hello_commands() {
  return {
      lib::on_task("hello_available", hello_available_task),
      lib::on_task("hello_verify", hello_verify_command, {"reason"}),
  };
}

}  // namespace tavlo
