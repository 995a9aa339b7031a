/*
 * Decodes minisign key and signature texts and checks a package against a public key. Both go
 * through decoded_lines, which undoes the outer base64 and splits the text, and then through
 * from_base64 again for the lines that hold binary data. parse_public_key yields the key that
 * verify_signature needs, and that check succeeds only when the package signature and the global
 * signature have both verified.
 */
#include "platform/services/updater/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace tavlo::services::updater {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::size_t kSignatureBytes = crypto_sign_BYTES;

// Decodes strictly: characters outside the alphabet fail unless listed in `ignore`, and padding is
// required. The 3 spare bytes cover the rounding down of size * 3 / 4 and keep the buffer
// non-empty for empty text. Given an end pointer, libsodium can report success after stopping
// early, so `end` must be compared with the end of the text.
std::optional<Bytes> from_base64(std::string_view text, const char* ignore = nullptr) {
  Bytes out(text.size() * 3 / 4 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), ignore, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

// The lines of a key or signature file; a "\r" before a line break is dropped.
std::optional<std::vector<std::string>> decoded_lines(std::string_view encoded) {
  const auto text = from_base64(encoded, " \r\n");
  if (!text)
    return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  for (const unsigned char c : *text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  // Text after the last break still counts, so a file without a final newline keeps its last line.
  if (!line.empty())
    lines.push_back(std::move(line));
  return lines;
}

bool verify(std::span<const unsigned char> message, const unsigned char* signature, const PublicKey& key) {
  return crypto_sign_verify_detached(signature, message.data(), message.size(), key.key.data()) == 0;
}

}  // namespace

Result<PublicKey> parse_public_key(std::string_view encoded) {
  // sodium_init returns 1 when the library is already set up, so only a negative value is a
  // failure and repeated calls are fine.
  if (sodium_init() < 0)
    return fail("no se pueden comprobar firmas en este sistema");
  const auto lines = decoded_lines(encoded);
  const auto key_line = lines && lines->size() >= 2 ? from_base64((*lines)[1]) : std::nullopt;
  PublicKey key;
  // The size must be exactly 2 + 8 + 32 = 42 bytes; the fixed offsets of the copies below rely on
  // it.
  if (!key_line || key_line->size() != 2 + key.key_id.size() + key.key.size() || (*key_line)[0] != 'E' ||
      (*key_line)[1] != 'd') {
    return fail("la clave pública de actualizaciones no es válida");
  }
  std::copy_n(key_line->begin() + 2, key.key_id.size(), key.key_id.begin());
  std::copy_n(key_line->begin() + 2 + key.key_id.size(), key.key.size(), key.key.begin());
  return key;
}

Status verify_signature(std::span<const unsigned char> data, std::string_view signature, const PublicKey& key) {
  if (sodium_init() < 0)
    return fail("no se pueden comprobar firmas en este sistema");
  const auto lines = decoded_lines(signature);
  if (!lines || lines->size() < 4 || !(*lines)[2].starts_with(kTrustedPrefix)) {
    return fail("la firma del paquete no tiene un formato válido; no se ha instalado");
  }
  const auto body = from_base64((*lines)[1]);
  const auto global = from_base64((*lines)[3]);
  // The signature line must decode to 2 + 8 + 64 = 74 bytes, which the slices below depend on.
  if (!body || body->size() != 2 + key.key_id.size() + kSignatureBytes || !global ||
      global->size() != kSignatureBytes) {
    return fail("la firma del paquete no tiene un formato válido; no se ha instalado");
  }
  const std::string_view algorithm(reinterpret_cast<const char*>(body->data()), 2);
  if (algorithm != "Ed" && algorithm != "ED") {
    return fail("la firma del paquete usa un algoritmo desconocido; no se ha instalado");
  }
  // Compared before any signature work, so a package signed with another key gets its own message
  // instead of the general one.
  if (!std::equal(key.key_id.begin(), key.key_id.end(), body->begin() + 2)) {
    return fail("el paquete está firmado con otra clave; no se ha instalado");
  }
  const unsigned char* package_signature = body->data() + 2 + key.key_id.size();

  bool signed_ok = false;
  if (algorithm == "ED") {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    // The output length matters: BLAKE2b mixes it into the result, so a shorter hash is not a
    // prefix of this one.
    crypto_generichash(hash.data(), hash.size(), data.data(), data.size(), nullptr, 0);
    signed_ok = verify(hash, package_signature, key);
  } else {
    signed_ok = verify(data, package_signature, key);
  }
  if (!signed_ok)
    return fail("la firma del paquete no es válida; no se ha instalado");

  // The trusted comment is signed together with the package's signature, so neither can be swapped alone.
  Bytes signed_comment(package_signature, package_signature + kSignatureBytes);
  // Only the text after the prefix is signed; the starts_with test above keeps this cut in range.
  const std::string_view comment = std::string_view((*lines)[2]).substr(kTrustedPrefix.size());
  signed_comment.insert(signed_comment.end(), comment.begin(), comment.end());
  if (!verify(signed_comment, global->data(), key)) {
    return fail("el comentario de confianza de la firma no es válido; no se ha instalado");
  }
  return ok();
}

}  // namespace tavlo::services::updater
