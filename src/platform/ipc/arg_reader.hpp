#pragma once
// Reading a command's arguments from the request by key, with the texts the page gets when one is wrong:
//   bytes body:   "command {cmd} expected a value for key {key} but the IPC call used a bytes payload"
//   absent:       "command {cmd} missing required key {key}"
//   wrong type:   "invalid args `{key}` for command `{cmd}`: {mismatch}"
// where {mismatch} names the JSON found and the type expected, e.g. "invalid type: null, expected a string".
// std::optional<T> makes an argument optional: absent or null gives none.
// A key may name a member of an object argument with a dot, "options.recursive": an absent or null "options" reads
// as an absent member, any other non-object as a wrong type of "options".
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
    if (!v.is_string())
      return fail(type_mismatch(v, "a string"));
    return v.get<std::string>();
  }
};

template <>
struct ArgConverter<bool> {
  static Result<bool> convert(const Json& v) {
    if (!v.is_boolean())
      return fail(type_mismatch(v, "a boolean"));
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
    auto n =
        convert_integer(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "i32");
    if (!n)
      return Error{n.error()};
    return static_cast<std::int32_t>(*n);
  }
};

template <>
struct ArgConverter<std::uint32_t> {
  static Result<std::uint32_t> convert(const Json& v) {
    auto n = convert_integer(v, 0, std::numeric_limits<std::uint32_t>::max(), "u32");
    if (!n)
      return Error{n.error()};
    return static_cast<std::uint32_t>(*n);
  }
};

template <typename T>
struct ArgConverter<std::vector<T>> {
  static Result<std::vector<T>> convert(const Json& v) {
    if (!v.is_array())
      return fail(type_mismatch(v, "a sequence"));
    std::vector<T> out;
    for (const auto& item : v) {
      auto converted = ArgConverter<T>::convert(item);
      if (!converted)
        return Error{converted.error()};
      out.push_back(std::move(*converted));
    }
    return out;
  }
};

template <typename T>
struct ArgConverter<std::optional<T>> {
  static Result<std::optional<T>> convert(const Json& v) {
    if (v.is_null())
      return std::optional<T>();
    auto inner = ArgConverter<T>::convert(v);
    if (!inner)
      return Error{inner.error()};
    return std::optional<T>(std::move(*inner));
  }
};

template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// Finds the value that a (possibly dotted) key names in `args`; nullptr when absent. The error is the wrong-type
// text of the first part that is not an object.
Result<const Json*> find_arg(const Json& args, std::string_view key, std::string_view command);

// Reads one argument from a JSON object of arguments (a bytes payload's arguments from its header included).
template <typename T>
Result<T> read_value(const Json& args, std::string_view key, std::string_view command) {
  auto found = find_arg(args, key, command);
  if (!found)
    return Error{found.error()};
  const Json* value = *found;
  if (!value || (kIsOptional<T> && value->is_null())) {
    if constexpr (kIsOptional<T>) {
      return T();
    } else {
      return fail("command " + std::string(command) + " missing required key " + std::string(key));
    }
  }
  auto converted = ArgConverter<T>::convert(*value);
  if (!converted) {
    return fail("invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                "`: " + converted.error());
  }
  return converted;
}

// Reads one argument of a request whose body is JSON; a bytes payload is an error.
template <typename T>
Result<T> read_arg(const Invocation& call, std::string_view key) {
  if (call.is_bytes()) {
    return fail("command " + call.command + " expected a value for key " + std::string(key) +
                " but the IPC call used a bytes payload");
  }
  return read_value<T>(call.args(), key, call.command);
}

}  // namespace tavlo::ipc
