// Town-hall missions: discovery, the timer in the activity time zones,
// completion and its rewards, the reboot wait and the new-mission notice.
#include <gtest/gtest.h>

#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/PopUp.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

// Missions are built by hand and driven by repeated calls of Mission::Update, which finds them,
// runs their timers, completes them and counts down the wait of repeatable ones. SetUp empties the
// mission and pop-up lists that InitProgress filled, so only what a test adds can act or leave a
// notice. The hour is set to 0 because the timer runs only in activity time. Results are read from
// the mission's fields, the money, the pop-up list and the requested screens.
class MissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    app_->InitProgress();
    app_->popUpList_.clear();
    app_->missionList_.clear();
    app_->SetSaveI(AppData::SAVEI_HOUR, 0);  // morning
  }
  // A mission of its own record (the bundled ones stay as they are).
  Mission& Add(int32_t period, bool find = true, bool unlimited = false, int32_t reboot = 0) {
    auto d = std::make_shared<MissionData>();
    // The id equals the index in the list, so a script row can name the mission by it.
    d->id_ = static_cast<int32_t>(app_->missionList_.size());
    d->name_ = String(u"m");
    d->period_ = period;
    d->isFind_ = find;
    d->isUnlimited_ = unlimited;
    d->rebootTime_ = reboot;
    // The completion script pays 100 money, which the reward test reads back.
    d->compExecScript_ = Rows({{5, 100}});
    auto m = std::make_shared<Mission>();
    m->Init(d);
    app_->missionList_.push_back(m);
    // The list holds shared pointers, so this reference stays good when a later Add makes the list
    // grow.
    return *m;
  }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

TEST_F(MissionTest, APeriodZeroMissionCompletesOnTheFirstUpdateAndPaysItsReward) {
  Mission& m = Add(0);
  m.data_->isPushCompleteForm_ = true;
  app_->SetMoney(0);
  Mission::Update();
  m.StartMission();
  Mission::Update();
  EXPECT_TRUE(m.isComplete_);
  EXPECT_EQ(m.state_, Mission::STAT::NONE);
  EXPECT_EQ(app_->GetMoney(), 100);
  EXPECT_EQ(services_.screens->CountOf("SubFormMissionCompleteSub"), 1);
  // One-off: never offered again.
  for (int i = 0; i < 5; ++i) Mission::Update();
  EXPECT_TRUE(Mission::GetMissionList().empty());
}

TEST_F(MissionTest, TheTimerStopsInTheEveningAndAtNight) {
  Mission& m = Add(1);
  Mission::Update();
  m.StartMission();
  Mission::Update();
  EXPECT_EQ(m.time_, 1);
  app_->SetSaveI(AppData::SAVEI_HOUR, 12);
  // Confirms that hour 12 lies outside activity time, as otherwise the fifty updates below would
  // prove nothing.
  ASSERT_FALSE(app_->IsActivityTime());
  for (int i = 0; i < 50; ++i) Mission::Update();
  EXPECT_EQ(m.time_, 1);
  app_->SetSaveI(AppData::SAVEI_HOUR, 0);
  // A period of 1 is over well within 250 updates of activity time.
  for (int i = 0; i < 250; ++i) Mission::Update();
  EXPECT_TRUE(m.isComplete_);
}

TEST_F(MissionTest, AFailedDiscoveryIsRetriedEveryEleventhUpdate) {
  Mission& m = Add(1, /*find=*/false);
  m.data_->termScript_ = Rows({{5, 500, 1}});  // money at least 500
  app_->SetMoney(0);
  Mission::Update();
  // A failed check sets the counter to the interval, and no new check is made until it has run
  // down.
  EXPECT_EQ(m.frame_, Mission::CHECK_INTERVAL);
  app_->SetMoney(500);
  // The money is already there, but these ten updates only count down; the eleventh checks again.
  for (int i = 0; i < 10; ++i) {
    Mission::Update();
    EXPECT_FALSE(m.isFind_) << i;
  }
  Mission::Update();
  EXPECT_TRUE(m.isFind_);
}

TEST_F(MissionTest, AnEveryFrameCheckAndAnEmptyConditionNeverFindsIt) {
  Mission& checked = Add(1, false);
  checked.data_->isCheck_ = true;
  checked.data_->termScript_ = Rows({{5, 500, 1}});
  Mission& empty = Add(1, false);
  app_->SetMoney(0);
  Mission::Update();
  // With isCheck_ set, a failed check leaves no waiting time, so the very next update can find the
  // mission.
  EXPECT_EQ(checked.frame_, 0);
  app_->SetMoney(500);
  Mission::Update();
  EXPECT_TRUE(checked.isFind_);
  for (int i = 0; i < 30; ++i) Mission::Update();
  EXPECT_FALSE(empty.isFind_);
  // An empty condition is never met by itself, so such a mission appears only when a script row 96
  // names its id.
  app_->ExecuteScript(Rows({{96, empty.data_->id_}}));
  EXPECT_TRUE(empty.isFind_);
}

TEST_F(MissionTest, ARepeatableMissionReturnsAfterItsWaitWithTheNotice) {
  // Notices are given only while the mission entry of the menu is unlocked.
  Menu::Unlock(Mission::MENU_FLAG_MISSION);
  Mission& m = Add(0, true, /*unlimited=*/true, /*reboot=*/1);
  Mission::Update();
  app_->popUpList_.clear();  // the first offer's notice
  m.StartMission();
  Mission::Update();
  EXPECT_TRUE(m.isComplete_);
  // A wait of 1 is 200 updates, and the update that completes the mission already takes off the
  // first.
  EXPECT_EQ(m.rebootTime_, 199);
  EXPECT_TRUE(Mission::GetMissionList().empty());
  // 199 less 198 leaves 1, so the mission is still away and no notice has come.
  for (int i = 0; i < 198; ++i) Mission::Update();
  EXPECT_TRUE(app_->popUpList_.empty());
  Mission::Update();
  ASSERT_EQ(Mission::GetMissionList().size(), 1u);
  EXPECT_EQ(app_->popUpList_.size(), 1u);
}

TEST_F(MissionTest, WithTheMenuLockedMissionsAdvanceWithoutNotices) {
  Mission& m = Add(0);
  Mission::Update();
  m.StartMission();
  Mission::Update();
  EXPECT_TRUE(m.isComplete_);
  EXPECT_TRUE(app_->popUpList_.empty());
}

TEST_F(MissionTest, TheTownHallsSetHowManyMayRun) {
  // A period of 5 keeps the mission running through the checks.
  Mission& m = Add(5);
  services_.town->townHalls = 1;
  EXPECT_FALSE(Mission::IsMissionMax());
  m.StartMission();
  EXPECT_TRUE(Mission::IsMissionMax());
  services_.town->townHalls = 0;
  // No halls less one running mission gives -1: the remainder is not held at 0.
  EXPECT_EQ(Mission::GetMissionRemine(), -1);
}

TEST_F(MissionTest, MissionsSurviveSaveAndLoad) {
  // SetUp emptied the list, so it is filled again with bundled missions, whose records a load can
  // find.
  app_->InitProgress();
  ASSERT_FALSE(app_->missionList_.empty());
  app_->missionList_[0]->StartMission();
  app_->missionList_[0]->time_ = 42;
  app_->SerializeProgress();
  app_->DeserializeProgress();
  EXPECT_EQ(app_->missionList_[0]->time_, 42);
  EXPECT_EQ(app_->missionList_[0]->state_, Mission::STAT::RUNNING);
}

}  // namespace
}  // namespace ardel::game::testing
