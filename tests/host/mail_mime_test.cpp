/*
 * Tests mailbox parsing, Base64 and the MIME writer. Messages go through a round trip:
 * render_message writes one, read_message takes it apart with strict checks on lines and
 * boundaries, and decoded_header undoes encoded words, so the tests compare what a reader would
 * see. The reader uses the project's own base64_decode, which is pinned separately against literal
 * results. Checks that fail inside the helpers count against the test that called them.
 */
#include "lib/mail_mime.hpp"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "lib/mail_base64.hpp"

namespace {

using Clock = std::chrono::system_clock;

// The message read back the way a mail reader would: unfolded headers by name, and each part's headers and
// decoded body.
struct Part {
  std::map<std::string, std::string> headers;
  std::string body;
};
struct ReadMessage {
  std::vector<std::string> header_names;
  std::map<std::string, std::string> headers;
  std::vector<Part> parts;
};

// Splits at CRLF only, so a bare line feed stays inside its line. After the loop start is just
// past the last CRLF: for "a\r\nb" it is 3 while the size is 4, and the check fails.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the message must end with CRLF";
  return lines;
}

// Reads "Name: value" lines with continuation lines folded back; returns the index after the blank line.
std::size_t read_headers(const std::vector<std::string>& lines, std::size_t i, std::vector<std::string>& names,
                         std::map<std::string, std::string>& headers) {
  for (; i < lines.size() && !lines[i].empty(); ++i) {
    if (lines[i][0] == ' ' || lines[i][0] == '\t') {
      // Unfolding removes the line break but keeps the leading blank. It needs an earlier header
      // to attach to, so a block must not begin with a continuation line.
      headers[names.back()] += lines[i];
      continue;
    }
    const auto colon = lines[i].find(": ");
    EXPECT_NE(colon, std::string::npos) << lines[i];
    // A repeated header overwrites its value in the map, but names records each occurrence, so
    // comparing the names still reveals duplicates and additions.
    names.push_back(lines[i].substr(0, colon));
    headers[names.back()] = lines[i].substr(colon + 2);
  }
  return i + 1;
}

ReadMessage read_message(const std::string& text, const std::string& boundary) {
  ReadMessage message;
  const auto lines = crlf_lines(text);
  // 998 bytes is the mail standard's limit for a line without its CRLF.
  for (const auto& line : lines)
    EXPECT_LE(line.size(), 998u);
  std::size_t i = read_headers(lines, 0, message.header_names, message.headers);
  EXPECT_EQ(lines.at(i), "--" + boundary);
  // at() throws when the text ends without a closing boundary, so a truncated message fails the
  // test instead of being read past its end.
  while (lines.at(i) == "--" + boundary) {
    Part part;
    std::vector<std::string> names;
    i = read_headers(lines, i + 1, names, part.headers);
    std::string encoded;
    // The prefix matches both the next part's delimiter and the closing one. A body line cannot be
    // mistaken for it, since "-" is not in the standard Base64 alphabet.
    for (; lines.at(i).rfind("--" + boundary, 0) != 0; ++i) {
      EXPECT_LE(lines[i].size(), 76u);
      // The lines are joined without their breaks because base64_decode refuses line breaks.
      encoded += lines[i];
    }
    auto body = tavlo::base64_decode(encoded);
    EXPECT_TRUE(body) << body.error();
    if (body)
      part.body = *body;
    message.parts.push_back(part);
  }
  // The closing delimiter must also be the very last line, with nothing after it.
  EXPECT_EQ(lines.at(i), "--" + boundary + "--");
  EXPECT_EQ(i + 1, lines.size());
  return message;
}

// Plain text as is; encoded words decoded and joined, the blanks between them dropped.
std::string decoded_header(const std::string& value) {
  static const std::regex word(R"(=\?utf-8\?b\?([A-Za-z0-9+/=]*)\?=)");
  if (value.rfind("=?", 0) != 0)
    return value;
  std::string text;
  // Each word is decoded on its own and whatever lies between matches is skipped:
  // "=?utf-8?b?SGk=?= =?utf-8?b?SGk=?=" gives "HiHi".
  for (std::sregex_iterator it(value.begin(), value.end(), word), end; it != end; ++it) {
    text += *tavlo::base64_decode((*it)[1].str());
  }
  return text;
}

// Compared as a whole, order included, so an injected Bcc or a repeated header fails the test.
const std::vector<std::string> kHeaderNames = {"From", "To", "Subject", "Date", "MIME-Version", "Content-Type"};

// Only for texts that are known to parse, as the result is not checked first.
tavlo::Mailbox mailbox(const std::string& text) {
  return tavlo::parse_mailbox(text).value();
}

}  // namespace

// Spaces around a bare address are trimmed, but a trailing tab or line feed is refused, and so is
// a line break inside the name, since it could begin a header of its own. A quoted name comes back
// without its quotes and backslashes.
TEST(Mailbox, AcceptsABareAddressOrANameWithTheAddressInAngleBrackets) {
  const struct {
    std::string text;
    std::string name, address;  // empty address: refused
  } cases[] = {
      {"ana@example.com", "", "ana@example.com"},
      {"  ana@example.com  ", "", "ana@example.com"},
      {"Ana Pérez <ana@example.com>", "Ana Pérez", "ana@example.com"},
      {"\"Pérez, Ana \\\"la jefa\\\"\" <ana@example.com>", "Pérez, Ana \"la jefa\"", "ana@example.com"},
      {"<ana@example.com>", "", "ana@example.com"},
      {"first.last+tag@sub.example-mail.co", "", "first.last+tag@sub.example-mail.co"},
      {"ana@[127.0.0.1]", "", "ana@[127.0.0.1]"},
      {"", "", ""},
      {"ana", "", ""},
      {"ana@", "", ""},
      {"@example.com", "", ""},
      {"ana@example..com", "", ""},
      {".ana@example.com", "", ""},
      {"ana@-example.com", "", ""},
      {"ana maria@example.com", "", ""},
      {"ana@example.com, luis@example.com", "", ""},
      {"Ana <ana@example.com>, Luis <luis@example.com>", "", ""},
      {"Ana <ana@example.com", "", ""},
      {"ana@example.com\r\nBcc: all@example.com", "", ""},
      {"Ana\r\nBcc: all@example.com <ana@example.com>", "", ""},
      {"ana@example.com\n", "", ""},
      {"ana@example.com\t", "", ""},
      {"añá@example.com", "", ""},
  };
  for (const auto& c : cases) {
    const auto parsed = tavlo::parse_mailbox(c.text);
    if (c.address.empty()) {
      EXPECT_FALSE(parsed) << c.text;
      continue;
    }
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->name, c.name) << c.text;
    EXPECT_EQ(parsed->address, c.address) << c.text;
  }
}

// Errors give the symbol's byte value and its offset: 45 is "-", 66 is "B". Canonical means that
// unused bits must be zero: "AB==" carries one byte, and the low four bits of B, 0001, belong to
// nothing, so it is refused while "AA==" passes.
TEST(Base64, DecodesOnlyCanonicalStandardBase64) {
  const struct {
    std::string text;
    std::string result;  // bytes, or "error: ..." text
  } cases[] = {
      {"", ""},
      {"JVBERi0=", "%PDF-"},
      {"AA==", std::string(1, '\0')},
      {"+/+/", "\xfb\xff\xbf"},
      {"-_-_", "error: Invalid symbol 45, offset 0."},
      {"JVBE\nRi0=", "error: Invalid symbol 10, offset 4."},
      {"JVBE Ri0=", "error: Invalid symbol 32, offset 4."},
      {"JVBERi0", "error: Invalid padding"},
      {"JVBERi", "error: Invalid padding"},
      {"JVBERi0==", "error: Invalid input length."},
      {"JVBER", "error: Invalid input length."},
      {"JV==BERi", "error: Invalid padding"},
      {"J===", "error: Invalid padding"},
      {"AB==", "error: Invalid last symbol 66, offset 1."},
      {"AAB=", "error: Invalid last symbol 66, offset 2."},
  };
  for (const auto& c : cases) {
    const auto decoded = tavlo::base64_decode(c.text);
    EXPECT_EQ(decoded ? *decoded : "error: " + decoded.error(), c.result) << c.text;
  }
  std::string all;
  for (int i = 0; i < 256; ++i)
    all += static_cast<char>(i);
  // The lengths run from 256 down to 252, which leaves remainders 1, 0, 2, 1, 0 when divided by 3,
  // so each form of padding is covered, with all byte values present at n = 0.
  for (std::size_t n = 0; n < 5; ++n)
    EXPECT_EQ(*tavlo::base64_decode(tavlo::base64_encode(all.substr(n))), all.substr(n));
}

TEST(MimeMessage, CarriesTheHtmlAndTheAttachmentAndKeepsEveryFieldInItsHeader) {
  const std::string long_subject(300, 'x');
  // The PDF bytes are built with an explicit length of 10 because they contain a zero byte, which
  // would otherwise end the string early.
  const struct {
    std::string label;
    tavlo::MimeMessage message;
    std::string from, to, subject;  // From and To as written, the subject as a reader decodes it
  } cases[] = {
      {"html only",
       {mailbox("ana@example.com"), mailbox("luis@example.com"), "Informe semanal", "<p>Hola</p>", std::nullopt},
       "ana@example.com",
       "luis@example.com",
       "Informe semanal"},
      {"with pdf",
       {mailbox("Ana <ana@example.com>"), mailbox("luis@example.com"), "Informe", "<p>",
        tavlo::MailAttachment{"informe.pdf", std::string("%PDF-1.7\0\xff", 10)}},
       "\"Ana\" <ana@example.com>",
       "luis@example.com",
       "Informe"},
      {"empty pdf with an odd name",
       {mailbox("ana@example.com"), mailbox("luis@example.com"), "", "",
        tavlo::MailAttachment{"resumen \"final\".pdf", ""}},
       "ana@example.com",
       "luis@example.com",
       ""},
      {"non-ASCII subject and name",
       {mailbox("Ana Pérez <ana@example.com>"), mailbox("luis@example.com"),
        "Análisis del día 📈 — pérdidas y ganancias de la semana con más de cuarenta y cinco bytes", "<p>ñ</p>",
        std::nullopt},
       "=?utf-8?b?QW5hIFDDqXJleg==?= <ana@example.com>",
       "luis@example.com",
       "Análisis del día 📈 — pérdidas y ganancias de la semana con más de cuarenta y cinco bytes"},
      {"header injection in the subject",
       {mailbox("ana@example.com"), mailbox("luis@example.com"), "Hola\r\nBcc: all@example.com\r\n\r\n<p>x", "<p>",
        std::nullopt},
       "ana@example.com",
       "luis@example.com",
       "Hola\r\nBcc: all@example.com\r\n\r\n<p>x"},
      {"text that looks encoded",
       {mailbox("ana@example.com"), mailbox("luis@example.com"), "=?utf-8?b?SGk=?=", "", {}},
       "ana@example.com",
       "luis@example.com",
       "=?utf-8?b?SGk=?="},
      {"long subject",
       {mailbox("ana@example.com"), mailbox("luis@example.com"), long_subject, "", {}},
       "ana@example.com",
       "luis@example.com",
       long_subject},
  };
  const auto date = Clock::from_time_t(1738312200);  // 2025-01-31 08:30:00 UTC
  for (const auto& c : cases) {
    // Writer and reader must be given the same boundary, or no part would be found.
    const std::string boundary = tavlo::new_boundary();
    const auto read = read_message(tavlo::render_message(c.message, date, boundary), boundary);
    // A line break escaping from the subject would show here, as an extra name or as headers that
    // end too soon.
    EXPECT_EQ(read.header_names, kHeaderNames) << c.label;
    EXPECT_EQ(read.headers.at("From"), c.from) << c.label;
    EXPECT_EQ(read.headers.at("To"), c.to) << c.label;
    // A subject that already looks like an encoded word has to be encoded again: written as it is,
    // "=?utf-8?b?SGk=?=" would be read as "Hi".
    EXPECT_EQ(decoded_header(read.headers.at("Subject")), c.subject) << c.label;
    EXPECT_EQ(read.headers.at("MIME-Version"), "1.0");
    EXPECT_EQ(read.headers.at("Content-Type"), "multipart/mixed; boundary=\"" + boundary + "\"");
    // Hour, minute and offset are left open, so any zone in which 08:30 UTC still falls on 31
    // January matches.
    EXPECT_TRUE(std::regex_match(read.headers.at("Date"), std::regex(R"(Fri, 31 Jan 2025 \d\d:\d\d:00 [+-]\d{4})")))
        << read.headers.at("Date");

    // The count follows from whether an attachment is present, not from its size: an empty PDF
    // still makes a second part. It is an ASSERT because parts[1] is indexed below.
    ASSERT_EQ(read.parts.size(), c.message.attachment ? 2u : 1u) << c.label;
    EXPECT_EQ(read.parts[0].headers.at("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(read.parts[0].body, c.message.html) << c.label;
    if (c.message.attachment) {
      EXPECT_EQ(read.parts[1].headers.at("Content-Type"), "application/pdf");
      EXPECT_EQ(read.parts[1].body, c.message.attachment->bytes) << c.label;
    }
  }
}

// Plain names go in a quoted filename, even an empty one. Names with quotes, control characters or
// non-ASCII letters use filename* with percent-encoded UTF-8: "ñ" is the bytes C3 B1, hence
// %C3%B1, and CRLF becomes %0D%0A, which keeps the header on one line.
TEST(MimeMessage, NamesTheAttachmentSafelyWhateverItHolds) {
  const struct {
    std::string name;
    std::string disposition;
  } cases[] = {
      {"informe.pdf", "attachment; filename=\"informe.pdf\""},
      {"", "attachment; filename=\"\""},
      {"año 2025.pdf", "attachment; filename*=utf-8''a%C3%B1o%202025.pdf"},
      {"a\"b.pdf", "attachment; filename*=utf-8''a%22b.pdf"},
      {"a.pdf\r\nBcc: all@example.com", "attachment; filename*=utf-8''a.pdf%0D%0ABcc%3A%20all%40example.com"},
  };
  for (const auto& c : cases) {
    const tavlo::MimeMessage message{mailbox("a@example.com"), mailbox("b@example.com"), "s", "h",
                                     tavlo::MailAttachment{c.name, "x"}};
    const auto read = read_message(tavlo::render_message(message, Clock::now(), "b"), "b");
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[1].headers.at("Content-Disposition"), c.disposition) << c.name;
  }
}

TEST(MimeMessage, KeepsEveryHeaderLineWithinTheLimitForLongTexts) {
  // Longer than a whole line may be and without a blank to fold at, so the name has to be split
  // into encoded words although it is plain ASCII.
  const std::string name(1000, 'n');
  std::string subject;
  // "año " is 5 bytes in UTF-8, so the subject comes to 2000.
  for (int i = 0; i < 400; ++i)
    subject += "año ";
  const tavlo::MimeMessage message{mailbox(name + " <ana@example.com>"), mailbox("b@example.com"), subject, "h",
                                   std::nullopt};
  const auto read = read_message(tavlo::render_message(message, Clock::now(), "b"), "b");  // checks 998 bytes
  const std::string from = read.headers.at("From");
  // The last " <" marks where the address begins; what precedes it is the encoded name.
  EXPECT_EQ(decoded_header(from.substr(0, from.rfind(" <"))), name);
  EXPECT_EQ(from.substr(from.rfind(" <")), " <ana@example.com>");
  EXPECT_EQ(decoded_header(read.headers.at("Subject")), subject);
}
