#pragma once
// Text that reaches the page as JSON must be valid UTF-8; invalid bytes become U+FFFD.
#include <string>
#include <string_view>

namespace tavlo::services {

std::string valid_utf8(std::string_view bytes);

}  // namespace tavlo::services
