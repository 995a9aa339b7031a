#pragma once
// The program's own commands (names that do not start with "plugin:").
#include <span>

#include "lib/command_row.hpp"

namespace tavlo::lib {

std::span<const CommandRow> command_table();

}  // namespace tavlo::lib
