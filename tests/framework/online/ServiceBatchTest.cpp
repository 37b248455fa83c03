// Request batching over a transport that answers from a list: the readable
// address, what is recorded and answered from the batch, the record carried
// over for the key-1 pattern, and a stored record that does not read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::io::PlayerPrefs;
using ardel::stage::system::ServiceClient;

namespace {

// Checks how the ServiceClient remembers the requests of one batching run and asks for them
// together in the next. EndConnectBatching stores the record in a preference; StartConnectBatching
// loads it and, if it holds anything, sends it as a single request. HttpConnect then takes its
// answer from that reply where it can and goes to the transport otherwise, while the run's own
// requests form the next record. Each reply must be pushed before the call that uses it.
class ServiceBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    ServiceClient::SetOfflineMode(false);
    PlayerPrefs::DeleteKey(ServiceClient::BATCH_CONNECTION_PREF);
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, u"https://h.example.invalid/");
  }
  void TearDown() override {
    // Ended before the key is deleted, because ending stores the record and would bring the key
    // back.
    client->EndConnectBatching();
    PlayerPrefs::DeleteKey(ServiceClient::BATCH_CONNECTION_PREF);
    Config::ResetToDefaults();
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
};

TEST_F(ServiceBatchTest, TheReadableAddressDropsRepeatsAndTheDigest) {
  // The second b=1 goes as a repeat and _2=x as the digest; the order of the rest is kept.
  EXPECT_EQ(ServiceClient::DecodeUrl(u"path?b=1&a=2&b=1&_2=x").ToUtf8(), "path?b=1&a=2");
  EXPECT_EQ(ServiceClient::DecodeUrl(u"path?a=%41&hl=ja&log=1").ToUtf8(), "path?a=A");
  const String url = client->MakeUrl(u"gamedata.php?mode=get", ByteArray());
  // Both positions must agree, so the host and path stay as they were and mode=get remains the
  // first parameter.
  EXPECT_EQ(ServiceClient::DecodeUrl(url).ToUtf8().find("gamedata.php?mode=get&"),
            0u + url.ToUtf8().find("gamedata.php"))
      << ServiceClient::DecodeUrl(url).ToUtf8();
}

TEST_F(ServiceBatchTest, RecordedRequestsAreAnsweredFromTheNextBatchOnce) {
  const String get = client->MakeUrl(u"gamedata.php?mode=get", Bytes("q"));
  const String other = client->MakeUrl(u"gift.php", ByteArray());
  client->StartConnectBatching({});
  ASSERT_TRUE(ServiceClient::IsStartConnectBatching());
  EXPECT_TRUE(transport->Urls().empty()) << "nothing recorded yet: no batch request";
  // When HttpConnect's last argument is true, the reply is read as items with their length in
  // front: here one item of 2 bytes, "r1". The second reply, for the call with false, is plain.
  transport->Push("OK\n" + Int32(2) + "r1");
  transport->Push("OK\nx");
  EXPECT_EQ(client->HttpConnect(get, Bytes("q"), true, true).size(), 1u);
  client->HttpConnect(other, ByteArray(), true, false);
  EXPECT_FALSE(client->RegistConnectBatching(u"https://h.example.invalid/file.bin", ByteArray(), true, false));
  // The gift.php request was answered like the other but matches no pattern, so it isn't recorded.
  ASSERT_EQ(ServiceClient::NewBatchCommands().size(), 1u) << "only the pattern's request";
  client->EndConnectBatching();
  EXPECT_FALSE(PlayerPrefs::GetString(ServiceClient::BATCH_CONNECTION_PREF).IsNullOrEmpty());

  // The next start sends the record together and answers from its reply.
  transport->Push("OK\n" + Int32(10) + "OK\n" + Int32(3) + "new");
  // The reply pushed above wraps a whole reply as one item: 3 bytes of "OK\n", 4 of length and 3
  // of "new" make its 10.
  client->StartConnectBatching({});
  // Counted after the start, so the batch request itself is already included.
  const size_t sent = transport->Urls().size();
  EXPECT_NE(transport->Urls().back().find("batch.php"), std::string::npos);
  auto items = client->HttpConnect(get, Bytes("q"), true, true);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(Str(items[0]), "new");
  EXPECT_EQ(transport->Urls().size(), sent) << "answered from the batch";
  // A second identical request goes out.
  transport->Push("OK\n" + Int32(4) + "sent");
  // The batch's answer was used up by the first call, so this one needs a reply of its own.
  EXPECT_EQ(Str(client->HttpConnect(get, Bytes("q"), true, true)[0]), "sent");
  EXPECT_EQ(transport->Urls().size(), sent + 1);
  EXPECT_EQ(ServiceClient::NewBatchCommands().size(), 1u) << "recorded once";
}

TEST_F(ServiceBatchTest, AKeyOnePatternKeepsItsLoadedCommandAndABadRecordLoadsNothing) {
  const String lineup = client->MakeUrl(u"lineup.php?mode=list", ByteArray());
  client->StartConnectBatching({});
  transport->Push("OK\n");
  client->HttpConnect(lineup, ByteArray(), true, false);
  client->EndConnectBatching();
  // The batch reply holds one item of 3 bytes, the bare "OK\n" for the lineup request.
  transport->Push("OK\n" + Int32(3) + "OK\n");
  client->StartConnectBatching({});
  client->EndConnectBatching();  // no lineup request this time
  ASSERT_EQ(ServiceClient::NewBatchCommands().size(), 1u) << "carried over";
  EXPECT_EQ(ServiceClient::NewBatchCommands()[0].url_, lineup);

  // An asterisk is no base64 character, so the record can't be decoded; the start must then carry
  // on with an empty list instead of failing.
  PlayerPrefs::SetString(ServiceClient::BATCH_CONNECTION_PREF, u"*not base64*");
  const size_t sent = transport->Urls().size();
  client->StartConnectBatching({});
  EXPECT_TRUE(ServiceClient::LoadedBatchCommands().empty());
  EXPECT_EQ(transport->Urls().size(), sent) << "no batch request";
  // Offline, batching stays off.
  client->EndConnectBatching();
  ServiceClient::SetOfflineMode(true);
  client->StartConnectBatching({});
  EXPECT_FALSE(ServiceClient::IsStartConnectBatching());
  // Offline mode is static and TearDown doesn't touch it, so it is switched back here.
  ServiceClient::SetOfflineMode(false);
}

// Gathers the log's lines in one string, so that a test can search for what must and must not
// appear.
class CapturedLog : public ardel::stage::util::DebugLogSink {
 public:
  void Write(const String& text) override { all += text.ToUtf8() + "\n"; }
  std::string all;
};

TEST_F(ServiceBatchTest, TheRecordsLogNeverShowsTheUserIdOrTheQuery) {
  // The fourth line is the user id; a long number is used so that it can't turn up in the log by
  // chance.
  transport->Push("OK\n148\n1700000000000\n9876543\n9\n7");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  auto log = std::make_shared<CapturedLog>();
  ardel::stage::util::Log::SetDebugLogSink(log);
  // Switched on after the login, so only the batching run is captured.
  Config::PRINT = true;
  client->StartConnectBatching({});
  transport->Push("OK\n");
  client->HttpConnect(client->MakeUrl(u"gamedata.php?mode=get", ByteArray()), ByteArray(), true, false);
  client->EndConnectBatching();
  Config::PRINT = false;
  ardel::stage::util::Log::SetDebugLogSink(nullptr);
  // Shows that the request did reach the log; without this, an empty log would pass the two checks
  // below.
  EXPECT_NE(log->all.find("gamedata.php"), std::string::npos) << log->all;
  EXPECT_EQ(log->all.find("9876543"), std::string::npos) << log->all;
  EXPECT_EQ(log->all.find("mode=get"), std::string::npos) << log->all;
}

}  // namespace
