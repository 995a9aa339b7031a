/*
 * Checks a prefixed database name and yields the bare file name behind it.
 */
#include "platform/services/sql/database_name.hpp"

namespace tavlo::services::sql {

Result<std::string> database_file_name(std::string_view db) {
  constexpr std::string_view prefix = "sqlite:";
  const auto refuse = [&] { return fail("invalid database name: " + std::string(db)); };
  if (!db.starts_with(prefix))
    return refuse();
  const std::string_view name = db.substr(prefix.size());
  // The explicit length 3 keeps the NUL in the set of refused characters; a plain literal would
  // end before it.
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos) {
    return refuse();
  }
  return std::string(name);
}

}  // namespace tavlo::services::sql
