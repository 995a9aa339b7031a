#include <gtest/gtest.h>

#include "platform/ipc/ipc_request.hpp"

namespace tavlo::ipc {
namespace {

const std::string kKey(64, 'a');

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
  preflight.key.clear();
  EXPECT_EQ(read_ipc_request(preflight, kKey).disposition, Disposition::kPreflight);

  IpcRequestIn broken = honest();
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

MessageRequestIn honest_message() {
  return {.page_origin = "tavlo://localhost", .key = kKey, .command = "plugin:sql|select",
          .args = R"({"db":"sqlite:tavlo.db"})"};
}

TEST(MessageRequest, DropsWrongKeysAndForeignPages) {
  const struct {
    const char* what;
    void (*change)(MessageRequestIn&);
  } cases[] = {
      {"wrong key", [](MessageRequestIn& in) { in.key = std::string(64, 'b'); }},
      {"short key", [](MessageRequestIn& in) { in.key = kKey.substr(0, 63); }},
      {"no key", [](MessageRequestIn& in) { in.key.clear(); }},
      {"foreign page", [](MessageRequestIn& in) { in.page_origin = "https://example.com"; }},
      {"no page", [](MessageRequestIn& in) { in.page_origin.clear(); }},
  };
  for (const auto& c : cases) {
    MessageRequestIn in = honest_message();
    c.change(in);
    EXPECT_EQ(read_message_request(in, kKey).disposition, Disposition::kDrop) << c.what;
  }
}

TEST(MessageRequest, ReadsTheCommandAndRejectsWhatIpcRejects) {
  const IpcRequestOut out = read_message_request(honest_message(), kKey);
  ASSERT_EQ(out.disposition, Disposition::kInvoke);
  EXPECT_EQ(out.command, "plugin:sql|select");
  EXPECT_EQ(std::get<Json>(out.body), Json({{"db", "sqlite:tavlo.db"}}));

  MessageRequestIn no_args = honest_message();
  no_args.args.clear();
  EXPECT_EQ(std::get<Json>(read_message_request(no_args, kKey).body), Json::object());

  const struct {
    const char* what;
    void (*change)(MessageRequestIn&);
    const char* error;
  } rejected[] = {
      {"broken args", [](MessageRequestIn& in) { in.args = "{x"; }, "invalid IPC body: not JSON"},
      {"no name", [](MessageRequestIn& in) { in.command.clear(); }, "invalid command name"},
      {"name not UTF-8", [](MessageRequestIn& in) { in.command = "\xff"; }, "invalid command name"},
  };
  for (const auto& c : rejected) {
    MessageRequestIn in = honest_message();
    c.change(in);
    const IpcRequestOut refused = read_message_request(in, kKey);
    EXPECT_EQ(refused.disposition, Disposition::kReject) << c.what;
    EXPECT_EQ(refused.error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace tavlo::ipc
