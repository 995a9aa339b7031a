#include "platform/ipc/ipc_request.hpp"

#include <glib.h>
#include <sodium.h>

#include "platform/handles.hpp"

namespace tavlo::ipc {
namespace {

bool same_key(std::string_view given, std::string_view expected) {
  return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

GText unescape(const std::string& text) {
  return GText(g_uri_unescape_string(text.c_str(), nullptr));
}

Result<Json> parse_json(std::string_view text, std::string_view what) {
  if (text.empty()) return Json::object();
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return fail("invalid " + std::string(what) + ": not JSON");
  return value;
}

// What both transports do once the sender is trusted: the command's name, then its JSON arguments (`what` names
// where they travelled, for the error text).
IpcRequestOut read_json_command(std::string name, std::string_view args_text, std::string_view what) {
  IpcRequestOut out;
  out.disposition = Disposition::kReject;
  // A name that is not UTF-8 could not even be quoted back in a JSON error text.
  if (name.empty() || !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) {
    out.error = "invalid command name";
    return out;
  }
  out.command = std::move(name);
  auto args = parse_json(args_text, what);
  if (!args) {
    out.error = args.error();
    return out;
  }
  out.body = std::move(*args);
  out.disposition = Disposition::kInvoke;
  return out;
}

}  // namespace

IpcRequestOut read_ipc_request(IpcRequestIn in, std::string_view invoke_key) {
  IpcRequestOut out;
  if (in.origin != kAppOrigin || in.page_origin != kAppOrigin) return out;
  if (in.method == "OPTIONS") {
    out.disposition = Disposition::kPreflight;
    return out;
  }
  if (in.method != "POST" || !same_key(in.key, invoke_key)) return out;

  const auto command = unescape(in.path.starts_with('/') ? in.path.substr(1) : in.path);
  std::string name = command ? command.get() : "";
  if (!in.content_type.starts_with("application/octet-stream")) {
    return read_json_command(std::move(name),
                             std::string_view(reinterpret_cast<const char*>(in.body.data()), in.body.size()),
                             "IPC body");
  }
  // A bytes body: the JSON arguments travelled in Tavlo-Args and the body goes on as it is.
  const auto args_text = unescape(in.tavlo_args);
  out = read_json_command(std::move(name), args_text ? args_text.get() : "", "Tavlo-Args header");
  if (out.disposition == Disposition::kInvoke) {
    out.bytes_args = std::move(std::get<Json>(out.body));
    out.body = std::move(in.body);
  }
  return out;
}

IpcRequestOut read_message_request(MessageRequestIn in, std::string_view invoke_key) {
  if (in.page_origin != kAppOrigin || !same_key(in.key, invoke_key)) return {};
  return read_json_command(std::move(in.command), in.args, "IPC body");
}

std::string origin_of(const char* uri) {
  if (!uri) return {};
  // Our own pages (every honest request comes from one) need no parse.
  constexpr std::string_view kAppPrefix = "tavlo://localhost/";
  if (std::string_view(uri).starts_with(kAppPrefix)) return std::string(kAppOrigin);
  GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
  if (!parsed) return {};
  std::string origin = std::string(g_uri_get_scheme(parsed)) + "://" + (g_uri_get_host(parsed) ? g_uri_get_host(parsed) : "");
  if (g_uri_get_port(parsed) > 0) origin += ":" + std::to_string(g_uri_get_port(parsed));
  g_uri_unref(parsed);
  return origin;
}

}  // namespace tavlo::ipc
