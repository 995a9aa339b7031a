/*
 * Converts between JSON and SQLite values on a prepared statement: bind() fills the parameters
 * before the statement is stepped, and row() reads the columns of the row it currently stands on.
 * Types without a direct counterpart are mapped: booleans become 0 or 1, and blobs become arrays
 * of byte values.
 */
#include "platform/services/sql/statement.hpp"

#include "platform/services/utf8.hpp"

namespace tavlo::services::sql {
namespace {

int bind_value(sqlite3_stmt* statement, int index, const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return sqlite3_bind_null(statement, index);
    case Json::value_t::boolean:
      return sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
    case Json::value_t::number_integer:
      return sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      // SQLite integers are signed 64-bit: 9223372036854775807 still binds as an integer, while
      // 9223372036854775808 and above go in as doubles and may be rounded.
      return number <= static_cast<std::uint64_t>(INT64_MAX)
                 ? sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(number))
                 : sqlite3_bind_double(statement, index, static_cast<double>(number));
    }
    case Json::value_t::number_float:
      return sqlite3_bind_double(statement, index, value.get<double>());
    case Json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      // SQLITE_TRANSIENT makes SQLite copy the text, so `values` need not outlive the bind.
      return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default:
      return SQLITE_MISMATCH;
  }
}

}  // namespace

Status Statement::bind(const Json& values) const {
  // Queries reach here as "?n" only (see parameters.hpp), so index n is $n; the highest index is the count.
  const int count = sqlite3_bind_parameter_count(handle_);
  // A query that uses only ?3 has a count of 3 and needs three values; surplus values are ignored.
  if (static_cast<std::size_t>(count) > values.size())
    return fail("missing value for $" + std::to_string(count));
  for (int index = 1; index <= count; ++index) {
    const int rc = bind_value(handle_, index, values[index - 1]);
    if (rc == SQLITE_MISMATCH)
      return fail("cannot bind an array or object to $" + std::to_string(index));
    if (rc != SQLITE_OK)
      return fail(sqlite3_errmsg(sqlite3_db_handle(handle_)));
  }
  return ok();
}

Json Statement::row() const {
  Json row = Json::object();
  const int columns = sqlite3_column_count(handle_);
  for (int i = 0; i < columns; ++i) {
    // Columns that share a name share a cell, so the later one overwrites the earlier.
    Json& cell = row[sqlite3_column_name(handle_, i)];
    switch (sqlite3_column_type(handle_, i)) {
      case SQLITE_INTEGER:
        cell = static_cast<std::int64_t>(sqlite3_column_int64(handle_, i));
        break;
      case SQLITE_FLOAT:
        cell = sqlite3_column_double(handle_, i);
        break;
      case SQLITE_TEXT: {
        // The text is fetched before its length, because sqlite3_column_text may convert the value
        // and change the byte count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, i));
        cell = valid_utf8(std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(handle_, i))));
        break;
      }
      case SQLITE_BLOB: {
        // An empty blob gives a null pointer, but n is then 0 and it is not read.
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(handle_, i));
        cell = Json::array();
        for (int k = 0, n = sqlite3_column_bytes(handle_, i); k < n; ++k)
          cell.push_back(bytes[k]);
        break;
      }
      default:
        cell = nullptr;
    }
  }
  return row;
}

}  // namespace tavlo::services::sql
