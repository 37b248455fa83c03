// Tutorial steps by their start and end conditions, and revitalization
// projects by the hour.
#include <gtest/gtest.h>

#include "game/state/PopUp.h"
#include "game/state/TownRevitalization.h"
#include "game/state/Tutorial.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/framework/text/rich/TextLayoutFixture.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using Group = TownRevitalization::Group;

// Runs tutorial steps and town projects on a fresh game, then draws the hint of the running step.
// Step() makes a record from a start and an end script, and Add() puts it into the list that the
// static Tutorial calls work on, where the earlier entry goes first. The project tests start the
// first project and advance it with hourly events. The drawing test adds a one-sprite pack and a
// fixed-advance font engine, and reads positions back from the recorded calls.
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
    // InitProgress fills the list with the bundled steps; emptying it makes At(0) the first step a
    // test adds.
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
  // A step skipped this way is not marked complete either, so a row that asks for its completion
  // would still fail.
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
  // Money of 100 meets the first step's end but not the second's 1000. Were the second end met as
  // well, that step would not start, as the test above shows.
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
  // Set by hand, because a step with an empty end script does not complete through Update.
  At(0).comp_ = true;
  EXPECT_TRUE(app_->CheckTerm(Rows({{15, 0}}), false));
  // The list holds two steps, so index 7 is out of range; the row answers false instead of
  // failing.
  EXPECT_FALSE(app_->CheckTerm(Rows({{15, 7}}), false));
}

TEST_F(TutorialTest, StepsSurviveSaveAndLoad) {
  // Brings back the bundled steps that SetUp removed, so that the save has real records to refer
  // to.
  app_->InitProgress();
  ASSERT_FALSE(app_->tutorialList_.empty());
  Tutorial::Update();
  ASSERT_TRUE(At(0).running_);
  app_->SerializeProgress();
  // Emptied before the load, so a running_ flag found afterwards can only come from the saved
  // data.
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
    // Start with no notices, so that the sizes checked later count only what the project sends.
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
  // With period_ at 1 the project lasts through twelve hourly events. The thirteenth both ends it
  // and adds the notice; the fourteenth finds nothing running and adds no second one.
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
  // A single running project already fills the limit in a fresh game.
  EXPECT_TRUE(TownRevitalization::IsWorkingMax());
  EXPECT_EQ(TownRevitalization::GetTownRevitalizationValue(Group::Park), First().data_->value_);
  EXPECT_EQ(TownRevitalization::GetTownRevitalizationValue(Group::Aura), 0);
}

TEST_F(ProjectTest, APeriodZeroProjectNeverRuns) {
  First().data_->period_ = 0;
  First().StartWorking();
  // StartWorking leaves a project without a period idle, so the next hour has nothing to end and
  // sends no notice.
  EXPECT_FALSE(First().IsWorking());
  TownRevitalization::ExecuteHourlyEvent();
  EXPECT_TRUE(app_->popUpList_.empty());
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// A game pack whose hint frame (sprite 15) is one 120 x 40 piece.
class HintPack : public stage::ui::ResourcePack {
 public:
  HintPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {
    // Sized so that the hint's sprite is the last entry and back() reaches it; the entries before
    // it stay empty.
    seb.resize(Res::RESGAME_SEB::TUTORIAL + 1);
    seb.back() = std::make_shared<stage::ui::Seb>(
        stage::ui::testing::SebOf(1, {{stage::ui::testing::Key{.frame = 0, .tex = 0, .w = 120, .h = 40}}}));
    // The sprite refers back to the pack that holds it, so the pack must outlive its use;
    // HintPacks keeps it alive.
    seb.back()->Images = this;
  }
};

class HintPacks : public LayoutResourceServices {
 public:
  std::shared_ptr<HintPack> pack = std::make_shared<HintPack>();
  // Packs other than GAME are null, so the drawing under test can rely on the game pack alone.
  PackRef GetPack(PACK p) override { return p == PACK::GAME ? pack : nullptr; }
};

class TutorialDrawTest : public TutorialTest {
 protected:
  // The x and y of every drawing of `text`.
  static std::vector<std::pair<float, float>> Drawn(const stage::ui::RecordingGraphics& g, const std::string& text) {
    std::vector<std::pair<float, float>> at;
    // The comma after the text keeps a longer string that merely begins with the same words from
    // matching.
    const std::string head = "DrawString(" + text + ",";
    for (const auto& c : g.Calls()) {
      if (c.rfind(head, 0) != 0) continue;
      const size_t comma = c.find(',', head.size());
      // std::stof stops at the first character that is not part of a number, so x is read from the
      // end of the head up to the comma and y from just after it.
      at.emplace_back(std::stof(c.substr(head.size())), std::stof(c.substr(comma + 1)));
    }
    return at;
  }
  void SetUp() override {
    TutorialTest::SetUp();
    stage::ui::Font::ResetGuiFonts();
  }
  void TearDown() override {
    // The engine's service is removed first and the GUI fonts are reset after it, so no font made
    // with the fixed-advance engine is left for later tests.
    fonts_.reset();
    stage::ui::Font::ResetGuiFonts();
  }
  ScopedService<LayoutResourceServices> packs_{std::make_shared<HintPacks>()};
  // Glyphs of a fixed advance, so the text lays out as on a device.
  std::optional<ScopedService<stage::ui::FontEngineServices>> fonts_{std::in_place,
                                                                     std::make_shared<stage::ui::FixedAdvanceEngine>()};
};

// The hint's text stands 25 pixels into the frame, in size 8; standing the
// frame on y (anchor 64) lifts everything by the frame's height.
TEST_F(TutorialDrawTest, TheRunningStepsTextIsDrawnInItsFrame) {
  EXPECT_EQ(Tutorial::GetWidth(), 120);
  EXPECT_EQ(Tutorial::GetHeight(), 40);
  stage::ui::RecordingGraphics idle;
  EXPECT_FALSE(Tutorial::Draw(idle, 0, 200, 64)) << "no step runs yet";
  EXPECT_TRUE(idle.Calls().empty());

  auto step = Step(Rows({}), Rows({}));
  step->text_ = u"Welcome home";
  Add(step);
  Tutorial::Update();
  stage::ui::RecordingGraphics top, bottom;
  ASSERT_TRUE(Tutorial::Draw(top, 10, 200, 0));
  ASSERT_TRUE(Tutorial::Draw(bottom, 10, 200, 64));
  const auto a = Drawn(top, "Welcome home"), b = Drawn(bottom, "Welcome home");
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  // The frame is drawn at x 10 and the text is inset by 25, which gives 35.
  EXPECT_NEAR(a[0].first, 35, 0.01);
  // Only the difference is checked: anchor 64 moves the frame's top from 200 to 160, whatever the
  // text's own offset inside the frame.
  EXPECT_NEAR(a[0].second - b[0].second, 40, 0.01);
  EXPECT_NE(std::find(top.Calls().begin(), top.Calls().end(), "PushFont(8)"), top.Calls().end());
}

}  // namespace
}  // namespace ardel::game::testing
