#pragma once
// The credential commands: two fixed secret names kept in the platform's credential store, never in the database
// or the preferences. The page may store both and ask whether each exists, but reads back only the AI-model key;
// the mail password stays on the native side (send_email reads it through read_secret).
//
// No secret is cached: every call opens its entry anew. Secrets never appear in an error text.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/command_row.hpp"
#include "platform/os/folders.hpp"
#include "platform/os/secret_store.hpp"
#include "platform/result.hpp"

namespace tavlo {

inline constexpr std::string_view kSecretService = os::kBundleId;
inline constexpr std::string_view kSmtpPasswordSecret = "smtp-password";
inline constexpr std::string_view kAiKeySecret = "anthropic-api-key";
// The store keeps at most 2,560 bytes of UTF-16, that is 1,280 code units.
inline constexpr std::size_t kSecretMaxUtf16Units = 1280;

// The entry for an allowed name, else "unknown secret". Touches nothing in the store.
Result<os::SecretEntry> secret_entry(std::string_view name);
// The stored text, none when nothing is stored, or the error text.
Result<std::optional<std::string>> read_secret(os::SecretStore& store, std::string_view name);

// secret_get {name}: the stored text or null; only the AI-model key is readable.
Result<nlohmann::json> secret_get(os::SecretStore& store, const std::string& name);
// secret_set {name, value?}: stores a non-empty value, deletes the entry for none or "". Replies null.
Result<nlohmann::json> secret_set(os::SecretStore& store, const std::string& name,
                                  const std::optional<std::string>& value);
// secret_exists {name}: true or false.
Result<nlohmann::json> secret_exists(os::SecretStore& store, const std::string& name);

// The rows of the three commands above, in the platform's credential store.
std::vector<lib::CommandRow> credential_commands();

}  // namespace tavlo
