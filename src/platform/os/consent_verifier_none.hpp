#pragma once
// ConsentVerifier for desktops without a user-consent service (every Linux desktop today): the device is reported
// as not present, so the app lock falls back to its PIN or password.
//
// Thread-safety: stateless; may be called from any thread.
#include "platform/os/consent_verifier.hpp"

namespace tavlo::os {

class NoConsentVerifier final : public ConsentVerifier {
 public:
  Result<ConsentAvailability> check_availability() override;
  Result<ConsentResult> request_verification(GtkWindow* parent, const std::string& message) override;
};

}  // namespace tavlo::os
