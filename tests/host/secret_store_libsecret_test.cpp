/*
 * Exercises LibsecretStore against a running Secret Service: exact bytes in and out, an item
 * stored under a foreign schema, and the secret commands on top of the store. Before each test the
 * fixture looks for the service on the session bus and then checks that the default collection is
 * unlocked; if either is not so, the test is skipped. The order matters, since the second check
 * talks to the service that the first one looks for. Test items carry the process id in their
 * service name, and the fixture removes its own entry after each test.
 */
#include "platform/os/secret_store_libsecret.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "lib/credentials.hpp"

using tavlo::os::LibsecretStore;
using tavlo::os::SecretEntry;

namespace {

// True when a Secret Service answers on the session bus. Never starts a bus or a service itself.
bool secret_service_running() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // With no known address GDBus may try to launch a bus of its own, so a connection is attempted
  // only when the variable is non-empty or the runtime folder holds a bus socket.
  const bool bus_known = (address && *address) || (runtime && std::filesystem::exists(std::string(runtime) + "/bus"));
  if (!bus_known)
    return false;
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    g_error_free(error);
    return false;
  }
  // NameHasOwner is answered by the bus daemon itself. A call addressed to the secrets name could
  // make the bus start that service. The limit of 2000 is in milliseconds, and the call takes over
  // the floating argument variant, so it is not released here.
  GVariant* reply =
      g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"),
                                  G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
  g_object_unref(bus);
  if (!reply) {
    g_error_free(error);
    return false;
  }
  // The "b" format writes a gboolean, which is an int; the address of a one-byte bool would be
  // overrun.
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

// Writing to a missing or locked default collection would open an unlock prompt and wait for a person.
bool default_collection_unlocked() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  if (!service) {
    g_error_free(error);
    return false;
  }
  SecretCollection* collection =
      secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
  g_object_unref(service);
  if (!collection) {
    // A default alias that points to no collection gives null without an error, so there may be
    // nothing to free.
    if (error)
      g_error_free(error);
    return false;
  }
  const bool unlocked = !secret_collection_get_locked(collection);
  g_object_unref(collection);
  return unlocked;
}

// Sends the commands' entries to a service name of their own, so a run on a developer's desktop never touches
// the program's real secrets.
class TestServiceStore final : public tavlo::os::SecretStore {
 public:
  explicit TestServiceStore(std::string suffix) : suffix_(std::move(suffix)) {}
  tavlo::Result<std::optional<std::string>> read(const SecretEntry& entry) override { return real_.read(moved(entry)); }
  tavlo::Status write(const SecretEntry& entry, const std::string& text) override {
    return real_.write(moved(entry), text);
  }
  tavlo::Status remove(const SecretEntry& entry) override { return real_.remove(moved(entry)); }

 private:
  // Read, write and remove all pass through here and so agree on the item: with suffix ".test-42",
  // service "a" becomes "a.test-42" and the user stays the same.
  SecretEntry moved(const SecretEntry& entry) const { return {entry.service + suffix_, entry.user}; }
  std::string suffix_;
  LibsecretStore real_;
};

class LibsecretStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!secret_service_running()) {
      GTEST_SKIP() << "no Secret Service on the session bus (run under dbus-run-session with gnome-keyring-daemon "
                      "--unlock --components=secrets)";
    }
    if (!default_collection_unlocked()) {
      GTEST_SKIP() << "the Secret Service's default collection is missing or locked; unlock it first "
                      "(gnome-keyring-daemon --unlock with the keyring's password)";
    }
  }
  // This runs after a skipped SetUp too, when there may be no service to ask, so the outcome is
  // dropped.
  void TearDown() override { (void)store.remove(entry); }
  const std::string suffix = ".test-" + std::to_string(::getpid());
  // Built from suffix, which must stay declared above it because members are initialised in that
  // order.
  SecretEntry entry{"com.morvenlab.tavlo" + suffix, "anthropic-api-key"};
  LibsecretStore store;
};

std::optional<std::string> read_ok(LibsecretStore& store, const SecretEntry& entry) {
  auto text = store.read(entry);
  // A failed read returns nullopt just like an absent entry, but by then the test is already
  // marked as failed.
  EXPECT_TRUE(text) << text.error();
  return text ? *text : std::nullopt;
}

}  // namespace

TEST_F(LibsecretStoreTest, WritesReplacesReadsAndDeletesExactBytes) {
  EXPECT_EQ(read_ok(store, entry), std::nullopt);
  ASSERT_TRUE(store.write(entry, "first"));
  EXPECT_EQ(read_ok(store, entry), "first");

  // The explicit length keeps the NUL after "a", where a plain C string would end. The 17 bytes
  // are the 16 written ones plus the literal's terminator, so the value also ends in a NUL.
  const std::string awkward = std::string("a\0b \xF0\x9F\x98\x80 \xE2\x82\xAC \"';", 17);
  ASSERT_TRUE(store.write(entry, awkward));
  EXPECT_EQ(read_ok(store, entry), awkward);

  ASSERT_TRUE(store.remove(entry));
  EXPECT_EQ(read_ok(store, entry), std::nullopt);
  // Removing an entry that is already gone counts as success.
  EXPECT_TRUE(store.remove(entry));
}

TEST_F(LibsecretStoreTest, FindsAnItemAnotherToolStoredUnderTheSameTarget) {
  // Another program's schema that knows the target attribute alone.
  static const SecretSchema other = {
      "org.example.OtherTool",
      SECRET_SCHEMA_NONE,
      {{"target", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  GError* error = nullptr;
  ASSERT_TRUE(secret_password_store_sync(&other, SECRET_COLLECTION_DEFAULT, "other tool", "from-elsewhere", nullptr,
                                         &error, "target", entry.target().c_str(), nullptr))
      << error->message;
  // The item has a different schema name and only the target attribute, so the store's lookup must
  // not insist on more than the target.
  EXPECT_EQ(read_ok(store, entry), "from-elsewhere");
  ASSERT_TRUE(store.remove(entry));
  EXPECT_EQ(read_ok(store, entry), std::nullopt);
}

TEST_F(LibsecretStoreTest, CommandsRoundTripThroughTheKeyring) {
  TestServiceStore commands_store(suffix);
  const std::string key = "sk-\xF0\x9F\x98\x80";
  ASSERT_TRUE(tavlo::secret_set(commands_store, "anthropic-api-key", key));
  EXPECT_EQ(*tavlo::secret_get(commands_store, "anthropic-api-key"), nlohmann::json(key));
  EXPECT_EQ(*tavlo::secret_exists(commands_store, "anthropic-api-key"), nlohmann::json(true));

  // A refused value must leave the stored key as it was, which the next read confirms.
  auto refused = tavlo::secret_set(commands_store, "anthropic-api-key", std::string(1281, 'x'));
  EXPECT_FALSE(refused);
  EXPECT_EQ(*tavlo::secret_get(commands_store, "anthropic-api-key"), nlohmann::json(key));

  // Setting nullopt deletes the key.
  ASSERT_TRUE(tavlo::secret_set(commands_store, "anthropic-api-key", std::nullopt));
  EXPECT_EQ(*tavlo::secret_exists(commands_store, "anthropic-api-key"), nlohmann::json(false));
}
