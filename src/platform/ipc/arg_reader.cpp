/*
 * Looks up command arguments by dotted key, checks integers against a range and words the errors
 * for values that do not fit. The mismatch and range texts both name the offending value through
 * describe_json.
 */
#include "platform/ipc/arg_reader.hpp"

#include <cmath>
#include <sstream>

namespace tavlo::ipc {
namespace {

std::string float_text(double value) {
  // Seventeen significant digits tell any two doubles apart. 2.0 prints as "2", so ".0" is added
  // to keep it from reading as an integer; 1e+20, infinity and NaN stay as printed.
  std::ostringstream out;
  out.precision(17);
  out << value;
  std::string text = out.str();
  if (std::isfinite(value) && text.find_first_of(".eE") == std::string::npos)
    text += ".0";
  return text;
}

}  // namespace

std::string describe_json(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case Json::value_t::number_float:
      return "floating point `" + float_text(value.get<double>()) + "`";
    case Json::value_t::string:
      return "string " + value.dump();
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
    default:
      return "bytes";
  }
}

std::string type_mismatch(const Json& found, std::string_view expected) {
  return "invalid type: " + describe_json(found) + ", expected " + std::string(expected);
}

Result<std::int64_t> convert_integer(const Json& v, std::int64_t min, std::int64_t max, std::string_view name) {
  if (!v.is_number_integer())
    return fail(type_mismatch(v, name));
  // Unsigned values are compared as unsigned, since one above the int64 maximum would turn
  // negative if read as signed. The lower bound is not tested for them, so min must not be above
  // zero. For u32, 5 passes and -1 is out of range.
  const bool in_range = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                               : v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
  if (!in_range)
    return fail("invalid value: " + describe_json(v) + ", expected " + std::string(name));
  return v.get<std::int64_t>();
}

// Each round steps into one key part. For "options.recursive" the dot is at 7, so start becomes 8;
// if "options" holds 5, substr(0, 7) names it in the error. The result points into args and must
// not outlive it; a null member comes back as a pointer to a JSON null, not as nullptr.
Result<const Json*> find_arg(const Json& args, std::string_view key, std::string_view command) {
  const Json* at = &args;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = key.find('.', start);
    const std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (at->is_null())
      return nullptr;
    if (!at->is_object()) {
      // The top level is the request body; a body that is no object carries no keys at all.
      if (start == 0)
        return nullptr;
      return fail("invalid args `" + std::string(key.substr(0, start - 1)) + "` for command `" + std::string(command) +
                  "`: " + type_mismatch(*at, "a map"));
    }
    const auto it = at->find(part);
    if (it == at->end())
      return nullptr;
    at = &*it;
    if (dot == std::string_view::npos)
      return at;
    start = dot + 1;
  }
}

}  // namespace tavlo::ipc
