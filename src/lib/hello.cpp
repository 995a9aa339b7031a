#include "lib/hello.hpp"

namespace tavlo {

Result<bool> hello_available_task(os::ConsentVerifier& verifier) {
  auto availability = verifier.check_availability();
  if (!availability) return Error{availability.error()};
  return *availability == os::ConsentAvailability::kAvailable;
}

Result<bool> hello_verify_task(os::ConsentVerifier& verifier, const std::string& reason, GtkWindow* window) {
  auto result = verifier.request_verification(window, reason);
  if (!result) return Error{result.error()};
  return *result == os::ConsentResult::kVerified;
}

}  // namespace tavlo
