#pragma once
// Hands one finished message to an SMTP server. The Linux backend is smtp_curl.hpp.
//
// Thread-safety: called on the blocking pool; several sends may run at once, each on its own connection.
// Implementations keep the password out of every error text and log line.
#include <cstdint>
#include <string>

#include "platform/result.hpp"

namespace tavlo::os {

enum class SmtpSecurity {
  kImplicitTls,  // TLS from the first byte
  kStartTls,     // plain greeting, upgraded with STARTTLS before the login; a server without it fails the send
};

struct SmtpSend {
  std::string host;  // also the name the server's certificate must carry
  std::uint16_t port = 0;
  SmtpSecurity security = SmtpSecurity::kStartTls;
  std::string user;
  std::string password;
  std::string envelope_from;  // bare addresses
  std::string envelope_to;
  std::string message;  // the whole message, CRLF lines
};

class SmtpClient {
 public:
  virtual ~SmtpClient() = default;
  // Succeeds once the server has accepted the message; the error is the client's own text.
  virtual Status send(const SmtpSend& send) = 0;
};

}  // namespace tavlo::os
