// Tutorial steps by their start and end conditions, and revitalization
// projects by the hour.
#include <gtest/gtest.h>

#include "game/state/PopUp.h"
#include "game/state/TownRevitalization.h"
#include "game/state/Tutorial.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using Group = TownRevitalization::Group;

std::shared_ptr<TutorialData> Step(Array<Array<int32_t>> start, Array<Array<int32_t>> end) {
  auto d = std::make_shared<TutorialData>();
  d->text_ = String(u"hint");
  d->startTermScript = std::move(start);
  d->endTermScript = std::move(end);
  return d;
}

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    app_->InitProgress();
    app_->tutorialList_.clear();
  }
  void Add(std::shared_ptr<TutorialData> d) {
    auto t = std::make_shared<Tutorial>();
    t->Init(std::move(d));
    app_->tutorialList_.push_back(std::move(t));
  }
  Tutorial& At(int i) { return *app_->tutorialList_[i]; }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

// Money rows stand for any condition: 5 >= a1.
TEST_F(TutorialTest, AStepWhoseStartAndEndBothPassNeverStarts) {
  app_->SetMoney(10);
  Add(Step(Rows({}), Rows({{5, 0, 1}})));
  for (int i = 0; i < 3; ++i) Tutorial::Update();
  EXPECT_FALSE(At(0).running_);
  EXPECT_FALSE(At(0).comp_);
  EXPECT_EQ(Tutorial::GetRunningTutorial(), nullptr);
}

TEST_F(TutorialTest, TheEarlierStepRunsAndTheNextStartsInTheUpdateItCompletes) {
  app_->SetMoney(10);
  Add(Step(Rows({}), Rows({{5, 100, 1}})));
  Add(Step(Rows({}), Rows({{5, 1000, 1}})));
  Tutorial::Update();
  EXPECT_EQ(Tutorial::GetRunningTutorial(), &At(0));
  EXPECT_FALSE(At(1).running_);
  app_->SetMoney(100);
  Tutorial::Update();
  EXPECT_TRUE(At(0).comp_);
  EXPECT_EQ(Tutorial::GetRunningTutorial(), &At(1));
}

TEST_F(TutorialTest, AStepWithoutAnEndRunsForEver) {
  Add(Step(Rows({}), Rows({})));
  Add(Step(Rows({}), Rows({})));
  for (int i = 0; i < 5; ++i) Tutorial::Update();
  EXPECT_EQ(Tutorial::GetRunningTutorial(), &At(0));
  EXPECT_FALSE(At(1).running_);
  // The engine's tutorial row reads completion by index.
  EXPECT_FALSE(app_->CheckTerm(Rows({{15, 0}}), false));
  At(0).comp_ = true;
  EXPECT_TRUE(app_->CheckTerm(Rows({{15, 0}}), false));
  EXPECT_FALSE(app_->CheckTerm(Rows({{15, 7}}), false));
}

TEST_F(TutorialTest, StepsSurviveSaveAndLoad) {
  app_->InitProgress();
  ASSERT_FALSE(app_->tutorialList_.empty());
  Tutorial::Update();
  ASSERT_TRUE(At(0).running_);
  app_->SerializeProgress();
  app_->tutorialList_.clear();
  app_->DeserializeProgress();
  ASSERT_FALSE(app_->tutorialList_.empty());
  EXPECT_TRUE(At(0).running_);
}

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    app_->InitProgress();
    app_->popUpList_.clear();
    // A copy of the record, so that the tests may change it.
    auto& first = app_->townRevitalizationList_.at(0);
    first->data_ = std::make_shared<TownRevitalizationData>(*first->data_);
  }
  TownRevitalization& First() { return *app_->townRevitalizationList_.at(0); }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

TEST_F(ProjectTest, AOneDayProjectSendsItsNoticeOnTheThirteenthHour) {
  First().data_->period_ = 1;
  First().StartWorking();
  for (int h = 1; h <= 12; ++h) {
    TownRevitalization::ExecuteHourlyEvent();
    EXPECT_TRUE(app_->popUpList_.empty()) << h;
  }
  TownRevitalization::ExecuteHourlyEvent();
  EXPECT_EQ(app_->popUpList_.size(), 1u);
  EXPECT_FALSE(First().IsWorking());
  TownRevitalization::ExecuteHourlyEvent();
  EXPECT_EQ(app_->popUpList_.size(), 1u);
}

TEST_F(ProjectTest, ARunningProjectStrengthensOnlyItsGroup) {
  ASSERT_EQ(First().data_->group_, Group::Park);
  EXPECT_FALSE(TownRevitalization::IsWorking(Group::Park));
  First().StartWorking();
  EXPECT_TRUE(TownRevitalization::IsWorking(Group::Park));
  EXPECT_TRUE(TownRevitalization::IsWorkingMax());
  EXPECT_EQ(TownRevitalization::GetTownRevitalizationValue(Group::Park), First().data_->value_);
  EXPECT_EQ(TownRevitalization::GetTownRevitalizationValue(Group::Aura), 0);
}

TEST_F(ProjectTest, APeriodZeroProjectNeverRuns) {
  First().data_->period_ = 0;
  First().StartWorking();
  EXPECT_FALSE(First().IsWorking());
  TownRevitalization::ExecuteHourlyEvent();
  EXPECT_TRUE(app_->popUpList_.empty());
}

}  // namespace
}  // namespace ardel::game::testing
