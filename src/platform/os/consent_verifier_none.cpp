/*
 * Answers both calls at once with the same fixed value, as a normal result and not an error.
 */
#include "platform/os/consent_verifier_none.hpp"

namespace tavlo::os {

Result<ConsentAvailability> NoConsentVerifier::check_availability() {
  return ConsentAvailability::kDeviceNotPresent;
}

Result<ConsentResult> NoConsentVerifier::request_verification(GtkWindow*, const std::string&) {
  return ConsentResult::kDeviceNotPresent;
}

}  // namespace tavlo::os
