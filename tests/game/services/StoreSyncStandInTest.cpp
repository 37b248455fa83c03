// The store inside the service layer against the stand-in: the purchase log
// reaches the server once per state through the service's requests, the
// store's blocks travel in the service record and the game save, and a
// consumable whose consumption was cut off before it was saved is granted
// from the server's purchase list exactly once, without a second consumption.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Service.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/main/services/AppPluginServices.h"
#include "game/services/ArdelService.h"
#include "game/services/FriendData.h"
#include "game/services/RestoreForm.h"
#include "game/services/StoreService.h"
#include "tests/game/services/store/FakeBilling.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::ArdelService;
using ardel::game::GameStore;
namespace store = ardel::game::store;

namespace {

class StoreOpenService : public ArdelService {
 public:
  using ArdelService::ArdelService;
  using ArdelService::OnInit;
  using ArdelService::OnLoad;
  using ArdelService::OnLoadGame;
  using ArdelService::OnWrite;
  using ArdelService::OnWriteGame;
};

struct Saves {
  ByteArray record, game;
};

class StoreSyncStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
    game::FriendData::SetInstance(nullptr);
    game::InstallGameStore();
    GameStore().Init();  // nothing of an earlier test is reported to this one's server
    service = std::make_shared<StoreOpenService>(CurlTransport::ForLoopbackTests(), String::FromUtf8(host));
    service->SetCommonServer(String::FromUtf8(host));
    Service<stage::system::ArdelBaseServices>::Install(service);
    ASSERT_TRUE(service->ConnectLogin(false, false));
    user = service->GetUserId().ToUtf8();
  }
  void TearDown() override {
    GameStore().SetLink(nullptr);
    GameStore().bottomForm = nullptr;
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    ArdelService::billing_ = {};
    ArdelService::billingGame_ = {};
    game::FriendData::SetInstance(nullptr);
    stage::io::PreferenceStore::Install(nullptr);
    StandInFixture::TearDown();
  }
  // A start of the program: the service's start builds the catalogue, the
  // saves are read back, a game is being played.
  void Start(const Saves* saves) {
    store::MyBilling& s = GameStore();
    s.BASE64_PUBLIC_KEY = store::testing::SharedKey().PublicBase64();
    service->OnInit();
    s.bottomForm = [] { return std::optional<std::pair<uint32_t, bool>>({7u, true}); };
    s.SetLink(&link);
    if (!saves) return;
    java::io::ByteArrayInputStream record(saves->record);
    service->OnLoad(record);
    java::io::ByteArrayInputStream game(saves->game);
    service->OnLoadGame(game);
  }
  Saves Stop() {
    java::io::ByteArrayOutputStream record, game;
    service->OnWrite(record);
    service->OnWriteGame(game);
    return {record.ToByteArray(), game.ToByteArray()};
  }
  std::vector<std::string> Reports() {
    return state.Column("SELECT entry FROM market_reports WHERE tag = ?1 AND userid = ?2 ORDER BY rowid", {tag, user});
  }
  std::string OrderState(const std::string& order) {
    return state.One("SELECT CAST(state AS TEXT) FROM market WHERE tag = ?1 AND userid = ?2 AND orderid = ?3",
                     {tag, user, order});
  }
  int ProvisionTasks() {
    int n = 0;
    for (const store::ApplyTask& t : GameStore().GetApplyTaskList())
      n += t.type_ == store::ApplyTask::TYPE_PROVISION && t.item_ == GameStore().GetItem(10);
    return n;
  }
  std::shared_ptr<StoreOpenService> service;
  store::testing::FakeBillingLink link;
  std::string user;
};

TEST_F(StoreSyncStandInTest, ACutOffConsumptionIsGrantedOnceFromTheServersList) {
  // Bought and seen; the program stops before anything is granted.
  Start(nullptr);
  ASSERT_TRUE(GameStore().LaunchPurchaseFlow(GameStore().GetItem(10)));
  GameStore().UpdateBillingItems(false);
  EXPECT_EQ(GameStore().GetItem(10)->GetState(), store::BillingItem::STATE_PURCHASED);
  service->Request(String(u"version.php"), ByteArray(), false, true);  // reports the log
  EXPECT_EQ(OrderState("GPA.1"), "0");
  const Saves bought = Stop();

  // The next run consumes it at the billing service; its report fails and
  // the program stops before the save.
  Start(&bought);
  GameStore().UpdateBillingItems(false);
  state.SetFault(tag, "500", 1);
  GameStore().RegistApplyTask(true);
  ASSERT_EQ(link.Consumed(), 1);
  state.Column("DELETE FROM faults WHERE tag = ?1", {tag});
  EXPECT_EQ(OrderState("GPA.1"), "0");

  // The run after that finds it in the server's list only.
  Start(&bought);
  GameStore().UpdateBillingItems(false);
  EXPECT_TRUE(GameStore().GetItem(10)->IsRecovery());
  GameStore().RegistApplyTask(true);
  EXPECT_EQ(link.Consumed(), 1) << "not consumed a second time";
  EXPECT_EQ(ProvisionTasks(), 1);
  EXPECT_EQ(OrderState("GPA.1"), "1");
  const Saves granted = Stop();

  // Later starts grant nothing more and report nothing again.
  Start(&granted);
  EXPECT_EQ(ProvisionTasks(), 1) << "the game save keeps the one task";
  GameStore().UpdateBillingItems(false);
  GameStore().RegistApplyTask(true);
  EXPECT_EQ(ProvisionTasks(), 1);
  const std::vector<std::string> reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].substr(0, 24), "ticket_1_case0,GPA.1,0,1");
  EXPECT_EQ(reports[1].substr(0, 22), "ticket_1_case0,GPA.1,1");
}

TEST_F(StoreSyncStandInTest, ThePurchaseLogIsReportedAfterARequestAndTheRestoreFormRunsTheStore) {
  Start(nullptr);
  link.Buy("ad_off_case0");
  GameStore().UpdateBillingItems(false);  // the list is asked before the purchase is logged
  ASSERT_EQ(GameStore().GetPurchaseLog().size(), 1u);
  EXPECT_TRUE(Reports().empty());
  // Any request of the logged-in service reports the changed records, once.
  service->Request(String(u"version.php"), ByteArray(), false, true);
  service->Request(String(u"version.php"), ByteArray(), false, true);
  const std::vector<std::string> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].substr(0, 20), "ad_off_case0,GPA.1,0");
  // The restore form's flow is the store's.
  ASSERT_TRUE(game::RestoreForm::restoreFlow_);
  String message;
  EXPECT_EQ(game::RestoreForm::restoreFlow_(message), 1);
  EXPECT_EQ(message.ToUtf8(), "課金情報の復元が完了しました。");
  EXPECT_EQ(GameStore().GetItem(0)->GetState(), store::BillingItem::STATE_PURCHASED);
  // With the server down the flow fails with the request's error and keeps what is owned.
  state.SetFault(tag, "500", 5);
  link.Buy("ticket_10_case0_00");
  const Saves saves = Stop();
  Start(&saves);  // a new run: the server's list is asked again
  EXPECT_EQ(game::RestoreForm::restoreFlow_(message), 0);
  EXPECT_FALSE(message.ToUtf8().empty());
  EXPECT_EQ(GameStore().GetItem(0)->GetState(), store::BillingItem::STATE_PURCHASED);
  EXPECT_EQ(GameStore().GetItem(20)->GetState(), store::BillingItem::STATE_SALE);
}

// The plugin's purchase-log dialog answering as the player chose.
class PurchaseLogAnswer : public game::AppPluginServices {
 public:
  explicit PurchaseLogAnswer(int32_t answer) : answer_(answer) {}
  int32_t ShowPurchaseLog(const String& title, int32_t num, const String& text, bool log) override {
    shown = title.ToUtf8() + "|" + std::to_string(num) + "|" + text.ToUtf8() + "|" + (log ? "log" : "");
    return answer_;
  }
  std::string shown;

 private:
  int32_t answer_;
};

TEST_F(StoreSyncStandInTest, ThePurchaseLogViewClearsTheLogWhenThePlayerSaysSo) {
  stage::ui::TestHost app;
  Start(nullptr);
  link.Buy("ad_off_case0");
  GameStore().UpdateBillingItems(false);
  ASSERT_EQ(GameStore().GetPurchaseLog().size(), 1u);
  const ByteArray before = Stop().record;
  // This desktop's plugin answers 0: the log stays.
  game::PurchaseLogView view(u"購入履歴");
  view.SetLog(1, u"a<br>b", true);
  EXPECT_EQ(view.Text().ToUtf8(), "a\nb");
  view.Show();
  EXPECT_EQ(GameStore().GetPurchaseLog().size(), 1u);
  // Answered 1: the log is cleared, and the record saved next holds none.
  auto answer = std::make_shared<PurchaseLogAnswer>(1);
  ScopedService<game::AppPluginServices> plugin(answer);
  view.Show();
  EXPECT_EQ(answer->shown, "購入履歴|1|a\nb|log");
  EXPECT_TRUE(GameStore().GetPurchaseLog().empty());
  const ByteArray after = Stop().record;
  EXPECT_LT(after.Length(), before.Length());
}

}  // namespace
