// The service object's small requests over a transport that answers from a
// list: each one's fixed answer while offline, the replies each one reads,
// and the addresses and bodies they send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::ServiceClient;

namespace {

// Calls ServiceClient's small requests one at a time with a prepared reply, then checks the result
// together with the address and body that the transport recorded. Tests of requests that need a
// user call LogIn first; the offline and version tests run without a login. Addresses are checked
// through PlainQuery, which yields the readable query, and QueryValue, which picks one parameter
// from it. Offline mode is static and outlives the client, so the fixture sets it back before and
// after each test.
constexpr const char16_t* REQUESTS_HOST = u"https://h.example.invalid/";

class ServiceRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    ServiceClient::SetOfflineMode(false);
    ardel::stage::util::ClockTime::ResetForTesting();
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, REQUESTS_HOST);
    // A host name different from REQUESTS_HOST, so an address shows which of the two servers a
    // request was meant for.
    client->SetCommonServer(u"https://common.example.invalid/");
  }
  void TearDown() override {
    ServiceClient::SetOfflineMode(false);
    ardel::stage::util::ClockTime::ResetForTesting();
    Config::ResetToDefaults();
  }
  // The 5 in the reply becomes the user id, which the user report below sends at the start of its
  // body.
  void LogIn() {
    transport->Push("OK\n148\n1700000000000\n5\n9\n7");
    ASSERT_TRUE(client->ConnectLogin(false, false));
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
};

TEST_F(ServiceRequestsTest, OfflineEachRequestAnswersItsFixedValueWithoutSending) {
  ServiceClient::SetOfflineMode(true);
  ServiceClient& c = *client;
  struct Case {
    const char* name;
    // Each answer is turned into text so that calls with different result types fit one table.
    std::function<std::string()> answer;
    std::string expected;
  } cases[] = {
      {"version", [&] { return c.CgiVersion().ToUtf8(); }, "100"},
      {"transfer start", [&] { return c.ConnectMigrationStart(Bytes("d")).IsNull() ? "null" : "text"; }, "null"},
      {"transfer read", [&] { return c.ConnectMigrationRead(u"pw").IsNull() ? "null" : "bytes"; }, "null"},
      {"transfer complete", [&] { return std::to_string(c.ConnectMigrationComplete(u"pw")); }, "-1"},
      {"transfer cancel", [&] { return std::to_string(c.ConnectMigrationCancel(u"pw")); }, "-1"},
      {"transfer state", [&] { return std::to_string(c.ConnectMigrationState(u"pw")); }, "-1"},
      {"transfer check", [&] { return std::to_string(c.ConnectMigrationCheck(u"pw", 3)); }, "-1"},
      {"user report", [&] { return std::string(c.ConnectUserReport(u"delete", u"") ? "true" : "false"); }, "true"},
      {"push message",
       [&] {
         // This call returns nothing, so the case shows only that it does not throw; the check for
         // an empty address list at the end covers the sending.
         c.ConnectNotificationSend(u"9", u"hi", u"k");
         return std::string("sent");
       },
       "sent"},
  };
  for (const auto& k : cases) EXPECT_EQ(k.answer(), k.expected) << k.name;
  // Read before the call, so the answer can be equal or later but not earlier.
  const int64_t before = ardel::java::lang::JSystem::CurrentTimeMillis();
  EXPECT_GE(std::stoll(c.CgiTime().ToUtf8()), before) << "the device's time";
  c.ConnectVersion();
  EXPECT_EQ(c.GetLatestVersion(), 100);
  EXPECT_TRUE(transport->Urls().empty());
}

// The check returns a positive number as it is and gives -1 for zero, a negative number, other
// text or an empty reply. ConnectMigrationComplete differs: a reply that is not a number throws,
// so its callers have to be ready for an Exception.
TEST_F(ServiceRequestsTest, TransferRepliesAreReadAsTheirNumbers) {
  LogIn();
  struct Case {
    std::string reply;
    int64_t check;
  } checks[] = {{"12345", 12345}, {"0", -1}, {"abc", -1}, {"-4", -1}, {"", -1}};
  for (const auto& k : checks) {
    transport->Push("OK\n" + k.reply);
    EXPECT_EQ(client->ConnectMigrationCheck(u"pw", 7), k.check) << k.reply;
  }
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "back_userid"), "7");
  transport->Push("OK\n1");
  EXPECT_EQ(client->ConnectMigrationState(u"a b"), ServiceClient::MIGRATION_COMPLETE);
  // The blank in the password has to survive the encoding of the address.
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "pw"), "a b");
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "mode"), "state");
  transport->Push("OK\nnot a number");
  EXPECT_THROW(client->ConnectMigrationComplete(u"pw"), Exception);
  // A read reply in the compressed form comes back expanded.
  const std::string save = std::string(2000, 's') + "!";
  // The long run of one letter gives the compression something to shrink, and the closing "!"
  // would be missing if the expanded data were cut short. The "plain" reply after it is not in the
  // compressed form and comes back unchanged.
  transport->Push("OK\n" + Str(ServiceClient::Compress(Bytes(save), true)));
  EXPECT_EQ(Str(client->ConnectMigrationRead(u"pw")), save);
  transport->Push("OK\nplain");
  EXPECT_EQ(Str(client->ConnectMigrationRead(u"pw")), "plain");
}

// Only the reply "1" means that the pack is wanted; "2" gives false, so the reply is not read as
// zero or non-zero.
TEST_F(ServiceRequestsTest, LanguagePackRequestsGoToTheCommonServer) {
  LogIn();
  struct Case {
    std::string reply;
    bool wanted;
  } cases[] = {{"0", false}, {"1", true}, {"2", false}};
  for (const auto& k : cases) {
    transport->Push("OK\n" + k.reply);
    EXPECT_EQ(client->ConnectLangPackCheck(u"ja.lng", 3, -12), k.wanted) << k.reply;
  }
  const std::string url = transport->Urls().back();
  EXPECT_EQ(url.rfind("https://common.example.invalid/com/cgi/langpack.php", 0), 0u) << url;
  EXPECT_EQ(QueryValue(PlainQuery(url), "hash"), "-12");
  EXPECT_EQ(client->LangPackWebUrl(u" my pack\u3000.lng", String()).ToUtf8(),
            "https://common.example.invalid/com/cgi/langpack.php?file=mypack.lng");
  EXPECT_EQ(client->LangPackWebUrl(u"a", u"b c").ToUtf8(),
            "https://common.example.invalid/com/cgi/langpack.php?file=a&file2=bc");
  // The library answers one item per pack.
  transport->Push("OK\n" + Int32(2) + "p1" + Int32(3) + "p22");
  // Each item in the reply is its length followed by that many bytes: 2 and "p1", then 3 and
  // "p22", which makes two packs.
  auto packs = client->ConnectLangPackLib(u"ja", u"en");
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(Str(packs[1]), "p22");
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "from"), "ja");
}

TEST_F(ServiceRequestsTest, AUserReportNeedsAUserAndSendsItsIdAndText) {
  // Without a user the two calls differ: ConnectUserReport returns false, while ConnectUser
  // throws.
  EXPECT_FALSE(client->ConnectUserReport(u"delete", u"")) << "no login yet";
  EXPECT_THROW(client->ConnectUser(u"delete", u""), Exception);
  EXPECT_TRUE(transport->Urls().empty());
  LogIn();
  struct Case {
    std::u16string other;
    std::string body;
  } cases[] = {{u"", Int32(5)}, {u"why", Int32(5) + Int32(3) + "why"}};
  for (const auto& k : cases) {
    transport->Push("OK\n");
    EXPECT_TRUE(client->ConnectUserReport(u"delete", String(k.other)));
    std::string sent = transport->Bodies().back();
    // The body is compared whole, so the four bytes that POST_MARK adds at the end have to go
    // first.
    if (Config::POST_MARK) sent.resize(sent.size() - 4);
    EXPECT_EQ(sent, k.body);
    EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "mode"), "delete");
  }
  transport->Fail("HTTP error 503");
  EXPECT_THROW(client->ConnectUser(u"delete", u""), Exception);
}

// Nothing in this test turns push on, and being logged in is not enough for the message to be
// sent.
TEST_F(ServiceRequestsTest, APushMessageWithPushOffSendsNothing) {
  LogIn();
  const size_t sent = transport->Urls().size();
  client->ConnectNotificationSend(u"9", u"hello", u"k");
  EXPECT_EQ(transport->Urls().size(), sent);
}

TEST_F(ServiceRequestsTest, VersionRepliesSetTheLatestVersionOrFail) {
  transport->Push("OK\n151");
  client->ConnectVersion();
  EXPECT_EQ(client->GetLatestVersion(), 151);
  EXPECT_NE(transport->Urls().back().find("version.php"), std::string::npos);
  transport->Push("OK\n");
  EXPECT_THROW(client->ConnectVersion(), Exception) << "an empty reply";
  // The failed request leaves the number from the earlier reply in place.
  EXPECT_EQ(client->GetLatestVersion(), 151);
}

}  // namespace
