/*
 * Checks how a request path becomes an embedded asset, how its Brotli bytes are unpacked, which
 * MIME type a key gets and how the Content-Security-Policy header is put together. The lookup
 * tests share a fixture that packs a small table at run time, while the header test reads the
 * application's own manifest.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/app/manifest.hpp"
#include "platform/assets/asset_lookup.hpp"
#include "platform/assets/csp.hpp"

namespace tavlo::assets {
namespace {

std::string pack(const std::string& text) {
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 16, '\0');
  // The encoder reads the buffer's capacity from `size` and writes the packed length back, which
  // the resize below uses to cut off the unused end.
  size_t size = out.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                        reinterpret_cast<const uint8_t*>(text.data()), &size, reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

class AssetLookup : public ::testing::Test {
 protected:
  // Sorted by key, as the generated table is.
  std::vector<std::string> keys{"/about",     "/about.html",       "/assets/app.js",
                                "/docs.html", "/guide/index.html", "/index.html"};
  std::vector<std::string> packed;
  std::vector<EmbeddedAsset> table;
  // All texts are packed before the table is filled: its rows point into the strings of `packed`,
  // and a later push_back could move them.
  void SetUp() override {
    for (const auto& key : keys)
      packed.push_back(pack("content of " + key));
    for (size_t i = 0; i < keys.size(); ++i) {
      table.push_back({keys[i], reinterpret_cast<const unsigned char*>(packed[i].data()), packed[i].size()});
    }
  }
  std::string served(std::string_view path) {
    const EmbeddedAsset* asset = find_asset(table, path);
    return asset ? std::string(asset->key) : "(none)";
  }
};

TEST_F(AssetLookup, TriesPathThenHtmlThenIndexThenThePage) {
  // "/about" exists both bare and with .html, and the exact key wins. The last two cases match
  // nothing, as keys are case-sensitive, and so get the start page even for a script name.
  const std::pair<const char*, const char*> cases[] = {
      {"/assets/app.js", "/assets/app.js"},
      {"/about", "/about"},
      {"/docs", "/docs.html"},
      {"/guide", "/guide/index.html"},
      {"/guide/", "/guide/index.html"},
      {"/", "/index.html"},
      {"/missing.js", "/index.html"},
      {"/ASSETS/app.js", "/index.html"},
  };
  for (const auto& [path, key] : cases)
    EXPECT_EQ(served(path), key) << path;
}

TEST_F(AssetLookup, UnpacksTheStoredBytes) {
  // Each asset's text names its own key, so this shows that "/docs" led to the bytes of
  // "/docs.html".
  EXPECT_EQ(*decompress(*find_asset(table, "/docs")), "content of /docs.html");
  EmbeddedAsset corrupt{"/x", reinterpret_cast<const unsigned char*>("\xff\xff\xff"), 3};
  EXPECT_FALSE(decompress(corrupt));
}

TEST(MimeType, FollowsTheExtension) {
  // The extension is compared without regard to case, and only in the last path segment: the dot
  // in "/dir.v2/noext" belongs to a folder.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-AB12.js", "text/javascript"},
      {"/assets/index.CSS", "text/css"},
      {"/tavlo-mark.svg", "image/svg+xml"},
      {"/a.woff2", "font/woff2"},
      {"/a.png", "image/png"},
      {"/dir.v2/noext", "application/octet-stream"},
  };
  for (const auto& [key, type] : cases)
    EXPECT_EQ(mime_type(key), type) << key;
}

TEST(Csp, CompletesScriptSrcWithHashesAndAFreshNonce) {
  const auto manifest = *app::parse_manifest(app::manifest_json());
  const std::string hash = script_hash("window.x = 1;");
  // 32 hash bytes make 44 base64 characters, the last one "=": 8 for the quote and "sha256-", 44,
  // and the closing quote give 53.
  EXPECT_EQ(hash.size(), 53u);
  EXPECT_TRUE(std::regex_match(hash, std::regex("'sha256-[A-Za-z0-9+/]{43}='")));

  std::set<std::string> nonces;
  for (int i = 0; i < 20; ++i)
    nonces.insert(new_nonce());
  // A set keeps equal values once, so a repeated nonce would make it smaller than 20.
  EXPECT_EQ(nonces.size(), 20u);

  const std::string header = csp_header(manifest.csp, {hash}, "N0nce");
  // The whole header is compared, so a change to the manifest's policy must be repeated here. The
  // hash and then the nonce follow the sources that script-src already has.
  EXPECT_EQ(header,
            "base-uri 'self'; "
            "connect-src 'self' ipc: http://ipc.localhost asset: http://asset.localhost data: blob: "
            "https://huggingface.co; "
            "default-src 'self'; font-src 'self' data:; form-action 'none'; frame-src 'none'; "
            "img-src 'self' asset: http://asset.localhost data: blob: https:; object-src 'none'; "
            "script-src 'self' " +
                hash +
                " 'nonce-N0nce'; "
                "style-src 'self' 'unsafe-inline'; worker-src 'self' blob:");
}

}  // namespace
}  // namespace tavlo::assets
