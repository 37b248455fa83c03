// The service object's backups over a transport that answers from a list:
// the "ZIP" compression, the backup host, the due check on the trusted
// clock with its 64-bit times, and the backup thread's pauses after failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::io::PlayerPrefs;
using ardel::stage::system::ServiceClient;
using ardel::stage::util::ClockTime;

namespace {

// Drives the ServiceClient's backup methods from a fixture that notes each pause in a list instead
// of waiting it out. A test then reads the outcome of a backup from that list, from the stored
// preferences and from the requests the transport kept. Replies are pushed in the order in which
// the requests will take them. The preferences and the clock are shared between tests, so both are
// reset before and after each one. Where a backup may run on its own thread, JoinBackup comes
// before the results are read.
constexpr const char16_t* BACKUP_HOST = u"https://h.example.invalid/";

// Deletes the keys instead of writing zeros, because the tests tell an absent key from a stored
// one, by HasKey and by the default that BackupTime gives back. A backup preference missing from
// this list would leak into the next test.
void ClearBackupPrefs() {
  for (const char16_t* key :
       {ServiceClient::BACKUP_AUTO_PREF, ServiceClient::BACKUP_INTERVAL_PREF, ServiceClient::BACKUP_LASTTIME_PREF,
        ServiceClient::BACKUP_RESERVE_PREF, ServiceClient::BACKUP_LASTDATE_PREF}) {
    PlayerPrefs::DeleteKey(key);
  }
}

class ServiceBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    ClockTime::ResetForTesting();
    ClearBackupPrefs();
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, BACKUP_HOST);
    // Returns at once, so pauses of up to an hour cost no time. It writes into the fixture without
    // a lock, which is why the thread is joined before pauses is read.
    client->backupPause_ = [this](int64_t ms) { pauses.push_back(ms); };
  }
  void TearDown() override {
    // Joined first: a backup still running could write to pauses, or store preferences again after
    // they are cleared below.
    client->JoinBackup();
    client.reset();
    ClearBackupPrefs();
    ServiceClient::SetOfflineMode(false);
    ClockTime::ResetForTesting();
    Config::ResetToDefaults();
  }
  // A started client (offline while starting, so nothing is sent).
  void Started() {
    ServiceClient::SetOfflineMode(true);
    client->Init(148, BACKUP_HOST, BACKUP_HOST, ByteArray(), ServiceClient::NETLEVEL_LOW);
    client->Start();
    ServiceClient::SetOfflineMode(false);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(client->IsStart());
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
  std::vector<int64_t> pauses;
};

TEST_F(ServiceBackupTest, CompressionTagsOnlyWhatShrinksAndExpandsItBack) {
  // The long run of one letter makes the packed form far smaller than its 4004 bytes, so the tag
  // is worth adding.
  const ByteArray shrinks = Bytes(std::string(4000, 'a') + "town");
  const ByteArray packed = ServiceClient::Compress(shrinks, true);
  ASSERT_GT(packed.Length(), 3);
  EXPECT_EQ(Str(packed).substr(0, 3), "ZIP");
  EXPECT_LT(packed.Length(), shrinks.Length());
  EXPECT_EQ(Str(ServiceClient::Expand(packed)), Str(shrinks));
  struct Case {
    const char* name;
    // Data that packing can't make smaller comes back as it went in, without a tag. The 256
    // distinct bytes hold no repeats to save on, and they begin with a zero byte, so the length
    // has to survive too.
    std::string data;
  } unchanged[] = {{"empty", ""}, {"one byte", "x"}, {"every byte once", [] {
                                                        std::string s;
                                                        for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
                                                        return s;
                                                      }()}};
  for (const auto& c : unchanged) {
    EXPECT_EQ(Str(ServiceClient::Compress(Bytes(c.data), true)), c.data) << c.name;
    EXPECT_EQ(Str(ServiceClient::Compress(Bytes(c.data), false)), c.data) << c.name;
  }
  // The tag alone, with nothing packed behind it, counts as plain data.
  EXPECT_EQ(Str(ServiceClient::Expand(Bytes("ZIP"))), "ZIP");
  EXPECT_EQ(Str(ServiceClient::Expand(Bytes("plain"))), "plain");
  EXPECT_TRUE(ServiceClient::Expand(ByteArray()).IsNull());
}

TEST_F(ServiceBackupTest, BackupTimesAreKeptIn64BitsAndAnOldIntReadsAsItself) {
  PlayerPrefs::SetInt(ServiceClient::BACKUP_LASTTIME_PREF, 1700000000);
  EXPECT_EQ(ServiceClient::BackupTime(ServiceClient::BACKUP_LASTTIME_PREF, 0), 1700000000);
  // 1000 past the first value that a signed 32-bit int can't hold; cut to 32 bits it would read
  // back as -2147482648.
  const int64_t after2038 = 2147483648LL + 1000;
  ServiceClient::SetBackupTime(ServiceClient::BACKUP_LASTTIME_PREF, after2038);
  EXPECT_EQ(ServiceClient::BackupTime(ServiceClient::BACKUP_LASTTIME_PREF, 0), after2038);
  EXPECT_EQ(ServiceClient::BackupTime(ServiceClient::BACKUP_LASTDATE_PREF, -7), -7) << "absent: the default";
  // BACKUP_LASTTIME is set by now, yet this is still 0: the schedule's time doesn't count as a
  // finished backup.
  EXPECT_EQ(client->GetLastBackupTime(), 0) << "never backed up";
}

TEST_F(ServiceBackupTest, TheDueCheckFollowsTheIntervalOnTheTrustedClock) {
  Started();
  // The interval is 259200 s, three days, and must be exceeded, not just reached. The last time
  // moves to now when a backup is due, when none was stored and when the stored one lies in the
  // future; otherwise it stays.
  struct Case {
    const char* name;
    int64_t now;   // seconds of the trusted clock
    int64_t last;  // "BACKUP_LASTTIME", or -1 for none
    bool due;
    int64_t lastAfter;
  } cases[] = {
      {"the clock went back", 1800000000, 1800000500, false, 1800000000},
      {"exactly the interval", 1800000000, 1800000000 - 259200, false, 1800000000 - 259200},
      {"one second more", 1800000000, 1800000000 - 259201, true, 1800000000},
      {"no last time yet", 1800000000, -1, false, 1800000000},
      {"past 2038", 2200000000, 2200000000 - 259201, true, 2200000000},
  };
  for (const auto& c : cases) {
    // The clock runs on after SetTime, so a slow attempt may end in the next second, where the
    // expected times no longer hold. Such an attempt is dropped and set up afresh.
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClearBackupPrefs();
      // Registered after the clearing, since an interval already stored would be kept over this
      // one.
      client->SetBackupMethod([] { return ByteArray(); }, 259200000);
      if (c.last >= 0) ServiceClient::SetBackupTime(ServiceClient::BACKUP_LASTTIME_PREF, c.last);
      // Half a second into the second, so the check reads the same second.
      ClockTime::SetTime(c.now * 1000 + 300, 10);
      // A due backup starts the thread: its method gives nothing, so it puts
      // the reserve back and pauses 30 s.
      pauses.clear();
      client->UpdateBackupReserve();
      client->JoinBackup();
      if (ClockTime::GetTime() / 1000 != c.now) continue;  // the second turned: again
      // The noted pause is the sign that the backup thread ran.
      EXPECT_EQ(!pauses.empty(), c.due) << c.name;
      if (c.due) {
        EXPECT_EQ(pauses, (std::vector<int64_t>{30000})) << c.name;
      }
      EXPECT_EQ(PlayerPrefs::GetInt(ServiceClient::BACKUP_RESERVE_PREF, 0), c.due ? 1 : 0) << c.name;
      EXPECT_EQ(ServiceClient::BackupTime(ServiceClient::BACKUP_LASTTIME_PREF, 0), c.lastAfter) << c.name;
      // Registering the method stored the interval; a due check removes it, and a check that isn't
      // due leaves it.
      EXPECT_EQ(PlayerPrefs::HasKey(ServiceClient::BACKUP_INTERVAL_PREF), !c.due) << c.name;
      break;
    }
  }
  // The method's empty data ends each due backup before it asks for a host.
  EXPECT_TRUE(transport->Urls().empty()) << "nothing to send: "
                                         << (transport->Urls().empty() ? "" : transport->Urls()[0]);
}

TEST_F(ServiceBackupTest, NoDueCheckRunsWithoutAStartOrAMethodOrWithAutomaticBackupOff) {
  // A reserve is already waiting here, so it is the missing start alone that holds the backup
  // back.
  PlayerPrefs::SetInt(ServiceClient::BACKUP_RESERVE_PREF, 1);
  client->SetBackupMethod([] { return Bytes("s"); }, 1000);
  client->UpdateBackupReserve();
  EXPECT_FALSE(client->IsBackupRunning());
  EXPECT_TRUE(pauses.empty()) << "not started";
  // Started with the automatic schedule off, a reserve still starts a backup.
  Started();
  client->SetIsAutoBackup(false);
  ClockTime::SetTime(1800000000300, 10);
  // With the schedule off and the reserve gone, nothing is left to start a backup, and the check
  // doesn't write a last time either.
  PlayerPrefs::DeleteKey(ServiceClient::BACKUP_RESERVE_PREF);
  client->UpdateBackupReserve();
  client->JoinBackup();
  EXPECT_TRUE(pauses.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(ServiceClient::BACKUP_LASTTIME_PREF)) << "no schedule kept";
}

TEST_F(ServiceBackupTest, AnUploadAsksForTheHostAndSendsTheCompressedSave) {
  client->SetNetUserId(u"");
  const std::string save = std::string(3000, 'b') + "end";
  client->SetBackupMethod([&save] { return Bytes(save); }, 259200000);
  // The fourth line of the login reply becomes the user id, 5, which the host request below must
  // carry. The login is request 0, so the host request is 1 and the upload 2.
  transport->Push("OK\n148\n1700000000000\n5\n9\n7");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  // The directory names a host of its own.
  transport->Push("OK\nstore.example.invalid");
  // Answers the upload; the reply before it answers the host request.
  transport->Push("OK\n");
  ClockTime::SetTime(1800000000300, 10);
  ASSERT_TRUE(client->BackupUpload());
  auto urls = transport->Urls();
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[1].rfind("https://h.example.invalid/cgi/server.php", 0), 0u) << urls[1];
  EXPECT_EQ(QueryValue(PlainQuery(urls[1]), "userid"), "5");
  EXPECT_EQ(urls[2].rfind("https://store.example.invalid/cgi/savedata.php", 0), 0u) << urls[2];
  EXPECT_EQ(QueryValue(PlainQuery(urls[2]), "mode"), "set");
  std::string body = transport->Bodies()[2];
  // With POST_MARK on, the posted body ends in four bytes that aren't part of the save, so they
  // are cut off before expanding.
  if (Config::POST_MARK) body.resize(body.size() - 4);
  EXPECT_EQ(body.substr(0, 3), "ZIP");
  EXPECT_EQ(Str(ServiceClient::Expand(Bytes(body))), save);
  // The clock stood at 1800000000300 ms; the time is kept in whole seconds and given back in
  // milliseconds, so the 300 are lost.
  EXPECT_EQ(client->GetLastBackupTime(), 1800000000000);
  EXPECT_FALSE(PlayerPrefs::HasKey(ServiceClient::BACKUP_RESERVE_PREF));

  // An empty host reply falls back to the base address.
  transport->Push("OK\n");
  transport->Push("OK\n");
  ASSERT_TRUE(client->BackupUpload());
  EXPECT_EQ(transport->Urls()[4].rfind("https://h.example.invalid/cgi/savedata.php", 0), 0u);
}

TEST_F(ServiceBackupTest, FailedUploadsPauseLongerEachTimeAndASuccessResetsTheCount) {
  transport->Push("OK\n148\n1700000000000\n5\n9\n7");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  client->SetBackupMethod([] { return Bytes("save"); }, 259200000);
  for (int i = 0; i < 5; ++i) {
    // One failure is enough for each run: the host request takes it and no upload follows.
    transport->Fail("HTTP error 503");
    client->RunBackup();
    EXPECT_EQ(PlayerPrefs::GetInt(ServiceClient::BACKUP_RESERVE_PREF, 0), 1) << "retried later";
  }
  // 5, 10, 30 and 60 minutes; from the fourth failure on the pause stays at an hour.
  EXPECT_EQ(pauses, (std::vector<int64_t>{300000, 600000, 1800000, 3600000, 3600000}));
  EXPECT_EQ(client->FailedBackupCount(), 5);
  transport->Push("OK\n");
  transport->Push("OK\n");
  client->RunBackup();
  // A success is followed by a pause too, of three minutes.
  EXPECT_EQ(pauses.back(), 180000);
  EXPECT_EQ(client->FailedBackupCount(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(ServiceClient::BACKUP_RESERVE_PREF));
  // A method that fails counts as nothing to send: 30 s, no count.
  client->SetBackupMethod([]() -> ByteArray { throw IOException("no save"); }, 259200000);
  client->RunBackup();
  EXPECT_EQ(pauses.back(), 30000);
  EXPECT_EQ(client->FailedBackupCount(), 0);
  // The reserve is set again, so the save is tried another time.
  EXPECT_EQ(PlayerPrefs::GetInt(ServiceClient::BACKUP_RESERVE_PREF, 0), 1);
}

TEST_F(ServiceBackupTest, ARegisteredIntervalIsThreeToSevenDaysAndStoredOnce) {
  client->SetBackupMethod([] { return ByteArray(); });
  const int64_t interval = client->AutoBackupInterval();
  EXPECT_GE(interval, 259200000);
  // Three days plus less than four more (345600000 ms), so seven full days are never reached.
  EXPECT_LT(interval, 259200000 + 345600000);
  // The preference holds seconds while the client counts in milliseconds: 259200000 would be
  // stored as 259200.
  EXPECT_EQ(PlayerPrefs::GetInt(ServiceClient::BACKUP_INTERVAL_PREF, 0), interval / 1000);
  // A stored interval wins over the one passed here, so registering again at each launch doesn't
  // restart the schedule with a new length.
  client->SetBackupMethod([] { return ByteArray(); }, 1000000);
  EXPECT_EQ(PlayerPrefs::GetInt(ServiceClient::BACKUP_INTERVAL_PREF, 0), interval / 1000) << "kept";
}

}  // namespace
