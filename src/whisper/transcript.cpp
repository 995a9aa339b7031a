/*
 * Cuts transcript text into lines and strips white space from their ends. It works on views
 * throughout, so no text is copied and each result points into the caller's buffer, which must
 * outlive it. transcript_lines runs split_lines first and then trim_unicode_space on each line,
 * which looks up the ends in a table of UTF-8 encodings.
 */
#include "whisper/transcript.hpp"

#include <array>

namespace tavlo::whisper {
namespace {

// The characters with the White_Space property, as UTF-8.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::size_t leading_space(std::string_view text) {
  for (std::string_view space : kWhiteSpace) {
    if (text.starts_with(space))
      return space.size();
  }
  return 0;
}

// In valid UTF-8 a matching suffix is always a whole character.
std::size_t trailing_space(std::string_view text) {
  for (std::string_view space : kWhiteSpace) {
    if (text.ends_with(space))
      return space.size();
  }
  return 0;
}

}  // namespace

std::string_view trim_unicode_space(std::string_view text) {
  // Each pass takes off one whole character, one to three bytes long; empty text matches no table
  // entry, so the loop ends there too.
  for (std::size_t n; (n = leading_space(text)) != 0;)
    text.remove_prefix(n);
  for (std::size_t n; (n = trailing_space(text)) != 0;)
    text.remove_suffix(n);
  return text;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    // Only a carriage return before a feed is dropped: "a\r\nb\r" gives "a" and "b\r".
    if (feed != std::string_view::npos && line.ends_with('\r'))
      line.remove_suffix(1);
    lines.push_back(line);
    if (feed == std::string_view::npos)
      break;
    text.remove_prefix(feed + 1);
  }
  return lines;
}

std::vector<std::string_view> transcript_lines(std::string_view text) {
  std::vector<std::string_view> usable;
  for (std::string_view line : split_lines(text)) {
    line = trim_unicode_space(line);
    // The empty test comes first because front() needs at least one character.
    if (!line.empty() && line.front() != '[')
      usable.push_back(line);
  }
  return usable;
}

}  // namespace tavlo::whisper
