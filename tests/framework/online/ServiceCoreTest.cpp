// The service object over a transport that answers from a list: the
// protected request addresses, the service record and game block, the
// outbox's attempt and day limits, the counters' reports, the login reply,
// the start-up progress and the app list with its cache on disk.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/services/DialogServices.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::AccessCount;
using ardel::stage::system::GameAppli;
using ardel::stage::system::ServiceClient;
using ardel::stage::util::ClockTime;

namespace {

constexpr const char16_t* HOST = u"https://h.example.invalid/";

// The lines after the status are the latest version, the server time in ms, the user id, the
// friend id and the package id. ConnectLogin rejects a reply with fewer than five lines.
std::string LoginReply(const std::string& user = "5") { return "OK\n148\n1700000000000\n" + user + "\n9\n7"; }

// Each test gets a new client over its own reply list. The configuration, the offline mode and the
// clock are static, so they are reset both before and after a test.
class ServiceCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    ServiceClient::SetOfflineMode(false);
    ClockTime::ResetForTesting();
    Config::PRINT = false;  // quiet: the log's own test turns it on
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, HOST);
  }
  void TearDown() override {
    ClockTime::ResetForTesting();
    ServiceClient::SetOfflineMode(false);
    Config::ResetToDefaults();
  }
  // Queues the login reply alone. Whatever the client sends right after the login finds no reply
  // and fails, unless the test has queued more beforehand.
  void LogIn() {
    transport->Push(LoginReply());
    ASSERT_TRUE(client->ConnectLogin(false, false));
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
};

// A null or empty value drops the whole pair. The key may come bare or already dressed as
// "&userid=". A control character is removed, a space becomes "+", the marks *-._ stay, and
// letters and digits are written as their hex codes, so 12 becomes %31%32.
TEST_F(ServiceCoreTest, QueryPairsLeaveOutEmptyValues) {
  struct Case {
    const char16_t* key;
    String value;
    const char* pair;
  } cases[] = {
      {u"userid", String(), ""},
      {u"userid", String::Empty(), ""},
      {u"userid", u"abc", "&userid=%61%62%63"},
      {u"&userid=", u"abc", "&userid=%61%62%63"},
      {u"x", u"a\bb", "&x=%61%62"},
      {u"x", u"a b*-._", "&x=%61+%62*-._"},
  };
  for (const Case& c : cases) EXPECT_EQ(ServiceClient::MakeQuery(c.key, c.value).ToUtf8(), c.pair) << c.pair;
  EXPECT_EQ(ServiceClient::MakeQuery(u"n", 12).ToUtf8(), "&n=%31%32");
}

TEST_F(ServiceCoreTest, TheProtectedQueryHasItsBytesAndDigests) {
  // The address carries the current language, so the expected text has to follow the machine the
  // test runs on.
  const std::string hl = stage::util::Language::Japanese() ? "ja" : "en";
  const std::string url =
      ServiceClient::MakeUrl(nullptr, 100, String(), HOST, u"login.php?userid=abc", ByteArray()).ToUtf8();
  EXPECT_EQ(url,
            "https://h.example.invalid/android/gm25/cgi/login.php?_1="
            "%50%6D%30%57%4F%58%63%58%64%6E%38%52%4B%44%67%44%49%6E%70%4F%62%69%31%42%62%69%31%47%62%57%67%57%4F%53%4E"
            "%57%65%43%39%57%65%43%35%57%65%43%34%3D&_2=13a6e8f21e4588024668b65647c33dd5&hl=" +
                hl + "&log=222&pkg=");
  // Undoing the protection shows the order: the endpoint's own query first, then pid and the
  // version argument 100. The user id passed in is null, so none is added to the caller's
  // "userid=abc".
  EXPECT_EQ(PlainQuery(url), "userid=abc&pid=%32%35&ver=%31%30%30");
  // A body adds its digest (before the transport's end mark).
  const std::string posted = ServiceClient::MakeUrl(nullptr, 100, String(), HOST, u"a.php", Bytes("body")).ToUtf8();
  EXPECT_NE(posted.find("&_3=841a2d689ad86bd1611447453c22c6fc&hl="), std::string::npos) << posted;
}

// A bare name gets the host and the default folder. A path that already has its own cgi folder
// gets just the host, and a full address keeps its own.
TEST_F(ServiceCoreTest, EndpointsBecomeTheirAddresses) {
  struct Case {
    const char16_t* cgi;
    const char* base;   // the address before "?"
    const char* query;  // the plain query
  } cases[] = {
      {u"x.php", "https://h.example.invalid/android/gm25/cgi/x.php", "pid=%32%35&ver=%31%30%30&userid=%37"},
      {u"x.php&mode=a", "https://h.example.invalid/android/gm25/cgi/x.php",
       "mode=a&pid=%32%35&ver=%31%30%30&userid=%37"},
      {u"x.php?userid=99", "https://h.example.invalid/android/gm25/cgi/x.php", "userid=99&pid=%32%35&ver=%31%30%30"},
      {u"https://other.example.invalid/com/cgi/appli.php?mode=update",
       "https://other.example.invalid/com/cgi/appli.php", "mode=update&pid=%32%35&ver=%31%30%30&userid=%37"},
      {u"a/gm12/cgi/y.php", "https://h.example.invalid/a/gm12/cgi/y.php", "pid=%32%35&ver=%31%30%30&userid=%37"},
  };
  for (const Case& c : cases) {
    // User id 7 is added last, unless the endpoint already names one: "x.php?userid=99" keeps 99
    // and gets no second id. In "x.php&mode=a" the first "&" begins the query although there is no
    // "?".
    const std::string url = ServiceClient::MakeUrl(nullptr, 100, u"7", HOST, c.cgi, ByteArray()).ToUtf8();
    EXPECT_EQ(url.substr(0, url.find('?')), c.base) << url;
    EXPECT_EQ(PlainQuery(url), c.query) << url;
  }
  // The start-up tag adds a plain "sus=1" that can be read without undoing the protected query.
  EXPECT_NE(
      ServiceClient::MakeUrl(nullptr, 100, u"7", HOST, u"pay.php?tag=startUpSync", ByteArray()).ToUtf8().find("&sus=1"),
      std::string::npos);
  EXPECT_THROW(ServiceClient::MakeUrl(nullptr, 100, u"7", HOST, u"NULLGWDOCOMO/x.php", ByteArray()), ArgumentException);
  struct Name {
    const char16_t* cgi;
    const char* name;
  } names[] = {{u"https://a.example.invalid/p/abc.php?x=1", "abc"}, {u"data/set.cgi", "set"}, {u"plain", "plain"}};
  for (const Name& n : names) EXPECT_EQ(ServiceClient::EndpointName(n.cgi).ToUtf8(), n.name);
  // Levels are found by endpoint name, the part EndpointName cuts out, so "def" applies to
  // def.php. Its levels 1, 0 and 2 become the digits 102, three times -1 gives 223, and an
  // endpoint without an entry gets 222.
  client->SetLogLevel(u"abc", -1, -1, -1);
  client->SetLogLevel(u"def", 1, 0, 2);
  EXPECT_NE(client->MakeUrl(u"abc.php", ByteArray()).ToUtf8().find("&log=223&"), std::string::npos);
  EXPECT_NE(client->MakeUrl(u"def.php", ByteArray()).ToUtf8().find("&log=102&"), std::string::npos);
  EXPECT_NE(client->MakeUrl(u"ghi.php", ByteArray()).ToUtf8().find("&log=222&"), std::string::npos);
}

// Saves one client and reads it back in two ways. Init with the record counts as a new start,
// while Load after Init takes the record as it is, which is why the byte comparison uses the
// loaded copy.
TEST_F(ServiceCoreTest, TheRecordAndTheGameBlockReadBackAsTheSameBytes) {
  EXPECT_EQ(client->Write().Length(), 0) << "not initialised";
  client->Load(ByteArray(0));
  EXPECT_EQ(client->GetUserId().ToUtf8(), "");

  client->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_LOW);
  // A count may be negative and is then written with its sign, "play-2", where a positive one
  // reads "first_boot+1".
  client->AccessCounter(ServiceClient::ACCESSCOUNT_USER, u"play", -2);
  client->AddConnectTask(u"log.php?n=1", ByteArray(), 2, 1);
  // Limits of -1 mean no limit and have to survive the round trip as -1.
  client->AddConnectTask(u"log.php?n=2", Bytes("payload"), -1, -1);
  // Bit 20 lies above the low 16 bits and belongs to the game block; bit 3 is a system flag and
  // belongs to the record.
  client->On(1 << 20);
  client->On(1 << 3);
  const ByteArray record = client->Write();
  const ByteArray game = client->WriteGame();

  auto other = std::make_shared<ServiceClient>(transport, HOST);
  other->Init(148, HOST, HOST, record, ServiceClient::NETLEVEL_LOW);
  auto copy = std::make_shared<ServiceClient>(transport, HOST);
  copy->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_LOW);
  copy->Load(record);
  EXPECT_EQ(Str(copy->Write()), Str(record));
  // The order matters for the flags: the record brings the low bits, then the game block adds bit
  // 20 on top.
  copy->LoadGame(game);
  EXPECT_EQ(Str(copy->WriteGame()), Str(game));
  EXPECT_TRUE(copy->Check(1 << 20));
  EXPECT_TRUE(copy->IsGamePlaying());

  const auto tasks = copy->ConnectTasks();
  ASSERT_EQ(tasks.size(), 2u);
  // A task without a body reads back with a null body.
  EXPECT_TRUE(tasks[0].send_.IsNull());
  EXPECT_EQ(Str(tasks[1].send_), "payload");
  EXPECT_EQ(tasks[1].countMax_, -1);
  EXPECT_EQ(tasks[1].dayMax_, -1);
  const auto common = copy->AccessCounts(ServiceClient::ACCESSCOUNT_COMMON);
  ASSERT_EQ(common.size(), 2u);
  EXPECT_EQ(common[0].ToString().ToUtf8(), "first_boot+1");
  EXPECT_EQ(copy->AccessCounts(ServiceClient::ACCESSCOUNT_USER)[0].ToString().ToUtf8(), "play-2");
  // The saved client had started once, and Init with its record adds one.
  EXPECT_EQ(other->GetStartCount(), 2);

  // The system flags keep their low 16 bits (with the migration bit); a new
  // game clears the game flags.
  EXPECT_EQ(copy->Flags(), (1 << 20) | (1 << 3) | ServiceClient::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  // Bit 20 goes with the old game, while bit 3 and the migration bit stay.
  copy->NewGame(false);
  EXPECT_EQ(copy->Flags(), (1 << 3) | ServiceClient::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  auto fresh = std::make_shared<ServiceClient>(transport, HOST);
  fresh->Load(record);
  EXPECT_EQ(fresh->Flags(), (1 << 3) | ServiceClient::FLAG_MIGRATION_SYSTEM_SAVE_DATA) << "record: low bits only";

  // A record cut short fails to load.
  EXPECT_THROW(fresh->Load(ByteArray::FromRange(record.data(), record.data() + 12)), Exception);
}

// A version 0 record lacks the long that follows the flags in version 1, the one holding the coin
// time. Reading it as version 1 would shift every later field.
TEST_F(ServiceCoreTest, AVersionZeroRecordHasNoCoinTime) {
  java::io::ByteArrayOutputStream out;
  using stage::util::StreamUtil;
  // The first byte is the version that selects the layout. Then come the user id, friend id,
  // account type, start count, a long and the flags.
  StreamUtil::WriteByte(out, static_cast<int8_t>(0));
  StreamUtil::WriteString(out, u"12");
  StreamUtil::WriteString(out, u"34");
  StreamUtil::WriteByte(out, static_cast<int8_t>(1));
  StreamUtil::WriteInt(out, 2147483647);
  StreamUtil::WriteLong(out, int64_t{99});
  StreamUtil::WriteInt(out, 5);
  StreamUtil::WriteByte(out, static_cast<int8_t>(0));
  StreamUtil::WriteByte(out, static_cast<int8_t>(0));
  StreamUtil::WriteInt(out, 0);
  client->Load(out.ToByteArray());
  EXPECT_EQ(client->GetUserId().ToUtf8(), "12");
  EXPECT_EQ(client->GetFriendId().ToUtf8(), "34");
  EXPECT_EQ(client->GetAccountType(), 1);
  EXPECT_EQ(client->Flags(), 5);
  ServiceClient::SetOfflineMode(true);
  client->Init(148, HOST, HOST, out.ToByteArray(), ServiceClient::NETLEVEL_LOW);
  // Init adds one to the stored count; from 2147483647 that would overflow, so the value is held.
  EXPECT_EQ(client->GetStartCount(), 2147483647) << "the start count stays at its limit";
}

// The list length is stored in one signed byte, whose largest value is 127. Of the 200 names just
// 127 are kept, already in memory, so that what is written can be read back in full.
TEST_F(ServiceCoreTest, CountsAndAttemptsStayWithinTheirOneByteCounts) {
  client->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_LOW);
  for (int i = 0; i < 200; ++i)
    client->AccessCounter(ServiceClient::ACCESSCOUNT_USER, String::FromUtf8("n" + std::to_string(i)), 1, false);
  EXPECT_EQ(client->AccessCounts(ServiceClient::ACCESSCOUNT_USER).size(), 127u);
  auto copy = std::make_shared<ServiceClient>(transport, HOST);
  copy->Load(client->Write());
  EXPECT_EQ(copy->AccessCounts(ServiceClient::ACCESSCOUNT_USER).size(), 127u);
}

// A failed attempt raises the task's count and is checked against both limits, attempts and days.
// A task over either limit is dropped; otherwise it moves to the end of the queue and the run
// stops.
TEST_F(ServiceCoreTest, TheOutboxKeepsAFailedRequestWithinItsLimits) {
  ServiceClient::SetOfflineMode(false);
  client->AddConnectTask(u"log.php?n=1", ByteArray(), 2, 1);
  // The run returns before touching the task: its count is still 0 here, as the value 1 after the
  // login shows.
  client->ExecuteConnectTask();
  EXPECT_EQ(client->GetAsyncConnectNum(), 1) << "before login nothing is sent";
  EXPECT_TRUE(transport->Urls().empty());
  LogIn();  // the after-login step sends the outbox: the list has no reply, so it fails once
  EXPECT_EQ(client->GetAsyncConnectNum(), 1);
  EXPECT_EQ(client->ConnectTasks()[0].count_, 1);
  // No reply is queued, so this is the second failure, and the task was added with a limit of two
  // attempts.
  client->ExecuteConnectTask();
  EXPECT_EQ(client->GetAsyncConnectNum(), 0) << "dropped after its second failed attempt";

  // A whole day later the first failure drops it.
  client->AddConnectTask(u"log.php?n=2", ByteArray(), 5, 1);
  // 86400000 ms is 24 hours. The task has used one of its five attempts, so it is the limit of one
  // day that drops it.
  ClockTime::SetTime(ClockTime::GetTime() + 86400000, 10);
  client->ExecuteConnectTask();
  EXPECT_EQ(client->GetAsyncConnectNum(), 0);

  // The second of three fails: the third waits, the failed one goes last.
  for (const char16_t* n : {u"log.php?n=a", u"log.php?n=b", u"log.php?n=c"})
    client->AddConnectTask(n, ByteArray(), 3, 1);
  transport->Push("OK\n");
  // An error reply counts as a failed attempt just as a broken connection does. With code -5 the
  // task stays for later.
  transport->Push("NG\n-5\nlater");
  const size_t before = transport->Urls().size();
  client->ExecuteConnectTask();
  // Two requests for three tasks: the run ends at the failure of b, and c is not tried.
  EXPECT_EQ(transport->Urls().size(), before + 2);
  const auto tasks = client->ConnectTasks();
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(PlainQuery(tasks[0].url_.ToUtf8()).find("n=c"), 0u);
  EXPECT_EQ(PlainQuery(tasks[1].url_.ToUtf8()).find("n=b"), 0u);
  // Each request sent carries the user id once after its protected query.
  const std::string sent = transport->Urls().back();
  EXPECT_NE(sent.find("&userid=5"), std::string::npos) << sent;

  // Code 2 drops the task at once.
  transport->Push("NG\n2\ngone");
  // The reply goes to c, now first in the queue. It is dropped although it had made no attempt
  // before, and b remains.
  client->ExecuteConnectTask();
  EXPECT_EQ(client->GetAsyncConnectNum(), 1);
  // The user id is appended once.
  transport->Push("OK\n");
  // This sends b a second time. An id appended to the stored address on the first try must not be
  // appended again.
  client->ExecuteConnectTask();
  EXPECT_EQ(client->GetAsyncConnectNum(), 0);
  const std::string last = transport->Urls().back();
  EXPECT_EQ(last.find("&userid="), last.rfind("&userid="));

  // Limits above 100 are cut to 100, which keeps them within a one-byte count.
  client->AddConnectTask(u"x.php", ByteArray(), 500, 500);
  EXPECT_EQ(client->ConnectTasks()[0].countMax_, 100);
  EXPECT_EQ(client->ConnectTasks()[0].dayMax_, 100);
}

// Counts one more "boot" while a report is on the way, then fails it.
class CountingTransport : public ListTransport {
 public:
  // Not owned. It is set after the client is built, because the client takes the transport in its
  // constructor; null turns the extra counting off.
  ServiceClient* client = nullptr;
  // Runs when the service has already taken its counts for the report but has no answer yet. What
  // is counted here must therefore not be lost or overwritten when the failed counts are put back.
  ByteArray Get(const String& url, int32_t maxBytes) override {
    if (url.ToUtf8().find("/counter.php") != std::string::npos && client) {
      client->AccessCounter(ServiceClient::ACCESSCOUNT_COMMON, u"boot", 1, false);
      client->AccessCounter(ServiceClient::ACCESSCOUNT_COMMON, u"late", 4, false);
    }
    return ListTransport::Get(url, maxBytes);
  }
};

// The report takes "boot+2", one more boot and "late+4" arrive during the request, and the failure
// adds the 2 back: boot is 3 and late is 4.
TEST_F(ServiceCoreTest, AFailedCounterReportAddsItsCountsBack) {
  auto counting = std::make_shared<CountingTransport>();
  auto c = std::make_shared<ServiceClient>(counting, HOST);
  counting->Push(LoginReply());
  // The second reply is for the counter report that follows the login.
  counting->Push("NG\n-1\nno");
  c->AccessCounter(ServiceClient::ACCESSCOUNT_COMMON, u"boot", 1, false);
  c->AccessCounter(ServiceClient::ACCESSCOUNT_COMMON, u"boot", 1, false);
  counting->client = c.get();
  ASSERT_TRUE(c->ConnectLogin(false, false));  // the after-login report fails
  const auto urls = counting->Urls();
  ASSERT_EQ(urls.size(), 2u);
  // The report holds the counts as they were before the request, without the boot and late added
  // on the way.
  EXPECT_EQ(QueryValue(PlainQuery(urls[1]), "values"), "boot+2");
  const auto counts = c->AccessCounts(ServiceClient::ACCESSCOUNT_COMMON);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].ToString().ToUtf8(), "boot+3");
  EXPECT_EQ(counts[1].ToString().ToUtf8(), "late+4");

  // Without this the next report would again count during the request and the list could not end
  // empty.
  counting->client = nullptr;
  counting->Push("OK\n");
  c->ConnectAccessCounter();
  EXPECT_EQ(QueryValue(PlainQuery(counting->Urls().back()), "values"), "boot+3,late+4");
  EXPECT_TRUE(c->AccessCounts(ServiceClient::ACCESSCOUNT_COMMON).empty());
}

// After the package id comes one empty line and then the arguments, separated by commas.
TEST_F(ServiceCoreTest, TheLoginReplyFillsTheIdsAndArguments) {
  transport->Push("\xEF\xBB\xBFOK\n150\n1700000000000\n42\n4242\n3\n\n0x1F,12,word");
  // The byte-order mark comes before the status here, so this is an error
  // reply; a mark after the status is skipped.
  EXPECT_FALSE(client->ConnectLogin(false, false));
  EXPECT_FALSE(client->IsLogin());
  transport->Push(
      "OK\n\xEF\xBB\xBF"
      "150\n1700000000000\n42\n4242\n3\n\n0x1F,12,word");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  EXPECT_TRUE(client->IsLogin());
  EXPECT_EQ(client->GetLatestVersion(), 150);
  EXPECT_EQ(client->GetUserId().ToUtf8(), "42");
  EXPECT_EQ(client->GetUserIdInt(), 42);
  EXPECT_EQ(client->GetFriendId().ToUtf8(), "4242");
  EXPECT_EQ(client->GetPackageId(), 3);
  ASSERT_EQ(client->GetArgumentsNum(), 3);
  // Numbers may be written in hex, so 0x1F is 31. Text that is no number reads as 0, and an index
  // past the end gives an empty string.
  EXPECT_EQ(client->GetArgumentInt(0), 31);
  EXPECT_EQ(client->GetArgumentInt(1), 12);
  EXPECT_EQ(client->GetArgumentInt(2), 0);
  EXPECT_EQ(client->GetArgument(5).ToUtf8(), "");
  // The login sets the clock to the server's time. Seconds are compared because the clock may run
  // on between the login and this line.
  EXPECT_EQ(ClockTime::GetTime() / 1000, 1700000000);

  auto other = std::make_shared<ServiceClient>(transport, HOST);
  transport->Push("OK\n150\n1700000000000\n42");
  // A malformed reply throws even though the login is not enforced, unlike an error reply, which
  // returns false.
  EXPECT_THROW(other->ConnectLogin(false, false), FormatException) << "fewer than five lines";
  transport->Fail("HTTP error 503");
  // With the first argument true a failed connection is thrown to the caller.
  EXPECT_THROW(other->ConnectLogin(true, false), Exception) << "enforced";
}

// Adds one start-up step of its own and records which start hooks run, to show their order and
// that none runs twice.
class ProcessClient : public ServiceClient {
 public:
  using ServiceClient::ServiceClient;
  std::vector<std::string> ran;

 protected:
  // The step has to be added during set-up; the service places it before its closing "end" step.
  void OnInit() override { AddStartProcess(u"game"); }
  void OnStart() override { ran.push_back("start"); }
  // Called with the name of an added step when the sequence reaches it.
  void OnStart(const String& name) override { ran.push_back(name.ToUtf8()); }
};

// Covers the progress numbers first, then a sequence that fails at the login, is started again and
// finishes.
TEST_F(ServiceCoreTest, StartUpProgressFollowsTheProcesses) {
  client->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_LOW);
  client->SetSystemStartProgress(50);
  // The system's own progress makes up half of the total here, so 50 gives 25.
  EXPECT_EQ(client->GetStartProgress(), 25);
  // Progress is cut at 100, and a lower value afterwards does not pull it back.
  client->SetSystemStartProgress(120);
  EXPECT_EQ(client->SystemProgress(), 100);
  client->SetSystemStartProgress(10);
  EXPECT_EQ(client->SystemProgress(), 100);

  auto p = std::make_shared<ProcessClient>(transport, HOST);
  p->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_HIGH);
  const auto processes = p->StartProcesses();
  // Three built-in steps, then "game", then "end".
  ASSERT_EQ(processes.size(), 5u);
  EXPECT_EQ(processes[3].Name.ToUtf8(), "game");
  EXPECT_EQ(processes[4].Name.ToUtf8(), "end");
  // The login fails and escapes at the high network level: the sequence
  // stops at the login and resumes there.
  transport->Fail("HTTP error 503");
  EXPECT_THROW(p->Start(), Exception);
  // The failed login is still the current step, so the next Start tries it again instead of
  // skipping it.
  EXPECT_EQ(p->ProcessNow(), 0);
  EXPECT_FALSE(p->IsStart());
  // The replies are used in the order of the requests: login, counters, app list.
  transport->Push(LoginReply());
  transport->Push("OK\n");  // counters after login
  transport->Push("OK\n");  // the app list: nothing newer
  p->Start();
  EXPECT_TRUE(p->IsStart());
  // A second start, and a second set-up, do nothing.
  const size_t asked = transport->Urls().size();
  p->Start();
  p->Init(150, u"other.example.invalid", u"other.example.invalid", ByteArray(), ServiceClient::NETLEVEL_LOW);
  EXPECT_EQ(transport->Urls().size(), asked);
  // The second Init brought version 150 and other hosts; the first values stay.
  EXPECT_EQ(p->GetAppliVersion(), 148);
  EXPECT_EQ(p->Host().ToUtf8(), "https://h.example.invalid/");
  // Each hook ran once, although Start was called three times.
  EXPECT_EQ(p->ran, (std::vector<std::string>{"start", "game"}));
  EXPECT_EQ(p->GetStartProgress(), 100);
  // Starting needs a set-up first.
  EXPECT_THROW(std::make_shared<ServiceClient>(transport, HOST)->Start(), InvalidOperationException);
}

TEST_F(ServiceCoreTest, AHostWithoutASchemeIsAskedOverHttps) {
  Config::HTTPS = false;
  client->Init(148, u"dev.example.invalid", u"pub.example.invalid", ByteArray(), ServiceClient::NETLEVEL_LOW);
  EXPECT_EQ(client->Host().ToUtf8(), Config::DEBUG ? "https://dev.example.invalid/" : "https://pub.example.invalid/");
  EXPECT_EQ(ServiceClient(transport, u"plain.example.invalid").Host().ToUtf8(), "https://plain.example.invalid/");
}

TEST_F(ServiceCoreTest, OfflineTheSequenceRunsWithoutSending) {
  ServiceClient::SetOfflineMode(true);
  // At the high network level a failed request would escape from Start, so a quiet finish also
  // shows that nothing was attempted.
  client->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_HIGH);
  client->Start();
  EXPECT_TRUE(client->IsStart());
  EXPECT_TRUE(client->IsLogin());
  EXPECT_TRUE(transport->Urls().empty());
}

// The dialogs shown, answered in turn from `answers` (the escape button
// once they run out).
class StartUpDialogs : public stage::ui::DialogServices {
 public:
  // Uses up the answers in order, then falls back on the one that declines: cancel, no, or ok
  // where there is nothing else. Each text is recorded first, so the test can count the messages.
  int32_t ShowNative(const stage::ui::Dialog& dialog, const String& buttons) override {
    (void)buttons;
    shown.push_back(dialog.Text().ToUtf8());
    if (next < answers.size()) return answers[next++];
    return dialog.Type() == stage::ui::Dialog::DIALOG_YESNOCANCEL ? stage::ui::Dialog::BUTTON_CANCEL
           : dialog.Type() == stage::ui::Dialog::DIALOG_YESNO     ? stage::ui::Dialog::BUTTON_NO
                                                                  : stage::ui::Dialog::BUTTON_OK;
  }
  std::vector<int32_t> answers;
  size_t next = 0;
  std::vector<std::string> shown;
};

// A device without a network.
class NoNetworkClient : public ServiceClient {
 public:
  using ServiceClient::ServiceClient;
  // Makes the start-up see a missing network without touching the transport.
  bool CheckNetwork() override { return false; }
};

// Where the start-up would end the program (the player cancels the choice
// of the service, or gives up on a missing network), the program goes on:
// the service is offline, so its requests answer their offline values and
// send nothing, and the player is told so in one message.
TEST_F(ServiceCoreTest, AStartUpThePlayerCancelsGoesOnOfflineAndSaysSoOnce) {
  // The answers stay empty, so each question is declined.
  auto dialogs = std::make_shared<StartUpDialogs>();
  Service<stage::ui::DialogServices>::Install(dialogs);
  const std::string told = String(ServiceClient::CONTINUE_OFFLINE_TEXT).ToUtf8();
  {
    // A development build with a stored user id of the public service.
    Config::DEBUG = true;
    Config::GUI_DIALOG = false;
    java::io::ByteArrayOutputStream record;
    using stage::util::StreamUtil;
    // A version 1 record in field order: version, user id 5, friend id 9, account type 1, start
    // count 3, a long, the flags and the coin time. The account type together with the debug build
    // raises the question.
    StreamUtil::WriteByte(record, int8_t{1});
    StreamUtil::WriteString(record, u"5");
    StreamUtil::WriteString(record, u"9");
    StreamUtil::WriteByte(record, int8_t{1});  // the public service's id
    StreamUtil::WriteInt(record, 3);
    StreamUtil::WriteLong(record, int64_t{0});
    StreamUtil::WriteInt(record, 0);
    StreamUtil::WriteLong(record, int64_t{0});
    StreamUtil::WriteByte(record, int8_t{0});
    StreamUtil::WriteByte(record, int8_t{0});
    StreamUtil::WriteInt(record, 0);
    // The question comes during Init, not Start, and declining it still leaves the service set up.
    client->Init(148, HOST, HOST, record.ToByteArray(), ServiceClient::NETLEVEL_LOW);
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0], "本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
    EXPECT_EQ(dialogs->shown[1], told) << "the cancel is told once";
    EXPECT_TRUE(client->IsInit());
    EXPECT_TRUE(ServiceClient::OfflineMode()) << "its requests answer their offline values";
  }
  {
    // The first block left the service offline, and an offline start would not ask about the
    // network.
    ServiceClient::SetOfflineMode(false);
    dialogs->shown.clear();
    auto device = std::make_shared<NoNetworkClient>(transport, HOST);
    // This client has no stored user id, so the question about the public service does not come up
    // and the two dialogs belong to the network.
    device->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_MIDDLE);
    device->Start();
    ASSERT_EQ(dialogs->shown.size(), 2u) << "the network question (answered 中止) and the message";
    EXPECT_EQ(dialogs->shown[1], told);
    // Unlike a client that is offline from the beginning, this one stops before the sequence ends.
    EXPECT_FALSE(device->IsStart());
    EXPECT_TRUE(ServiceClient::OfflineMode());
  }
  EXPECT_TRUE(transport->Urls().empty()) << "nothing was sent";
  // The dialogs are installed for the whole program and would otherwise answer in later tests.
  Service<stage::ui::DialogServices>::Install(nullptr);
}

// Packs a list the way the server sends it and the cache stores it: the date as an int, then the
// text as one string.
std::string AppListData(int32_t date, const std::string& text) {
  java::io::ByteArrayOutputStream out;
  stage::util::StreamUtil::WriteInt(out, date);
  stage::util::StreamUtil::WriteString(out, String::FromUtf8(text));
  return Str(out.ToByteArray());
}

// The first line of the text gives a column code for each position: 0 is the pid, 1 the language,
// 2 the name and 12 the Android date. With "2,0,1,12" the row "Town,12, JA ,-5" has its name first
// and its pid second.
TEST_F(ServiceCoreTest, TheAppListIsReadThroughItsHeader) {
  int32_t date = 0;
  auto list =
      ServiceClient::LoadAppList(Bytes(AppListData(7, "2,0,1,12\nTown,12, JA ,-5\nSea,13,en,-1\nSky,14,,0")), date);
  EXPECT_EQ(date, 7);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Name.ToUtf8(), "Town");
  EXPECT_EQ(list[0].Pid, 12);
  // The language is trimmed and put in lower case, so " JA " matches "ja".
  EXPECT_EQ(list[0].Language.ToUtf8(), "ja");
  EXPECT_EQ(list[0].AndDate, 0) << "below -1 reads as released";
  // Exactly -1 means not released, which is why lower values have to be changed to 0.
  EXPECT_EQ(list[1].AndDate, -1);
  EXPECT_EQ(list[0].IOSDate, -1) << "no column";
  EXPECT_TRUE(list[0].IOSPkg.IsNull());
  EXPECT_TRUE(ServiceClient::LoadAppList(ByteArray(0), date).empty());
  // Empty data also resets the date, so the 7 of the previous list does not linger.
  EXPECT_EQ(date, -1);
  // In turn: a row with fewer fields than the header, a pid that is no number, and a closing line
  // break that makes an empty last row.
  const char* bad[] = {"2,0\nTown", "0\nx", "2,0\nTown,1\n"};
  for (const char* text : bad) {
    EXPECT_THROW(ServiceClient::LoadAppList(Bytes(AppListData(1, text)), date), FormatException) << text;
  }
}

// One client fetches the list and writes it to disk, and a second one reads it from there. The
// date of the list held goes out with each update, so the server can answer with nothing when
// there is none newer.
TEST_F(ServiceCoreTest, TheAppListCacheOnDiskIsTheNewestList) {
  TempFolders folders;
  client->SetCommonServer(u"https://common.example.invalid/");
  // UpdateAppList logs in by itself when needed, so the login reply has to come first.
  transport->Push(LoginReply());
  transport->Push("OK\n" + AppListData(20, "0,2,1,12\n1,Cove,ja,5\n2,Bay,en,-1\n3,Dune,,9"));
  client->UpdateAppList();
  EXPECT_EQ(transport->Urls().back().rfind("https://common.example.invalid/com/cgi/appli.php?_1=", 0), 0u);
  // Without a list the date sent is -1.
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "date"), "-1");
  EXPECT_EQ(client->AppListDate(), 20);

  // The cache is enciphered under the record key.
  ByteArray raw = stage::io::Storage::Read(stage::io::Storage::MEDIA_DATAFOLDER, true, ServiceClient::APPLIST_FILE);
  ASSERT_FALSE(raw.IsNull());
  EXPECT_EQ(Str(raw).find("Cove"), std::string::npos);
  stage::util::Encrypter::Decode(raw);
  EXPECT_NE(Str(raw).find("Cove"), std::string::npos);

  auto later = std::make_shared<ServiceClient>(transport, HOST);
  // No reply is queued now, so the three entries can come only from the disk.
  const auto all = later->GetAppList(false, false);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(later->AppListDate(), 20);
  // The second argument keeps released apps. Bay has the date -1 and falls out, which moves Dune
  // to index 1.
  const auto released = later->GetAppList(false, true);
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[1].Name.ToUtf8(), "Dune");
  const bool ja = stage::util::Language::Japanese();
  const bool en = stage::util::Language::English();
  // The first argument keeps apps of the player's language and those without one.
  const auto mine = later->GetAppList(true, true);
  size_t expected = 1 + ((ja || !en) ? 1 : 0);  // "Dune" has no language; "Cove" is Japanese
  EXPECT_EQ(mine.size(), expected);

  // An answer with nothing newer keeps the list (this client logs in first).
  transport->Push(LoginReply());
  // An OK without data is not an empty list: the three entries and their date stay.
  transport->Push("OK\n");
  later->UpdateAppList();
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "date"), "20");
  EXPECT_EQ(later->GetAppList(false, false).size(), 3u);
}

}  // namespace

namespace {

// Restarting saves the record, sets the service up again under the given user id and runs the
// start sequence once more.
TEST_F(ServiceCoreTest, ARestartStartsAgainUnderTheNewUserWithoutTheStoredRecord) {
  // Offline the second login needs no reply from the transport.
  ServiceClient::SetOfflineMode(true);
  client->Restart(u"77");
  EXPECT_FALSE(client->IsInit()) << "a service never set up is not started by a restart";
  client->Init(148, HOST, HOST, ByteArray(), ServiceClient::NETLEVEL_LOW);
  client->Start();
  client->AddConnectTask(u"log.php?n=1", ByteArray(), 2, 1);
  ByteArray saved;
  // Receives the record that Restart saves; an empty one would fail the length check below.
  client->SetSaveHook([&saved](const ByteArray& record) { saved = record; });
  client->Restart(u"77");
  EXPECT_TRUE(client->IsInit());
  EXPECT_TRUE(client->IsStart());
  EXPECT_TRUE(client->IsLogin());
  EXPECT_EQ(client->GetUserId().ToUtf8(), "77");
  EXPECT_GT(saved.Length(), 0);
  // The mark is stored in the preferences. Left set, it would act again on a later set-up.
  EXPECT_EQ(stage::io::PlayerPrefs::GetInt(ServiceClient::PREF_RESET, 0), 0) << "the reset mark is used up";
}

// Three small features that share one logged-in client.
TEST_F(ServiceCoreTest, GiftLinesNetIdsAndTheBackupPreference) {
  LogIn();
  // The status line is not part of the result, blank lines are left out and the others are
  // trimmed, so two lines remain.
  transport->Push("OK\nfirst\n\n second \n");
  const Array<String> lines = client->ConnectGift(u"code");
  ASSERT_EQ(lines.Length(), 2);
  EXPECT_EQ(lines[0].ToUtf8(), "first");
  EXPECT_EQ(lines[1].ToUtf8(), "second");
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "pw"), "code");
  ServiceClient::SetOfflineMode(true);
  // Offline the answer is an empty array, so a caller can still ask for its length.
  EXPECT_EQ(client->ConnectGift(u"code").Length(), 0);

  // -1 stands for no id, before one has been set.
  EXPECT_EQ(client->GetNetUserIdInt(), -1);
  client->SetNetUserId(u"31");
  EXPECT_TRUE(client->CheckNetUserId());
  EXPECT_EQ(client->GetNetUserIdInt(), 31);

  EXPECT_TRUE(client->IsAutoBackup());
  client->SetIsAutoBackup(false);
  EXPECT_FALSE(client->IsAutoBackup());
  // The default passed is 1, so a 0 proves that the setting was really written.
  EXPECT_EQ(stage::io::PlayerPrefs::GetInt(u"BACKUP_AUTO", 1), 0);
  // The preference is stored outside the client, so it is put back for other tests.
  client->SetIsAutoBackup(true);

  // True raises the value to 2 and the false after it must not take the pending save away.
  client->SetReserveSave(true);
  client->SetReserveSave(false);
  EXPECT_EQ(client->ReserveSave(), 2) << "never lowered";
}

}  // namespace

namespace {

// Holds each outbox request until released.
class GatedTransport : public ListTransport {
 public:
  // Written on the sending thread and read or set on the test's thread, hence atomic, as is the
  // release flag.
  std::atomic<int> started{0};
  std::atomic<bool> release{false};
  ByteArray Get(const String& url, int32_t maxBytes) override {
    // Only the outbox address waits. The login goes straight through, as it is made on the test's
    // own thread, which could not release it.
    if (url.ToUtf8().find("/log.php") != std::string::npos) {
      ++started;
      WaitFor([this] { return release.load(); });
    }
    return ListTransport::Get(url, maxBytes);
  }
};

// While a run sends from another thread, the UI thread must be able to ask for the number of
// waiting tasks without blocking on that run.
TEST_F(ServiceCoreTest, TheUiThreadCountsTheOutboxWhileARunWaitsForIt) {
  // Makes this thread the UI thread whose tasks DrainUiTasks runs.
  stage::ui::TestHost host;
  auto gated = std::make_shared<GatedTransport>();
  auto c = std::make_shared<ServiceClient>(gated, HOST);
  gated->Push(LoginReply());
  ASSERT_TRUE(c->ConnectLogin(false, false));
  c->AddConnectTask(u"log.php?n=1", ByteArray(), 2, 1);
  c->AddConnectTask(u"log.php?n=2", ByteArray(), 2, 1);
  gated->Push("OK\n");
  gated->Push("OK\n");
  std::atomic<bool> done{false};
  // The run hands some of its steps to the UI thread and waits for them. This thread therefore has
  // to keep draining until the run is done; joining earlier would leave both waiting for each
  // other.
  std::thread sender([&] {
    c->ExecuteConnectTask();
    done.store(true);
  });
  // The run's first request is in flight; its steps need this thread.
  while (gated->started.load() == 0) host.DrainUiTasks();
  // The task being sent has already left the queue, so of two tasks one is counted.
  EXPECT_EQ(c->GetAsyncConnectNum(), 1) << "counted at once, the first request being on its way";
  EXPECT_EQ(c->ConnectTasks().size(), 1u);
  gated->release.store(true);
  while (!done.load()) host.DrainUiTasks();
  // Reached after done is set, when the run needs no more UI steps and the join cannot hang.
  sender.join();
  EXPECT_EQ(c->GetAsyncConnectNum(), 0);
}

// The static functions have no client argument and work on the one installed as the service.
TEST_F(ServiceCoreTest, TheStaticEntryPointsWorkOnTheInstalledClient) {
  ScopedService<stage::system::ArdelBaseServices> installed(client);
  // Without a login the request just waits in the outbox, with limits of two attempts and one day.
  ServiceClient::ConnectAsync(u"log.php?n=9", Bytes("b"));
  ASSERT_EQ(client->GetAsyncConnectNum(), 1);
  EXPECT_EQ(client->ConnectTasks()[0].countMax_, 2);
  EXPECT_EQ(client->ConnectTasks()[0].dayMax_, 1);
  transport->Push(LoginReply());
  transport->Push("OK\n");  // the outbox after the login
  transport->Push("OK\nanswer");
  // One call makes three requests in the order of the replies: the login, the waiting log.php and
  // then x.php. The result is the body after the status line.
  EXPECT_EQ(Str(ServiceClient::Connect(u"x.php")), "answer") << "logs in first, then asks";
  EXPECT_TRUE(client->IsLogin());
  EXPECT_EQ(client->GetAsyncConnectNum(), 0);
  EXPECT_TRUE(ServiceClient::Connect(String()).IsNull()) << "no endpoint: nothing asked";
}

}  // namespace
