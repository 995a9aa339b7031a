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

}  // namespace

IpcRequestOut read_ipc_request(IpcRequestIn in, std::string_view invoke_key) {
  IpcRequestOut out;
  if (in.origin != kAppOrigin || in.page_origin != kAppOrigin) return out;
  if (in.method == "OPTIONS") {
    out.disposition = Disposition::kPreflight;
    return out;
  }
  if (in.method != "POST" || !same_key(in.key, invoke_key)) return out;

  out.disposition = Disposition::kReject;
  const auto command = unescape(in.path.starts_with('/') ? in.path.substr(1) : in.path);
  // A name that is not UTF-8 could not even be quoted back in a JSON error text.
  if (!command || !*command || !g_utf8_validate(command.get(), -1, nullptr)) {
    out.error = "invalid command name";
    return out;
  }
  out.command = command.get();
  if (in.content_type.starts_with("application/octet-stream")) {
    const auto args_text = unescape(in.tavlo_args);
    auto args = parse_json(args_text ? args_text.get() : "", "Tavlo-Args header");
    if (!args) {
      out.error = args.error();
      return out;
    }
    out.bytes_args = std::move(*args);
    out.body = std::move(in.body);
  } else {
    auto args = parse_json(std::string_view(reinterpret_cast<const char*>(in.body.data()), in.body.size()),
                           "IPC body");
    if (!args) {
      out.error = args.error();
      return out;
    }
    out.body = std::move(*args);
  }
  out.disposition = Disposition::kInvoke;
  return out;
}

}  // namespace tavlo::ipc
