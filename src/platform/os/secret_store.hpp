#pragma once
// The platform's credential store: one text per entry, found by service and user name. The Linux backend is
// secret_store_libsecret.hpp; tests use an in-memory store.
//
// Implementations must keep the stored text out of every error text and log line.
#include <optional>
#include <string>

#include "platform/result.hpp"

namespace tavlo::os {

struct SecretEntry {
  std::string service;
  std::string user;
  // The name other tools see the entry under: "<user>.<service>".
  std::string target() const { return user + "." + service; }
};

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The stored text, or none when the store holds no such entry.
  virtual Result<std::optional<std::string>> read(const SecretEntry& entry) = 0;
  // Replaces what was stored; on failure the previous text stays.
  virtual Status write(const SecretEntry& entry, const std::string& text) = 0;
  // Succeeds also when there was nothing to delete.
  virtual Status remove(const SecretEntry& entry) = 0;
};

}  // namespace tavlo::os
