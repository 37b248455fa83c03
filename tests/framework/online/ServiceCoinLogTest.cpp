// The coin log over a transport that answers from a list: the daily totals
// of Tokyo days in the body sent, the part limits, and the last reported
// time that keeps changes from being sent twice.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::ServiceClient;

namespace {

constexpr const char16_t* COIN_HOST = u"https://h.example.invalid/";
// 2024-03-05 00:00 in Tokyo (2024-03-04 15:00 UTC).
constexpr int64_t COIN_DAY = 1709564400000;
// Milliseconds in an hour: COIN_DAY + 23 * COIN_H is still the same Tokyo day, COIN_DAY + 24 *
// COIN_H the first moment of the next.
constexpr int64_t COIN_H = 3600000;

using CoinLog = std::vector<std::array<int64_t, 2>>;

// Builds the expected body from totals of {time in ms, coins gained, coins spent}. The time goes
// out in whole seconds, so COIN_DAY + COIN_H becomes 1709568000.
std::string CoinTotals(const std::vector<std::array<int64_t, 3>>& totals) {
  std::string s;
  for (const auto& t : totals)
    s += Int32(static_cast<uint32_t>(t[0] / 1000)) + Int32(static_cast<uint32_t>(t[1])) +
         Int32(static_cast<uint32_t>(t[2]));
  return s;
}

class ServiceCoinLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    ServiceClient::SetOfflineMode(false);
    // The last reported time is static and outlives the client. Left over from another test, it
    // would make the changes here count as already reported.
    ServiceClient::lastCoinTime_ = 0;
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, COIN_HOST);
    client->SetCommonServer(u"https://common.example.invalid/");
  }
  void TearDown() override {
    ServiceClient::lastCoinTime_ = 0;
    ServiceClient::SetOfflineMode(false);
    Config::ResetToDefaults();
  }
  // A coin report needs a user id, which this login sets to 5. The reply holds the status, latest
  // version, server time in ms, user id, friend id and package id.
  void LogIn() {
    transport->Push("OK\n148\n1700000000000\n5\n9\n7");
    ASSERT_TRUE(client->ConnectLogin(false, false));
  }
  std::string Sent() {
    // Needs at least one request with a body. With POST_MARK on, the last four bytes are the
    // transport's end mark and not part of the report.
    std::string b = transport->Bodies().back();
    if (Config::POST_MARK) b.resize(b.size() - 4);
    return b;
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
};

// Each total carries the time of the first non-zero change it covers, and gains and spendings are
// summed apart: +5 and -3 on one day give {first time, 5, 3}. One part holds at most 1000000000,
// so 1200000000 is split in two. A change of day starts a new total even when the day was seen
// before, as the out-of-order case shows.
TEST_F(ServiceCoinLogTest, ChangesAddUpToDailyTotalsOfTokyoDays) {
  LogIn();
  struct Case {
    const char* name;
    CoinLog log;
    std::vector<std::array<int64_t, 3>> totals;
  } cases[] = {
      {"one day", {{COIN_DAY + COIN_H, 5}, {COIN_DAY + 2 * COIN_H, -3}}, {{COIN_DAY + COIN_H, 5, 3}}},
      {"after midnight in Tokyo",
       {{COIN_DAY + 23 * COIN_H, 5}, {COIN_DAY + 24 * COIN_H, 2}},
       {{COIN_DAY + 23 * COIN_H, 5, 0}, {COIN_DAY + 24 * COIN_H, 2, 0}}},
      {"a zero change is left out",
       {{COIN_DAY + COIN_H, 0}, {COIN_DAY + 2 * COIN_H, 4}},
       {{COIN_DAY + 2 * COIN_H, 4, 0}}},
      {"a large gain",
       {{COIN_DAY + COIN_H, 1200000000}},
       {{COIN_DAY + COIN_H, 1000000000, 0}, {COIN_DAY + COIN_H, 200000000, 0}}},
      {"a larger spending",
       {{COIN_DAY + COIN_H, -2500000000}},
       {{COIN_DAY + COIN_H, 0, 1000000000}, {COIN_DAY + COIN_H, 0, 1000000000}, {COIN_DAY + COIN_H, 0, 500000000}}},
      {"out of time order",
       {{COIN_DAY + COIN_H, 1}, {COIN_DAY + 30 * COIN_H, 1}, {COIN_DAY + 2 * COIN_H, 1}},
       {{COIN_DAY + COIN_H, 1, 0}, {COIN_DAY + 30 * COIN_H, 1, 0}, {COIN_DAY + 2 * COIN_H, 1, 0}}},
  };
  for (const auto& c : cases) {
    // The cases reuse the same times, so without this the later ones would be dropped as reported.
    ServiceClient::lastCoinTime_ = 0;
    transport->Push("OK\n");
    client->SendCoinLog(c.log, false);
    EXPECT_EQ(Sent(), CoinTotals(c.totals)) << c.name;
    int64_t newest = 0;
    // The newest time, not that of the last entry: the out-of-order log ends at hour 2 but must
    // leave hour 30.
    for (const auto& ch : c.log) newest = std::max(newest, ch[0]);
    EXPECT_EQ(ServiceClient::lastCoinTime_.load(), newest) << c.name;
  }
  // Reports go to the common server, not to the host the client was built with.
  EXPECT_EQ(transport->Urls().back().rfind("https://common.example.invalid/com/cgi/coin.php", 0), 0u);
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "userid"), "5");
}

TEST_F(ServiceCoinLogTest, ReportedChangesAreNeverSentAgainAndAFailureKeepsThem) {
  LogIn();
  transport->Push("OK\n");
  client->SendCoinLog({{COIN_DAY + COIN_H, 5}}, false);
  const size_t sent = transport->Urls().size();
  // One change has exactly the last reported time and the other an earlier one. Both are dropped,
  // so a change must be strictly later to be sent.
  client->SendCoinLog({{COIN_DAY + COIN_H, 5}, {COIN_DAY, 3}}, false);
  EXPECT_EQ(transport->Urls().size(), sent) << "only changes already reported: nothing sent";
  transport->Push("OK\n");
  client->SendCoinLog({{COIN_DAY + COIN_H, 5}, {COIN_DAY + 2 * COIN_H, 3}}, false);
  EXPECT_EQ(Sent(), CoinTotals({{COIN_DAY + 2 * COIN_H, 3, 0}}));
  transport->Fail("HTTP error 503");
  // The time moves on only after a successful answer, so the change of hour 3 stays newer than the
  // stored hour 2.
  EXPECT_THROW(client->SendCoinLog({{COIN_DAY + 3 * COIN_H, 1}}, false), Exception);
  EXPECT_EQ(ServiceClient::lastCoinTime_.load(), COIN_DAY + 2 * COIN_H) << "to be reported again";
}

TEST_F(ServiceCoinLogTest, OfflineTheReportCountsAsSentAndWithoutAUserNothingMoves) {
  // No login has happened yet, so there is no user to report for and the time must stay 0.
  client->SendCoinLog({{COIN_DAY + COIN_H, 5}}, false);
  EXPECT_EQ(ServiceClient::lastCoinTime_.load(), 0) << "no user id";
  ServiceClient::SetOfflineMode(true);
  client->SendCoinLog({{COIN_DAY + COIN_H, 5}}, false);
  EXPECT_EQ(ServiceClient::lastCoinTime_.load(), COIN_DAY + COIN_H);
  EXPECT_TRUE(transport->Urls().empty());
  // Queued: the outbox holds it without attempt or day limits.
  ServiceClient::SetOfflineMode(false);
  LogIn();
  // The second argument puts the report in the outbox instead of sending it now. Hour 2 is used
  // because the offline report already moved the time to hour 1.
  client->SendCoinLog({{COIN_DAY + 2 * COIN_H, 5}}, true);
  auto tasks = client->ConnectTasks();
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].countMax_, -1);
  EXPECT_EQ(tasks[0].dayMax_, -1);
}

}  // namespace
