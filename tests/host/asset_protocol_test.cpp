/*
 * Builds a small folder tree with symbolic links on disk and asks asset_file for paths in it,
 * under a scope that allows only the attachments folder. Most request paths go through encoded;
 * those that test the encoding itself are put together by hand. Each case states only whether a
 * file is served, and a last check looks at the path that comes back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/asset_protocol.hpp"

namespace tavlo::assets {
namespace {

namespace fs = std::filesystem;

// The request path as the page builds it: "/" + encodeURIComponent(absolute path).
std::string encoded(const std::string& path) {
  std::string out = "/";
  // The byte is unsigned because std::isalnum is undefined for negative values; 0xC3 thus becomes
  // "%C3", which with its terminator fills the four-byte buffer.
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

TEST(AssetProtocol, ServesOnlyFilesInsideTheAttachmentsFolder) {
  const fs::path root = fs::temp_directory_path() / ("tavlo-asset-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "attachments" / "sub");
  std::ofstream(root / "attachments" / "a b.png") << "png";
  std::ofstream(root / "attachments" / "sub" / "c.png") << "png";
  std::ofstream(root / "tavlo.db") << "db";
  // Both links lie inside the allowed folder but lead out of it, so their spelled paths match the
  // pattern while their targets do not.
  fs::create_symlink(root / "tavlo.db", root / "attachments" / "link.png");
  fs::create_symlink(root, root / "attachments" / "up");
  acl::PathScope scope;
  scope.allow((root / "attachments").string() + "/**");

  const std::string base = (root / "attachments").string();
  // encodeURIComponent leaves dots alone, so one case spells them as %2E by hand. "%00" is
  // appended after encoding, so it decodes to a NUL byte and not to three characters.
  const struct {
    std::string request;
    bool served;
  } cases[] = {
      {encoded(base + "/a b.png"), true},
      {encoded(base + "/sub/c.png"), true},
      {"/" + base.substr(1) + "/sub/c.png", false},  // no leading "/" after decoding: not absolute
      {encoded(base + "/../tavlo.db"), false},
      {encoded(base + "/sub/../../tavlo.db"), false},
      {"/" + std::string("%2F") + (root.string().substr(1)) + "%2Fattachments%2F%2E%2E%2Ftavlo.db", false},
      {encoded(base + "/link.png"), false},
      {encoded(base + "/up/tavlo.db"), false},
      {encoded(root.string() + "/tavlo.db"), false},
      {encoded(base + "/a b.png") + "%00.png", false},
      {"/", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<bool>(asset_file(scope, c.request)), c.served) << c.request;
  EXPECT_EQ(*asset_file(scope, encoded(base + "/sub/./c.png")), root / "attachments" / "sub" / "c.png");
  fs::remove_all(root);
}

}  // namespace
}  // namespace tavlo::assets
