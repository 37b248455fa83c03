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
#include "tests/support/standin/StandInDb.h"

namespace online_test {

using ardel::String;
using ardel::stage::Config;
using ardel::stage::io::WebRequest;
using ardel::stage::system::CurlTransport;
using ardel::stage::system::ServiceClient;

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
  StandInDb state{StandInState()};
  TempFolders folders;
};

}  // namespace online_test
