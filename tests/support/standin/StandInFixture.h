// The stand-in of the online service as a test sees it: its state in
// SQLite (read and set up by the test) and a fixture that gives each test a
// tag of its own on the running stand-in (the CTest fixture online_standin).
// A test program that includes it defines ARDEL_STANDIN_DIR.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/HttpObject.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

namespace online_test {

using ardel::String;
using ardel::stage::Config;
using ardel::stage::io::WebRequest;
using ardel::stage::system::CurlTransport;
using ardel::stage::system::ServiceClient;

// The stand-in's state, read and set up by the test.
class StandInDb {
 public:
  StandInDb() {
    if (sqlite3_open_v2(StandInState().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) db_ = nullptr;
    if (db_) sqlite3_busy_timeout(db_, 10000);
  }
  ~StandInDb() {
    if (db_) sqlite3_close(db_);
  }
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

class StandInFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    ServiceClient::SetOfflineMode(false);
    ardel::stage::util::ClockTime::ResetForTesting();
    Config::PRINT = false;  // quiet: the log's own test turns it on
    base = StandInBase();
    ASSERT_FALSE(base.empty()) << "the stand-in is not running: run these tests through ctest (fixture online_standin)";
    ASSERT_TRUE(state.Ok());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tag = std::string(info->name()).substr(0, 40) + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    host = base + tag + "/";
  }
  void TearDown() override {
    EXPECT_TRUE(WaitFor([] { return WebRequest::LiveThreads() == 0; })) << "a request thread did not end";
    ardel::stage::io::Http::ResetForTesting();
    ardel::stage::util::ClockTime::ResetForTesting();
    Config::ResetToDefaults();
  }
  std::shared_ptr<ServiceClient> NewClient() {
    auto c = std::make_shared<ServiceClient>(CurlTransport::ForLoopbackTests(), String::FromUtf8(host));
    c->SetCommonServer(String::FromUtf8(host));
    return c;
  }
  int Received(const std::string& n) {
    return std::stoi(state.One("SELECT COUNT(*) FROM received WHERE tag = ?1 AND n = ?2", {tag, n}));
  }
  static inline int serial = 0;
  std::string base, tag, host;
  StandInDb state;
  TempFolders folders;
};

}  // namespace online_test
