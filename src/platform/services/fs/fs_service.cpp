#include "platform/services/fs/fs_service.hpp"

#include <set>

#include "platform/services/fs/file_ops.hpp"
#include "platform/services/path/base_directory.hpp"

namespace tavlo::services::fs {
namespace {

using ipc::Json;
using Bytes = ipc::Bytes;

constexpr std::chrono::milliseconds kDefaultQuiet{500};

bool recursive_option(const Json& args) {
  const auto options = args.find("options");
  return options != args.end() && options->is_object() && options->value("recursive", false);
}

Result<ipc::Value> to_value(Result<Json> outcome) {
  if (!outcome) return fail(outcome.error());
  return ipc::Value(std::move(*outcome));
}

Result<ipc::Value> to_null(Status outcome) {
  if (!outcome) return fail(outcome.error());
  return ipc::Value(Json(nullptr));
}

}  // namespace

FsService::FsService(acl::PathScope& scope, ipc::ChannelHub& channels) : scope_(scope), channels_(channels) {}

FsService::~FsService() {
  for (auto& [rid, watch] : watches_) {
    watch.watcher.reset();
    watch.sink->close();
  }
}

Result<std::filesystem::path> FsService::checked_path(const Json& args, const char* key) const {
  const auto value = args.find(key);
  if (value == args.end() || !value->is_string()) return fail(std::string("invalid args: ") + key + " must be a string");
  std::filesystem::path path = value->get<std::string>();
  if (path.is_relative()) {
    const auto options = args.find("options");
    const Json* base_dir = options != args.end() && options->is_object() && options->contains("baseDir")
                               ? &(*options)["baseDir"]
                               : nullptr;
    if (!base_dir || !base_dir->is_string()) return fail("forbidden path: " + path.string());
    auto base = path::base_directory(base_dir->get<std::string>());
    if (!base) return fail(base.error());
    path = *base / path;
  }
  if (!scope_.allows(path)) return fail("forbidden path: " + path.string());
  return path.lexically_normal();
}

Result<std::filesystem::path> FsService::checked_movable_path(const Json& args, const char* key) const {
  auto path = checked_path(args, key);
  if (path && scope_.holds_denied(*path)) return fail("forbidden path: " + path->string());
  return path;
}

bool FsService::handle(std::string_view command, ipc::Invocation& call) {
  static const std::set<std::string_view, std::less<>> known = {
      "exists", "read_dir", "stat",   "read_text_file", "read_file", "write_file", "write_text_file",
      "mkdir",  "copy_file", "remove", "rename",        "watch",     "unwatch"};
  if (!known.contains(command)) return false;
  if (command == "watch") {
    call.respond(watch(call.args()));
    return true;
  }
  if (command == "unwatch") {
    call.respond(unwatch(call.args()));
    return true;
  }
  auto job = plan(command, call);
  if (!job) {
    call.respond(fail(job.error()));
    return true;
  }
  io_.post([job = std::move(*job), respond = call.respond] { respond(job()); });
  return true;
}

Result<FsService::Job> FsService::plan(std::string_view command, ipc::Invocation& call) const {
  const Json& args = call.args();
  if (command == "copy_file" || command == "rename") {
    const bool moving = command == "rename";
    auto from = moving ? checked_movable_path(args, "oldPath") : checked_path(args, "fromPath");
    if (!from) return fail(from.error());
    auto to = moving ? checked_movable_path(args, "newPath") : checked_path(args, "toPath");
    if (!to) return fail(to.error());
    if (moving) return Job([from = *from, to = *to] { return to_null(fs::rename(from, to)); });
    return Job([from = *from, to = *to] { return to_null(fs::copy_file(from, to)); });
  }

  auto path = command == "remove" ? checked_movable_path(args, "path") : checked_path(args, "path");
  if (!path) return fail(path.error());
  const std::filesystem::path target = *path;
  if (command == "exists") return Job([target] { return to_value(fs::exists(target)); });
  if (command == "read_dir") return Job([target] { return to_value(fs::read_dir(target)); });
  if (command == "stat") return Job([target] { return to_value(fs::stat(target)); });
  if (command == "read_text_file") return Job([target] { return to_value(fs::read_text_file(target)); });
  if (command == "read_file") {
    return Job([target]() -> Result<ipc::Value> {
      auto bytes = fs::read_file(target);
      if (!bytes) return fail(bytes.error());
      return ipc::Value(std::move(*bytes));
    });
  }
  if (command == "write_file") {
    if (!call.is_bytes()) return fail("invalid args: write_file takes a bytes body");
    return Job([target, bytes = std::move(std::get<Bytes>(call.body))] {
      return to_null(fs::write_file(target, bytes.data(), bytes.size()));
    });
  }
  if (command == "write_text_file") {
    const auto contents = args.find("contents");
    if (contents == args.end() || !contents->is_string()) return fail("invalid args: contents must be a string");
    return Job([target, text = contents->get<std::string>()] {
      return to_null(fs::write_file(target, text.data(), text.size()));
    });
  }
  const bool recursive = recursive_option(args);
  if (command == "mkdir") return Job([target, recursive] { return to_null(fs::make_dir(target, recursive)); });
  return Job([target, recursive] { return to_null(fs::remove(target, recursive)); });  // "remove"
}

Result<ipc::Value> FsService::watch(const Json& args) {
  auto folder = checked_path(args, "path");
  if (!folder) return fail(folder.error());
  auto quiet = kDefaultQuiet;
  if (const auto delay = args.find("delayMs"); delay != args.end() && delay->is_number() && *delay >= 0) {
    quiet = std::chrono::milliseconds(delay->get<std::int64_t>());
  }
  std::shared_ptr<ipc::ChannelSink> sink = channels_.open();
  auto watcher = FolderWatcher::start(*folder, quiet, [sink](Json message) { sink->send(std::move(message)); });
  if (!watcher) {
    sink->close();
    return fail(watcher.error());
  }
  const std::uint32_t rid = next_rid_++;
  const std::uint32_t channel = sink->id();
  watches_.emplace(rid, Watch{std::move(sink), std::move(*watcher)});
  return ipc::Value(Json{{"rid", rid}, {"channel", channel}});
}

Result<ipc::Value> FsService::unwatch(const Json& args) {
  const auto rid = args.find("rid");
  if (rid == args.end() || !rid->is_number_unsigned()) return fail("invalid args: rid must be a number");
  // An unknown rid is already unwatched.
  if (const auto found = watches_.find(rid->get<std::uint32_t>()); found != watches_.end()) {
    found->second.watcher.reset();
    found->second.sink->close();
    watches_.erase(found);
  }
  return ipc::Value(Json(nullptr));
}

}  // namespace tavlo::services::fs
