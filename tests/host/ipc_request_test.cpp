/*
 * Checks how raw input from the page becomes a command, for two entry points: read_ipc_request
 * takes the method, path, origins, key and body apart, while read_message_request takes one JSON
 * text plus the page origin. The drop and reject cases start mostly from input that passes,
 * honest() or kHonest, and spoil one part of it. A wrong key or foreign sender is dropped, whereas
 * a request with the right key but bad contents is rejected with an error text.
 */
#include <gtest/gtest.h>

#include "platform/ipc/ipc_request.hpp"

namespace tavlo::ipc {
namespace {

// 64 characters, so the short-key cases can use its first 63: a correct prefix must still fail.
const std::string kKey(64, 'a');

// The command travels percent-encoded in the path: %3A is ":" and %7C is "|", so
// "/plugin%3Asql%7Cselect" reads as plugin:sql|select without its slash.
IpcRequestIn honest() {
  IpcRequestIn in;
  in.method = "POST";
  in.path = "/plugin%3Asql%7Cselect";
  in.origin = "tavlo://localhost";
  in.page_origin = "tavlo://localhost";
  in.key = kKey;
  in.content_type = "application/json";
  const std::string body = R"({"db":"sqlite:tavlo.db"})";
  in.body.assign(body.begin(), body.end());
  return in;
}

TEST(IpcRequest, DropsWrongKeysAndForeignSenders) {
  const struct {
    const char* what;
    void (*change)(IpcRequestIn&);
  } cases[] = {
      {"wrong key", [](IpcRequestIn& in) { in.key = std::string(64, 'b'); }},
      {"short key", [](IpcRequestIn& in) { in.key = kKey.substr(0, 63); }},
      {"no key", [](IpcRequestIn& in) { in.key.clear(); }},
      {"foreign origin", [](IpcRequestIn& in) { in.origin = "https://example.com"; }},
      {"no origin", [](IpcRequestIn& in) { in.origin.clear(); }},
      {"foreign page", [](IpcRequestIn& in) { in.page_origin = "https://example.com"; }},
      {"GET", [](IpcRequestIn& in) { in.method = "GET"; }},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so the one change is the only possible reason for the drop.
    IpcRequestIn in = honest();
    c.change(in);
    EXPECT_EQ(read_ipc_request(in, kKey).disposition, Disposition::kDrop) << c.what;
  }
}

TEST(IpcRequest, ReadsCommandAndBody) {
  const IpcRequestOut out = read_ipc_request(honest(), kKey);
  ASSERT_EQ(out.disposition, Disposition::kInvoke);
  EXPECT_EQ(out.command, "plugin:sql|select");
  EXPECT_EQ(std::get<Json>(out.body), Json({{"db", "sqlite:tavlo.db"}}));

  // With a binary content type the body stays raw bytes, so the JSON arguments come
  // percent-encoded in tavlo_args and end up in bytes_args: %7B and %7D are the braces, %2F the
  // slash in a/b.png.
  IpcRequestIn bytes = honest();
  bytes.content_type = "application/octet-stream";
  bytes.tavlo_args = "%7B%22path%22%3A%22a%2Fb.png%22%7D";
  bytes.body = {0, 1, 2};
  const IpcRequestOut raw = read_ipc_request(bytes, kKey);
  ASSERT_EQ(raw.disposition, Disposition::kInvoke);
  EXPECT_EQ(std::get<Bytes>(raw.body), (Bytes{0, 1, 2}));
  EXPECT_EQ(raw.bytes_args, Json({{"path", "a/b.png"}}));
}

TEST(IpcRequest, AnswersPreflightAndRejectsMalformedBodies) {
  IpcRequestIn preflight = honest();
  preflight.method = "OPTIONS";
  // A preflight must be answered without a key; the same empty key on a POST is dropped.
  preflight.key.clear();
  EXPECT_EQ(read_ipc_request(preflight, kKey).disposition, Disposition::kPreflight);

  IpcRequestIn broken = honest();
  // Key and origins are still right, so the unparsable body earns an error text instead of a drop.
  broken.body = {'{', 'x'};
  const IpcRequestOut out = read_ipc_request(broken, kKey);
  EXPECT_EQ(out.disposition, Disposition::kReject);
  EXPECT_EQ(out.error, "invalid IPC body: not JSON");

  // "%FF" decodes to a byte that is not UTF-8: refused here, before any text quotes it.
  IpcRequestIn bad_name = honest();
  bad_name.path = "/%FF";
  const IpcRequestOut refused = read_ipc_request(bad_name, kKey);
  EXPECT_EQ(refused.disposition, Disposition::kReject);
  EXPECT_EQ(refused.error, "invalid command name");
}

MessageRequestIn message(const Json& fields) {
  return {.page_origin = "tavlo://localhost", .text = fields.dump()};
}

const Json kHonest = {{"key", kKey}, {"cmd", "plugin:sql|select"}, {"args", {{"db", "sqlite:tavlo.db"}}}};

// The array case holds the right key and still drops, because only an object can name its fields.
// Both page cases carry a valid text, so the page origin alone decides.
TEST(MessageRequest, DropsWrongKeysForeignPagesAndOtherShapes) {
  const struct {
    const char* what;
    MessageRequestIn in;
  } cases[] = {
      {"wrong key", message({{"key", std::string(64, 'b')}, {"cmd", "launch_mode"}})},
      {"short key", message({{"key", kKey.substr(0, 63)}, {"cmd", "launch_mode"}})},
      {"no key", message({{"cmd", "launch_mode"}})},
      {"key of another type", message({{"key", 7}, {"cmd", "launch_mode"}})},
      {"not an object", message(Json::array({kKey, "launch_mode"}))},
      {"not JSON", {.page_origin = "tavlo://localhost", .text = "{\"key\":"}},
      {"no text", {.page_origin = "tavlo://localhost", .text = ""}},
      {"foreign page", {.page_origin = "https://example.com", .text = kHonest.dump()}},
      {"no page", {.page_origin = "", .text = kHonest.dump()}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read_message_request(c.in, kKey).disposition, Disposition::kDrop) << c.what;
}

TEST(MessageRequest, ReadsTheCommandAndRefusesABadName) {
  const IpcRequestOut out = read_message_request(message(kHonest), kKey);
  ASSERT_EQ(out.disposition, Disposition::kInvoke);
  EXPECT_EQ(out.command, "plugin:sql|select");
  EXPECT_EQ(std::get<Json>(out.body), Json({{"db", "sqlite:tavlo.db"}}));
  // Leaving out "args" gives an empty object, not null.
  EXPECT_EQ(std::get<Json>(read_message_request(message({{"key", kKey}, {"cmd", "launch_mode"}}), kKey).body),
            Json::object());

  // Empty, of another type, or null: each has the right key, so the answer is a reject.
  for (const Json& name : {Json(""), Json(7), Json()}) {
    const IpcRequestOut refused = read_message_request(message({{"key", kKey}, {"cmd", name}}), kKey);
    EXPECT_EQ(refused.disposition, Disposition::kReject) << name;
    EXPECT_EQ(refused.error, "invalid command name") << name;
  }
}

}  // namespace
}  // namespace tavlo::ipc
