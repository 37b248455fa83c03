// The action rows of event scripts: screens pushed in order with their
// rewards credited, the save flags and counters they set, and the rows that
// reach the town, the owners and the projects.
#include <gtest/gtest.h>

#include "game/data/Script.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "game/state/TownRevitalization.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using T = Script::Type;

class ScriptActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    // Several tests read missionList_ and townRevitalizationList_ straight after this set-up,
    // without filling them.
    app_->InitProgress();
  }
  AppData& app() { return *app_; }
  // Runs the rows as an event's actions would be run and answers the form that ExecuteScript
  // returns, which is null when the rows give none.
  AppData::FormRef Run(Array<Array<int32_t>> script) { return app().ExecuteScript(script); }
  // As a member it is constructed before SetUp runs, so the recording services are already there
  // when the state is prepared.
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

TEST_F(ScriptActionsTest, MoneyThenTalkPushesTheRewardFirstAndAnswersTheTalk) {
  app().SetMoney(1000);
  // The reward screen is made first and the talk second, yet the talk is the form answered. The
  // balance goes from 1000 to 1250 although no screen is really shown.
  const auto form = Run(Rows({{T::Money, 250}, {T::Talk, 1}}));
  EXPECT_EQ(services_.screens->Names(), (std::vector<std::string>{"SubFormGetSub", "SubFormTalkSub"}));
  ASSERT_NE(form, nullptr);
  // The talk is the second screen made.
  EXPECT_EQ(form->GetId(), 2);
  EXPECT_EQ(app().GetMoney(), 1250);
}

TEST_F(ScriptActionsTest, TheTalkRowCarriesTheRaisingText) {
  // The event table is replaced by one event with no rows in its first list and a single talk row
  // in its second, so the only screen requested comes from that row.
  UseEvents(app(), {EventRecord(0, Rows({}), Rows({{T::Talk, 1}}))});
  app().ExecEvent(0, String(u"職場"));
  ASSERT_EQ(services_.screens->requested.size(), 1u);
  EXPECT_EQ(services_.screens->requested[0].text.ToUtf8(), "職場");
}

TEST_F(ScriptActionsTest, ShopLineupStopsAt999) {
  app().SetSaveI(AppData::SAVEI_SHOP_LINEUP_MAX, 997);
  // 997 + 5 would be 1002, so the result is held at 999.
  Run(Rows({{T::ShopLineup, 5}}));
  EXPECT_EQ(app().SaveI(AppData::SAVEI_SHOP_LINEUP_MAX), 999);
}

TEST_F(ScriptActionsTest, CitizenMoneyReachesEveryResidentAndNothingWithoutThem) {
  // The recorded town keeps one money entry per resident. With no entries the row has nobody to
  // pay and must not create one; with {0, 5} each entry gains 40.
  Run(Rows({{T::CitizenMoney, 40}}));
  EXPECT_TRUE(services_.town->citizenMoney.empty());
  services_.town->citizenMoney = {0, 5};
  Run(Rows({{T::CitizenMoney, 40}}));
  EXPECT_EQ(services_.town->citizenMoney, (std::vector<int64_t>{40, 45}));
}

TEST_F(ScriptActionsTest, StartTownRevitalizationWhileTheMostRunDoesNothing) {
  ASSERT_FALSE(app().townRevitalizationList_.empty());
  // The id is taken from the loaded list, so the test does not depend on which project the data
  // puts first.
  const int32_t id = app().townRevitalizationList_[0]->data_->id_;
  EXPECT_EQ(Run(Rows({{T::StartTownRevitalization, 987}})), nullptr);  // no such project
  EXPECT_NE(Run(Rows({{T::StartTownRevitalization, id}})), nullptr);
  EXPECT_TRUE(app().townRevitalizationList_[0]->IsWorking());
  const int32_t period = app().townRevitalizationList_[0]->period_;
  // A value that a fresh start would not leave behind. If the second run started the project
  // again, the period would go back to its full length instead of staying at 5.
  app().townRevitalizationList_[0]->period_ = 5;
  EXPECT_EQ(Run(Rows({{T::StartTownRevitalization, id}})), nullptr);
  EXPECT_EQ(app().townRevitalizationList_[0]->period_, 5);
  EXPECT_EQ(services_.screens->CountOf("SubFormTownRevitalizationExecuteSub"), 1);
  // A start sets the period to 13 times the figure in the data, so a project listed with 2 would
  // begin at 26.
  EXPECT_EQ(period, app().townRevitalizationList_[0]->data_->period_ * 13);
}

TEST_F(ScriptActionsTest, OwnerDealWithoutAdultsRaisesEvent14AndResetsTheMission) {
  // Residents are counted by their money entries and adults separately, so this town has people
  // but nobody who can take the deal.
  services_.town->citizenMoney = {0, 0};  // two children
  services_.town->adults = 0;
  Mission& mission = *app().missionList_.at(0);
  // The mission is put in the running and ready state first, so that the reset by the failed deal
  // can be seen.
  mission.state_ = Mission::STAT::RUNNING;
  mission.isReady_ = true;
  // The row's last value names the mission. The answer is null even though the ready screen was
  // opened: the deal stops there, raises the DEAL_NG event and clears the mission.
  EXPECT_EQ(Run(Rows({{T::OwnerDeal, 0, mission.data_->id_}})), nullptr);
  EXPECT_EQ(app().FindEvent(EventData::ID::DEAL_NG)->execNum_, 1);
  EXPECT_EQ(mission.state_, Mission::STAT::NONE);
  EXPECT_FALSE(mission.isReady_);
  EXPECT_EQ(services_.screens->Names(), std::vector<std::string>{"SubFormOwnerDealReadySub"});

  // One adult is enough for the row to go on to the citizen list. The DEAL_NG count must stay at
  // 1, left over from the first run.
  services_.town->adults = 1;
  Run(Rows({{T::OwnerDeal, 0, 3}}));
  EXPECT_EQ(services_.screens->CountOf("SubFormOwnerDealCitizenListSub"), 1);
  EXPECT_EQ(app().FindEvent(EventData::ID::DEAL_NG)->execNum_, 1);
}

TEST_F(ScriptActionsTest, LandPriceUpGainsOncePerBuildingUpToTheCap) {
  services_.town->bonus = {{1000, 0}, {2000, 0}};
  // Three buildings of kind 1000 and none of kind 2000. The row adds 10 for each building, so the
  // first bonus becomes 30 and the second stays at 0.
  services_.town->buildings = {1000, 1000, 1000};
  Run(Rows({{T::LandPriceUP, 10}}));
  EXPECT_EQ(services_.town->bonus[1000], 30);
  EXPECT_EQ(services_.town->bonus[2000], 0);
  // The second run would bring the bonus to 30 + 3 * 10 = 60, but the town's limit stops it at 45.
  services_.town->bonusMax = 45;
  Run(Rows({{T::LandPriceUP, 10}}));
  EXPECT_EQ(services_.town->bonus[1000], 45);
}

TEST_F(ScriptActionsTest, RentPushesTheRentScreenAndItsMoneyOnlyWhenThereIsRent) {
  // Starting from nothing makes the final balance equal to the rent paid.
  app().SetMoney(0);
  const auto form = Run(Rows({{T::OpenGetRentPriceForm}}));
  EXPECT_NE(form, nullptr);
  EXPECT_EQ(services_.screens->Names(), std::vector<std::string>{"SubFormGetRentMoneySub"});
  // With rent to collect, the row also pushes the reward screen, and that credits the 120. The
  // first run, without rent, opened the rent screen alone.
  services_.screens->rent = 120;
  Run(Rows({{T::OpenGetRentPriceForm}}));
  EXPECT_EQ(services_.screens->CountOf("SubFormGetSub"), 1);
  EXPECT_EQ(app().GetMoney(), 120);
}

// Pairs an unlock row's type with the save slot that the row must set to 1.
struct FlagCase {
  int32_t type;
  int32_t saveIndex;
};

TEST_F(ScriptActionsTest, UnlockRowsSetTheirSaveFlags) {
  // clang-format off
  const FlagCase cases[] = {
      {T::UnlockTourist, AppData::SAVEI_UNLOCK_TOURIST},   {T::UnlockRanking, AppData::SAVEI_UNLOCK_RANKING},
      {T::UnlockRecruit, AppData::SAVEI_UNLOCK_RECRUIT},   {T::UnlockWorkOut, AppData::SAVEI_UNLOCK_WORK_OUT},
      {T::UnlockAchievement, AppData::SAVEI_UNLOCK_ACHIEVEMENT}, {T::UnlockDestroy, AppData::SAVEI_UNLOCK_DESTROY},
      {T::UnlockReplace, AppData::SAVEI_UNLOCK_REPLACE},   {T::UnlockAnalytics, AppData::SAVEI_UNLOCK_ANALYTICS},
      {T::UnlockChangeLayer, AppData::SAVEI_UNLOCK_CHANGE_LAYER},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Checked before the row runs, which also shows that no earlier row in the table has set this
    // flag by mistake.
    EXPECT_EQ(app().SaveI(c.saveIndex), 0) << c.type;
    Run(Rows({{c.type}}));
    EXPECT_EQ(app().SaveI(c.saveIndex), 1) << c.type;
  }
  // This unlock is written to the system save as well as the game save, and the term that asks for
  // it to be still locked no longer holds.
  EXPECT_EQ(app().SysSaveI(AppData::SYSSAVEI_UNLOCK_CHANGE_LAYER), 1);
  EXPECT_FALSE(app().CheckTerm(Rows({{T::NotUnlockChangeLayer}}), false));
}

TEST_F(ScriptActionsTest, CompleteMarksTheSystemSaveAndNotCompleteSeesIt) {
  Run(Rows({{T::Complete, 1}, {T::Complete, 7}}));
  EXPECT_EQ(app().SysSaveI(AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_HAPPINESS_MAX), 1);
  EXPECT_EQ(app().SysSaveI(AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING), 0);
  // NotComplete is the opposite of the mark: it fails for 1, which a row above completed, and
  // holds for 0, which none did.
  EXPECT_FALSE(app().CheckTerm(Rows({{T::NotComplete, 1}}), false));
  EXPECT_TRUE(app().CheckTerm(Rows({{T::NotComplete, 0}}), false));
}

TEST_F(ScriptActionsTest, TheYearlyRowRaisesTheHighScoreAndUnlocksItsMenu) {
  // Fixes the year's total at 500, so this test does not depend on how the score categories add
  // up.
  class YearlyScreens : public RecordingScreens {
   public:
    int64_t GetYearlyTotal() override { return 500; }
  };
  auto screens = std::make_shared<YearlyScreens>();
  // This replaces the fixture's recording service, so the requests must be read from screens here
  // and not from services_.screens.
  Service<ScriptScreenServices>::Install(screens);
  app().save_.lngs[AppData::SAVEL_HIGH_SCORE] = 200;
  Run(Rows({{T::OpenYearlyEventForm}}));
  EXPECT_EQ(app().save_.lngs[AppData::SAVEL_HIGH_SCORE], 500);
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::HIGH_SCORE));
  ASSERT_EQ(screens->Names(), (std::vector<std::string>{"SubFormYearlyEventSub", "SubFormHighScoreSub"}));
  // The high score screen is the second one requested. Its last two arguments are the old score
  // and the new one, so the old value has to be read before the save is raised.
  EXPECT_EQ(screens->requested[1].args, (std::vector<int64_t>{0, 200, 500}));
}

// The year's total is the points of the yearly-score categories: with 1000
// residents (rate 100 %: 1000 points) and town rank 1 (rate 1000 %: 10
// points) it is 1010, the new high score, whose tier (from 1000) pays 10 of
// the fourth points; the year's points are kept as last year's.
TEST_F(ScriptActionsTest, TheYearlyRowTotalsTheCategoriesPointsIntoTheHighScoreAndItsReward) {
  // The tier's reward is paid in the fourth points, so four points are set up from the data before
  // the row runs.
  for (int32_t i = 0; i < 4; ++i) {
    auto p = std::make_shared<Point>();
    p->Init(Data::GetInstance().pointData().Slot(i));
    app().pointList_.push_back(p);
  }
  // Only the number of entries matters for the score; the residents' money can be 0.
  services_.town->citizenMoney.assign(1000, 0);
  app().SetSaveI(AppData::SAVEI_TOWN_RANK, 1);
  app().save_.lngs[AppData::SAVEL_HIGH_SCORE] = 200;
  // The reward is checked as a difference, so the test holds whatever balance the points start
  // with.
  const int64_t pts4 = app().GetProperty(AppData::PROPERTY_TYPE::PTS4);
  Run(Rows({{T::OpenYearlyEventForm}}));
  EXPECT_EQ(app().save_.lngs[AppData::SAVEL_HIGH_SCORE], 1010);
  ASSERT_EQ(services_.screens->CountOf("SubFormHighScoreSub"), 1);
  for (const auto& r : services_.screens->requested) {
    if (r.name.ToUtf8() == "SubFormHighScoreSub") {
      EXPECT_EQ(r.args, (std::vector<int64_t>{0, 200, 1010}));
    }
  }
  EXPECT_EQ(app().GetProperty(AppData::PROPERTY_TYPE::PTS4), pts4 + 10) << "the tier's reward";
  std::vector<int32_t> last;
  for (const auto& y : app().yearlyScoreList_) last.push_back(y->lastYearPts_);
  // One entry for each category in list order. The first four earned nothing, and the last two add
  // up to the 1010 above.
  EXPECT_EQ(last, (std::vector<int32_t>{0, 0, 0, 0, 1000, 10}));
  // A poorer year keeps the high score.
  services_.town->citizenMoney.assign(10, 0);
  // Ten residents give 10 points and the town rank another 10, a total of 20. That is below 1010,
  // so the stored score must not change.
  Run(Rows({{T::OpenYearlyEventForm}}));
  EXPECT_EQ(app().save_.lngs[AppData::SAVEL_HIGH_SCORE], 1010);
}

TEST_F(ScriptActionsTest, AnEventRowRaisesThatEventAndAnswersItsScreen) {
  // The only action of event 0 is to raise event 1, and the only action of event 1 is a talk. The
  // form answered for event 0 must therefore come up from the nested event.
  UseEvents(app(), {EventRecord(0, Rows({}), Rows({{T::Event, 1}})), EventRecord(1, Rows({}), Rows({{T::Talk, 0}}))});
  EXPECT_NE(app().ExecEvent(0, String()), nullptr);
  // An event raised by another event's row counts as run, just like one raised directly.
  EXPECT_EQ(app().FindEvent(1)->execNum_, 1);
}

}  // namespace
}  // namespace ardel::game::testing
