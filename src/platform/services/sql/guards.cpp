#include "platform/services/sql/guards.hpp"

#include <sys/stat.h>

#include <cctype>

#include <string_view>

namespace tavlo::services::sql {
namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

// The file name of an ATTACH, as SQLite will open it. VACUUM INTO reaches here too: it attaches its target under
// the hood, with the name already evaluated. An ATTACH whose name is an expression or a bound value arrives
// without a name and is refused, since its file cannot be judged beforehand.
bool may_attach(const char* name, const FileGuard& may_open) {
  if (!name)
    return false;
  const std::string_view text = name;
  if (text.empty() || text == ":memory:")
    return true;  // a private temporary database, no file of ours
  // SQLite reads "file:" names as URIs (with their own options and paths).
  if (starts_with_nocase(text, "file:") || text.find('\0') != std::string_view::npos)
    return false;
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(text), ec);
  if (ec)
    return false;
  // SQLite would follow a link at the final name wherever it points, also where the scope never looked.
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    return false;
  return may_open && may_open(path);
}

int authorize(void* data, int action, const char* first, const char* second, const char*, const char*) {
  const auto& may_open = *static_cast<const FileGuard*>(data);
  switch (action) {
    case SQLITE_FUNCTION:
      return second && sqlite3_stricmp(second, "fts3_tokenizer") == 0 ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_ATTACH:
      return may_attach(first, may_open) ? SQLITE_OK : SQLITE_DENY;
    default:
      return SQLITE_OK;
  }
}

}  // namespace

Status install_guards(sqlite3* db, const FileGuard& may_open) {
  if (sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr) != SQLITE_OK ||
      sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
      sqlite3_set_authorizer(db, authorize, const_cast<FileGuard*>(&may_open)) != SQLITE_OK) {
    return fail(sqlite3_errmsg(db));
  }
  return ok();
}

}  // namespace tavlo::services::sql
