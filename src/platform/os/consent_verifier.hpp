#pragma once
// Asks the platform to confirm that the person at the machine is the signed-in user (fingerprint, face or PIN
// prompt). The Linux backend is consent_verifier_none.hpp.
//
// Thread-safety: called on the blocking pool, several calls at once; never on the main thread, since a prompt
// waits for the user without a time limit.
#include <string>

#include "platform/result.hpp"

typedef struct _GtkWindow GtkWindow;

namespace tavlo::os {

// The values the platform reports; only kAvailable means a prompt can be shown.
enum class ConsentAvailability {
  kAvailable = 0,
  kDeviceNotPresent = 1,
  kNotConfiguredForUser = 2,
  kDisabledByPolicy = 3,
  kDeviceBusy = 4,
};

// The outcome of one prompt; only kVerified confirms the user. A dismissed prompt is an outcome, not an error.
enum class ConsentResult {
  kVerified = 0,
  kDeviceNotPresent = 1,
  kNotConfiguredForUser = 2,
  kDisabledByPolicy = 3,
  kDeviceBusy = 4,
  kRetriesExhausted = 5,
  kCanceled = 6,
};

class ConsentVerifier {
 public:
  virtual ~ConsentVerifier() = default;
  // Errors are the platform's own text.
  virtual Result<ConsentAvailability> check_availability() = 0;
  // Shows the prompt over `parent` with `message` and waits for the user.
  virtual Result<ConsentResult> request_verification(GtkWindow* parent, const std::string& message) = 0;
};

}  // namespace tavlo::os
