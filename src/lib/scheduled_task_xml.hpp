#pragma once
// The scheduled-analysis task as a Task Scheduler definition (XML, version 1.2): one time trigger per start, the
// program started with "--scheduled" while the user is logged on, at most 30 minutes, one run at a time.
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

inline constexpr std::string_view kTaskDescription =
    "Tavlo: hace los análisis programados y los envía por correo aunque Tavlo esté cerrado.";

// "&", "<", ">" and the double quote as entities; apostrophes stay.
std::string xml_escape(std::string_view text);

// The definition text, lines separated by "\n" and no line break at the end. `times` go in unchanged (the caller
// has checked their characters); `executable` is escaped and put between double quotes.
std::string task_definition_xml(const std::vector<std::string>& times, std::string_view executable);

// The text as UTF-16 little-endian with the byte-order mark FF FE; invalid UTF-8 bytes become U+FFFD.
std::string utf16le_with_bom(std::string_view utf8);

}  // namespace tavlo
