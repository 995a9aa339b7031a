#pragma once
// Reading a command's arguments from the request by key, with the texts the page gets when one is wrong:
//   bytes body:   "command {cmd} expected a value for key {key} but the IPC call used a bytes payload"
//   absent:       "command {cmd} missing required key {key}"
//   wrong type:   "invalid args `{key}` for command `{cmd}`: {mismatch}"
// where {mismatch} names the JSON found and the type expected, e.g. "invalid type: null, expected a string".
// std::optional<T> makes an argument optional: absent or null gives none.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ipc/invocation.hpp"

namespace tavlo::ipc {

// "null", "boolean `true`", "integer `5`", "floating point `1.5`", "string \"x\"", "sequence", "map".
std::string describe_json(const Json& value);
std::string type_mismatch(const Json& found, std::string_view expected);

// Converts one JSON value; the error is the mismatch text alone.
template <typename T>
struct ArgConverter;

template <>
struct ArgConverter<std::string> {
  static Result<std::string> convert(const Json& v) {
    if (!v.is_string()) return fail(type_mismatch(v, "a string"));
    return v.get<std::string>();
  }
};

template <>
struct ArgConverter<bool> {
  static Result<bool> convert(const Json& v) {
    if (!v.is_boolean()) return fail(type_mismatch(v, "a boolean"));
    return v.get<bool>();
  }
};

template <>
struct ArgConverter<Json> {
  static Result<Json> convert(const Json& v) { return v; }
};

Result<std::int64_t> convert_integer(const Json& v, std::int64_t min, std::int64_t max, std::string_view name);

template <>
struct ArgConverter<std::int32_t> {
  static Result<std::int32_t> convert(const Json& v) {
    auto n = convert_integer(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                             "i32");
    if (!n) return Error{n.error()};
    return static_cast<std::int32_t>(*n);
  }
};

template <>
struct ArgConverter<std::uint32_t> {
  static Result<std::uint32_t> convert(const Json& v) {
    auto n = convert_integer(v, 0, std::numeric_limits<std::uint32_t>::max(), "u32");
    if (!n) return Error{n.error()};
    return static_cast<std::uint32_t>(*n);
  }
};

template <>
struct ArgConverter<std::vector<std::string>> {
  static Result<std::vector<std::string>> convert(const Json& v) {
    if (!v.is_array()) return fail(type_mismatch(v, "a sequence"));
    std::vector<std::string> out;
    for (const auto& item : v) {
      auto text = ArgConverter<std::string>::convert(item);
      if (!text) return Error{text.error()};
      out.push_back(std::move(*text));
    }
    return out;
  }
};

template <typename T>
struct ArgConverter<std::optional<T>> {
  static Result<std::optional<T>> convert(const Json& v) {
    if (v.is_null()) return std::optional<T>();
    auto inner = ArgConverter<T>::convert(v);
    if (!inner) return Error{inner.error()};
    return std::optional<T>(std::move(*inner));
  }
};

template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <typename T>
Result<T> read_arg(const Invocation& call, std::string_view key) {
  const std::string k(key);
  if (call.is_bytes()) {
    return fail("command " + call.command + " expected a value for key " + k +
                " but the IPC call used a bytes payload");
  }
  const Json& args = call.args();
  const auto it = args.is_object() ? args.find(k) : args.end();
  if (!args.is_object() || it == args.end()) {
    if constexpr (kIsOptional<T>) {
      return T();
    } else {
      return fail("command " + call.command + " missing required key " + k);
    }
  }
  auto value = ArgConverter<T>::convert(*it);
  if (!value) return fail("invalid args `" + k + "` for command `" + call.command + "`: " + value.error());
  return value;
}

}  // namespace tavlo::ipc
