/*
 * Answers path commands by computing on the text of paths and replying with a JSON string, or a
 * boolean for is_absolute. Commands that take a single "path" share a table and one reading of
 * that argument, while join and resolve_directory read their own. Each helper returns a Result and
 * handle turns it into the one response, so a helper must not respond itself.
 */
#include "platform/services/path/path_service.hpp"

#include <filesystem>
#include <functional>
#include <map>

#include "platform/ipc/arg_reader.hpp"
#include "platform/services/path/base_directory.hpp"

namespace tavlo::services::path {
namespace {

namespace fs = std::filesystem;
using ipc::Json;

// "a/b/" and "a/b" name the same thing; the root keeps its slash.
std::string without_trailing_slash(std::string text) {
  while (text.size() > 1 && text.ends_with('/'))
    text.pop_back();
  return text;
}

Result<Json> normalize(const fs::path& path) {
  // lexically_normal keeps a trailing slash and leaves an empty path empty, so "a/../b/" needs the
  // trim to become "b", and "" is replaced by ".".
  const std::string text = without_trailing_slash(path.lexically_normal().string());
  return Json(text.empty() ? "." : text);
}

Result<Json> dirname(const fs::path& path) {
  // Without the trim, parent_path of "/a/b/" would be "/a/b" instead of "/a". The root has no
  // relative part and fails below, while a bare "a" gives an empty string.
  const fs::path trimmed = without_trailing_slash(path.string());
  if (!trimmed.has_relative_path())
    return fail("path has no parent: " + path.string());
  return Json(trimmed.parent_path().string());
}

Result<Json> basename(const fs::path& path) {
  const fs::path name = fs::path(without_trailing_slash(path.string())).filename();
  if (name.empty() || name == "/" || name == "..")
    return fail("path has no file name: " + path.string());
  return Json(name.string());
}

// The extension without its dot; "" when there is none.
Result<Json> extname(const fs::path& path) {
  // A leading dot does not start an extension: ".profile" gives "", and "a.tar.gz" gives "gz".
  const std::string extension = path.filename().extension().string();
  return Json(extension.empty() ? "" : extension.substr(1));
}

Result<Json> resolve_directory(const ipc::Invocation& call) {
  auto directory = ipc::read_arg<std::string>(call, "directory");
  if (!directory)
    return Error{directory.error()};
  auto base = base_directory(*directory);
  if (!base)
    return fail(base.error());
  auto sub = ipc::read_arg<std::optional<std::string>>(call, "path");
  if (!sub)
    return Error{sub.error()};
  if (*sub && !(*sub)->empty())
    return Json((*base / **sub).lexically_normal().string());
  return Json(base->string());
}

Result<Json> join(const ipc::Invocation& call) {
  auto paths = ipc::read_arg<std::vector<std::string>>(call, "paths");
  if (!paths)
    return Error{paths.error()};
  fs::path joined;
  // An absolute part replaces what was joined before it; an empty list ends up as "." through
  // normalize.
  for (const auto& part : *paths)
    joined /= part;
  return normalize(joined);
}

}  // namespace

bool PathService::handle(std::string_view command, ipc::Invocation& call) {
  using PathCommand = std::function<Result<Json>(const fs::path&)>;
  // Built once, on the first call, and only read afterwards.
  static const std::map<std::string_view, PathCommand, std::less<>> on_path = {
      {"normalize", normalize},
      {"dirname", dirname},
      {"basename", basename},
      {"extname", extname},
      {"is_absolute", [](const fs::path& path) -> Result<Json> { return Json(path.is_absolute()); }},
  };
  Result<Json> outcome = Json(nullptr);
  if (command == "resolve_directory") {
    outcome = resolve_directory(call);
  } else if (command == "join") {
    outcome = join(call);
  } else if (const auto found = on_path.find(command); found != on_path.end()) {
    auto path = ipc::read_arg<std::string>(call, "path");
    outcome = path ? found->second(*path) : Result<Json>(Error{path.error()});
  } else {
    // Nothing is sent here, since the dispatcher answers unknown commands.
    return false;
  }
  if (!outcome) {
    call.respond(fail(outcome.error()));
  } else {
    call.respond(ipc::Value(std::move(*outcome)));
  }
  return true;
}

}  // namespace tavlo::services::path
