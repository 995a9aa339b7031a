#pragma once
// What a page's SQL may not do, set on every connection: no FTS3 tokenizer pointers (the two-argument
// fts3_tokenizer hands SQLite a function pointer, a route to native code), defensive mode (no writes that corrupt
// the file), and an authorizer that refuses fts3_tokenizer outright and lets ATTACH and VACUUM INTO open only
// files that `may_open` accepts. SQLite reports a refusal as "not authorized".
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "platform/result.hpp"

namespace tavlo::services::sql {

// Whether ATTACH or VACUUM INTO may open this file (an absolute path). Called from the connection's thread.
using FileGuard = std::function<bool(const std::filesystem::path&)>;

// `may_open` must outlive the connection; an empty guard refuses every file.
Status install_guards(sqlite3* db, const FileGuard& may_open);

}  // namespace tavlo::services::sql
