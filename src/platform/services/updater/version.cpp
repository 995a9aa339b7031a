/*
 * Parses semantic versions and orders them. parse_version cuts the text from the back, first the
 * build metadata and then the pre-release, and leaves three numbers; any malformed piece makes the
 * whole text invalid. compare_versions goes from the major number down to the pre-release
 * identifiers and stops at the first difference. It relies on the parser having refused numeric
 * identifiers with leading zeros.
 */
#include "platform/services/updater/version.hpp"

#include <algorithm>
#include <charconv>

namespace tavlo::services::updater {
namespace {

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A numeric part: digits, no leading zero unless it is "0".
std::optional<unsigned long long> parse_number(std::string_view text) {
  if (!all_digits(text) || (text.size() > 1 && text.front() == '0'))
    return std::nullopt;
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow is a failure, not a wrap: 18446744073709551616, one above the 64-bit maximum, gives
  // none.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Empty parts are kept, so "1..3" gives "1", "" and "3" and the callers can refuse it. The views
// point into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos)
      return parts;
    start = end + 1;
  }
}

bool is_identifier(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// Numeric identifiers sort numerically and before alphanumeric ones, which sort as plain text.
int compare_identifiers(const std::string& a, const std::string& b) {
  const bool a_number = all_digits(a), b_number = all_digits(b);
  if (a_number && b_number) {
    // Without leading zeros the longer number is the larger, so "9" sorts before "10" with no
    // conversion; at equal length, text order is numeric order.
    if (a.size() != b.size())
      return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
  }
  if (a_number != b_number)
    return a_number ? -1 : 1;
  return a.compare(b);
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  // Build metadata goes first because it may contain a dash: in "1.2.3+a-b" the "-" does not begin
  // a pre-release.
  if (const auto plus = text.find('+'); plus != text.npos) {
    for (const auto part : split(text.substr(plus + 1), '.')) {
      if (!is_identifier(part))
        return std::nullopt;
    }
    text = text.substr(0, plus);
  }
  std::string_view pre;
  // The first dash splits, so "1.0.0-x-y" has the pre-release "x-y".
  if (const auto dash = text.find('-'); dash != text.npos) {
    pre = text.substr(dash + 1);
    text = text.substr(0, dash);
    if (pre.empty())
      return std::nullopt;
  }
  const auto core = split(text, '.');
  if (core.size() != 3)
    return std::nullopt;
  const auto major = parse_number(core[0]), minor = parse_number(core[1]), patch = parse_number(core[2]);
  if (!major || !minor || !patch)
    return std::nullopt;
  Version version{*major, *minor, *patch, {}};
  if (!pre.empty()) {
    for (const auto part : split(pre, '.')) {
      // An identifier made of digits must also be a valid number: "beta.01" is refused, while
      // "beta.0a" is accepted as text.
      if (!is_identifier(part) || (all_digits(part) && !parse_number(part)))
        return std::nullopt;
      version.pre_release.emplace_back(part);
    }
  }
  return version;
}

int compare_versions(const Version& a, const Version& b) {
  if (a.major != b.major)
    return a.major < b.major ? -1 : 1;
  if (a.minor != b.minor)
    return a.minor < b.minor ? -1 : 1;
  if (a.patch != b.patch)
    return a.patch < b.patch ? -1 : 1;
  // A release outranks its pre-releases.
  if (a.pre_release.empty() != b.pre_release.empty())
    return a.pre_release.empty() ? 1 : -1;
  const auto common = std::min(a.pre_release.size(), b.pre_release.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (const int order = compare_identifiers(a.pre_release[i], b.pre_release[i]); order != 0)
      return order;
  }
  // With the shared identifiers equal, the longer list ranks higher: "1.0.0-beta" sorts before
  // "1.0.0-beta.2".
  if (a.pre_release.size() == b.pre_release.size())
    return 0;
  return a.pre_release.size() < b.pre_release.size() ? -1 : 1;
}

}  // namespace tavlo::services::updater
