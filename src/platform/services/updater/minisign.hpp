#pragma once
// Signatures in the minisign format, checked with libsodium. A key file is an untrusted comment line and a line of
// base64 ("Ed", an 8-byte key id, the 32-byte Ed25519 key). A signature file is an untrusted comment line, a line
// of base64 (the algorithm, the key id, the 64-byte signature), a "trusted comment: " line and a line with the
// base64 global signature, which signs the signature followed by the trusted comment's text. Algorithm "Ed" signs
// the data itself, "ED" its BLAKE2b-512 hash.
//
// Thread-safety: stateless; may be called from any thread.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tavlo::services::updater {

struct PublicKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> key{};
};

// `encoded`: base64 of the key file's text, as the application manifest carries it.
Result<PublicKey> parse_public_key(std::string_view encoded);

// Whether `signature` (base64 of a signature file's text, as the release feed carries it) was made over `data`
// by `key`, trusted comment included. The error says why not.
Status verify_signature(std::span<const unsigned char> data, std::string_view signature, const PublicKey& key);

}  // namespace tavlo::services::updater
