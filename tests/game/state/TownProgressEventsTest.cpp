// How the bundled events open the town's menus and follow its rank: a new
// game on the bundled map run through the town's logic passes, with a
// stand-in town whose residents and owners the test sets. Each menu stays
// locked until its step is reached; each rank brings the next rank's
// conditions and the shop's goods of the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/state/Menu.h"
#include "game/state/Owner.h"
#include "game/state/Shop.h"
#include "game/state/TownDriver.h"
#include "game/state/TownRank.h"
#include "tests/game/state/EventFixture.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

class TownProgressEventsTest : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    app_ = &NewGameOnBundledMap();
  }
  AppData& app() { return *app_; }
  FakeTown& town() { return *services_.town; }

 public:
  void Residents(int32_t n) { town().citizenMoney.assign(static_cast<size_t>(n), 0); }

 protected:
  // Enough passes for several polls and the rank's check after them.
  void Run(int32_t passes = 60) {
    for (int32_t i = 0; i < passes; ++i) driver_.Pass(true);
  }
  // The highest level among the shop's listings on sale today.
  int32_t TopShopLevel() const {
    int32_t top = -1;
    for (const auto& s : Shop::GetShopList()) top = std::max(top, s->data_->level_);
    return top;
  }

  EventServicesScope services_;
  TownDriver driver_;
  AppData* app_ = nullptr;
};

struct MenuStep {
  const char* what;
  int32_t flag;
  std::function<void(TownProgressEventsTest&)> before, reached;
};

TEST_F(TownProgressEventsTest, EachMenuOpensWhenTheTownReachesItsStepAndNotBefore) {
  // clang-format off
  const MenuStep steps[] = {
      {"the town rank with the second resident", Menu::FLAG::TOWN_RANK, [](auto& t) { t.Residents(1); },
       [](auto& t) { t.Residents(2); }},
      {"the missions with the third resident", Menu::FLAG::MISSION, [](auto& t) { t.Residents(2); },
       [](auto& t) { t.Residents(3); }},
      {"the share prices once an owner is won over", Menu::FLAG::STOCK_PRICE, [](auto& t) { t.Residents(3); },
       [](auto&) { Owner::Get(0)->Find(); }},
      {"the request list with a resident's first request", Menu::FLAG::CITIZEN_REQUEST_LIST,
       [](auto& t) { t.Residents(3); },
       [](auto&) { AppData::GetInstance().ExecEvent(EventData::ID::OPEN_REQUEST_MENU, String()); }},
  };
  // clang-format on
  for (const MenuStep& step : steps) {
    SCOPED_TRACE(step.what);
    TearDown();
    SetUp();
    step.before(*this);
    Run();
    EXPECT_FALSE(Menu::IsUnlock(step.flag));
    step.reached(*this);
    Run();
    EXPECT_TRUE(Menu::IsUnlock(step.flag));
  }
}

TEST_F(TownProgressEventsTest, TheFirstOwnerWonOverOpensTheShareListOnce) {
  Residents(3);
  Run();
  EXPECT_EQ(services_.screens->CountOf("SubFormStockPriceListSub"), 0);
  Owner::Get(0)->Find();
  Run();
  Owner::Get(1)->Find();
  Run();
  EXPECT_EQ(services_.screens->CountOf("SubFormStockPriceListSub"), 1);
}

TEST_F(TownProgressEventsTest, TheRankRisesOnItsConditionsAndEachRankSellsTheNextLevelsGoods) {
  // Two residents: the rank is shown, its one condition (three residents)
  // is not met and the shop sells level-1 goods only, day after day.
  Residents(2);
  Run();
  ASSERT_TRUE(Menu::IsUnlock(Menu::FLAG::TOWN_RANK));
  TownRank& rank = *app().townRank_;
  EXPECT_FALSE(rank.IsPossibleRankUp());
  for (int32_t day = 0; day < 3; ++day) {
    Shop::InitShopList();
    EXPECT_LE(TopShopLevel(), 1) << day;
  }
  Residents(3);
  Run();
  ASSERT_TRUE(rank.IsPossibleRankUp());

  const auto& ranks = Data::GetInstance().townRankData();
  for (int32_t next = 1; next <= 3; ++next) {
    SCOPED_TRACE("rank " + std::to_string(next));
    // What the rank screen's apply does, then the town runs on.
    rank.TownRankUp();
    Run();
    EXPECT_EQ(TownRank::GetTownRank(), next);
    std::vector<int32_t> conds;
    for (const auto& c : rank.condList_) conds.push_back(c->data_->id_);
    const auto& asked = ranks[next].condList_;
    EXPECT_EQ(conds, std::vector<int32_t>(asked.begin(), asked.end()));
    EXPECT_FALSE(rank.IsPossibleRankUp());
    // The shop is at the next level at once and sells nothing above it; which
    // goods a day's line-up holds is a weighted draw, so the new level's
    // goods are looked for over some days' draws.
    EXPECT_EQ(app().SaveI(AppData::SAVEI_SHOP_LEVEL), next + 1);
    EXPECT_LE(TopShopLevel(), next + 1);
    int32_t top = TopShopLevel();
    for (int32_t day = 0; day < 60 && top < next + 1; ++day) {
      Shop::InitShopList();
      EXPECT_LE(TopShopLevel(), next + 1) << day;
      top = std::max(top, TopShopLevel());
    }
    EXPECT_EQ(top, next + 1) << "the new level's goods drawn on no day";
  }
}

TEST_F(TownProgressEventsTest, TheFirstRanksOpenTheBuildMenusToolsEachWithTheTalkThatExplainsThem) {
  struct Step {
    int32_t rank;
    int32_t talk;
    bool destroy, replace, layer, map;
  };
  // clang-format off
  const Step steps[] = {
      {1, 6,  true, true, false, false},
      {2, 13, true, true, true,  false},
      {3, 14, true, true, true,  true},
  };
  // clang-format on
  Residents(3);
  Run();
  TownRank& rank = *app().townRank_;
  ASSERT_TRUE(rank.IsPossibleRankUp());
  EXPECT_EQ(app().SaveI(AppData::SAVEI_UNLOCK_CHANGE_LAYER), 0);
  EXPECT_EQ(app().SaveI(AppData::SAVEI_UNLOCK_ANALYTICS), 0);
  for (const Step& s : steps) {
    SCOPED_TRACE("rank " + std::to_string(s.rank));
    rank.TownRankUp();
    Run();
    ASSERT_EQ(TownRank::GetTownRank(), s.rank);
    bool talked = false;
    for (const auto& r : services_.screens->requested) {
      talked = talked || (r.name.ToUtf8() == "SubFormTalkSub" && r.args == std::vector<int64_t>{s.talk});
    }
    EXPECT_TRUE(talked);
    EXPECT_EQ(app().SaveI(AppData::SAVEI_UNLOCK_DESTROY), s.destroy ? 1 : 0);
    EXPECT_EQ(app().SaveI(AppData::SAVEI_UNLOCK_REPLACE), s.replace ? 1 : 0);
    EXPECT_EQ(app().SaveI(AppData::SAVEI_UNLOCK_CHANGE_LAYER), s.layer ? 1 : 0);
    EXPECT_EQ(app().SaveI(AppData::SAVEI_UNLOCK_ANALYTICS), s.map ? 1 : 0);
  }
}

}  // namespace
}  // namespace ardel::game::testing
