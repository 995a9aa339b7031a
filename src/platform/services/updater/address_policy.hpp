#pragma once
// Which addresses the updater may fetch: HTTPS only, checked on the first request and on every redirect hop. A test
// feed on this machine (TAVLO_UPDATE_FEED) may also be reached over plain HTTP, on a loopback host only.
//
// Thread-safety: immutable; may be used from any thread.
#include <string>

namespace tavlo::services::updater {

class AddressPolicy {
 public:
  explicit AddressPolicy(bool loopback_http) : loopback_http_(loopback_http) {}
  bool allows(const std::string& url) const;

 private:
  bool loopback_http_;
};

// Whether `url` is an http or https address whose host is 127.0.0.0/8, ::1 or "localhost".
bool is_loopback_url(const std::string& url);

}  // namespace tavlo::services::updater
