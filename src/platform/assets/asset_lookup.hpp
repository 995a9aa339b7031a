#pragma once
// Finding and unpacking the embedded front-end files for the tavlo:// scheme.
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/asset_table.hpp"
#include "platform/result.hpp"

namespace tavlo::assets {

// Tries the path itself, then path + ".html", then path + "/index.html", then "/index.html", so client-side routes
// fall back to the page. Null only when the table has no "/index.html" either.
const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> table, std::string_view path);
Result<std::string> decompress(const EmbeddedAsset& asset);
// Content type by the key's extension.
std::string_view mime_type(std::string_view key);

}  // namespace tavlo::assets
