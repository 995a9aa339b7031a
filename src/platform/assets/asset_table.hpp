#pragma once
// The front end's build output, compiled into the executable by tools/embed_assets (Brotli-compressed).
#include <cstddef>
#include <span>
#include <string_view>

namespace tavlo::assets {

struct EmbeddedAsset {
  std::string_view key;  // build path with a leading "/", e.g. "/index.html"
  const unsigned char* brotli;
  std::size_t brotli_size;
};

// Defined in the generated source; sorted by key.
std::span<const EmbeddedAsset> asset_table();

}  // namespace tavlo::assets
