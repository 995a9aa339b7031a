#include "platform/services/path/path_service.hpp"

#include <filesystem>
#include <functional>
#include <map>

#include "platform/services/path/base_directory.hpp"

namespace tavlo::services::path {
namespace {

namespace fs = std::filesystem;
using ipc::Json;

// "a/b/" and "a/b" name the same thing; the root keeps its slash.
std::string without_trailing_slash(std::string text) {
  while (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

Result<Json> normalize(const fs::path& path) {
  const std::string text = without_trailing_slash(path.lexically_normal().string());
  return Json(text.empty() ? "." : text);
}

Result<Json> dirname(const fs::path& path) {
  const fs::path trimmed = without_trailing_slash(path.string());
  if (!trimmed.has_relative_path()) return fail("path has no parent: " + path.string());
  return Json(trimmed.parent_path().string());
}

Result<Json> basename(const fs::path& path) {
  const fs::path name = fs::path(without_trailing_slash(path.string())).filename();
  if (name.empty() || name == "/" || name == "..") return fail("path has no file name: " + path.string());
  return Json(name.string());
}

// The extension without its dot; "" when there is none.
Result<Json> extname(const fs::path& path) {
  const std::string extension = path.filename().extension().string();
  return Json(extension.empty() ? "" : extension.substr(1));
}

Result<Json> resolve_directory(const Json& args) {
  const auto directory = args.find("directory");
  if (directory == args.end() || !directory->is_string()) return fail("invalid args: directory must be a string");
  auto base = base_directory(directory->get<std::string>());
  if (!base) return fail(base.error());
  const auto sub = args.find("path");
  if (sub != args.end() && sub->is_string() && !sub->get<std::string>().empty()) {
    return Json((*base / sub->get<std::string>()).lexically_normal().string());
  }
  return Json(base->string());
}

Result<Json> join(const Json& args) {
  const auto paths = args.find("paths");
  if (paths == args.end() || !paths->is_array()) return fail("invalid args: paths must be an array");
  fs::path joined;
  for (const Json& part : *paths) {
    if (!part.is_string()) return fail("invalid args: paths must be strings");
    joined /= part.get<std::string>();
  }
  return normalize(joined);
}

}  // namespace

bool PathService::handle(std::string_view command, ipc::Invocation& call) {
  using PathCommand = std::function<Result<Json>(const fs::path&)>;
  static const std::map<std::string_view, PathCommand, std::less<>> on_path = {
      {"normalize", normalize},
      {"dirname", dirname},
      {"basename", basename},
      {"extname", extname},
      {"is_absolute", [](const fs::path& path) -> Result<Json> { return Json(path.is_absolute()); }},
  };
  const Json& args = call.args();
  Result<Json> outcome = Json(nullptr);
  if (command == "resolve_directory") {
    outcome = resolve_directory(args);
  } else if (command == "join") {
    outcome = join(args);
  } else if (const auto found = on_path.find(command); found != on_path.end()) {
    const auto path = args.find("path");
    outcome = path != args.end() && path->is_string() ? found->second(path->get<std::string>())
                                                      : Result<Json>(fail("invalid args: path must be a string"));
  } else {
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
