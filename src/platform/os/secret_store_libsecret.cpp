#include "platform/os/secret_store_libsecret.hpp"

#include <libsecret/secret.h>

#include "platform/handles.hpp"

namespace tavlo::os {
namespace {

using ValuePtr = Owned<SecretValue, secret_value_unref>;

// Not matching the schema name lets reads find items other tools stored under the same target.
const SecretSchema* schema() {
  static const SecretSchema kSchema = {.name = "com.morvenlab.tavlo.Secret",
                                       .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
                                       .attributes = {{"target", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                      {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                      {"username", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                      {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                       .reserved = 0,
                                       .reserved1 = nullptr,
                                       .reserved2 = nullptr,
                                       .reserved3 = nullptr,
                                       .reserved4 = nullptr,
                                       .reserved5 = nullptr,
                                       .reserved6 = nullptr,
                                       .reserved7 = nullptr};
  return &kSchema;
}

// No bus, no Secret Service on it, or a locked keyring: the store is out of reach for this session. GLib's
// messages describe the failed call, never the secret.
Error store_error(GError* raw) {
  const GErrorPtr error(raw);
  const bool unreachable = error->domain == G_DBUS_ERROR || error->domain == G_IO_ERROR ||
                           g_error_matches(error.get(), SECRET_ERROR, SECRET_ERROR_IS_LOCKED);
  return fail((unreachable ? "Couldn't access platform secure storage: " : "Platform secure storage failure: ") +
              std::string(error->message));
}

}  // namespace

Result<std::optional<std::string>> LibsecretStore::read(const SecretEntry& entry) {
  const std::string target = entry.target();
  GError* error = nullptr;
  const ValuePtr value(
      secret_password_lookup_binary_sync(schema(), nullptr, &error, "target", target.c_str(), nullptr));
  if (error)
    return store_error(error);
  if (!value)
    return std::optional<std::string>();
  gsize length = 0;
  const gchar* data = secret_value_get(value.get(), &length);
  return std::optional<std::string>(std::in_place, data, length);
}

Status LibsecretStore::write(const SecretEntry& entry, const std::string& text) {
  const std::string target = entry.target();
  const std::string label = "Tavlo: " + entry.user;
  // The binary form keeps the exact bytes (an embedded NUL included) and holds them in non-pageable memory.
  const ValuePtr value(secret_value_new(text.data(), static_cast<gssize>(text.size()), "text/plain"));
  GError* error = nullptr;
  secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, &error,
                                    "target", target.c_str(), "service", entry.service.c_str(), "username",
                                    entry.user.c_str(), nullptr);
  if (error)
    return store_error(error);
  return ok();
}

Status LibsecretStore::remove(const SecretEntry& entry) {
  const std::string target = entry.target();
  GError* error = nullptr;
  // Returns false without an error when nothing matched, which is not a failure here.
  secret_password_clear_sync(schema(), nullptr, &error, "target", target.c_str(), nullptr);
  if (error)
    return store_error(error);
  return ok();
}

}  // namespace tavlo::os
