/*
 * Turns a raw request from either transport into an invocation, a preflight answer, a rejection
 * with an error text, or a default result. Both readers check the origin and the invoke key before
 * they look at the command name, so a sender that fails those checks gets no error text. Arguments
 * end up as JSON, while an octet-stream body is passed on as raw bytes with its arguments beside
 * it.
 */
#include "platform/ipc/ipc_request.hpp"

#include <glib.h>
#include <sodium.h>

#include "platform/handles.hpp"

namespace tavlo::ipc {
namespace {

bool same_key(std::string_view given, std::string_view expected) {
  // The sizes must match first, because sodium_memcmp reads expected.size() bytes from both sides.
  // Its running time does not depend on where the keys differ, so it does not tell how much of a
  // guess was right.
  return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

GText unescape(const std::string& text) {
  // GLib gives null for a malformed escape or an escaped NUL, so callers test the result before
  // reading it.
  return GText(g_uri_unescape_string(text.c_str(), nullptr));
}

Result<Json> parse_json(std::string_view text, std::string_view what) {
  // Empty text counts as no arguments, so a command that takes none may come without a body or
  // header.
  if (text.empty())
    return Json::object();
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded())
    return fail("invalid " + std::string(what) + ": not JSON");
  return value;
}

IpcRequestOut with_disposition(Disposition disposition) {
  IpcRequestOut out;
  out.disposition = disposition;
  return out;
}

IpcRequestOut rejected(std::string error) {
  IpcRequestOut out = with_disposition(Disposition::kReject);
  out.error = std::move(error);
  return out;
}

IpcRequestOut invocation(std::string command, Body body, Json bytes_args = Json::object()) {
  IpcRequestOut out = with_disposition(Disposition::kInvoke);
  out.command = std::move(command);
  out.body = std::move(body);
  out.bytes_args = std::move(bytes_args);
  return out;
}

// Both transports check the name once the sender is trusted: one that is not UTF-8 could not even be quoted back
// in a JSON error text.
bool valid_command_name(const std::string& name) {
  // Given a length, g_utf8_validate also refuses an embedded NUL, which a name taken from JSON
  // text can contain.
  return !name.empty() && g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr);
}

}  // namespace

IpcRequestOut read_ipc_request(IpcRequestIn in, std::string_view invoke_key) {
  if (in.origin != kAppOrigin || in.page_origin != kAppOrigin)
    return {};
  // Answered before the key check because a browser's CORS preflight names the custom headers but
  // does not carry their values.
  if (in.method == "OPTIONS")
    return with_disposition(Disposition::kPreflight);
  if (in.method != "POST" || !same_key(in.key, invoke_key))
    return {};

  // The slash is removed before unescaping, so an escaped slash stays part of the name.
  // "/plugin%3Asql%7Cselect" becomes "plugin:sql|select".
  const auto command = unescape(in.path.starts_with('/') ? in.path.substr(1) : in.path);
  std::string name = command ? command.get() : "";
  if (!valid_command_name(name))
    return rejected("invalid command name");
  if (in.content_type.starts_with("application/octet-stream")) {
    const auto args_text = unescape(in.tavlo_args);
    auto args = parse_json(args_text ? args_text.get() : "", "Tavlo-Args header");
    if (!args)
      return rejected(args.error());
    return invocation(std::move(name), std::move(in.body), std::move(*args));
  }
  // Any other content type is read as JSON.
  auto args = parse_json(std::string_view(reinterpret_cast<const char*>(in.body.data()), in.body.size()), "IPC body");
  if (!args)
    return rejected(args.error());
  return invocation(std::move(name), std::move(*args));
}

IpcRequestOut read_message_request(const MessageRequestIn& in, std::string_view invoke_key) {
  if (in.page_origin != kAppOrigin)
    return {};
  Json message = Json::parse(in.text, nullptr, false);
  // Covers text that does not parse as well, since a discarded value is no object.
  if (!message.is_object())
    return {};
  const auto key = message.find("key");
  // The type is tested before get_ref, which throws when the value is not a string.
  if (key == message.end() || !key->is_string() || !same_key(key->get_ref<const std::string&>(), invoke_key)) {
    return {};
  }
  const auto command = message.find("cmd");
  // An absent or non-string name becomes empty and is rejected by the check below.
  std::string name = command != message.end() && command->is_string() ? command->get<std::string>() : "";
  if (!valid_command_name(name))
    return rejected("invalid command name");
  const auto args = message.find("args");
  return invocation(std::move(name), args == message.end() ? Json::object() : std::move(*args));
}

std::string origin_of(const char* uri) {
  if (!uri)
    return {};
  // Our own pages (every honest request comes from one) need no parse.
  constexpr std::string_view kAppPrefix = "tavlo://localhost/";
  // The prefix ends in a slash so that a longer host name that merely begins with "localhost" does
  // not match.
  if (std::string_view(uri).starts_with(kAppPrefix))
    return std::string(kAppOrigin);
  GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
  if (!parsed)
    return {};
  std::string origin =
      std::string(g_uri_get_scheme(parsed)) + "://" + (g_uri_get_host(parsed) ? g_uri_get_host(parsed) : "");
  if (g_uri_get_port(parsed) > 0)
    origin += ":" + std::to_string(g_uri_get_port(parsed));
  g_uri_unref(parsed);
  return origin;
}

}  // namespace tavlo::ipc
