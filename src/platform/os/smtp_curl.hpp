#pragma once
// SmtpClient on libcurl: smtps:// for implicit TLS, smtp:// with STARTTLS required otherwise; the certificate is
// checked against the host name with the system's trust store. The host goes through curl's URL parser as a host
// alone, so nothing in it can add a path, credentials or another port.
//
// Thread-safety: stateless; each send uses its own handle and connection.
#include "platform/os/smtp.hpp"

namespace tavlo::os {

class CurlSmtpClient final : public SmtpClient {
 public:
  // `require_tls` false lets a STARTTLS send go on in the clear when the server offers no STARTTLS: only for
  // tests against a plain SMTP server on the loopback.
  explicit CurlSmtpClient(bool require_tls = true);
  Status send(const SmtpSend& send) override;

 private:
  bool require_tls_;
};

}  // namespace tavlo::os
