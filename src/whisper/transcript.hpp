#pragma once
// Reading the engine's output: lines, Unicode white space, and the usable lines of a transcript.
#include <string_view>
#include <vector>

namespace tavlo::whisper {

// The text without Unicode White_Space at either end. The text must be valid UTF-8.
std::string_view trim_unicode_space(std::string_view text);

// Lines split at each line feed (a carriage return right before it goes with it); no line after a final line
// feed, none for the empty text. Slices of `text`.
std::vector<std::string_view> split_lines(std::string_view text);

// The transcript's usable lines in order: trimmed, without empty lines and lines that begin with "[" (the
// engine's timestamps and notes such as "[música]").
std::vector<std::string_view> transcript_lines(std::string_view text);

}  // namespace tavlo::whisper
