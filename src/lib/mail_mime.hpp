#pragma once
// The MIME side of send_email: mailbox parsing and the message in wire form (CRLF lines, multipart/mixed with the
// HTML part first and an optional PDF attachment second, both base64).
//
// Nothing the caller gives can add a header line: addresses with control characters are refused by the parser,
// and a subject, display name or file name that is not plain printable ASCII is written in encoded form
// (RFC 2047 words, RFC 2231 parameters), line breaks included.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

struct Mailbox {
  std::string name;     // may be empty
  std::string address;  // local@domain, printable ASCII
};

// A bare address, or a display name (plain or double-quoted) followed by the address in angle brackets.
// None for anything else, for several mailboxes, and for control characters anywhere.
std::optional<Mailbox> parse_mailbox(std::string_view text);

struct MailAttachment {
  std::string name;
  std::string bytes;
};

struct MimeMessage {
  Mailbox from;
  Mailbox to;
  std::string subject;
  std::string html;
  std::optional<MailAttachment> attachment;  // sent as application/pdf
};

// A fresh boundary that cannot occur in base64 text.
std::string new_boundary();

// The message with its Date header set to `date` (local time with its offset).
std::string render_message(const MimeMessage& message, std::chrono::system_clock::time_point date,
                           std::string_view boundary);

}  // namespace tavlo
