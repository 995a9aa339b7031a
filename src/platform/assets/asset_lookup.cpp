/*
 * Finds an embedded front-end file for a request path, unpacks its Brotli data and names its media
 * type. The lookup tries several spellings of the path against a table that must be sorted by key,
 * and an asset found there can be passed to decompress.
 */
#include "platform/assets/asset_lookup.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tavlo::assets {
namespace {

// Binary search: lower_bound gives the first key not less than the wanted one, so equality still
// has to be checked. An unsorted table would make existing files unfindable.
const EmbeddedAsset* find_exact(std::span<const EmbeddedAsset> table, std::string_view key) {
  const auto it = std::lower_bound(table.begin(), table.end(), key,
                                   [](const EmbeddedAsset& a, std::string_view k) { return a.key < k; });
  return it != table.end() && it->key == key ? &*it : nullptr;
}

}  // namespace

const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> table, std::string_view path) {
  std::string base(path);
  while (base.ends_with('/'))
    base.pop_back();
  // "/notes/" tries "/notes", "/notes.html", "/notes/index.html" and last "/index.html". An
  // unknown path thus gets the start page, and the result is null only when that is absent too.
  for (const std::string& key : {base, base + ".html", base + "/index.html", std::string("/index.html")}) {
    if (const EmbeddedAsset* asset = find_exact(table, key))
      return asset;
  }
  return nullptr;
}

Result<std::string> decompress(const EmbeddedAsset& asset) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state)
    return fail("out of memory");
  std::string out;
  size_t available_in = asset.brotli_size;
  const uint8_t* next_in = asset.brotli;
  // Starting with this value lets the loop run the first time; afterwards the decoder itself asks
  // for another round whenever the chunk is full.
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  std::array<uint8_t, 64 * 1024> chunk;
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    size_t available_out = chunk.size();
    uint8_t* next_out = chunk.data();
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
    // Only the filled part of the chunk is appended: its size less the room left over.
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - available_out);
  }
  BrotliDecoderDestroyInstance(state);
  // Data that ends too early stops the loop with a request for more input and counts as corrupt as
  // well.
  if (result != BROTLI_DECODER_RESULT_SUCCESS)
    return fail("corrupt embedded file " + std::string(asset.key));
  return out;
}

std::string_view mime_type(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html"},        {".js", "text/javascript"},    {".mjs", "text/javascript"},
      {".css", "text/css"},          {".json", "application/json"}, {".svg", "image/svg+xml"},
      {".png", "image/png"},         {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},         {".webp", "image/webp"},       {".ico", "image/x-icon"},
      {".woff", "font/woff"},        {".woff2", "font/woff2"},      {".ttf", "font/ttf"},
      {".wasm", "application/wasm"}, {".txt", "text/plain"},        {".map", "application/json"},
  };
  const auto slash = key.rfind('/');
  const auto dot = key.rfind('.');
  // The dot must come after the last slash: "/v1.2/readme" has no extension and gets the general
  // binary type, while "/img/LOGO.PNG" is lowered to ".png" and matches.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    std::string ext(key.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [suffix, type] : kTypes) {
      if (ext == suffix)
        return type;
    }
  }
  return "application/octet-stream";
}

}  // namespace tavlo::assets
