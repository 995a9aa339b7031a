#pragma once
// The `Mail` record of send_email, read from JSON as an object keyed by its field names (snake case) or as an
// array of exactly eight values in field order. The texts of a bad record name the field or the expectation:
//   "invalid type: string \"x\", expected struct Mail", "invalid length 6, expected struct Mail with 8 elements",
//   "invalid length 9, expected fewer elements in array", "missing field `host`",
//   "invalid value: integer `70000`, expected u16", "invalid type: integer `5`, expected a string".
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ipc/arg_reader.hpp"

namespace tavlo {

struct Mail {
  std::string host;
  std::uint16_t port = 0;
  std::string user;  // the login, and the sender mailbox
  std::string to;
  std::string subject;
  std::string html;
  std::optional<std::string> pdf_base64;
  std::optional<std::string> pdf_name;
};

// An object's values are checked in the byte order of its keys, the first bad one ending the decoding; missing
// required fields are reported after that, the first in field order.
Result<Mail> decode_mail(const ipc::Json& value);

}  // namespace tavlo

template <>
struct tavlo::ipc::ArgConverter<tavlo::Mail> {
  static Result<tavlo::Mail> convert(const Json& v) { return tavlo::decode_mail(v); }
};
