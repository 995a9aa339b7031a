/*
 * Answers the page's file commands in two stages. On the calling thread, plan reads the arguments,
 * checks the paths against the scope and packs the work into a job; handle then posts the job to
 * the I/O thread, which runs it and responds. A call that fails its checks is answered at once and
 * queues nothing. Jobs own what they capture and never hold `this`, so they cannot touch the scope
 * or the watches. watch and unwatch skip the queue and are carried out directly.
 */
#include "platform/services/fs/fs_service.hpp"

#include <set>

#include "platform/ipc/arg_reader.hpp"
#include "platform/services/fs/file_ops.hpp"
#include "platform/services/path/base_directory.hpp"

namespace tavlo::services::fs {
namespace {

using ipc::Json;
using Bytes = ipc::Bytes;

constexpr std::chrono::milliseconds kDefaultQuiet{500};
// What one read_files call may ask for: a hostile page must not make the host hold an unbounded reply.
constexpr std::size_t kReadFilesMaxPaths = 1024;
// 64 MiB, or 67,108,864 bytes. The path count is checked before any job exists, while this limit
// goes along with the job and applies as the files are read.
constexpr std::size_t kReadFilesMaxBytes = std::size_t{64} << 20;

// Arguments come from the body, or for a bytes payload (write_file) from its header.
template <typename T>
Result<T> arg(const ipc::Invocation& call, std::string_view key) {
  return ipc::read_value<T>(call.args(), key, call.command);
}

Result<ipc::Value> to_value(Result<Json> outcome) {
  if (!outcome)
    return fail(outcome.error());
  return ipc::Value(std::move(*outcome));
}

// The names of read_dir_entries: each one entry of the folder itself, never a path that leads elsewhere.
Result<std::vector<std::string>> plain_names(const ipc::Invocation& call) {
  auto names = arg<std::vector<std::string>>(call, "names");
  if (!names)
    return Error{names.error()};
  for (const std::string& name : *names) {
    // The explicit length of 2 keeps the NUL in the search set; a plain literal would end before
    // it. A name holding a NUL would be cut short in a system call. "", "..", and "a/b" are
    // refused, "..a" passes.
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    if (!plain) {
      return fail("invalid args `names` for command `" + call.command + "`: not a file name: \"" + name + "\"");
    }
  }
  return names;
}

Result<ipc::Value> to_null(Status outcome) {
  if (!outcome)
    return fail(outcome.error());
  return ipc::Value(Json(nullptr));
}

}  // namespace

// The scope and the channel hub are held by reference and must outlive the service.
FsService::FsService(acl::PathScope& scope, ipc::ChannelHub& channels)
    : scope_(scope), channels_(channels), snapshots_(std::make_shared<DirSnapshots>()) {}

FsService::~FsService() {
  // The watcher goes first: its destructor joins the thread, so no listener can still be sending
  // when the sink is closed.
  for (auto& [rid, watch] : watches_) {
    watch.watcher.reset();
    watch.sink->close();
  }
}

Result<std::filesystem::path> FsService::checked_path(const ipc::Invocation& call, const char* key) const {
  auto text = arg<std::string>(call, key);
  if (!text)
    return Error{text.error()};
  return scoped(call, *text);
}

Result<std::filesystem::path> FsService::scoped(const ipc::Invocation& call, const std::string& text) const {
  std::filesystem::path path = text;
  // An absolute path skips this block, so options.baseDir is not even read for it.
  if (path.is_relative()) {
    auto base_dir = arg<std::optional<std::string>>(call, "options.baseDir");
    if (!base_dir)
      return Error{base_dir.error()};
    // Without a base, a relative path is refused rather than left to depend on the process's
    // current directory.
    if (!*base_dir)
      return fail("forbidden path: " + path.string());
    auto base = path::base_directory(**base_dir);
    if (!base)
      return fail(base.error());
    path = *base / path;
  }
  // The check comes after the join, so a relative path with ".." in it is judged by the full path
  // it forms with its base.
  if (!scope_.allows(path))
    return fail("forbidden path: " + path.string());
  // The file operations get the path as the scope resolved it, so they act where the check looked.
  return acl::PathScope::resolve(path);
}

Result<std::filesystem::path> FsService::checked_movable_path(const ipc::Invocation& call, const char* key) const {
  auto path = checked_path(call, key);
  // A folder may be allowed itself and still have a denied entry below it, which would be moved or
  // deleted along with the folder.
  if (path && scope_.holds_denied(*path))
    return fail("forbidden path: " + path->string());
  return path;
}

bool FsService::handle(std::string_view command, ipc::Invocation& call) {
  // Keep this list in step with plan: its last branch tests no name and removes the path, so a
  // command added here without a branch of its own there would end up as a removal.
  static const std::set<std::string_view, std::less<>> known = {
      "exists",     "read_dir",       "read_dir_entries", "read_dir_changes", "stat",   "read_text_file", "read_file",
      "read_files", "mkdir",          "copy_file",        "remove",           "rename", "watch",          "unwatch",
      "write_file", "write_text_file"};
  // Nothing has been answered or changed at this point, so the caller is free to treat the command
  // as not handled.
  if (!known.contains(command))
    return false;
  // Both watch commands change watches_, which has no lock, so they stay on this thread. Their
  // answers can overtake file operations queued earlier.
  if (command == "watch") {
    call.respond(watch(call));
    return true;
  }
  if (command == "unwatch") {
    call.respond(unwatch(call));
    return true;
  }
  auto job = plan(command, call);
  if (!job) {
    call.respond(fail(job.error()));
    return true;
  }
  // The responder is copied into the posted work, which therefore needs nothing from `call` by the
  // time it runs.
  io_.post([job = std::move(*job), respond = call.respond] { respond(job()); });
  return true;
}

Result<FsService::Job> FsService::plan(std::string_view command, ipc::Invocation& call) const {
  if (command == "copy_file" || command == "rename") {
    // A rename takes the stricter check at both ends, since it moves a whole folder; a copy leaves
    // its source in place and takes the plain one.
    const bool moving = command == "rename";
    auto from = moving ? checked_movable_path(call, "oldPath") : checked_path(call, "fromPath");
    if (!from)
      return fail(from.error());
    auto to = moving ? checked_movable_path(call, "newPath") : checked_path(call, "toPath");
    if (!to)
      return fail(to.error());
    if (moving)
      return Job([from = *from, to = *to] { return to_null(fs::rename(from, to)); });
    return Job([from = *from, to = *to] { return to_null(fs::copy_file(from, to)); });
  }

  if (command == "read_files")
    return plan_read_files(call);
  auto path = command == "remove" ? checked_movable_path(call, "path") : checked_path(call, "path");
  if (!path)
    return fail(path.error());
  const std::filesystem::path target = *path;
  if (command == "exists")
    return Job([target] { return to_value(fs::exists(target)); });
  if (command == "read_dir")
    return Job([target] { return to_value(fs::read_dir(target)); });
  if (command == "read_dir_entries") {
    auto names = plain_names(call);
    if (!names)
      return Error{names.error()};
    return Job([target, names = std::move(*names)] { return to_value(fs::read_dir_entries(target, names)); });
  }
  if (command == "read_dir_changes") {
    auto since = arg<std::optional<std::string>>(call, "since");
    if (!since)
      return Error{since.error()};
    return Job([target, since = since->value_or(""), snapshots = snapshots_] {
      return to_value(snapshots->changes_since(target, since));
    });
  }
  if (command == "stat")
    return Job([target] { return to_value(fs::stat(target)); });
  if (command == "read_text_file")
    return Job([target] { return to_value(fs::read_text_file(target)); });
  if (command == "read_file") {
    // The return type is spelled out because the two returns have different types, from which a
    // lambda cannot deduce one.
    return Job([target]() -> Result<ipc::Value> {
      auto bytes = fs::read_file(target);
      if (!bytes)
        return fail(bytes.error());
      return ipc::Value(std::move(*bytes));
    });
  }
  if (command == "write_file") {
    // Must come before std::get, which throws when the body holds something else. The bytes are
    // then moved, not copied, so the call has lost its payload once the job is made.
    if (!call.is_bytes())
      return fail("invalid args: write_file takes a bytes body");
    return Job([target, bytes = std::move(std::get<Bytes>(call.body))] {
      return to_null(fs::write_file(target, bytes.data(), bytes.size()));
    });
  }
  if (command == "write_text_file") {
    auto contents = arg<std::string>(call, "contents");
    if (!contents)
      return Error{contents.error()};
    return Job(
        [target, text = std::move(*contents)] { return to_null(fs::write_file(target, text.data(), text.size())); });
  }
  // Only mkdir and remove get this far; for both, a missing option counts as false.
  auto recursive = arg<std::optional<bool>>(call, "options.recursive");
  if (!recursive)
    return Error{recursive.error()};
  if (command == "mkdir") {
    return Job([target, recursive = recursive->value_or(false)] { return to_null(fs::make_dir(target, recursive)); });
  }
  return Job([target, recursive = recursive->value_or(false)] {  // "remove"
    return to_null(fs::remove(target, recursive));
  });
}

Result<FsService::Job> FsService::plan_read_files(const ipc::Invocation& call) const {
  auto texts = arg<std::vector<std::string>>(call, "paths");
  if (!texts)
    return Error{texts.error()};
  // Comes before the path checks, so a call with 1025 paths is refused as a whole without checking
  // one; 1024 still pass.
  if (texts->size() > kReadFilesMaxPaths) {
    return fail("invalid args `paths` for command `" + call.command + "`: " + std::to_string(texts->size()) +
                " paths, at most " + std::to_string(kReadFilesMaxPaths) + " in one call");
  }
  // Each path on its own: a refused one fails in its slot, as read_file would fail.
  std::vector<Result<std::filesystem::path>> paths;
  paths.reserve(texts->size());
  for (const std::string& text : *texts)
    paths.push_back(scoped(call, text));
  // The job itself succeeds even when files fail, because those errors travel inside the reply's
  // slots.
  return Job([paths = std::move(paths)]() -> Result<ipc::Value> {
    return ipc::Value(fs::read_files(paths, kReadFilesMaxBytes));
  });
}

Result<ipc::Value> FsService::watch(const ipc::Invocation& call) {
  auto folder = checked_path(call, "path");
  if (!folder)
    return fail(folder.error());
  auto delay = arg<std::optional<std::uint32_t>>(call, "delayMs");
  if (!delay)
    return Error{delay.error()};
  // A delay of 0 counts as given and is kept; only a missing one takes the default.
  const auto quiet = *delay ? std::chrono::milliseconds(**delay) : kDefaultQuiet;
  // Opened after the arguments have been checked, so a refused call leaves no channel behind. The
  // listener and the Watch entry share ownership of the sink.
  std::shared_ptr<ipc::ChannelSink> sink = channels_.open();
  auto watcher = FolderWatcher::start(*folder, quiet, [sink](Json message) { sink->send(std::move(message)); });
  if (!watcher) {
    sink->close();
    return fail(watcher.error());
  }
  const std::uint32_t rid = next_rid_++;
  // Read before the next statement moves the sink away.
  const std::uint32_t channel = sink->id();
  watches_.emplace(rid, Watch{std::move(sink), std::move(*watcher)});
  return ipc::Value(Json{{"rid", rid}, {"channel", channel}});
}

Result<ipc::Value> FsService::unwatch(const ipc::Invocation& call) {
  auto rid = arg<std::uint32_t>(call, "rid");
  if (!rid)
    return Error{rid.error()};
  // An unknown rid is already unwatched.
  if (const auto found = watches_.find(*rid); found != watches_.end()) {
    // Joining the watcher's thread first means this call waits for a listener that is running, and
    // nothing is sent once the sink is closed.
    found->second.watcher.reset();
    found->second.sink->close();
    watches_.erase(found);
  }
  return ipc::Value(Json(nullptr));
}

}  // namespace tavlo::services::fs
