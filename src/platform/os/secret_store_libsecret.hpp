#pragma once
// SecretStore on the Secret Service (GNOME Keyring, KWallet, KeePassXC) through libsecret.
//
// Items carry the attributes "target" ("<user>.<service>"), "service" and "username" and live in the default
// collection. Reading and deleting match on "target" alone, so an item another tool stored under the same target
// is found too. Each call is one synchronous round trip; nothing is cached.
//
// Thread-safety: stateless; may be called from any thread (libsecret's sync calls run their own main context).
#include "platform/os/secret_store.hpp"

namespace tavlo::os {

class LibsecretStore final : public SecretStore {
 public:
  Result<std::optional<std::string>> read(const SecretEntry& entry) override;
  Status write(const SecretEntry& entry, const std::string& text) override;
  Status remove(const SecretEntry& entry) override;
};

}  // namespace tavlo::os
