// Payments of the paid currency credited to the online client's ledger
// against the loopback stand-in: once per order, also when the program stops
// between the purchase and the credit, and never for a purchase whose
// signature does not verify.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/UiThreadServices.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/HttpObject.h"
#include "framework/online/ServiceClient.h"
#include "game/services/store/Store.h"
#include "tests/framework/online/OnlineTestSupport.h"
#include "tests/game/services/store/FakeBilling.h"
#include "tests/support/standin/StandInFixture.h"

namespace ardel::game::store {
namespace {

using ardel::stage::Config;
using ardel::stage::system::CurlTransport;
using ardel::stage::system::ServiceClient;

// Reports that the caller is not on the UI thread and runs a queued task at once on the calling
// thread. The finished flag is set after the run, so whoever looks at it once Enqueue has returned
// sees completed work.
class WorkerThread : public stage::ui::UiThreadServices {
 public:
  bool OnUiThread() override { return false; }
  void Enqueue(std::shared_ptr<stage::ui::UiTask> task) override {
    task->Claim();
    task->run();
    task->finished.store(true);
  }
};

// Adds the amounts of mode 2 rows and subtracts those of other modes: 100 in mode 2 and 30 in
// another give "70". A user without rows gives "0", while a database that does not open gives an
// empty string, so a "0" proves that the ledger was really read.
std::string LedgerBalance(const std::string& tag, const std::string& user) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(online_test::StandInState().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    return out;
  sqlite3_busy_timeout(db, 10000);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT CAST(COALESCE(SUM(CASE mode WHEN 2 THEN amount ELSE -amount END), 0) AS TEXT) "
                     "FROM ledger WHERE tag = ?1 AND userid = ?2",
                     -1, &st, nullptr);
  sqlite3_bind_text(st, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, user.c_str(), -1, SQLITE_TRANSIENT);
  // The text belongs to the statement and is gone after finalize, so it is copied first.
  if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

class StoreLedgerStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    ServiceClient::SetOfflineMode(false);
    stage::util::ClockTime::ResetForTesting();
    Config::PRINT = false;
    const std::string base = online_test::StandInBase();
    ASSERT_FALSE(base.empty()) << "run through ctest (fixture online_standin)";
    // The process id and a serial make the tag unique to this test in this run, so ledger rows and
    // faults of other tests do not count here.
    tag = "store-ledger-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    client = std::make_shared<ServiceClient>(CurlTransport::ForLoopbackTests(), String::FromUtf8(base + tag + "/"));
    client->SetCommonServer(String::FromUtf8(base + tag + "/"));
    ASSERT_TRUE(client->ConnectLogin(false, false));
    // The pause hook does nothing, so payment calls do not slow the test down.
    client->paymentPause_ = [](int64_t) {};
    user = client->GetUserId().ToUtf8();
  }
  void TearDown() override {
    // Request threads must have ended before the HTTP state and the configuration are reset under
    // them.
    EXPECT_TRUE(online_test::WaitFor([] { return stage::io::WebRequest::LiveThreads() == 0; }));
    stage::io::Http::ResetForTesting();
    Config::ResetToDefaults();
  }
  // A store of one paid-currency product whose ledger is the client's and
  // whose save goes to `disk`.
  void Start(BillingManager& store, testing::FakeBillingLink& link) {
    store.BASE64_PUBLIC_KEY = testing::SharedKey().PublicBase64();
    store.Init({{"30", "0000", "payment_100_case0", "Gems", "", "0", ""}});
    store.SetLink(&link);
    store.Host().creditLedger = [this](const std::string& product, const std::string& order, const std::string& token,
                                       int32_t amount) {
      return client->AddPaymentMoney(String::FromUtf8(product), String::FromUtf8(order), String::FromUtf8(token),
                                     amount, 1, false);
    };
    // Each save the store asks for replaces `disk`, which the next start then reads.
    store.Host().save = [this, &store] { disk = store.Write(); };
    if (!disk.empty()) store.Load(disk);
  }
  static inline int serial = 0;
  online_test::TempFolders folders;
  std::shared_ptr<ServiceClient> client;
  std::string tag, user;
  std::vector<uint8_t> disk;
};

// Each block is one run of the program. The first ends with the payment open, the second credits
// it, the third finds it done, and the last begins from the older save again.
TEST_F(StoreLedgerStandInTest, APaymentIsCreditedOnceAcrossRestarts) {
  ScopedService<stage::ui::UiThreadServices> worker(std::make_shared<WorkerThread>());
  testing::FakeBillingLink link;
  {
    BillingManager store;
    Start(store, link);
    store.AddReceipt(link.BuyReceipt("payment_100_case0"));
    EXPECT_TRUE(store.HasIncompletePayments());
    disk = store.Write();  // stopped before the payment was credited
  }
  // Kept as a copy because the next run's save overwrites `disk`.
  const std::vector<uint8_t> beforeCredit = disk;
  {
    BillingManager store;
    Start(store, link);
    ASSERT_TRUE(store.HasIncompletePayments());
    store.ProcessIncompletePayments();
    EXPECT_FALSE(store.HasIncompletePayments());
    EXPECT_EQ(LedgerBalance(tag, user), "100");
    EXPECT_TRUE(store.GetItem(30)->GetProvision());
  }
  {
    BillingManager store;
    Start(store, link);
    // This also shows that the second run saved the completed payment by itself, since the test
    // did not write `disk` there.
    EXPECT_FALSE(store.HasIncompletePayments());
    store.ProcessIncompletePayments();
    EXPECT_EQ(LedgerBalance(tag, user), "100") << "credited once";
  }
  {
    // Stopped after the credit but before the save: the ledger knows the order.
    disk = beforeCredit;
    BillingManager store;
    Start(store, link);
    store.ProcessIncompletePayments();
    EXPECT_EQ(LedgerBalance(tag, user), "100") << "the same order counts once";
  }
}

TEST_F(StoreLedgerStandInTest, AnUnverifiedPaymentIsNeverCredited) {
  ScopedService<stage::ui::UiThreadServices> worker(std::make_shared<WorkerThread>());
  testing::FakeBillingLink link;
  // A valid key, but not the one whose public half Start gives the store, so the signature is
  // sound and still does not verify.
  const testing::TestKey other;
  BillingManager store;
  Start(store, link);
  store.AddReceipt(link.BuyReceipt("payment_100_case0", &other));
  store.ProcessIncompletePayments();
  // The refused receipt stays listed as incomplete instead of being dropped, and the product is
  // not granted.
  EXPECT_TRUE(store.HasIncompletePayments());
  EXPECT_EQ(LedgerBalance(tag, user), "0");
  EXPECT_FALSE(store.GetItem(30)->GetProvision());
}

TEST_F(StoreLedgerStandInTest, AReceiptTheServerRefusesStaysPendingAndIsCreditedOnceLater) {
  ScopedService<stage::ui::UiThreadServices> worker(std::make_shared<WorkerThread>());
  testing::FakeBillingLink link;
  BillingManager store;
  Start(store, link);
  store.AddReceipt(link.BuyReceipt("payment_100_case0"));
  online_test::StandInDb db{online_test::StandInState()};
  ASSERT_TRUE(db.Ok());
  db.SetFault(tag, "ng", 20);  // the ledger answers its error reply, also to retries
  store.ProcessIncompletePayments();
  EXPECT_TRUE(store.HasIncompletePayments());
  EXPECT_FALSE(store.GetItem(30)->GetProvision());
  // A refused credit leaves the product as it was; the purchased state is set by the pass that
  // succeeds.
  EXPECT_EQ(store.GetItem(30)->GetState(), BillingItem::STATE_SALE);
  // The next pass credits it, once.
  db.Column("DELETE FROM faults WHERE tag = ?1", {tag});
  store.ProcessIncompletePayments();
  EXPECT_FALSE(store.HasIncompletePayments());
  EXPECT_EQ(LedgerBalance(tag, user), "100");
  EXPECT_EQ(store.GetItem(30)->GetState(), BillingItem::STATE_PURCHASED);
  // A further pass has nothing open and leaves the balance at 100.
  store.ProcessIncompletePayments();
  EXPECT_EQ(LedgerBalance(tag, user), "100");
}

}  // namespace
}  // namespace ardel::game::store
