/*
 * Parses mailboxes typed by the user and renders a complete MIME message as one CRLF-delimited
 * string. Parsing is where addresses are checked; rendering copies them into the headers
 * unchanged, so mailboxes must come from parse_mailbox. Free text such as names, the subject and
 * the file name is instead quoted or encoded while rendering, and both bodies are written as
 * base64. The boundary is passed in, which keeps rendering itself free of randomness.
 */
#include "lib/mail_mime.hpp"

#include <sodium.h>

#include <algorithm>
#include <ctime>

#include "lib/mail_base64.hpp"

namespace tavlo {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Tab counts as a control character here, as do CR and LF.
bool is_control(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}
bool is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool is_atext(char c) {
  return is_alnum(c) || std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

// Dot-separated non-empty runs of characters that `allowed` accepts.
template <typename Allowed>
bool is_dotted(std::string_view text, Allowed allowed) {
  if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string_view::npos) {
    return false;
  }
  return std::all_of(text.begin(), text.end(), [&](char c) { return c == '.' || allowed(c); });
}

bool is_domain(std::string_view domain) {
  if (domain.size() > 2 && domain.front() == '[' && domain.back() == ']') {
    return is_dotted(domain.substr(1, domain.size() - 2), [](char c) { return c >= '0' && c <= '9'; });
  }
  if (!is_dotted(domain, [](char c) { return is_alnum(c) || c == '-'; }))
    return false;
  // Checks each label for a hyphen at either end: "my-host.com" passes, "-host.com" does not. `end
  // - 1` stays within the label because is_dotted has already refused empty ones.
  for (std::size_t start = 0; start <= domain.size();) {
    const std::size_t end = std::min(domain.find('.', start), domain.size());
    if (domain[start] == '-' || domain[end - 1] == '-')
      return false;
    start = end + 1;
  }
  return true;
}

bool is_address(std::string_view address) {
  // Splitting at the last "@" leaves any earlier one in the local part, where is_atext refuses it.
  const auto at = address.rfind('@');
  if (at == std::string_view::npos)
    return false;
  return is_dotted(address.substr(0, at), is_atext) && is_domain(address.substr(at + 1));
}

// Accepts a quoted string, which is returned unescaped, or bare text without angle brackets or
// quotes. Empty text is a valid empty name; nullopt means malformed.
std::optional<std::string> display_name(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    std::string name;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      // The bound keeps an escape from consuming the closing quote: in "a\" the backslash is the
      // last inner character, so the name is refused.
      if (text[i] == '\\' && i + 2 < text.size()) {
        name += text[++i];
      } else if (text[i] == '"' || text[i] == '\\') {
        return std::nullopt;
      } else {
        name += text[i];
      }
    }
    return name;
  }
  if (text.find_first_of("<>\"") != std::string_view::npos)
    return std::nullopt;
  return std::string(text);
}

bool is_plain_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// RFC 2047 words of at most 45 bytes of UTF-8 each (75 characters encoded), never splitting a character, folded
// onto continuation lines.
std::string encoded_words(std::string_view text) {
  std::string out;
  for (std::size_t start = 0; start < text.size();) {
    // If the cut lands on a UTF-8 continuation byte, it moves back to that character's first byte.
    // A two-byte "é" starting at offset 44 puts the cut at 45, which drops to 44, and the whole
    // character opens the next word.
    std::size_t end = std::min(start + 45, text.size());
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
      --end;
    // Readers drop the white space between adjacent encoded words, so the fold adds no space to
    // the text.
    if (!out.empty())
      out += "\r\n ";
    out += "=?utf-8?b?" + base64_encode(text.substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

// Free text goes into a header as is only when it is printable ASCII that cannot be read as an encoded word and
// keeps its line under the 998-byte limit.
bool needs_encoding(std::string_view text) {
  return !is_plain_ascii(text) || text.find("=?") != std::string_view::npos || text.size() > 900;
}

std::string header_text(std::string_view text) {
  return needs_encoding(text) ? encoded_words(text) : std::string(text);
}

std::string mailbox_header(const Mailbox& mailbox) {
  if (mailbox.name.empty())
    return mailbox.address;
  // Encoded words stand outside quotes, since RFC 2047 does not allow them inside a quoted string.
  if (needs_encoding(mailbox.name))
    return encoded_words(mailbox.name) + " <" + mailbox.address + ">";
  std::string quoted = "\"";
  for (const char c : mailbox.name) {
    if (c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  return quoted + "\" <" + mailbox.address + ">";
}

// Uses the plain quoted form when nothing in the name needs escaping, otherwise the extended form
// with percent-encoded UTF-8: "año.pdf" becomes a%C3%B1o.pdf. Control characters take the second
// path too, so a line break in the name cannot end the header.
std::string filename_parameter(std::string_view name) {
  if (is_plain_ascii(name) && name.find_first_of("\"\\") == std::string_view::npos) {
    return "filename=\"" + std::string(name) + "\"";
  }
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "filename*=utf-8''";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_alnum(c) || std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

std::string base64_body(std::string_view bytes) {
  const std::string encoded = base64_encode(bytes);
  std::string out;
  for (std::size_t i = 0; i < encoded.size(); i += 76)
    out += encoded.substr(i, 76) + "\r\n";
  return out;
}

// RFC 5322 date in English whatever the locale: "Fri, 31 Jan 2025 09:30:00 +0100".
std::string date_header(std::chrono::system_clock::time_point date) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in minutes east of UTC. The sign is printed apart from the absolute value, so
  // -210 gives "-0330".
  const long offset = local.tm_gmtoff / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday], local.tm_mday,
                kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
  return text;
}

}  // namespace

std::optional<Mailbox> parse_mailbox(std::string_view text) {
  // Refusing control characters before anything else keeps line breaks out of the From and To
  // headers and the envelope addresses.
  if (std::any_of(text.begin(), text.end(), is_control))
    return std::nullopt;
  text = trim(text);
  Mailbox mailbox;
  if (!text.empty() && text.back() == '>') {
    const auto open = text.rfind('<');
    if (open == std::string_view::npos)
      return std::nullopt;
    auto name = display_name(trim(text.substr(0, open)));
    if (!name)
      return std::nullopt;
    mailbox.name = std::move(*name);
    // The 2 stands for the two angle brackets: in "A <a@b>", size 7 and `open` 2 leave the 3
    // characters "a@b".
    mailbox.address = std::string(text.substr(open + 1, text.size() - open - 2));
  } else {
    mailbox.address = std::string(text);
  }
  if (!is_address(mailbox.address))
    return std::nullopt;
  return mailbox;
}

std::string new_boundary() {
  unsigned char random[16];
  randombytes_buf(random, sizeof random);
  // Two digits for each of the 16 bytes, plus the terminating zero that sodium_bin2hex writes.
  char hex[sizeof random * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, random, sizeof random);
  // "-" and "_" never occur in base64 text, so no body line can be taken for a boundary.
  return std::string("=_tavlo-") + hex;
}

std::string render_message(const MimeMessage& message, std::chrono::system_clock::time_point date,
                           std::string_view boundary) {
  const std::string separator = "--" + std::string(boundary) + "\r\n";
  std::string out = "From: " + mailbox_header(message.from) + "\r\nTo: " + mailbox_header(message.to) +
                    "\r\nSubject: " + header_text(message.subject) + "\r\nDate: " + date_header(date) +
                    "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + std::string(boundary) +
                    "\"\r\n\r\n";
  // base64_body ends each line with CRLF, so the next separator starts on a line of its own, as
  // multipart requires.
  out += separator + "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
         base64_body(message.html);
  if (message.attachment) {
    out += separator + "Content-Type: application/pdf\r\nContent-Disposition: attachment; " +
           filename_parameter(message.attachment->name) + "\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           base64_body(message.attachment->bytes);
  }
  // The trailing "--" closes the multipart and is written with or without an attachment.
  out += "--" + std::string(boundary) + "--\r\n";
  return out;
}

}  // namespace tavlo
