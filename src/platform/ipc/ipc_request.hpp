#pragma once
// Reading one command request from the page, from either transport (an ipc://localhost/<cmd> request or a message
// to the script message handler): who may send it, and what it carries.
#include <string>
#include <string_view>

#include "platform/ipc/invocation.hpp"

namespace tavlo::ipc {

inline constexpr std::string_view kAppOrigin = "tavlo://localhost";

struct IpcRequestIn {
  std::string method;
  std::string path;         // "/<percent-encoded command>"
  std::string origin;       // the Origin header ("" when absent)
  std::string page_origin;  // origin of the page loaded in the sending web view
  std::string key;          // Tavlo-Invoke-Key
  std::string content_type;
  std::string tavlo_args;  // Tavlo-Args (percent-encoded JSON), bytes payloads only
  Bytes body;
};

// A message to the script message handler: the JSON text of `{key, cmd, args}`, `cmd` not percent-encoded.
// WebKit does not say which frame sent it; the key lives only in the script injected into the top frame.
struct MessageRequestIn {
  std::string page_origin;  // origin of the page loaded in the sending web view
  std::string text;         // "" when the message was no string
};

enum class Disposition {
  kDrop,       // wrong key or foreign sender: never answered
  kPreflight,  // CORS preflight from our own page
  kReject,     // malformed: answered with `error`
  kInvoke,
};

struct IpcRequestOut {
  Disposition disposition = Disposition::kDrop;
  std::string command;
  Body body;
  Json bytes_args;
  std::string error;
};

// Takes the request so that a bytes body moves on to the command instead of being copied.
IpcRequestOut read_ipc_request(IpcRequestIn in, std::string_view invoke_key);
IpcRequestOut read_message_request(const MessageRequestIn& in, std::string_view invoke_key);

// "scheme://host[:port]" of a URI, "" when it has none.
std::string origin_of(const char* uri);

}  // namespace tavlo::ipc
