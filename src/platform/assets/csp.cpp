/*
 * Builds the Content-Security-Policy value for HTML pages: directives are joined in the order
 * given, and script-src alone gains the script hashes and the nonce. Hashes and nonces share one
 * padded base64 encoder.
 */
#include "platform/assets/csp.hpp"

#include <sodium.h>

namespace tavlo::assets {
namespace {

std::string base64(const unsigned char* data, size_t size) {
  // The length macro counts the terminating zero: 16 bytes give 25 here and 24 characters after
  // the resize.
  std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

}  // namespace

std::string script_hash(std::string_view script) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(script.data()), script.size());
  return "'sha256-" + base64(digest, sizeof digest) + "'";
}

std::string new_nonce() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  return base64(bytes, sizeof bytes);
}

std::string csp_header(const CspDirectives& directives, const std::vector<std::string>& script_hashes,
                       std::string_view nonce) {
  std::string header;
  for (const auto& [name, sources] : directives) {
    if (!header.empty())
      header += "; ";
    header += name + " " + sources;
    // If the directives hold no script-src entry, neither hashes nor nonce reach the header.
    if (name == "script-src") {
      for (const auto& hash : script_hashes)
        header += " " + hash;
      header += " 'nonce-" + std::string(nonce) + "'";
    }
  }
  return header;
}

}  // namespace tavlo::assets
