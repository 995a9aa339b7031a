/*
 * Checks how secrets are set, read back, looked up and deleted, with a store in memory in place of
 * the platform's. The tests go through secret_set, secret_get and secret_exists and compare their
 * results as text, so values and errors fit in one table. Where the stored state matters, they
 * look at the store's map directly or read the value back. A store can also be told to fail, to
 * follow its error text outwards.
 */
#include "lib/credentials.hpp"

#include <gtest/gtest.h>

#include <map>

using nlohmann::json;
using tavlo::Result;

namespace {

// Keeps entries by target, the way the platform store finds them.
class MemoryStore final : public tavlo::os::SecretStore {
 public:
  std::map<std::string, std::string> items;
  std::optional<std::string> failure;  // when set, every call fails with this text

  tavlo::Result<std::optional<std::string>> read(const tavlo::os::SecretEntry& entry) override {
    if (failure)
      return tavlo::fail(*failure);
    const auto found = items.find(entry.target());
    // An absent entry is a success without a value, not a failure; this is how a deleted secret
    // can read as null and as not existing.
    if (found == items.end())
      return std::optional<std::string>();
    return std::optional<std::string>(found->second);
  }
  tavlo::Status write(const tavlo::os::SecretEntry& entry, const std::string& text) override {
    if (failure)
      return tavlo::fail(*failure);
    items[entry.target()] = text;
    return tavlo::ok();
  }
  tavlo::Status remove(const tavlo::os::SecretEntry& entry) override {
    if (failure)
      return tavlo::fail(*failure);
    // Erasing a key that is not there does nothing, so removing twice succeeds.
    items.erase(entry.target());
    return tavlo::ok();
  }
};

// Values are dumped as JSON, so the string v appears as "v" in quotes and cannot be mistaken for
// an error, which starts with a bare "error: ".
std::string outcome(const Result<json>& result) {
  return result ? result->dump() : "error: " + result.error();
}

std::string repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += piece;
  return text;
}

// The number in the text counts bytes: 1280 UTF-16 units of two bytes each make 2560.
const std::string kTooLong =
    "error: Attribute 'password encoded as UTF-16' is longer than platform limit of 2560 chars";

}  // namespace

TEST(Credentials, OnlyTheTwoNamesAreStoredAndOnlyTheAiKeyIsReadBack) {
  // A name must match exactly: other case or a space at either end makes it unknown. secret_get
  // answers "not readable" for everything but the AI key, so the SMTP password can be stored and
  // its presence checked, yet it gives the same answer as a name that does not exist.
  const struct {
    std::string name;
    std::string set, get, exists;
  } cases[] = {
      {"anthropic-api-key", "null", "\"v\"", "true"},
      {"smtp-password", "null", "error: not readable", "true"},
      {"SMTP-PASSWORD", "error: unknown secret", "error: not readable", "error: unknown secret"},
      {"Anthropic-Api-Key", "error: unknown secret", "error: not readable", "error: unknown secret"},
      {" anthropic-api-key", "error: unknown secret", "error: not readable", "error: unknown secret"},
      {"anthropic-api-key ", "error: unknown secret", "error: not readable", "error: unknown secret"},
      {"other", "error: unknown secret", "error: not readable", "error: unknown secret"},
      {"", "error: unknown secret", "error: not readable", "error: unknown secret"},
  };
  for (const auto& c : cases) {
    // A new store for each case, so an entry left by one name cannot answer for the next.
    MemoryStore store;
    EXPECT_EQ(outcome(tavlo::secret_set(store, c.name, "v")), c.set) << c.name;
    EXPECT_EQ(outcome(tavlo::secret_get(store, c.name)), c.get) << c.name;
    EXPECT_EQ(outcome(tavlo::secret_exists(store, c.name)), c.exists) << c.name;
  }
}

TEST(Credentials, EntriesAreStoredUnderNamePointService) {
  MemoryStore store;
  ASSERT_TRUE(tavlo::secret_set(store, "smtp-password", "p"));
  ASSERT_TRUE(tavlo::secret_set(store, "anthropic-api-key", "k"));
  const std::map<std::string, std::string> expected = {{"smtp-password.com.morvenlab.tavlo", "p"},
                                                       {"anthropic-api-key.com.morvenlab.tavlo", "k"}};
  // Comparing the whole map also shows that nothing else was stored.
  EXPECT_EQ(store.items, expected);
  // read_secret does hand out the SMTP password, which secret_get refuses.
  EXPECT_EQ(*tavlo::read_secret(store, "smtp-password"), std::optional<std::string>("p"));
}

TEST(Credentials, NoValueOrEmptyValueDeletesAndDeletingTwiceSucceeds) {
  for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
    MemoryStore store;
    ASSERT_TRUE(tavlo::secret_set(store, "anthropic-api-key", "k"));
    EXPECT_EQ(outcome(tavlo::secret_set(store, "anthropic-api-key", none)), "null");
    // The entry is already gone here, and deleting it again still counts as success.
    EXPECT_EQ(outcome(tavlo::secret_set(store, "anthropic-api-key", none)), "null");
    EXPECT_EQ(outcome(tavlo::secret_get(store, "anthropic-api-key")), "null");
    EXPECT_EQ(outcome(tavlo::secret_exists(store, "anthropic-api-key")), "false");
  }
}

TEST(Credentials, LimitIs1280Utf16CodeUnitsAndARefusedValueKeepsTheOldOne) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600: a surrogate pair in UTF-16
  const std::string euro = "\xE2\x82\xAC";       // U+20AC: three UTF-8 bytes, one UTF-16 unit
  // 1280 euro signs take 3840 UTF-8 bytes but only 1280 units, so they fit. An emoji takes two
  // units: 640 of them reach the limit, one more letter makes 1281 and is refused, while 639 and
  // two letters make 1280 again.
  const struct {
    const char* label;
    std::string value;
    bool stored;
  } cases[] = {
      {"1280 ASCII", std::string(1280, 'a'), true},         {"1281 ASCII", std::string(1281, 'a'), false},
      {"1280 three-byte BMP", repeat(euro, 1280), true},    {"640 non-BMP", repeat(emoji, 640), true},
      {"640 non-BMP + 1", repeat(emoji, 640) + "a", false}, {"639 non-BMP + 2", repeat(emoji, 639) + "ab", true},
  };
  for (const auto& c : cases) {
    MemoryStore store;
    // Stored first, so that a refused value can be seen to leave it in place.
    ASSERT_TRUE(tavlo::secret_set(store, "anthropic-api-key", "old"));
    EXPECT_EQ(outcome(tavlo::secret_set(store, "anthropic-api-key", c.value)), c.stored ? "null" : kTooLong) << c.label;
    EXPECT_EQ(*tavlo::secret_get(store, "anthropic-api-key"), json(c.stored ? c.value : "old")) << c.label;
  }
}

TEST(Credentials, StoreFailuresArePassedOnUnchanged) {
  MemoryStore store;
  store.failure = "Couldn't access platform secure storage: no bus";
  // The expected text is the store's own with only the prefix that outcome adds.
  const std::string expected = "error: " + *store.failure;
  EXPECT_EQ(outcome(tavlo::secret_set(store, "smtp-password", "hunter2")), expected);
  // Without a value the call takes the deleting path, whose failure must come through as well.
  EXPECT_EQ(outcome(tavlo::secret_set(store, "smtp-password", std::nullopt)), expected);
  EXPECT_EQ(outcome(tavlo::secret_get(store, "anthropic-api-key")), expected);
  EXPECT_EQ(outcome(tavlo::secret_exists(store, "smtp-password")), expected);
}
