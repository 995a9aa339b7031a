/*
 * Compares a fresh listing of a folder with one kept under the caller's token and replies with the
 * difference. Each call reads the folder in full; only the reply gets smaller.
 */
#include "platform/services/fs/dir_snapshots.hpp"

#include <algorithm>

#include "platform/services/fs/file_ops.hpp"

namespace tavlo::services::fs {

Result<ipc::Json> DirSnapshots::changes_since(const std::filesystem::path& dir, const std::string& since) {
  auto listing = read_dir(dir);
  if (!listing)
    return fail(listing.error());
  Snapshot current{"", dir, {}};
  for (const Json& entry : *listing)
    current.entries.emplace(entry["name"].get<std::string>(), entry.dump());

  const auto seen = std::find_if(kept_.begin(), kept_.end(),
                                 [&](const Snapshot& s) { return !since.empty() && s.token == since && s.dir == dir; });
  // An unknown token, an empty one, or one issued for another folder ends up here and gets a full
  // listing, so a caller can always start afresh.
  if (seen == kept_.end()) {
    current.token = std::to_string(++issued_);
    Json reply = {
        {"token", current.token}, {"complete", true}, {"entries", std::move(*listing)}, {"removed", Json::array()}};
    kept_.push_back(std::move(current));
    if (kept_.size() > kKept)
      kept_.pop_front();
    return reply;
  }

  Json entries = Json::array();
  // `name` points into `entry`, so the comparison must come before the move.
  for (Json& entry : *listing) {
    const std::string& name = entry["name"].get_ref<const std::string&>();
    const auto before = seen->entries.find(name);
    if (before == seen->entries.end() || before->second != current.entries.at(name))
      entries.push_back(std::move(entry));
  }
  Json removed = Json::array();
  for (const auto& [name, entry] : seen->entries) {
    if (!current.entries.contains(name))
      removed.push_back(name);
  }
  // While nothing changed the caller's listing stays the newest kept. A changed one is kept beside the new one: a
  // caller whose run failed asks again with the same token.
  std::string token = seen->token;
  if (entries.empty() && removed.empty()) {
    // Moves the matched snapshot to the newest end, so a folder still being polled is not the next
    // to be dropped. The token was copied first, because `seen` refers to another snapshot
    // afterwards.
    std::rotate(seen, std::next(seen), kept_.end());
  } else {
    current.token = token = std::to_string(++issued_);
    kept_.push_back(std::move(current));
    if (kept_.size() > kKept)
      kept_.pop_front();
  }
  return Json{{"token", token}, {"complete", false}, {"entries", std::move(entries)}, {"removed", std::move(removed)}};
}

}  // namespace tavlo::services::fs
