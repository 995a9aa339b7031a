#include "platform/services/sql/parameters.hpp"

#include <cctype>

namespace tavlo::services::sql {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_identifier_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// Index just past a quoted run that starts at `i` and ends with `close`.
std::size_t skip_quoted(std::string_view sql, std::size_t i, char close) {
  const std::size_t end = sql.find(close, i + 1);
  return end == sql.npos ? sql.size() : end + 1;
}

}  // namespace

Result<std::string> numbered_parameters(std::string_view sql) {
  // Built side by side: "?n" always works; plain "?" (numbered by position) is faster still to prepare and serves
  // when the query names $1, $2, $3 ... each once and in that order, as a bulk insert does.
  std::string out, positional;
  out.reserve(sql.size());
  positional.reserve(sql.size());
  bool in_order = true;
  std::size_t parameters = 0;
  const auto append = [&](std::string_view text) {
    out.append(text);
    positional.append(text);
  };
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    std::size_t next = i + 1;
    if (c == '\'' || c == '"' || c == '`') {
      next = skip_quoted(sql, i, c);  // a doubled quote ends one run and starts the next
    } else if (c == '[') {
      next = skip_quoted(sql, i, ']');
    } else if (c == '-' && sql.substr(i, 2) == "--") {
      const std::size_t end = sql.find('\n', i);
      next = end == sql.npos ? sql.size() : end + 1;
    } else if (c == '/' && sql.substr(i, 2) == "/*") {
      const std::size_t end = sql.find("*/", i + 2);
      next = end == sql.npos ? sql.size() : end + 2;
    } else if (c == '$' && i + 1 < sql.size() && is_digit(sql[i + 1]) && (i == 0 || !is_identifier_char(sql[i - 1]))) {
      std::size_t end = i + 1;
      while (end < sql.size() && is_digit(sql[end]))
        ++end;
      const std::string_view digits = sql.substr(i + 1, end - i - 1);
      in_order = in_order && digits == std::to_string(++parameters);
      out += '?';
      out.append(digits);
      positional += '?';
      i = end;
      continue;
    } else if ((c == '?' || c == '$' || c == ':' || c == '@') && (i == 0 || !is_identifier_char(sql[i - 1]))) {
      // Any other parameter form: "?", "?5", ":name", "@name", "$name".
      std::size_t end = i + 1;
      while (end < sql.size() && is_identifier_char(sql[end]))
        ++end;
      if (c == '?' || end > i + 1) {
        return fail("parameters must be written $1 to $n, not " + std::string(sql.substr(i, end - i)));
      }
    }
    append(sql.substr(i, next - i));
    i = next;
  }
  return in_order ? positional : out;
}

}  // namespace tavlo::services::sql
