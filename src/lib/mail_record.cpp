/*
 * Turns the JSON argument of send_email into a Mail, or into the text of the first fault found.
 * One table pairs each field name with a reader that converts a value and stores it; the array
 * form walks the table by index, while the object form looks its keys up there. Both fill a local
 * Mail and return it only after the last check, so the caller gets a whole record or an error.
 */
#include "lib/mail_record.hpp"

#include <array>
#include <functional>
#include <limits>
#include <string_view>

namespace tavlo {
namespace {

Status read_text(const ipc::Json& v, std::string& out) {
  auto text = ipc::ArgConverter<std::string>::convert(v);
  if (!text)
    return Error{text.error()};
  out = std::move(*text);
  return ok();
}

Status read_optional_text(const ipc::Json& v, std::optional<std::string>& out) {
  auto text = ipc::ArgConverter<std::optional<std::string>>::convert(v);
  if (!text)
    return Error{text.error()};
  out = std::move(*text);
  return ok();
}

// The range is checked before the cast, which would otherwise wrap: 70000 would become port 4464
// instead of an error.
Status read_port(const ipc::Json& v, std::uint16_t& out) {
  auto n = ipc::convert_integer(v, 0, std::numeric_limits<std::uint16_t>::max(), "u16");
  if (!n)
    return Error{n.error()};
  out = static_cast<std::uint16_t>(*n);
  return ok();
}

// Only the object form consults `required`; the array form needs a value in each position,
// optional fields included.
struct Field {
  std::string_view name;
  bool required;
  std::function<Status(const ipc::Json&, Mail&)> read;
};

// In field order, which is also the order of the array form.
const std::array<Field, 8>& fields() {
  // A row's position is its index in the array form and in `seen`, so a new field must also change
  // both array sizes and the "8 elements" text.
  static const std::array<Field, 8> table = {{
      {"host", true, [](const ipc::Json& v, Mail& m) { return read_text(v, m.host); }},
      {"port", true, [](const ipc::Json& v, Mail& m) { return read_port(v, m.port); }},
      {"user", true, [](const ipc::Json& v, Mail& m) { return read_text(v, m.user); }},
      {"to", true, [](const ipc::Json& v, Mail& m) { return read_text(v, m.to); }},
      {"subject", true, [](const ipc::Json& v, Mail& m) { return read_text(v, m.subject); }},
      {"html", true, [](const ipc::Json& v, Mail& m) { return read_text(v, m.html); }},
      {"pdf_base64", false, [](const ipc::Json& v, Mail& m) { return read_optional_text(v, m.pdf_base64); }},
      {"pdf_name", false, [](const ipc::Json& v, Mail& m) { return read_optional_text(v, m.pdf_name); }},
  }};
  return table;
}

Result<Mail> decode_array(const ipc::Json& value) {
  const std::size_t length = value.size();
  if (length < fields().size()) {
    return fail("invalid length " + std::to_string(length) + ", expected struct Mail with 8 elements");
  }
  if (length > fields().size()) {
    return fail("invalid length " + std::to_string(length) + ", expected fewer elements in array");
  }
  Mail mail;
  for (std::size_t i = 0; i < fields().size(); ++i) {
    auto read = fields()[i].read(value[i], mail);
    if (!read)
      return Error{read.error()};
  }
  return mail;
}

Result<Mail> decode_object(const ipc::Json& value) {
  Mail mail;
  std::array<bool, 8> seen{};
  // The object keeps its keys in byte order, the order in which they are checked.
  for (const auto& [key, item] : value.items()) {
    for (std::size_t i = 0; i < fields().size(); ++i) {
      // A key that matches no row falls through the loop and is ignored.
      if (fields()[i].name != key)
        continue;
      auto read = fields()[i].read(item, mail);
      if (!read)
        return Error{read.error()};
      seen[i] = true;
    }
  }
  // Runs after the values are read, so an object holding just port 70000 reports the bad integer,
  // not the missing host.
  for (std::size_t i = 0; i < fields().size(); ++i) {
    if (fields()[i].required && !seen[i])
      return fail("missing field `" + std::string(fields()[i].name) + "`");
  }
  return mail;
}

}  // namespace

Result<Mail> decode_mail(const ipc::Json& value) {
  if (value.is_array())
    return decode_array(value);
  if (value.is_object())
    return decode_object(value);
  return fail(ipc::type_mismatch(value, "struct Mail"));
}

}  // namespace tavlo
