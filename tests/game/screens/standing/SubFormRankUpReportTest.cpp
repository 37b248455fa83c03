// The rank-up report as the town screen holds it: a pass of the town that
// completes rank-up conditions makes the installed report, which counts the
// conditions met (or says the town can rank up when all are), plays its
// sound on its second update, draws its banner centred at the top, and is
// dropped by the town when its timeline ends after about 70 updates.
#include <gtest/gtest.h>

#include "game/data/OwnerTables.h"
#include "game/screens/standing/StandingTownHud.h"
#include "game/screens/standing/SubFormRankUpReport.h"
#include "game/state/Menu.h"
#include "game/state/TownRank.h"
#include "game/town/GameForm.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace rank_up_report_test {

class RankUpReportTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // Two town ranks, so rank 0 can rank up.
    TownRankData low, high;
    low.id_ = 0, high.id_ = 1;
    low.name_ = u"村", high.name_ = u"町";
    LoadTypes({}, "", "", 500, 1, {{"TownRank.txt", ToLine(low) + "\n" + ToLine(high) + "\n"}});
    map_ = StartMap(Layout(12, 12));
    AppData::GetInstance().mapList_ = {map_};
    town_.isTopForm_ = [] { return true; };
    town_.ChangeState(GameForm::STATE_MAIN);
    town_.map_ = map_;
    Menu::Unlock(Menu::FLAG::TOWN_RANK);
  }
  // Conditions of money reaching each target.
  ArenaList<std::shared_ptr<TownRankCond>> Conditions(std::initializer_list<int32_t> targets) {
    AppData& app = AppData::GetInstance();
    app.townRank_ = std::make_shared<TownRank>();
    for (int32_t target : targets) {
      auto d = std::make_shared<TownRankCondData>();
      d->type_ = TownRankCondData::TYPE::MONEY;
      d->value_ = target;
      auto c = std::make_shared<TownRankCond>();
      c->data_ = d;
      app.townRank_->condList_.push_back(c);
    }
    return app.townRank_->condList_;
  }
  // Town passes until a report shows (at most 12: one check in 11).
  std::shared_ptr<RankUpReportPanel> Report() {
    for (int32_t i = 0; i < 12 && town_.uiTownRankUpReportSub_ == nullptr; ++i) town_.Update();
    return std::dynamic_pointer_cast<RankUpReportPanel>(town_.uiTownRankUpReportSub_);
  }
  std::shared_ptr<TownHudServices> hud_ = std::make_shared<StandingTownHud>(nullptr);
  ScopedService<TownHudServices> hudScope_{hud_};
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  GameForm town_;
};

TEST_F(RankUpReportTest, TheBannerCountsTheConditionsMetOrSaysTheTownCanRankUp) {
  struct Case {
    std::initializer_list<int32_t> targets;
    int64_t money;
    bool possible;
    int32_t count, sound, banner;
  } cases[] = {
      {{100, 500, 5000}, 600, false, 2, 53, 10},  // two of three latched in one check: one report
      {{100, 500}, 600, true, 2, 66, 3},          // the last one met
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    town_.uiTownRankUpReportSub_ = nullptr;
    Conditions(c.targets);
    AppData::GetInstance().SetMoney(c.money);
    auto panel = Report();
    ASSERT_NE(panel, nullptr) << "the town shows the installed report";
    auto& s = panel->Sub();
    EXPECT_EQ(s.condCompleteNum_, c.count);
    EXPECT_EQ(s.isPossibleRankUp_, c.possible);
    // The pass that made it updated it once; the next update sounds, once.
    EXPECT_EQ(s.UpdateCount(), 1);
    sound->se.clear();
    town_.Update();
    town_.Update();
    ASSERT_EQ(sound->se.size(), 1u);
    EXPECT_EQ(sound->se[0], c.sound);
    const auto drawn = DrawList(s);
    const auto shown = Shown(s);
    EXPECT_TRUE(Has(shown, c.banner));
    EXPECT_FALSE(Has(shown, c.banner == 3 ? 10 : 3)) << "never both banners";
    const auto& banner = s.Elem(c.banner);
    EXPECT_EQ(banner.x, (view->GetGameWidth() - banner.drawn.width) / 2) << "centred across the view";
    EXPECT_EQ(banner.y, 47);
    if (!c.possible) {
      EXPECT_EQ(s.Elem(12).drawn.frame, 6) << "the left figure stands still";
    }
    // About 70 updates later the town drops it.
    int32_t updates = 2;
    while (town_.uiTownRankUpReportSub_ != nullptr && updates < 100) town_.Update(), ++updates;
    EXPECT_EQ(town_.uiTownRankUpReportSub_, nullptr);
    EXPECT_GE(updates, 70);
    EXPECT_LE(updates, 74);
  }
}

// The notice counts down in every state of the town, once a town update
// however fast the town runs: placing a building does not hold it.
TEST_F(RankUpReportTest, TheReportRunsOutInEveryStateOnceAnUpdate) {
  struct Case {
    int32_t state;
    bool fast;
  } cases[] = {{GameForm::STATE_MAIN, true}, {GameForm::STATE_DESTROY, false}, {GameForm::STATE_ANALYTICS, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    town_.ChangeState(GameForm::STATE_MAIN);
    town_.uiTownRankUpReportSub_ = nullptr;
    Conditions({100, 500, 5000});
    AppData::GetInstance().SetMoney(600);
    auto panel = Report();
    ASSERT_NE(panel, nullptr);
    AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, c.fast ? 1 : 0);
    town_.ChangeState(c.state);
    const int32_t before = panel->Sub().UpdateCount();
    town_.Update();
    EXPECT_EQ(panel->Sub().UpdateCount(), before + 1);
    int32_t updates = 1;
    while (town_.uiTownRankUpReportSub_ == panel && updates < 100) town_.Update(), ++updates;
    EXPECT_NE(town_.uiTownRankUpReportSub_, panel) << "ended";
    EXPECT_GE(updates, 65);
  }
  AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 0);
  town_.ChangeState(GameForm::STATE_MAIN);
}

TEST_F(RankUpReportTest, ANewAchievementReplacesTheShowingReportAndALockedRankShowsNone) {
  auto conds = Conditions({100, 500, 5000});
  AppData::GetInstance().SetMoney(200);
  auto first = Report();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Sub().condCompleteNum_, 1);
  for (int32_t i = 0; i < 20; ++i) town_.Update();
  ASSERT_EQ(town_.uiTownRankUpReportSub_, first) << "still showing";
  AppData::GetInstance().SetMoney(600);
  for (int32_t i = 0; i < 12 && town_.uiTownRankUpReportSub_ == first; ++i) town_.Update();
  auto second = std::dynamic_pointer_cast<RankUpReportPanel>(town_.uiTownRankUpReportSub_);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first) << "replaced by a new report";
  EXPECT_EQ(second->Sub().condCompleteNum_, 2);

  // Locked: no check, no report.
  town_.uiTownRankUpReportSub_ = nullptr;
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_MENU_UNLOCK_FLAG, 0);
  AppData::GetInstance().SetMoney(6000);
  for (int32_t i = 0; i < 30; ++i) town_.Update();
  EXPECT_EQ(town_.uiTownRankUpReportSub_, nullptr);
  EXPECT_FALSE(conds[2]->isComplete_);
}

}  // namespace rank_up_report_test
