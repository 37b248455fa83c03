// The offer wall's balance and its hand-over: the balance is kept in the
// preference store and never goes below 0; handing it over credits the
// tickets first and removes the balance only once they are credited, so a
// build without a ticket balance keeps the earned balance; the offer wall
// itself fails at once in this build.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/io/services/PreferenceStore.h"
#include "framework/online/ServiceClient.h"
#include "game/services/ServiceSetup.h"
#include "game/services/TapjoyForm.h"
#include "tests/platform/plugin/StandInOpener.h"

using namespace ardel;
using ardel::game::MyTapjoy;
using ardel::game::Tapjoy;
using ardel::game::TapjoyForm;

namespace {

class OfferWallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::io::PreferenceStore::Install(store);
    Tapjoy::SetInstance(nullptr);
    TapjoyForm::creditTickets_ = nullptr;
  }
  void TearDown() override {
    TapjoyForm::creditTickets_ = nullptr;
    Tapjoy::SetInstance(nullptr);
    stage::io::PreferenceStore::Install(nullptr);
  }
  std::shared_ptr<stage::io::MemoryPreferenceStore> store = std::make_shared<stage::io::MemoryPreferenceStore>();
};

TEST_F(OfferWallTest, TheBalanceIsKeptAndNeverNegative) {
  store->SetInt(Tapjoy::PREFS_KEY, 4);
  auto tapjoy = MyTapjoy::GetInstance();
  EXPECT_EQ(tapjoy->GetBalance(), 4) << "read at its start";
  tapjoy->AddBalance(3);
  EXPECT_EQ(store->GetInt(Tapjoy::PREFS_KEY, -1), 7);
  tapjoy->SubBalance(10);
  EXPECT_EQ(tapjoy->GetBalance(), 0);
  EXPECT_EQ(store->GetInt(Tapjoy::PREFS_KEY, -1), 0);
  EXPECT_FALSE(TapjoyForm::AcquireBalance()) << "a balance of 0 opens nothing";
}

TEST_F(OfferWallTest, TheTicketsAreCreditedBeforeTheBalanceIsRemoved) {
  struct Case {
    const char* name;
    bool wallet;
    std::vector<int32_t> credited;
    int32_t balanceAfter;
  } cases[] = {
      {"a ticket balance takes them", true, {5}, 0},
      {"no ticket balance: the earned balance stays", false, {}, 5},
  };
  for (const Case& c : cases) {
    Tapjoy::SetInstance(nullptr);
    store->SetInt(Tapjoy::PREFS_KEY, 5);
    std::vector<int32_t> credited;
    int32_t balanceWhenCredited = -1;
    if (c.wallet)
      TapjoyForm::creditTickets_ = [&](int32_t n) {
        credited.push_back(n);
        balanceWhenCredited = MyTapjoy::GetInstance()->GetBalance();
        return true;
      };
    else
      TapjoyForm::creditTickets_ = nullptr;
    TapjoyForm form(TapjoyForm::TYPE_GET_TAP_JOY);
    form.Init();
    EXPECT_EQ(form.Balance(), 5) << c.name;
    form.Select();
    EXPECT_EQ(form.Frame(), TapjoyForm::MAKET_ITEM_GET_END_FRAME2) << c.name << ": the first select skips";
    EXPECT_TRUE(credited.empty()) << c.name;
    form.Select();
    EXPECT_EQ(credited, c.credited) << c.name;
    if (c.wallet) {
      EXPECT_EQ(balanceWhenCredited, 5) << c.name << ": credited before the balance goes";
    }
    EXPECT_EQ(MyTapjoy::GetInstance()->GetBalance(), c.balanceAfter) << c.name;
    EXPECT_EQ(store->GetInt(Tapjoy::PREFS_KEY, -1), c.balanceAfter) << c.name;
  }
}

TEST_F(OfferWallTest, TheOfferWallFailsAtOnce) {
  TapjoyForm form(TapjoyForm::TYPE_OFFERWALL);
  form.Init();
  EXPECT_EQ(MyTapjoy::GetInstance()->GetOfferState(), Tapjoy::OfferState::Failed);
  EXPECT_FALSE(MyTapjoy::GetInstance()->ShowMovie());
}

// A new game and a loaded one ask the offer wall, once the game has made
// it, to refresh its balance; before that there is nothing to ask.
TEST_F(OfferWallTest, ANewAndALoadedGameRefreshTheOfferWallsBalance) {
  game::SetUpGameServices();
  auto log = std::make_shared<ardel::testing::LogLines>();
  stage::util::Log::SetDebugLogSink(log);
  const auto refreshes = [&] {
    int32_t n = 0;
    for (const std::string& line : log->lines) n += line.find("[Tapjoy] CallBalance") != std::string::npos;
    return n;
  };
  stage::system::ServiceClient service;
  service.NewGame(false);
  EXPECT_EQ(refreshes(), 0) << "no offer wall yet";
  (void)MyTapjoy::GetInstance();
  service.NewGame(false);
  service.LoadGame(ByteArray());
  EXPECT_EQ(refreshes(), 2);
  stage::util::Log::SetDebugLogSink(nullptr);
  stage::system::ServiceClient::refreshOfferWall_ = nullptr;
}

}  // namespace
