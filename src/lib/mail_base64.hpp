#pragma once
// Standard base64 (RFC 4648, "+" and "/", "=" padding). The decoder is strict: padding required and canonical,
// no white space, no URL-safe symbols. Its texts: "Invalid symbol {byte}, offset {i}.", "Invalid input length.",
// "Invalid padding", "Invalid last symbol {byte}, offset {i}.".
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tavlo {

std::string base64_encode(std::string_view bytes);
Result<std::string> base64_decode(std::string_view text);

}  // namespace tavlo
