/*
 * Converts bytes to base64 text and back through one alphabet, from which the decoding table is
 * built at compile time. Decoding checks symbols, padding and length over the whole text first, so
 * the loop that rebuilds the bytes can use the table without further tests.
 */
#include "lib/mail_base64.hpp"

#include <array>
#include <cstdint>

namespace tavlo {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Symbol -> 6-bit value, -1 for bytes outside the alphabet.
constexpr std::array<std::int8_t, 256> symbol_values() {
  std::array<std::int8_t, 256> values{};
  for (auto& v : values)
    v = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}
constexpr auto kValues = symbol_values();

std::string symbol_at(std::string_view text, std::size_t i) {
  return std::to_string(static_cast<unsigned char>(text[i])) + ", offset " + std::to_string(i) + ".";
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The unsigned cast keeps bytes above 0x7F from spreading sign bits over the chunk. A lone "A"
    // gives 0x410000, whose top two groups are both 16, hence "QQ==".
    std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1)
      chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2)
      chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[chunk >> 18 & 63];
    out += kAlphabet[chunk >> 12 & 63];
    out += left > 1 ? kAlphabet[chunk >> 6 & 63] : '=';
    out += left > 2 ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

Result<std::string> base64_decode(std::string_view text) {
  // Without "=", this is the text's length, so the padding count below becomes 0.
  const std::size_t padding_at = std::min(text.find('='), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '=')
      continue;
    if (kValues[static_cast<unsigned char>(text[i])] < 0)
      return fail("Invalid symbol " + symbol_at(text, i));
    if (i > padding_at)
      return fail("Invalid padding");
  }
  if (text.size() % 4 == 1)
    return fail("Invalid input length.");
  // The loop let nothing but "=" follow the first "=", so this difference is the number of padding
  // characters.
  const std::size_t padding = text.size() - padding_at;
  if (text.size() % 4 != 0 || padding > 2)
    return fail("Invalid padding");

  std::string out;
  out.reserve(padding_at / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int held = 0;
  for (std::size_t i = 0; i < padding_at; ++i) {
    // For "QQ==", two symbols of 16 make 1040 with 12 bits held; 1040 >> 4 is 65, "A", and the
    // four bits left are zero. "QR==" makes 1041, leaves a 1 and is refused.
    bits = (bits << 6) | static_cast<std::uint32_t>(kValues[static_cast<unsigned char>(text[i])]);
    held += 6;
    if (held >= 8) {
      held -= 8;
      out += static_cast<char>(bits >> held & 0xFF);
    }
  }
  // Bits of the last symbol that carry no byte must be zero, so each byte string has one encoding.
  if (held > 0 && (bits & ((1u << held) - 1)) != 0)
    return fail("Invalid last symbol " + symbol_at(text, padding_at - 1));
  return out;
}

}  // namespace tavlo
