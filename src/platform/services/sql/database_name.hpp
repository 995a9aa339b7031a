#pragma once
// "sqlite:NAME" -> NAME, accepted only as a plain file name so a page cannot reach files outside the data folder.
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tavlo::services::sql {

Result<std::string> database_file_name(std::string_view db);

}  // namespace tavlo::services::sql
