/*
 * Reads, writes and deletes secrets in the platform's store. The commands and read_secret get
 * their entry from secret_entry, which lets only two names through, so an unknown name never
 * reaches the store. Errors of the store are passed on as text.
 */
#include "lib/credentials.hpp"

namespace tavlo {
namespace {

// Code units the UTF-8 text takes in UTF-16: four-byte sequences become surrogate pairs, continuation bytes add
// nothing. JSON strings reach us as valid UTF-8.
std::size_t utf16_units(std::string_view text) {
  std::size_t units = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) == 0x80)
      continue;
    // A lead byte of F0 or above starts a four-byte sequence: é (C3 A9) counts 1, an emoji such as
    // F0 9F 98 80 counts 2.
    units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

Result<os::SecretEntry> secret_entry(std::string_view name) {
  if (name != kSmtpPasswordSecret && name != kAiKeySecret)
    return fail("unknown secret");
  return os::SecretEntry{std::string(kSecretService), std::string(name)};
}

Result<std::optional<std::string>> read_secret(os::SecretStore& store, std::string_view name) {
  auto entry = secret_entry(name);
  if (!entry)
    return fail(entry.error());
  return store.read(*entry);
}

Result<nlohmann::json> secret_get(os::SecretStore& store, const std::string& name) {
  // Checked before the store is touched; the mail password and an unknown name get the same
  // refusal.
  if (name != kAiKeySecret)
    return fail("not readable");
  auto text = read_secret(store, name);
  if (!text)
    return fail(text.error());
  if (!*text)
    return nlohmann::json(nullptr);
  return nlohmann::json(std::move(**text));
}

Result<nlohmann::json> secret_set(os::SecretStore& store, const std::string& name,
                                  const std::optional<std::string>& value) {
  auto entry = secret_entry(name);
  if (!entry)
    return fail(entry.error());
  if (value && !value->empty()) {
    // Tested before the write, so a value that is too long leaves the stored one as it was: 1,280
    // ASCII letters pass, 641 emoji of two units each (1,282) do not.
    if (utf16_units(*value) > kSecretMaxUtf16Units) {
      return fail("Attribute 'password encoded as UTF-16' is longer than platform limit of 2560 chars");
    }
    auto written = store.write(*entry, *value);
    if (!written)
      return fail(written.error());
  } else {
    auto removed = store.remove(*entry);
    if (!removed)
      return fail(removed.error());
  }
  return nlohmann::json(nullptr);
}

// Reads the secret itself to learn whether it is there, but replies only with the yes or no.
Result<nlohmann::json> secret_exists(os::SecretStore& store, const std::string& name) {
  auto text = read_secret(store, name);
  if (!text)
    return fail(text.error());
  return nlohmann::json(text->has_value());
}

std::vector<lib::CommandRow> credential_commands() {
  return {
      lib::in_place("secret_get", secret_get, {"name"}),
      lib::in_place("secret_set", secret_set, {"name", "value"}),
      lib::in_place("secret_exists", secret_exists, {"name"}),
  };
}

}  // namespace tavlo
