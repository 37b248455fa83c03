// The companion plugin's local SQL store on the desktop: an SQLite database
// file holding the tables the program names. Rows come and go in the
// plugin's record format (framework/plugin/SqlRecords.h).
//
// Nothing the caller gives is pasted into the SQL text as it stands: table
// and column names must be plain names (letters, digits and "_", not
// starting with a digit) and are quoted; a condition is read as a small
// language (a name compared with =, ==, !=, <>, <, <=, >, >= or LIKE to a
// "?", a quoted text or a whole number; IS [NOT] NULL; AND, OR, NOT and
// brackets) and every value in it, and every row value, is bound as a
// parameter. "?" takes the next of the condition's arguments. Anything else
// is refused with a JavaException (as the plugin's IllegalArgumentException
// or SQLiteException) before the database is touched.
//
// A table is made by the first insert into it, with the row's columns; a
// later row with new columns adds them. A select of a table that does not
// exist, or that finds no row, answers none.
#pragma once

#include <filesystem>
#include <mutex>

#include "framework/base/Array.h"
#include "framework/base/String.h"

struct sqlite3;

namespace ardel::platform {

class DesktopSqlStore {
 public:
  // Opens (or makes) the database file, with its folder.
  explicit DesktopSqlStore(const std::filesystem::path& file);
  ~DesktopSqlStore();
  DesktopSqlStore(const DesktopSqlStore&) = delete;
  DesktopSqlStore& operator=(const DesktopSqlStore&) = delete;

  void Insert(const String& table, const ByteArray& record);
  void Update(const String& table, const ByteArray& record, const String& where, const Array<String>& whereArgs);
  void Delete(const String& table, const String& where, const Array<String>& whereArgs);
  // The rows as a select reply; `get` names the columns (comma-separated,
  // none or empty for all).
  ByteArray Select(const String& table, const String& get, const String& where);

 private:
  std::mutex lock_;
  sqlite3* db_ = nullptr;
};

}  // namespace ardel::platform
