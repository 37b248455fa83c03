// The paid-currency ledger over a transport that answers from a list: the
// report lines of a purchase, a use and a balance query, the ledger's text
// and numeric replies, the tries with their pauses, and the reports queued
// in the outbox when they cannot be confirmed at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/UiThreadServices.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::ServiceClient;
using ardel::stage::system::payment::PaymentDataRecord;

namespace {

// Drives ServiceClient's paid-currency calls with prepared replies and compares what they return,
// what was sent, and what stays behind in the outbox and in PlayerPrefs. The fixture resets static
// and stored state, then gives the client a transport that both feeds it replies and records its
// addresses and bodies. Whether AddPaymentMoney sends at once or queues its report depends on the
// installed UI-thread service, so the tests that expect it to send install WorkerThread for their
// scope.
constexpr const char16_t* PAY_HOST = u"https://h.example.invalid/";

// A worker thread's view: not the UI thread, and UI work runs at once.
class WorkerThread : public stage::ui::UiThreadServices {
 public:
  bool OnUiThread() override { return false; }
  // Runs the task on the calling thread and sets finished last, so a caller that looks at finished
  // after Enqueue finds it set and the work done.
  void Enqueue(std::shared_ptr<stage::ui::UiTask> task) override {
    task->Claim();
    task->run();
    task->finished.store(true);
  }
};

class ServicePaymentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    // Has to follow ResetToDefaults, which would otherwise undo it.
    Config::PRINT = false;
    ServiceClient::SetOfflineMode(false);
    stage::util::ClockTime::ResetForTesting();
    stage::io::PlayerPrefs::DeleteKey(ServiceClient::BACKUP_RESERVE_PREF);
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, PAY_HOST);
    // Replaces the wait between tries: the length is recorded and the test does not sleep. This
    // hook and the save hook point to the fixture, so the client must not outlive it.
    client->paymentPause_ = [this](int64_t ms) { pauses.push_back(ms); };
    client->SetSaveHook([this](const ByteArray&) { ++saves; });
  }
  void TearDown() override {
    stage::io::PlayerPrefs::DeleteKey(ServiceClient::BACKUP_RESERVE_PREF);
    stage::util::ClockTime::ResetForTesting();
    Config::ResetToDefaults();
  }
  // The login adds a request of its own, so tests that count requests take their starting size
  // after it. A failed ASSERT leaves only this helper; the calling test goes on.
  void LogIn() {
    transport->Push("OK\n148\n1700000000000\n5\n9\n7");
    ASSERT_TRUE(client->ConnectLogin(false, false));
  }
  // Needs at least one request sent, since back() is undefined on an empty list. With POST_MARK
  // on, a body ends in four extra bytes, cut here so that the checks see the report line itself.
  std::string SentText() {
    std::string b = transport->Bodies().back();
    if (Config::POST_MARK) b.resize(b.size() - 4);
    return b;
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
  std::vector<int64_t> pauses;
  int saves = 0;
};

TEST_F(ServicePaymentTest, WithoutAUserIdNothingIsSent) {
  std::vector<PaymentDataRecord> list(1);
  // With its send flag set the record would be reported, so the -1 below comes from the missing
  // user id and not from an empty report.
  list[0].SetSendFlags(true);
  EXPECT_EQ(client->ConnectPaymemtMoney(2, list, false), -1);
  EXPECT_FALSE(client->AddPaymentMoney(u"gem", u"o1", u"t", 5, PaymentDataRecord::ACT_NORMAL_BUY, false));
  EXPECT_FALSE(client->UsePaymentMoney(3, PaymentDataRecord::ACT_NORMAL_USE));
  EXPECT_EQ(client->GetPaymentMoney(), -1);
  EXPECT_TRUE(transport->Urls().empty());
  EXPECT_TRUE(client->ConnectTasks().empty());
}

TEST_F(ServicePaymentTest, TheLedgerReportsAPurchaseAndAUse) {
  LogIn();
  // Without this the purchase would be queued and return false, as in the UI-thread test below.
  ScopedService<stage::ui::UiThreadServices> worker(std::make_shared<WorkerThread>());
  stage::util::ClockTime::SetTime(1800000000000, 10);
  struct Case {
    const char* name;
    std::function<bool()> report;
    std::string reply;
    bool ok;
    // The line is compared at both ends and the part between is left open. For the purchase, 2 is
    // the mode, followed by order o1, product gem, an empty field, amount 5 and action code 1. A
    // use has mode 3 and leaves order and product empty.
    std::string linePrefix;
    std::string lineSuffix;
  } cases[] = {
      {"a purchase answered with a text", [&] { return client->AddPaymentMoney(u"gem", u"o1", u"tok", 5, 1, false); },
       "OK\nbalance=40", true, "2,o1,gem,,5,1,", ",tok,1"},
      {"a use answered with a text", [&] { return client->UsePaymentMoney(3, 2); }, "OK\nbalance=37", true, "3,,,,3,2,",
       ",ex"},
  };
  for (const auto& c : cases) {
    transport->Push(c.reply);
    EXPECT_EQ(c.report(), c.ok) << c.name;
    const std::string sent = SentText();
    EXPECT_EQ(sent.rfind(c.linePrefix, 0), 0u) << c.name << ": " << sent;
    EXPECT_EQ(sent.substr(sent.size() - c.lineSuffix.size()), c.lineSuffix) << c.name << ": " << sent;
    EXPECT_NE(transport->Urls().back().find("/vc/cgi/virtual_currency.php"), std::string::npos);
    EXPECT_EQ(stage::io::PlayerPrefs::GetInt(ServiceClient::BACKUP_RESERVE_PREF, 0), 1) << c.name << ": backup due";
    // Cleared so that the use has to set the flag itself; the 1 left by the purchase would
    // otherwise satisfy its check.
    stage::io::PlayerPrefs::DeleteKey(ServiceClient::BACKUP_RESERVE_PREF);
  }
  EXPECT_EQ(client->PaymentResponses(), (std::vector<String>{u"balance=40", u"balance=37"}));
  EXPECT_TRUE(client->ConnectTasks().empty());
}

// A four-byte item is returned as its number and a longer text gives 1, while three bytes count as
// a failed try. A pause follows each failed try, even the last: the balance query (mode 1) gives
// up after two tries and two pauses, the use (mode 3) after one of each. The purchase (mode 2)
// goes on to a third try and returns its 0.
TEST_F(ServicePaymentTest, RepliesGiveTheirResultsAndFailedTriesPause) {
  LogIn();
  std::vector<PaymentDataRecord> list(1);
  list[0].SetSendFlags(true);
  struct Case {
    const char* name;
    int32_t mode;
    std::vector<std::string> replies;  // "" is a failed request
    int32_t result;
    size_t pauses;
  } cases[] = {
      {"a code of four bytes", 1, {"OK\n" + Int32(7)}, 7, 0},
      {"an item of three bytes, then a text", 1, {"OK\nabc", "OK\nhello"}, 1, 1},
      {"a balance query failing twice", 1, {"", ""}, -1, 2},
      {"a purchase failing twice, then answered", 2, {"", "", "OK\n" + Int32(0)}, 0, 2},
      {"a use failing once", 3, {""}, -1, 1},
  };
  for (const auto& c : cases) {
    pauses.clear();
    for (const auto& r : c.replies) r.empty() ? transport->Fail("HTTP error 503") : transport->Push(r);
    EXPECT_EQ(client->ConnectPaymemtMoney(c.mode, list, false), c.result) << c.name;
    EXPECT_EQ(pauses.size(), c.pauses) << c.name;
    for (int64_t p : pauses) EXPECT_EQ(p, ServiceClient::CONNECT_TRY_SLEEP);
  }
  // Records all left out of the report: nothing to send.
  std::vector<PaymentDataRecord> none(2);
  // A new record has its send flag off, so two untouched records make an empty report.
  const size_t sent = transport->Urls().size();
  EXPECT_EQ(client->ConnectPaymemtMoney(2, none, false), -1);
  EXPECT_EQ(transport->Urls().size(), sent);
  EXPECT_EQ(client->ConnectPaymemtMoney(4, list, false), -1);
}

// No WorkerThread is installed here. The false result means that the purchase is not confirmed
// yet, not that it is lost.
TEST_F(ServicePaymentTest, APurchaseFromTheUiThreadIsQueuedAndSaved) {
  LogIn();
  const size_t sent = transport->Urls().size();
  EXPECT_FALSE(client->AddPaymentMoney(u"gem", u"o2", u"tok", 5, 1, false));
  EXPECT_EQ(transport->Urls().size(), sent) << "nothing sent now";
  auto tasks = client->ConnectTasks();
  ASSERT_EQ(tasks.size(), 1u);
  const std::string url = tasks[0].url_.ToUtf8();
  // The parameter may stand in the open or inside the protected query; either form passes.
  EXPECT_TRUE(url.find("startUpSync=1") != std::string::npos || QueryValue(PlainQuery(url), "startUpSync") == "1")
      << url;
  EXPECT_EQ(tasks[0].countMax_, 15);
  EXPECT_EQ(tasks[0].dayMax_, -1);
  EXPECT_EQ(Str(tasks[0].send_).rfind("2,o2,gem,", 0), 0u);
  EXPECT_GE(saves, 1) << "the record keeps the queued report";
}

// The query keeps the field order of a purchase, with fixed words for order and product and zeros
// for amount and action code. The blank after the last comma belongs to the line.
TEST_F(ServicePaymentTest, TheBalanceQuerySendsItsFixedLine) {
  LogIn();
  ScopedService<stage::ui::UiThreadServices> worker(std::make_shared<WorkerThread>());
  transport->Push("OK\n" + Int32(3));
  EXPECT_EQ(client->GetPaymentMoney(), 3);
  EXPECT_EQ(SentText(), "1,get_order,get_product,,0,0,-1, ");
}

// Deserialize has to take the fields in the order Serialize wrote them; the values all differ, so
// two swapped fields would show.
TEST_F(ServicePaymentTest, ARecordReadsBackAsItWasWritten) {
  PaymentDataRecord r(u"gem", u"o1", 5, 1);
  r.SetPurchaseToken(u"tok");
  r.SetTimeStamp(1800000000000);
  r.SetSendFlags(true);
  java::io::ByteArrayOutputStream out;
  r.Serialize(out);
  java::io::ByteArrayInputStream in(out.ToByteArray());
  PaymentDataRecord back;
  back.Deserialize(in);
  EXPECT_EQ(back.GetProductId(), u"gem");
  EXPECT_EQ(back.GetOrderId(), u"o1");
  EXPECT_EQ(back.GetPurchaseToken(), u"tok");
  EXPECT_EQ(back.GetTimeStampMillis(), 1800000000000);
  EXPECT_TRUE(back.GetSendFlags());
  EXPECT_EQ(back.GetAmount(), 5);
  EXPECT_EQ(back.GetActionCode(), 1);
  EXPECT_EQ(PaymentDataRecord().GetTimeStamp(false), u"");
  // An unset token reads as one blank, not as empty text, like the end of the balance query's
  // line.
  EXPECT_EQ(PaymentDataRecord().GetPurchaseToken(), u" ");
  EXPECT_EQ(r.ToString(), u"gem[1800000000000]\no1");
}

}  // namespace
