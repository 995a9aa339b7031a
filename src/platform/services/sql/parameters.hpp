#pragma once
// SQLite looks a "$1"-style parameter up by name in a list, once per occurrence, which makes a statement with tens of
// thousands of parameters (a bulk multi-row insert) quadratic to prepare and to bind by name. "?1" is numbered
// directly, so queries are rewritten from "$n" to "?n" before they are prepared and values bind by index. Text
// inside literals, quoted names and comments is kept.
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tavlo::services::sql {

// Refuses every other parameter form ("?", "?5", ":name", "@name", "$name"), so in the prepared statement each
// parameter's index is its number.
Result<std::string> numbered_parameters(std::string_view sql);

}  // namespace tavlo::services::sql
