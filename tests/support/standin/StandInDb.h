// Our online service's state in SQLite, as a test reads and sets it up.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace online_test {

// The state of our service (the stand-in, or the program a test started),
// read and set up by the test: the SQLite file `state`.
class StandInDb {
 public:
  explicit StandInDb(const std::string& state) {
    if (sqlite3_open_v2(state.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) db_ = nullptr;
    if (db_) sqlite3_busy_timeout(db_, 10000);
  }
  ~StandInDb() {
    if (db_) sqlite3_close(db_);
  }
  StandInDb(const StandInDb&) = delete;
  StandInDb& operator=(const StandInDb&) = delete;
  bool Ok() const { return db_ != nullptr; }
  // The first column of every row of `sql` with its text parameters.
  std::vector<std::string> Column(const std::string& sql, const std::vector<std::string>& params) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db_);
      return out;
    }
    // Texts bind as text; bytes with a zero in them as a blob.
    for (size_t i = 0; i < params.size(); ++i) {
      const int at = static_cast<int>(i + 1);
      const int n = static_cast<int>(params[i].size());
      if (params[i].find('\0') == std::string::npos) {
        sqlite3_bind_text(st, at, params[i].data(), n, SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_blob(st, at, params[i].data(), n, SQLITE_TRANSIENT);
      }
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const void* p = sqlite3_column_blob(st, 0);
      out.emplace_back(p ? static_cast<const char*>(p) : "", p ? static_cast<size_t>(sqlite3_column_bytes(st, 0)) : 0);
    }
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return out;
  }
  std::string One(const std::string& sql, const std::vector<std::string>& params) {
    auto c = Column(sql, params);
    return c.empty() ? std::string() : c[0];
  }
  void SetFault(const std::string& tag, const std::string& mode, int count) {
    Column("INSERT OR REPLACE INTO faults VALUES(?1, ?2, CAST(?3 AS INTEGER))", {tag, mode, std::to_string(count)});
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace online_test
