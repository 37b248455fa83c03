// The service object over libcurl against the stand-in of the maker's online
// service on loopback (the CTest fixture online_standin starts and stops it;
// its state is in SQLite, which these tests read and set up directly): the
// start-up sequence with its progress, the login and the after-login step,
// the app list and the access counts; the record written and read back;
// each fault of the service ending its request with its code while the
// outbox keeps the request; no secret in the log; 200 requests queued and
// sent from eight threads arriving once each; and the later request families
// (support, backups, game data, batching, transfer, the paid-currency ledger,
// the coin log, language packs).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/app/ShellLanguageHost.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/base/JLocale.h"
#include "framework/base/Service.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Extensions.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/services/UiThreadServices.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/time/ClockTime.h"
#include "framework/io/time/TickStopwatch.h"
#include "framework/online/AnalyticsTracker.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/HttpObject.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/Lineup.h"
#include "framework/online/NotificationPluginServices.h"
#include "framework/online/NotifyManager.h"
#include "framework/online/ServiceClient.h"
#include "framework/online/ServiceShell.h"
#include "framework/text/LanguageStartup.h"
#include "platform/image/StbImageCodec.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/online/OnlineTestSupport.h"
#include "tests/framework/text/TranslatorFixture.h"
#include "tests/support/JarBytes.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
namespace sio = ardel::stage::io;
using ardel::stage::io::WebRequest;
using ardel::stage::system::CurlTransport;
using ardel::stage::system::ServiceClient;

namespace {

std::string StandInAppList(int32_t date, const std::string& text) {
  return Int32(static_cast<uint32_t>(date)) + Int32(static_cast<uint32_t>(text.size())) + text;
}

// A service layer with one step of its own that notes the progress it sees.
class SteppedClient : public ServiceClient {
 public:
  using ServiceClient::ServiceClient;
  std::vector<int32_t> seen;

 protected:
  void OnInit() override { AddStartProcess(u"town", 2, 2); }
  void OnStart() override { seen.push_back(GetStartProgress()); }
  void OnStart(const String& name) override {
    if (name == u"town") seen.push_back(GetStartProgress());
  }
};

class ServiceStandInTest : public StandInFixture {};

TEST_F(ServiceStandInTest, TheStartUpSequenceLogsInCountsAndFetchesTheAppList) {
  const std::string list = StandInAppList(30, "0,2,1,12\n5,Cove,ja,3\n6,Bay,en,-1");
  state.Column("INSERT INTO applist VALUES(?1, 30, ?2)", {tag, list});

  auto c = std::make_shared<SteppedClient>(CurlTransport::ForLoopbackTests(), String::FromUtf8(host));
  c->SetCommonServer(String::FromUtf8(host));
  ByteArray saved;
  c->SetSaveHook([&saved](const ByteArray& record) { saved = record; });
  c->Init(148, String::FromUtf8(host), String::FromUtf8(host), ByteArray(), ServiceClient::NETLEVEL_HIGH);
  c->Start();
  ASSERT_TRUE(c->IsStart());
  ASSERT_TRUE(c->IsLogin());
  // Weights: login 2, applist 1, start 1, town 2, end 1.
  EXPECT_EQ(c->seen, (std::vector<int32_t>{3 * 100 / 7, 4 * 100 / 7}));
  EXPECT_EQ(c->GetStartProgress(), 100);

  const std::string user = c->GetUserId().ToUtf8();
  EXPECT_EQ(state.One("SELECT CAST(userid AS TEXT) FROM users WHERE tag = ?1", {tag}), user);
  EXPECT_EQ(state.One("SELECT friendid FROM users WHERE tag = ?1", {tag}), c->GetFriendId().ToUtf8());
  EXPECT_EQ(c->GetLatestVersion(), 149);
  EXPECT_EQ(c->GetArgumentInt(0), 31);
  // The boot counts were reported after the login and left the list.
  EXPECT_EQ(state.One("SELECT CAST(value AS TEXT) FROM counters WHERE tag = ?1 AND name = 'boot'", {tag}), "1");
  EXPECT_EQ(state.One("SELECT CAST(value AS TEXT) FROM counters WHERE tag = ?1 AND name = 'first_boot'", {tag}), "1");
  EXPECT_TRUE(c->AccessCounts(ServiceClient::ACCESSCOUNT_COMMON).empty());
  // The app list came and was cached.
  EXPECT_EQ(c->AppListDate(), 30);
  ASSERT_EQ(c->GetAppList(false, false).size(), 2u);
  EXPECT_FALSE(
      stage::io::Storage::Read(stage::io::Storage::MEDIA_DATAFOLDER, true, ServiceClient::APPLIST_FILE).IsNull());
  // Every request's protected query checked out at the service.
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM requests WHERE tag = ?1 AND body_digest_ok = 0", {tag}), "0");
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM requests WHERE tag = ?1", {tag}), "3") << "login, counter, appli";

  // The record saved then is read by the next start: the same user, one more
  // boot, no second first boot, and the app list is not fetched again.
  ASSERT_GT(saved.Length(), 0);
  c->AccessCounter(ServiceClient::ACCESSCOUNT_USER, u"played", 3);
  const ByteArray record = saved;
  auto copy = NewClient();
  copy->Init(148, String::FromUtf8(host), String::FromUtf8(host), ByteArray(), ServiceClient::NETLEVEL_HIGH);
  copy->Load(record);
  EXPECT_EQ(Str(copy->Write()), Str(record)) << "written, read back, written again";
  auto next = NewClient();
  next->Init(148, String::FromUtf8(host), String::FromUtf8(host), record, ServiceClient::NETLEVEL_HIGH);
  next->Start();
  EXPECT_EQ(next->GetUserId().ToUtf8(), user);
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM users WHERE tag = ?1", {tag}), "1");
  EXPECT_EQ(state.One("SELECT CAST(value AS TEXT) FROM counters WHERE tag = ?1 AND name = 'boot'", {tag}), "2");
  EXPECT_EQ(state.One("SELECT CAST(value AS TEXT) FROM counters WHERE tag = ?1 AND name = 'first_boot'", {tag}), "1");
  EXPECT_EQ(
      state.One("SELECT CAST(value AS TEXT) FROM counters WHERE tag = ?1 AND kind = 1 AND name = 'played'", {tag}),
      "3");
  EXPECT_EQ(next->AppListDate(), 30) << "from the cache; the service had nothing newer";

  // The game block of the logged-in service reads back as the same bytes.
  next->NewGame(false);
  next->On(1 << 17);
  const ByteArray game = next->WriteGame();
  auto reader = NewClient();
  reader->LoadGame(game);
  EXPECT_TRUE(reader->Check(1 << 17));
  EXPECT_EQ(Str(reader->WriteGame()), Str(game));
}

TEST_F(ServiceStandInTest, ASplitReplyComesInItsParts) {
  auto c = NewClient();
  const auto parts = c->HttpConnect(c->MakeUrl(u"parts.php", Bytes("abcdefg")), Bytes("abcdefg"), true, true);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(Str(parts[0]), "abc");
  EXPECT_EQ(Str(parts[2]), "g");
}

class FaultStandInTest : public StandInFixture {};

TEST_F(FaultStandInTest, EachFaultEndsItsRequestWithItsCodeAndTheOutboxKeepsIt) {
  struct Case {
    const char* mode;
    int32_t code;
    const char* message;  // the start of the failure's message
    const char* text;     // the display text; nullptr: the default text
    bool split;           // the fault concerns split replies only
  } cases[] = {
      {"close", -98, "HTTP request failed: ", nullptr, false},
      {"slow", -98, "timeout", nullptr, false},
      {"500", -98, "500 Internal Server Error", nullptr, false},
      {"garbage", -98, stage::system::HttpTransport::REPLY_TOO_LONG, nullptr, false},
      {"cut", -98, "malformed reply", nullptr, true},
      {"ng", -5, "http error", "service\ndown", false},
  };
  auto c = NewClient();
  c->requestTimeout_ = 1500;
  ASSERT_TRUE(c->ConnectLogin(true, false));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    state.SetFault(tag, k.mode, k.split ? 1 : 2);
    // A request of its own: its failure as the caller reads it.
    std::string message;
    try {
      c->HttpConnect(c->MakeUrl(u"parts.php", Bytes("xyz")), Bytes("xyz"), true, true);
      ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
      message = e.Message().ToUtf8();
    }
    EXPECT_EQ(message.rfind(k.message, 0), 0u) << message;
    EXPECT_EQ(sio::Http::GetErrorCode(), k.code);
    EXPECT_EQ(sio::Http::GetErrorText().ToUtf8(),
              k.text ? std::string(k.text) : stage::io::HttpObject::DefaultErrorText().ToUtf8());
    EXPECT_EQ(sio::Http::GetErrorUrl().ToUtf8().rfind(host, 0), 0u);
    // The request's thread has ended.
    EXPECT_TRUE(WaitFor([] { return WebRequest::LiveThreads() == 0; }));

    // The outbox keeps its request for the next attempt.
    if (k.split) continue;
    const std::string n = std::string("n-") + k.mode;
    c->AddConnectTask(String::FromUtf8("log.php?n=" + n), ByteArray(), 2, 1);
    c->ExecuteConnectTask();
    ASSERT_EQ(c->GetAsyncConnectNum(), 1);
    EXPECT_EQ(c->ConnectTasks()[0].count_, 1);
    EXPECT_EQ(Received(n), 0);
    c->ExecuteConnectTask();
    EXPECT_EQ(c->GetAsyncConnectNum(), 0);
    EXPECT_EQ(Received(n), 1);
  }
  // Code 2 drops the request.
  state.SetFault(tag, "code2", 1);
  c->AddConnectTask(u"log.php?n=two", ByteArray(), 2, 1);
  c->ExecuteConnectTask();
  EXPECT_EQ(c->GetAsyncConnectNum(), 0);
  EXPECT_EQ(Received("two"), 0);
}

TEST_F(FaultStandInTest, InsideAScopeTheScopesOwnCodeDecides) {
  auto c = NewClient();
  ASSERT_TRUE(c->ConnectLogin(true, false));
  auto scope = c->ReadyConnection();
  EXPECT_EQ(c->ConnectionCount(), 1);
  state.SetFault(tag, "code2", 1);
  c->AddConnectTask(u"log.php?n=scoped", ByteArray(), 2, 1);
  c->ExecuteConnectTask();
  EXPECT_EQ(c->GetAsyncConnectNum(), 0) << "code 2 read from the scope's request";
  scope->Dispose();
  EXPECT_EQ(c->ConnectionCount(), 0);
}

class SecretsStandInTest : public StandInFixture {};

class Capture : public stage::util::DebugLogSink {
 public:
  void Write(const String& entry) override {
    std::lock_guard<std::mutex> hold(lock);
    entries.push_back(entry.ToUtf8());
  }
  std::mutex lock;
  std::vector<std::string> entries;
};

TEST_F(SecretsStandInTest, TheLogNeverShowsTheUserIdOrTheQuery) {
  auto capture = std::make_shared<Capture>();
  stage::util::Log::SetDebugLogSink(capture);
  Config::PRINT = true;
  Config::TRACE_URL = true;
  auto c = NewClient();
  ASSERT_TRUE(c->ConnectLogin(true, false));
  c->AccessCounter(ServiceClient::ACCESSCOUNT_COMMON, u"boot");
  c->ConnectAccessCounter();
  state.SetFault(tag, "ng", 1);
  c->AddConnectTask(u"log.php?n=secret", ByteArray(), 2, 1);
  c->ExecuteConnectTask();
  stage::util::Log::SetDebugLogSink(nullptr);
  Config::PRINT = false;

  const std::string user = "userid=" + c->GetUserId().ToUtf8();
  int urls = 0;
  for (const std::string& e : capture->entries) {
    if (e.find("[URL] ") != std::string::npos) {
      ++urls;
      EXPECT_EQ(e.find('?'), std::string::npos) << e;
    }
    EXPECT_EQ(e.find("_1="), std::string::npos) << e;
    EXPECT_EQ(e.find(user), std::string::npos) << e;
    EXPECT_EQ(e.find("&userid="), std::string::npos) << e;
  }
  EXPECT_GE(urls, 3) << "the addresses were logged, without their query";
}

class LoadStandInTest : public StandInFixture {};

TEST_F(LoadStandInTest, TwoHundredRequestsFromEightThreadsArriveOnceEach) {
  auto c = NewClient();
  ASSERT_TRUE(c->ConnectLogin(true, false));
  constexpr int threads = 8;
  constexpr int each = 25;
  std::vector<std::thread> workers;
  std::atomic<int> failures{0};
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < each; ++i) {
        try {
          c->AddConnectTask(String::FromUtf8("log.php?n=" + std::to_string(t) + "_" + std::to_string(i)), ByteArray(),
                            2, 1);
          if (i % 5 == 4) c->ExecuteAsyncConnects();
        } catch (...) {
          ++failures;
        }
      }
      c->ExecuteAsyncConnects();
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_EQ(failures.load(), 0);
  for (int round = 0; round < 10 && c->GetAsyncConnectNum() > 0; ++round) c->ExecuteAsyncConnects();
  EXPECT_EQ(c->GetAsyncConnectNum(), 0);
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM received WHERE tag = ?1", {tag}), "200");
  EXPECT_EQ(state.One("SELECT COUNT(DISTINCT n) FROM received WHERE tag = ?1", {tag}), "200");
}

}  // namespace

namespace {

// The support channel against the stand-in's support server.
class SupportStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::SUPPORT_HOST = String::FromUtf8(host);
    Config::DEBUG = false;
    sio::Http::SetTransport(CurlTransport::ForLoopbackTests());
    sio::Http::SetIsRetryEnable(false);
  }
  void TearDown() override {
    sio::Http::SetTransport(nullptr);
    sio::Http::SetIsRetryEnable(true);
    StandInFixture::TearDown();
  }
};

TEST_F(SupportStandInTest, TheSavesSentInPiecesComeBackByTheirInquiryCodeByteForByte) {
  // Two and a half pieces, with every byte value in them.
  ByteArray save(2 * ServiceClient::SP_PIECE_BYTES + ServiceClient::SP_PIECE_BYTES / 2);
  for (int32_t i = 0; i < save.Length(); ++i) save[i] = static_cast<uint8_t>((i * 131) ^ (i >> 9));
  const IOException failure("the save did not load");
  ServiceClient::SpOut(save, u" harbour ", u"slot=2", &failure);
  const std::string code = state.One("SELECT code FROM inquiries WHERE tag = ?1", {tag});
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(state.One("SELECT CAST(pieces AS TEXT) FROM inquiries WHERE tag = ?1", {tag}), "3");
  const std::string info = state.One("SELECT info FROM inquiries WHERE tag = ?1", {tag});
  EXPECT_NE(info.find("\nslot=2\nerror=IOException: the save did not load"), std::string::npos) << info;
  EXPECT_NE(state.One("SELECT name FROM inquiries WHERE tag = ?1", {tag}).find(") harbour"), std::string::npos);

  stage::util::Progress progress;
  const ByteArray back = ServiceClient::SpIn(&progress, String::FromUtf8(code));
  EXPECT_EQ(Str(back), Str(save));
  EXPECT_EQ(progress.Value(), 100);
  // Fetched once: the server deleted it, and a second fetch finds nothing.
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM inquiries WHERE code = ?1", {code}), "0");
  EXPECT_EQ(ServiceClient::SpIn(String::FromUtf8(code)).Length(), 0);
}

TEST_F(SupportStandInTest, BadSizesAndRangesFailTheDownloadAndKeepTheSave) {
  const ByteArray save = Bytes("a small save");
  ServiceClient::SpOut(save, u"", u"", nullptr);
  const std::string code = state.One("SELECT code FROM inquiries WHERE tag = ?1", {tag});
  ASSERT_FALSE(code.empty());
  for (const char* fault : {"negsize", "short", "long", "refuse"}) {
    state.SetFault(std::string(fault) == "negsize" ? tag : tag + ":range", fault, 1);
    EXPECT_THROW(ServiceClient::SpIn(String::FromUtf8(code)), Exception) << fault;
    EXPECT_EQ(state.One("SELECT COUNT(*) FROM inquiries WHERE code = ?1", {code}), "1") << fault << ": kept";
  }
  EXPECT_EQ(Str(ServiceClient::SpIn(String::FromUtf8(code))), Str(save));
}

}  // namespace

namespace {

class BackupStandInTest : public StandInFixture {};

TEST_F(BackupStandInTest, ADueBackupIsCompressedAndUploadedAndItsBytesRestoreTheSave) {
  auto c = NewClient();
  c->Init(148, String::FromUtf8(host), String::FromUtf8(host), ByteArray(), ServiceClient::NETLEVEL_LOW);
  c->Start();
  ASSERT_TRUE(c->IsStart());
  std::vector<int64_t> pauses;
  c->backupPause_ = [&pauses](int64_t ms) { pauses.push_back(ms); };
  std::string save;
  for (int i = 0; i < 20000; ++i) save += static_cast<char>("town\0hall"[i % 9]);
  c->SetBackupMethod([&save] { return Bytes(save); }, 259200000);
  // The last interval began more than three days ago by the trusted clock.
  const int64_t now = stage::util::ClockTime::GetTime() / 1000;
  ServiceClient::SetBackupTime(ServiceClient::BACKUP_LASTTIME_PREF, now - 259200 - 60);
  c->UpdateBackupReserve();
  c->JoinBackup();
  EXPECT_EQ(pauses, (std::vector<int64_t>{180000})) << "uploaded";
  const std::string stored = state.One("SELECT data FROM backups WHERE tag = ?1", {tag});
  EXPECT_EQ(stored.substr(0, 3), "ZIP");
  EXPECT_LT(stored.size(), save.size());
  EXPECT_EQ(Str(ServiceClient::Expand(Bytes(stored))), save) << "the backup restores the same bytes";
  EXPECT_EQ(state.One("SELECT userid FROM backups WHERE tag = ?1", {tag}), c->GetUserId().ToUtf8());
  EXPECT_GE(c->GetLastBackupTime() / 1000, now);
  // Not due again right after.
  c->UpdateBackupReserve();
  c->JoinBackup();
  EXPECT_EQ(pauses.size(), 1u);
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM backups WHERE tag = ?1", {tag}), "1");
  for (const char16_t* key : {ServiceClient::BACKUP_INTERVAL_PREF, ServiceClient::BACKUP_LASTTIME_PREF,
                              ServiceClient::BACKUP_RESERVE_PREF, ServiceClient::BACKUP_LASTDATE_PREF}) {
    stage::io::PlayerPrefs::DeleteKey(key);
  }
}

}  // namespace

namespace {

class GameDataStandInTest : public StandInFixture {};

TEST_F(GameDataStandInTest, RowsAreSetFetchedCountedSearchedAndRanked) {
  using ardel::stage::system::GameDataRecord;
  auto a = NewClient();
  auto b = NewClient();
  ASSERT_TRUE(a->ConnectLogin(false, false));
  ASSERT_TRUE(b->ConnectLogin(false, false));
  const int32_t fa = a->GetFriendIdInt(), fb = b->GetFriendIdInt();
  std::string map;
  for (int i = 0; i < 3000; ++i) map += static_cast<char>(i % 7 == 0 ? 0 : 'm');
  GameDataRecord a0(fa, 0, u"v0=30,s_name=Cove's", true);
  a0.Add(u"d_map", Bytes(map));
  a->ConnectGameData(std::vector<GameDataRecord>{a0, GameDataRecord(fa, 1, u"v0=10", true)});
  b->ConnectGameData(GameDataRecord(fb, 0, u"v0=20,s_name=Bay", true));

  // Fetched back: the values as they were set, binary and quoted text included.
  auto got = a->ConnectGameData(
      std::vector<GameDataRecord>{GameDataRecord(fa, 0, u"v0,s_name,d_map", true), GameDataRecord(fa, 7, u"v0", true)});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0].Exist());
  EXPECT_EQ(got[0].GetInteger(u"v0"), 30);
  EXPECT_EQ(got[0].GetString(u"s_name"), u"Cove's");
  EXPECT_EQ(Str(got[0].GetData(u"d_map")), map);
  EXPECT_FALSE(got[1].Exist()) << "no such row";
  // An update replaces a value.
  a->ConnectGameData(GameDataRecord(fa, 1, u"v0=15", false));
  EXPECT_EQ(a->ConnectGameData(GameDataRecord(fa, 1, u"v0", true)).GetInteger(u"v0"), 15);

  EXPECT_EQ(a->ConnectGameDataNumbers(String()), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(b->ConnectGameDataNumbers(String()), (std::vector<int32_t>{0}));

  auto found = b->ConnectGameDataSearch(u"friendid,number,v0", u"s_name=Cove's", String(), String(), 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].GetFriendId(), fa);
  EXPECT_EQ(found[0].GetInteger(u"v0"), 30);

  auto ranking = a->ConnectGameDataRanking(String(), a->GetFriendId(), String(), String(), u"v0", u"2", true, String());
  ASSERT_TRUE(ranking[0] && ranking[1]);
  ASSERT_EQ(ranking[0]->size(), 2u);
  EXPECT_EQ((*ranking[0])[0].GetFriendId(), fa);
  EXPECT_EQ((*ranking[0])[0].GetInteger(u"_rank"), 1);
  EXPECT_EQ((*ranking[0])[1].GetFriendId(), fb);
  EXPECT_EQ((*ranking[0])[1].GetInteger(u"v0"), 20);
  ASSERT_EQ(ranking[1]->size(), 2u) << "both of the player's rows";
  EXPECT_EQ((*ranking[1])[1].GetInteger(u"_rank"), 3);
}

}  // namespace

namespace {

class BatchStandInTest : public StandInFixture {
 protected:
  void TearDown() override {
    stage::io::PlayerPrefs::DeleteKey(ServiceClient::BATCH_CONNECTION_PREF);
    StandInFixture::TearDown();
  }
};

TEST_F(BatchStandInTest, ARecordedReadIsAnsweredFromTheNextRunsBatchRequest) {
  using ardel::stage::system::GameDataRecord;
  auto c = NewClient();
  ASSERT_TRUE(c->ConnectLogin(false, false));
  const int32_t f = c->GetFriendIdInt();
  c->ConnectGameData(GameDataRecord(f, 0, u"v0=41", true));
  stage::io::PlayerPrefs::DeleteKey(ServiceClient::BATCH_CONNECTION_PREF);
  const GameDataRecord read(f, 0, u"v0", true);
  c->StartConnectBatching({});
  EXPECT_EQ(c->ConnectGameData(read).GetInteger(u"v0"), 41);
  c->EndConnectBatching();
  auto count = [this](const char* script) {
    return std::stoi(state.One("SELECT COUNT(*) FROM requests WHERE tag = ?1 AND script = ?2", {tag, script}));
  };
  const int reads = count("gamedata");
  c->StartConnectBatching({});
  EXPECT_EQ(count("batch"), 1);
  EXPECT_EQ(count("gamedata"), reads + 1) << "asked once, inside the batch";
  const GameDataRecord answered = c->ConnectGameData(read);
  EXPECT_EQ(answered.GetInteger(u"v0"), 41);
  EXPECT_TRUE(answered.Exist());
  EXPECT_EQ(count("gamedata"), reads + 1) << "answered from the batch";
  c->EndConnectBatching();
}

}  // namespace

namespace {

class TransferStandInTest : public StandInFixture {};

TEST_F(TransferStandInTest, DataSentForACodeIsReadBackByItAndTheCodeCompletes) {
  auto sender = NewClient();
  auto receiver = NewClient();
  std::string save;
  for (int i = 0; i < 5000; ++i) save += static_cast<char>("isle\0"[i % 5]);
  const String code = sender->ConnectMigrationStart(ServiceClient::Compress(Bytes(save), true));
  ASSERT_FALSE(code.IsNullOrEmpty());
  EXPECT_EQ(receiver->ConnectMigrationState(code), ServiceClient::MIGRATION_START);
  EXPECT_EQ(Str(receiver->ConnectMigrationRead(code)), save) << "expanded from the compressed form";
  EXPECT_EQ(receiver->ConnectMigrationComplete(code), ServiceClient::MIGRATION_COMPLETE);
  EXPECT_EQ(receiver->ConnectMigrationState(code), ServiceClient::MIGRATION_COMPLETE);
  EXPECT_THROW(receiver->ConnectMigrationRead(u"nothing"), Exception);
  receiver->ConnectVersion();
  EXPECT_EQ(receiver->GetLatestVersion(), 152);
}

}  // namespace

namespace {

// Purchases and uses of paid currency against the stand-in's ledger, which
// keeps the balance: each order counts once, a use above the balance is
// refused with its code and changes nothing, and a report queued for later
// reaches the ledger once the outbox runs.
class LedgerStandInTest : public StandInFixture {
 protected:
  // A worker thread's view: not the UI thread, and UI work runs at once.
  class WorkerThread : public stage::ui::UiThreadServices {
   public:
    bool OnUiThread() override { return false; }
    void Enqueue(std::shared_ptr<stage::ui::UiTask> task) override {
      task->Claim();
      task->run();
      task->finished.store(true);
    }
  };
  void TearDown() override {
    stage::io::PlayerPrefs::DeleteKey(ServiceClient::BACKUP_RESERVE_PREF);
    StandInFixture::TearDown();
  }
};

TEST_F(LedgerStandInTest, PurchasesAndUsesMoveTheBalanceTheLedgerKeeps) {
  auto c = NewClient();
  ASSERT_TRUE(c->ConnectLogin(false, false));
  c->paymentPause_ = [](int64_t) {};
  const std::string user = c->GetUserId().ToUtf8();
  auto balance = [this, &user] {
    return state.One(
        "SELECT CAST(COALESCE(SUM(CASE mode WHEN 2 THEN amount ELSE -amount END), 0) AS TEXT) "
        "FROM ledger WHERE tag = ?1 AND userid = ?2",
        {tag, user});
  };
  {
    ScopedService<stage::ui::UiThreadServices> worker(std::make_shared<WorkerThread>());
    EXPECT_TRUE(c->AddPaymentMoney(u"gems100", u"order-1", u"token", 100, 1, false));
    EXPECT_EQ(balance(), "100");
    EXPECT_TRUE(c->AddPaymentMoney(u"gems100", u"order-1", u"token", 100, 1, false)) << "answered";
    EXPECT_EQ(balance(), "100") << "the same order counts once";
    EXPECT_TRUE(c->UsePaymentMoney(30, 2));
    EXPECT_EQ(balance(), "70");
    EXPECT_FALSE(c->UsePaymentMoney(500, 2)) << "more than the balance";
    EXPECT_EQ(balance(), "70");
    EXPECT_EQ(c->GetPaymentMoney(), 1) << "a text answer";
    EXPECT_EQ(c->PaymentResponses().back(), u"balance=70");
  }
  // From the UI thread a purchase is queued, and the outbox delivers it.
  EXPECT_FALSE(c->AddPaymentMoney(u"gems100", u"order-2", u"token", 100, 1, false));
  EXPECT_EQ(balance(), "70") << "not sent yet";
  c->ExecuteConnectTask();
  EXPECT_EQ(balance(), "170");
  EXPECT_EQ(state.One("SELECT CAST(sync AS TEXT) FROM ledger WHERE tag = ?1 AND orderid = 'order-2'", {tag}), "1");
  EXPECT_EQ(c->GetAsyncConnectNum(), 0);
}

// The coin log's daily totals against the stand-in: sent once, with the
// player's id, and not again.
class CoinStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    ServiceClient::lastCoinTime_.store(0);
  }
  void TearDown() override {
    ServiceClient::lastCoinTime_.store(0);
    StandInFixture::TearDown();
  }
};

TEST_F(CoinStandInTest, DailyTotalsReachTheCoinLogOnceEach) {
  auto c = NewClient();
  ASSERT_TRUE(c->ConnectLogin(false, false));
  // 2024-03-05 10:00 and 20:00 Tokyo time, then 01:00 the next Tokyo day.
  const int64_t day = 1709600400000;
  c->SendCoinLog({{day, 5}, {day + 10 * 3600000LL, -3}, {day + 15 * 3600000LL, 12}}, false);
  auto rows = [this] {
    return state.Column(
        "SELECT CAST(time AS TEXT) || ':' || gained || ':' || spent FROM coins WHERE tag = ?1 "
        "ORDER BY rowid",
        {tag});
  };
  const std::string first = std::to_string(day / 1000);
  const std::string second = std::to_string((day + 15 * 3600000LL) / 1000);
  EXPECT_EQ(rows(), (std::vector<std::string>{first + ":5:3", second + ":12:0"}));
  EXPECT_EQ(state.One("SELECT userid FROM coins WHERE tag = ?1", {tag}), c->GetUserId().ToUtf8());
  EXPECT_EQ(ServiceClient::lastCoinTime_.load(), day + 15 * 3600000LL);
  // The same changes again send nothing; a newer one is sent alone.
  c->SendCoinLog({{day, 5}, {day + 15 * 3600000LL, 12}}, false);
  EXPECT_EQ(rows().size(), 2u);
  c->SendCoinLog({{day, 5}, {day + 16 * 3600000LL, -4}}, false);
  EXPECT_EQ(rows().back(), std::to_string((day + 16 * 3600000LL) / 1000) + ":0:4");
}

}  // namespace

#ifdef ARDEL_LANGUAGE_ASSETS
namespace {

// Language packs against the stand-in's common server: a pack sent for
// translation is checked and kept, listed in the library, downloaded by its
// address and installed through the translator's pack reader; a download
// that fails or a pack that fails its check leaves the installed pack and
// its stored copy as they were.
class LangPackStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::DEBUG = false;
    stage::util::Language::ResetState();
    translatorHost = std::make_shared<stage::util::FakeTranslatorHost>();
    Service<stage::util::LanguageHostServices>::Install(translatorHost);
    stage::util::TranslatorServices::Install();
    dialogs = std::make_shared<stage::util::RecordingDialogs>();
    Service<stage::ui::DialogServices>::Install(dialogs);
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
    stage::io::AssetReader::ResetToDefaults();
    stage::io::PackagedAssetStore::SetRoot(ARDEL_LANGUAGE_ASSETS);
    stage::util::LanguageStartup::InitStaticFields();
    translatorHost->locale = java::util::JLocale(u"fr", u"FR");
    stage::util::LanguageStartup::Init();
    sio::Http::SetTransport(CurlTransport::ForLoopbackTests());
    sio::Http::SetIsRetryEnable(false);
  }
  void TearDown() override {
    sio::Http::SetTransport(nullptr);
    sio::Http::SetIsRetryEnable(true);
    stage::util::LanguageStartup::InitStaticFields();
    stage::io::PackagedAssetStore::SetRoot({});
    stage::io::AssetReader::ResetToDefaults();
    stage::io::PreferenceStore::Install(nullptr);
    stage::util::Language::ResetState();
    Service<stage::util::LanguageServices>::Install(nullptr);
    Service<stage::util::LanguageHostServices>::Install(nullptr);
    Service<stage::ui::DialogServices>::Install(nullptr);
    StandInFixture::TearDown();
  }
  // The stored copy of the installed custom pack ("" for none).
  static std::string StoredPack() {
    if (!stage::io::Storage::Exists(stage::io::Storage::MEDIA_DATAFOLDER,
                                    stage::util::LanguageStartup::CUSTOM_LANG_FILE))
      return {};
    return Str(stage::io::Storage::Read(stage::io::Storage::MEDIA_DATAFOLDER, false,
                                        stage::util::LanguageStartup::CUSTOM_LANG_FILE));
  }
  // What the language screen does with an address the player typed: the
  // plain download, then the pack installed and kept.
  static bool DownloadAndInstall(const std::string& url) {
    const ByteArray data = sio::Http::Connect(String::FromUtf8(url), ByteArray(), false);
    return stage::util::LanguageStartup::SetLanguagePack(String::FromUtf8(url), data, true);
  }
  std::shared_ptr<stage::util::FakeTranslatorHost> translatorHost;
  std::shared_ptr<stage::util::RecordingDialogs> dialogs;
};

TEST_F(LangPackStandInTest, APackIsSentCheckedListedDownloadedByItsAddressAndInstalled) {
  auto c = NewClient();
  const std::string good = "\"@language\",\"it-IT\"\n\"@author\",\"Porto\"\n\"#1\",\"Negozio\"";
  EXPECT_TRUE(c->ConnectLangPackCheck(u"it.csv", 148, -7)) << "the service wants a pack it has not got";
  c->ConnectLangPackSet(u"it.csv", 148, -7, String::FromUtf8(good));
  EXPECT_FALSE(c->ConnectLangPackCheck(u"it.csv", 148, -7)) << "kept";
  EXPECT_TRUE(c->ConnectLangPackCheck(u"it.csv", 148, 12)) << "another text of the same name";
  const auto lib = c->ConnectLangPackLib(u"ja", u"it-IT");
  ASSERT_EQ(lib.size(), 1u);
  EXPECT_EQ(Str(lib[0]), "it.csv\tpacks/it.csv");
  EXPECT_TRUE(c->ConnectLangPackLib(u"ja", u"de-DE").empty());

  ASSERT_TRUE(DownloadAndInstall(host + "packs/it.csv"));
  EXPECT_EQ(stage::util::Language::GetLanguageCode(), u"it-IT");
  EXPECT_EQ(stage::util::Language::TranslateText(u"店", true), u"Negozio");
  EXPECT_EQ(StoredPack(), good);
  EXPECT_EQ(stage::util::LanguageStartup::GetCustomLanguagePackLocation(), String::FromUtf8(host + "packs/it.csv"));
}

TEST_F(LangPackStandInTest, AFailedDownloadOrABadPackLeavesTheInstalledPackAsItWas) {
  auto c = NewClient();
  const std::string good = "\"@language\",\"it-IT\"\n\"#1\",\"Negozio\"";
  c->ConnectLangPackSet(u"it.csv", 148, 1, String::FromUtf8(good));
  c->ConnectLangPackSet(u"beyond.csv", 148, 2, u"\"@language\",\"de-DE\"\n\"#9999\",\"Laden\"");
  c->ConnectLangPackSet(u"formula.csv", 148, 3, u"\"@language\",\"de-DE\"\n\"#1\",\"a\"\n\"#2\",\"=MID(#1,20)\"");
  ASSERT_TRUE(DownloadAndInstall(host + "packs/it.csv"));
  struct Case {
    const char* name;
    const char* fault;  // the stand-in's fault for the download, or none
    const char* file;
  } cases[] = {
      {"a record beyond the table", nullptr, "beyond.csv"},
      {"a formula out of range", nullptr, "formula.csv"},
      {"no such pack", nullptr, "none.csv"},
      {"the connection closes", "close", "it.csv"},
      {"10 MB that are no pack", "garbage", "it.csv"},
      {"a server failure", "500", "it.csv"},
  };
  for (const Case& k : cases) {
    if (k.fault) state.SetFault(tag, k.fault, 1);
    try {
      EXPECT_FALSE(DownloadAndInstall(host + "packs/" + k.file)) << k.name;
    } catch (const Exception&) {
      // The download itself failed: nothing reached the pack reader.
    }
    EXPECT_EQ(stage::util::Language::GetLanguageCode(), u"it-IT") << k.name;
    EXPECT_EQ(stage::util::Language::TranslateText(u"店", true), u"Negozio") << k.name;
    EXPECT_EQ(StoredPack(), good) << k.name;
    EXPECT_EQ(stage::util::LanguageStartup::GetCustomLanguagePackLocation(), String::FromUtf8(host + "packs/it.csv"))
        << k.name;
  }
}

// A pack chosen (downloaded and installed with the choice kept) sends the
// translator's page view of its language through the shell's analytics.
TEST_F(LangPackStandInTest, ChoosingAPackSendsItsPageViewToTheCollector) {
  using stage::analytics::AnalyticsTracker;
  Config::STAGE_EDITOR = false;
  Config::ANALYTICS_COLLECTOR = String::FromUtf8(host);
  AnalyticsTracker::ResetForTesting();
  AnalyticsTracker::SetTransport(CurlTransport::ForLoopbackTests());
  auto shell = std::make_shared<stage::system::ServiceShell>(nullptr);
  ScopedService<stage::system::OnlineShellServices> shellScope{shell};
  ScopedService<stage::util::LanguageHostServices> languageHost{std::make_shared<stage::ui::ShellLanguageHost>()};
  shell->SetupAnalytics();
  ASSERT_TRUE(AnalyticsTracker::IsSetup());
  auto c = NewClient();
  c->ConnectLangPackSet(u"it.csv", 148, 1, u"\"@language\",\"it-IT\"\n\"#1\",\"Negozio\"");
  ASSERT_TRUE(DownloadAndInstall(host + "packs/it.csv"));
  AnalyticsTracker::WaitForSender();
  const auto hits = state.Column("SELECT query FROM hits WHERE tag = ?1", {tag});
  // The first start's install hit (a released build without a referrer),
  // then the choice.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NE(hits[0].find("&tid=UA-61094352-1&"), std::string::npos) << hits[0];
  EXPECT_NE(hits[0].find("%2Fnoreferrer%2F"), std::string::npos) << hits[0];
  EXPECT_NE(hits[1].find("&tid=" + stage::util::LanguageStartup::ANALYTICS_PROPERTY.ToUtf8() + "&"), std::string::npos)
      << hits[1];
  EXPECT_NE(hits[1].find("&dp=%2Fit-IT&"), std::string::npos) << hits[1];
  AnalyticsTracker::ResetForTesting();
  AnalyticsTracker::SetTransport(nullptr);
}

}  // namespace
#endif

namespace {

// The form pass's once-a-frame service update, through the shell answers the
// host installs, runs the automatic backup's due check of the installed
// client: a due backup reaches the stand-in without anyone calling the check.
class ShellStandInTest : public StandInFixture {
 protected:
  class PlainForm : public stage::form::FormBase {
   public:
    PlainForm() : FormBase(1) {}
    bool Update() override { return true; }
  };
  void SetUp() override {
    StandInFixture::SetUp();
    clock->Advance(int64_t{1000} * 1000);
    stage::ui::ShellClock::Use(clock);
    stage::ui::Canvas::Install(std::make_shared<stage::ui::Canvas>());
    stage::form::FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    app.HostStart();
  }
  void TearDown() override {
    stage::form::FormManagerBase::Install(nullptr);
    stage::ui::Canvas::Install(nullptr);
    stage::ui::ShellClock::Use(nullptr);
    for (const char16_t* key : {ServiceClient::BACKUP_INTERVAL_PREF, ServiceClient::BACKUP_LASTTIME_PREF,
                                ServiceClient::BACKUP_RESERVE_PREF, ServiceClient::BACKUP_LASTDATE_PREF}) {
      stage::io::PlayerPrefs::DeleteKey(key);
    }
    StandInFixture::TearDown();
  }
  void Frame() {
    manager->Execute();
    manager->OnDraw();
    app.DrainUiTasks();
  }
  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  ScopedService<stage::ui::HostServices> hostScope{std::make_shared<ardel::testing::FakeHost>()};
  stage::ui::TestHost app;
  std::shared_ptr<stage::form::FormManagerBase> manager = std::make_shared<stage::form::FormManagerBase>();
};

TEST_F(ShellStandInTest, TheFormPassRunsTheDueCheckAndADueBackupIsUploaded) {
  auto c = NewClient();
  c->Init(148, String::FromUtf8(host), String::FromUtf8(host), ByteArray(), ServiceClient::NETLEVEL_LOW);
  c->Start();
  ASSERT_TRUE(c->IsStart());
  std::vector<int64_t> pauses;
  std::mutex pausesLock;
  c->backupPause_ = [&](int64_t ms) {
    std::lock_guard<std::mutex> hold(pausesLock);
    pauses.push_back(ms);
  };
  c->SetBackupMethod([] { return Bytes(std::string(4000, 'h')); }, 259200000);
  ScopedService<stage::system::ArdelBaseServices> installed{c};
  ScopedService<stage::system::OnlineShellServices> shell{std::make_shared<stage::system::ServiceShell>(c)};
  manager->Push(std::make_shared<PlainForm>());
  Frame();
  EXPECT_FALSE(c->IsBackupRunning()) << "not due: the interval starts now";
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM backups WHERE tag = ?1", {tag}), "0");
  // The interval began more than three days ago: the next frame uploads.
  ServiceClient::SetBackupTime(ServiceClient::BACKUP_LASTTIME_PREF,
                               stage::util::ClockTime::GetTime() / 1000 - 259200 - 1);
  Frame();
  EXPECT_TRUE(WaitFor([&] {
    app.DrainUiTasks();
    return !c->IsBackupRunning();
  }));
  c->JoinBackup();
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM backups WHERE tag = ?1", {tag}), "1");
  EXPECT_EQ(Str(ServiceClient::Expand(Bytes(state.One("SELECT data FROM backups WHERE tag = ?1", {tag})))),
            std::string(4000, 'h'));
  std::lock_guard<std::mutex> hold(pausesLock);
  EXPECT_EQ(pauses, (std::vector<int64_t>{180000}));
}

}  // namespace

namespace {

// Page views against the stand-in's collector on loopback: the hits arrive
// with the protocol's fields, percent-encoded; while the collector is down
// the queue stays on disk and the next start sends it.
class AnalyticsStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::STAGE_EDITOR = false;
    Config::DEBUG = true;
    Config::ANALYTICS_COLLECTOR = String::FromUtf8(host);
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
    stage::analytics::AnalyticsTracker::ResetForTesting();
    stage::analytics::AnalyticsTracker::SetTransport(CurlTransport::ForLoopbackTests());
  }
  void TearDown() override {
    stage::analytics::AnalyticsTracker::ResetForTesting();
    stage::analytics::AnalyticsTracker::SetTransport(nullptr);
    stage::io::PreferenceStore::Install(nullptr);
    StandInFixture::TearDown();
  }
  std::vector<std::string> Hits() {
    return state.Column("SELECT query FROM hits WHERE tag = ?1 ORDER BY rowid", {tag});
  }
};

TEST_F(AnalyticsStandInTest, HitsReachTheCollectorAndADownCollectorLeavesTheQueueForTheNextStart) {
  using stage::analytics::AnalyticsTracker;
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(false, AnalyticsTracker::PROPERTY_GAME, {u"town", u"café 2"});
  AnalyticsTracker::DispatchPageView();
  AnalyticsTracker::WaitForSender();
  auto hits = Hits();
  ASSERT_EQ(hits.size(), 1u);
  const std::string& q = hits[0];
  EXPECT_EQ(q.rfind("&v=1&tid=QT-85532917-0&cid=", 0), 0u) << q;
  EXPECT_NE(q.find("&t=pageview&dl=https%3A%2F%2Fwww.example.invalid&an="), std::string::npos) << q;
  EXPECT_NE(q.find("&dp=%2Ftown%2Fcaf%C3%A9%202&z="), std::string::npos) << q;
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());

  // The collector is down: both hits stay queued and stored.
  state.SetFault(tag, "500", 1);
  AnalyticsTracker::TrackPageView(false, AnalyticsTracker::PROPERTY_GAME, {u"menu"});
  AnalyticsTracker::TrackPageView(false, AnalyticsTracker::PROPERTY_GAME, {u"shop"});
  AnalyticsTracker::DispatchPageView();
  AnalyticsTracker::WaitForSender();
  EXPECT_EQ(Hits().size(), 1u);
  ASSERT_EQ(AnalyticsTracker::Queue().size(), 2u);
  const String stored = stage::io::PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY, u"");
  EXPECT_NE(stored.ToUtf8().find("%2Fmenu"), std::string::npos);
  // The next start sends them, oldest first.
  AnalyticsTracker::ResetForTesting();
  AnalyticsTracker::Setup();
  AnalyticsTracker::WaitForSender();
  hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NE(hits[1].find("&dp=%2Fmenu&"), std::string::npos);
  EXPECT_NE(hits[2].find("&dp=%2Fshop&"), std::string::npos);
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());
  EXPECT_EQ(stage::io::PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY, u""), u"1");
}

}  // namespace

namespace {

// The cross-promotion lineup against the stand-in's common server: the list
// and the drawn entries' pictures come from it and are cached under
// "lineup/"; a damaged cached picture is fetched again instead of drawn; a
// picture name that would leave the folder is refused.
class LineupStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::PID = 40;
    stage::ui::backend::RenderBackend::Install(std::make_shared<stage::ui::backend::RecordingBackend>());
    stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec));
    // The packaged archive, without list or pictures of its own.
    std::ofstream(folders.Root() / "assets" / "Data" / "lineup.dat", std::ios::binary)
        << Str(ardel::testing::JarOf({}));
    stage::io::AssetReader::ResetToDefaults();
    // Apps 41, 42 and 43 released; 44 not.
    state.Column("INSERT INTO applist VALUES(?1, 30, ?2)",
                 {tag, StandInAppList(30, "0,2,1,12\n41,Cove,,3\n42,Bay,,3\n43,Reef,,3\n44,Gone,,-1")});
  }
  void TearDown() override {
    stage::util::StageEngine::Install(nullptr);
    stage::ui::backend::RenderBackend::Install(nullptr);
    stage::io::AssetReader::ResetToDefaults();
    StandInFixture::TearDown();
  }
  std::string Png(int32_t w) {
    stage::ui::RgbaPixels p;
    p.width = w;
    p.height = 2;
    p.data = ByteArray(w * 2 * 4);
    for (int32_t i = 0; i < p.data.Length(); ++i) p.data[i] = static_cast<uint8_t>(i * 7);
    return Str(codec->EncodePng(p));
  }
  void ServeList(const std::string& stamp, const std::string& text) {
    state.Column("INSERT OR REPLACE INTO lineup VALUES(?1, ?2, ?3)",
                 {tag, stamp, Str(stage::util::Compressor::Compress(Bytes(text)))});
  }
  void ServePicture(const std::string& file, const std::string& data) {
    state.Column("INSERT INTO lineup_images VALUES(?1, ?2, ?3)", {tag, file, data});
  }
  int Fetches(const std::string& file) {
    return std::stoi(state.One("SELECT COUNT(*) FROM lineup_fetches WHERE tag = ?1 AND file = ?2", {tag, file}));
  }
  static std::string Cached(const char16_t* name) {
    using stage::system::lineup::ui::LineupManager;
    return LineupManager::ExistPreferences(name) ? Str(LineupManager::GetPreferences(name)) : std::string("(none)");
  }
  std::shared_ptr<platform::StbImageCodec> codec = std::make_shared<platform::StbImageCodec>();
};

TEST_F(LineupStandInTest, TheListAndPicturesComeFromTheServiceAreCachedAndADamagedPictureIsFetchedAgain) {
  using stage::system::lineup::ui::LineupManager;
  auto c = NewClient();
  c->UpdateAppList();
  ASSERT_EQ(c->GetAppList(true, true).size(), 3u);
  // Cove and Bay draw; Reef's picture name would leave the folder; Gone is
  // not released; this app's own entry never draws.
  ServeList("s1",
            "41\tCove isle@http://cove.example.invalid/@a@1@0,5\n"
            "42\tBay isle@jp.example.bay@@0@0,5&40,-1&40,20\n"
            "43\tReef@http://reef.example.invalid/@/../../x@1@0,5\n"
            "44\tGone@http://gone.example.invalid/@@1@0,5\n"
            "40\tSelf@http://self.example.invalid/@@1@0,5");
  const std::string cove = Png(3), bay = Png(4);
  ServePicture("gm41a.png", cove);
  ServePicture("gm42.png", bay);
  LineupManager manager(c);
  manager.Start(2, 7);
  ASSERT_TRUE(manager.CheckShowableLineup());
  const auto shown = manager.GetShowableLineups();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->GetGameId(), 41) << "the never-shown app with priority draws first";
  EXPECT_EQ(shown[1]->GetGameId(), 42);
  EXPECT_EQ(shown[1]->GetURL().ToUtf8().rfind("market://details?id=jp.example.bay&referrer=", 0), 0u);
  EXPECT_EQ(shown[0]->GetURL(), u"http://cove.example.invalid/");
  EXPECT_EQ(shown[0]->GetImage()->GetWidth(), 3);
  EXPECT_EQ(shown[1]->GetImage()->GetWidth(), 4);
  const auto usable = manager.GetLineups();
  ASSERT_EQ(usable.size(), 2u) << "the refused, unreleased and own entries are left out";
  // Cached under "lineup/": the list, its stamp and both pictures.
  EXPECT_EQ(Cached(u"update.txt"), "s1");
  EXPECT_EQ(Cached(u"gm41a.png"), cove);
  EXPECT_EQ(Cached(u"gm42.png"), bay);
  EXPECT_NE(Cached(u"list.bin"), "(none)");
  EXPECT_FALSE(std::filesystem::exists(folders.Root() / "x.png"));
  EXPECT_EQ(Fetches("gm41a.png"), 1);
  EXPECT_EQ(manager.ShowCounts()[41], 1);

  // The next start finds both cached; Cove's cached copy is damaged and is
  // fetched again, Bay's is drawn from the cache.
  LineupManager::PutPreferences(u"gm41a.png", Bytes(cove.substr(0, cove.size() / 2)));
  LineupManager next(c);
  next.Start(2, 7);
  ASSERT_EQ(next.GetShowableLineups().size(), 2u);
  EXPECT_EQ(Fetches("gm41a.png"), 2) << "fetched again";
  EXPECT_EQ(Fetches("gm42.png"), 1) << "drawn from the cache";
  EXPECT_EQ(Cached(u"gm41a.png"), cove) << "cached anew";
  EXPECT_EQ(
      state.One("SELECT COUNT(*) FROM requests WHERE tag = ?1 AND script = 'lineup' AND query LIKE '%time=s1%'", {tag}),
      "1")
      << "asked with the cached stamp";

  // Three wanted, two pictures to be had: nothing is shown.
  LineupManager three(c);
  three.Start(3, 7);
  EXPECT_FALSE(three.CheckShowableLineup());
}

}  // namespace

namespace {

// The score requests against the stand-in's score tables: two players'
// scores registered (the best kept) and ranked best first, a page of the
// ranking; an empty parameter is left out of the query; the player's own
// score is answered by the transport itself ("OK\n0,0", nothing sent); and
// offline nothing is sent.
class ScoreStandInTest : public StandInFixture {};

TEST_F(ScoreStandInTest, ScoresAreRegisteredAndRankedAndOfflineNothingIsSent) {
  auto first = NewClient();
  auto second = NewClient();
  EXPECT_EQ(Str(first->ConnectRegistScore(u"town", u"120", u"", u"")), "") << "the service answers nothing more";
  first->ConnectRegistScore(u"town", u"90", u"", u"");
  second->ConnectRegistScore(u"town", u"300", u"1", u"all");
  const std::string one = first->GetUserId().ToUtf8(), two = second->GetUserId().ToUtf8();
  EXPECT_EQ(Str(first->ConnectRanking(u"town", u"", u"")), two + ",300\n" + one + ",120\n") << "the best kept";
  EXPECT_EQ(Str(first->ConnectRanking(u"town", u"1", u"1")), one + ",120\n") << "a page";
  EXPECT_EQ(Str(first->ConnectRanking(u"beach", u"", u"")), "") << "another table";
  const auto queries = state.Column("SELECT query FROM requests WHERE tag = ?1 AND script = ?2", {tag, "regist_score"});
  ASSERT_EQ(queries.size(), 3u);
  EXPECT_EQ(("&" + queries[0]).find("&r="), std::string::npos) << "an empty parameter is left out";
  EXPECT_NE(queries[2].find("all=all&"), std::string::npos);
  EXPECT_EQ(Str(first->ConnectGetScore(u"town")), "OK\n0,0");
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM requests WHERE tag = ?1 AND script = 'get_score'", {tag}), "0")
      << "the transport answered it";
  EXPECT_THROW(first->ConnectRanking(u"", u"", u""), Exception) << "the service refuses a ranking without its table";
  ServiceClient::SetOfflineMode(true);
  EXPECT_TRUE(first->ConnectRanking(u"town", u"", u"").IsNull());
  EXPECT_TRUE(first->ConnectRegistScore(u"town", u"999", u"", u"").IsNull());
  EXPECT_TRUE(first->ConnectGetScore(u"town").IsNull());
  ServiceClient::SetOfflineMode(false);
  EXPECT_EQ(state.Column("SELECT query FROM requests WHERE tag = ?1 AND script = ?2", {tag, "regist_score"}).size(), 3u)
      << "offline nothing was sent";
  EXPECT_EQ(Str(first->ConnectRanking(u"town", u"1", u"0")), two + ",300\n");
}

}  // namespace

namespace {

// The push token the plugin answers (a desktop has none, so a fake plugin
// answers it here) is registered after the login with the player's friend
// id, once: a later request with the same token sends no second one, and
// without push notifications or without a token nothing is registered.
class PushTokenStandInTest : public StandInFixture {
 protected:
  struct TokenPlugin : stage::system::NotificationPluginServices {
    String token;
    String GetGCMRegistrationId() override { return token; }
  };
  void SetUp() override {
    StandInFixture::SetUp();
    Service<stage::system::NotificationPluginServices>::Install(plugin);
  }
  void TearDown() override {
    stage::system::notification::ui::NotifyManager::SetInstance(nullptr);
    Service<stage::system::NotificationPluginServices>::Install(nullptr);
    StandInFixture::TearDown();
  }
  std::vector<std::string> Registered() {
    return state.Column("SELECT query FROM requests WHERE tag = ?1 AND script = 'notification'", {tag});
  }
  std::shared_ptr<TokenPlugin> plugin = std::make_shared<TokenPlugin>();
};

TEST_F(PushTokenStandInTest, ThePluginsTokenIsRegisteredOnceAfterTheLogin) {
  auto manager = std::make_shared<stage::system::notification::ui::NotifyManager>();
  stage::system::notification::ui::NotifyManager::SetInstance(manager);
  struct Case {
    bool push;
    const char16_t* token;
    size_t registered;
  };
  for (const Case& k : {Case{false, u"tok-1", 0}, Case{true, u"", 0}, Case{true, u"tok+/=1", 1}}) {
    manager->SetPushEnable(k.push);
    plugin->token = k.token;
    auto c = NewClient();
    c->Init(148, String::FromUtf8(host), String::FromUtf8(host), ByteArray(), ServiceClient::NETLEVEL_HIGH);
    c->Start();
    ASSERT_TRUE(c->IsLogin());
    c->ConnectGetScore(u"town");
    const auto sent = Registered();
    ASSERT_EQ(sent.size(), k.registered) << "push " << k.push << ", token " << String(k.token).ToUtf8();
    if (!sent.empty()) {
      EXPECT_NE(sent[0].find("gcmid=tok+/=1&"), std::string::npos) << sent[0];
      EXPECT_NE(sent[0].find("mode=regist&"), std::string::npos);
      EXPECT_NE(sent[0].find("friendid=" + c->GetFriendId().ToUtf8() + "&"), std::string::npos);
    }
  }
}

}  // namespace
