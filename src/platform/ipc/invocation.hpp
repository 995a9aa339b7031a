#pragma once
// One command request from the page, as the transport hands it to the dispatcher or to a platform service.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/result.hpp"

namespace tavlo::ipc {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Request body: a JSON value (normally an object of arguments) or raw bytes (file writes).
using Body = std::variant<Json, Bytes>;

// What a command answers on success: a JSON value, or raw bytes (file reads), sent as the response body.
using Value = std::variant<Json, Bytes>;

// Called exactly once per request, from any thread; the transport marshals the answer back to the page.
using Responder = std::function<void(Result<Value>)>;

// The JSON text of a reply or an error value; text that is not UTF-8 shows U+FFFD instead of failing the reply.
inline std::string reply_text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

struct Invocation {
  std::string command;  // full name as received, e.g. "launch_mode" or "plugin:sql|select"
  Body body;
  Json bytes_args = Json::object();  // for a bytes payload: the JSON arguments that travelled in the Tavlo-Args header
  std::string window_label;          // label of the window whose web view sent the request
  Responder respond;

  bool is_bytes() const { return std::holds_alternative<Bytes>(body); }
  // The JSON arguments: the body, or for a bytes payload the Tavlo-Args object (empty when none was sent).
  const Json& args() const { return is_bytes() ? bytes_args : std::get<Json>(body); }
  const Bytes& bytes() const {
    static const Bytes none;
    return is_bytes() ? std::get<Bytes>(body) : none;
  }
};

}  // namespace tavlo::ipc
