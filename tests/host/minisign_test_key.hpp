#pragma once
// A signing key made in the test, writing public keys and signatures in the minisign file format, base64-wrapped
// as the application manifest and the release feed carry them.
#include <sodium.h>

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tavlo::test {

inline std::string to_base64(std::span<const unsigned char> bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

inline std::string to_base64(std::string_view text) {
  return to_base64(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

struct SignatureOptions {
  std::string algorithm = "ED";  // "Ed": the data itself; "ED": its BLAKE2b-512 hash
  std::string trusted_comment = "timestamp:1765000000\tfile:tavlo";
  // What the file says, when it differs from what was signed (an edited comment, another key's id).
  std::optional<std::string> shown_comment;
  std::optional<std::array<unsigned char, 8>> shown_key_id;
};

class TestSigningKey {
 public:
  TestSigningKey() {
    if (sodium_init() < 0)
      std::abort();
    crypto_sign_keypair(public_key_.data(), secret_key_.data());
    randombytes_buf(key_id_.data(), key_id_.size());
  }

  // base64 of the key file's text.
  std::string public_key_file() const {
    std::string line = "Ed";
    line.append(reinterpret_cast<const char*>(key_id_.data()), key_id_.size());
    line.append(reinterpret_cast<const char*>(public_key_.data()), public_key_.size());
    return to_base64("untrusted comment: minisign public key\n" + to_base64(line) + "\n");
  }

  // base64 of a signature file's text for `data`.
  std::string sign(std::span<const unsigned char> data, const SignatureOptions& options = {}) const {
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    if (options.algorithm == "Ed") {
      crypto_sign_detached(signature.data(), nullptr, data.data(), data.size(), secret_key_.data());
    } else {
      std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
      crypto_generichash(hash.data(), hash.size(), data.data(), data.size(), nullptr, 0);
      crypto_sign_detached(signature.data(), nullptr, hash.data(), hash.size(), secret_key_.data());
    }
    std::string signed_comment(reinterpret_cast<const char*>(signature.data()), signature.size());
    signed_comment += options.trusted_comment;
    std::array<unsigned char, crypto_sign_BYTES> global{};
    crypto_sign_detached(global.data(), nullptr, reinterpret_cast<const unsigned char*>(signed_comment.data()),
                         signed_comment.size(), secret_key_.data());

    const auto& key_id = options.shown_key_id.value_or(key_id_);
    std::string line = options.algorithm;
    line.append(reinterpret_cast<const char*>(key_id.data()), key_id.size());
    line.append(reinterpret_cast<const char*>(signature.data()), signature.size());
    const std::string comment = options.shown_comment.value_or(options.trusted_comment);
    return to_base64("untrusted comment: signature from a test key\n" + to_base64(line) +
                     "\ntrusted comment: " + comment + "\n" + to_base64(global) + "\n");
  }

 private:
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key_{};
  std::array<unsigned char, 8> key_id_{};
};

}  // namespace tavlo::test
