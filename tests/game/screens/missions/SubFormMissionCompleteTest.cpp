// The mission complete notice: the mission's name over "が完了しました",
// uncovered in a second; the jingle once, at the second update; a tap
// during the reveal completing it and the next one closing with the back
// sound; the back key closing it too; and the maker by the name a mission's
// completion asks for, refusing an id without a mission.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"

#include "game/screens/missions/MissionScreens.h"
#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/state/Mission.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace mission_complete_test {

using C = SubFormMissionComplete;

class MissionCompleteTest : public ReportScreenTest {
 protected:
  void SetUp() override {
    ReportScreenTest::SetUp();
    AppData::GetInstance().InitProgress();
  }
  Mission& First() { return *AppData::GetInstance().missionList_.at(0); }
  // The notice as the form manager starts it (its Init sets the soft keys).
  std::shared_ptr<SubFormMissionCompleteSub> OpenNotice() {
    auto s = SubForm::Create<SubFormMissionCompleteSub>(First());
    host->top = s;
    s->Init();
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
    return s;
  }
  int32_t TapAreas() const {
    int32_t taps = 0;
    for (const auto& a : KeyAreas()) taps += a->value == (0x10000 | 22) ? 1 : 0;
    return taps;
  }
};

TEST_F(MissionCompleteTest, TheNameIsUncoveredAndTheJinglePlaysOnceAtTheSecondUpdate) {
  auto s = SubForm::Create<SubFormMissionCompleteSub>(First());
  host->top = s;
  EXPECT_TRUE(reportSound->jingles.empty()) << "nothing at construction";
  EXPECT_EQ(s->missionName_.ToUtf8(), "花壇を建てよう");
  for (int i = 0; i < 20; ++i) Frame(*s), DrawList(*s);
  ASSERT_EQ(reportSound->jingles.size(), 1u);
  EXPECT_EQ(reportSound->jingles[0][0], AppData::JingleMissionComplete);
  EXPECT_EQ(reportSound->jingles[0][2], 20);
  EXPECT_EQ(s->Elem(C::kText).shown.ToUtf8(), "花壇を建てよう\nが完了しました");
  EXPECT_TRUE(s->Elem(C::kBalloon).shownThisFrame);
  EXPECT_TRUE(s->Elem(C::kRibbon).shownThisFrame);
}

TEST_F(MissionCompleteTest, ATapDuringTheRevealCompletesItAndTheNextCloses) {
  struct Case {
    const char* name;
    int32_t key;
  } cases[] = {{"a tap", Mask(KeyID::SOFT2)}, {"the back key", Mask(KeyID::BACK)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = OpenNotice();
    // The clock stands still: the name is still being uncovered.
    DrawList(*s);
    ASSERT_TRUE(s->IsRunningLayoutText()) << "the name is being uncovered";
    Frame(*s, Mask(KeyID::SOFT2));
    host->pointerUp = true;
    Frame(*s);
    // The window's opening effect runs on the clock, the name's reveal no
    // more: it was completed.
    for (int i = 0; i < 12; ++i) host->now += 100, Frame(*s), DrawList(*s);
    ASSERT_FALSE(Closing(*s)) << "the first tap only completes the reveal";
    ASSERT_FALSE(s->IsRunningLayoutText());
    EXPECT_EQ(s->softId2_, SubFormEx::SOFT::MODORU);
    EXPECT_EQ(TapAreas(), 2) << "whole, it takes a tap anywhere";
    reportSound->se.clear();
    for (int i = 0; i < 10 && !Closing(*s); ++i) Frame(*s, i == 0 ? c.key : 0), DrawList(*s);
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(reportSound->Count(7), 1) << "the back sound";
  }
}

TEST_F(MissionCompleteTest, TheMakerAnswersOnlyAMissionsId) {
  RegisterMissionScreens();
  auto make = ScreenRegistry::Find(u"SubFormMissionCompleteSub");
  ASSERT_TRUE(make);
  struct Case {
    std::vector<int64_t> args;
    bool opens;
  } cases[] = {{{0}, true}, {{999}, false}, {{-1}, false}, {{}, false}, {{int64_t{1} << 40}, false}};
  for (const auto& c : cases) {
    auto s = std::dynamic_pointer_cast<SubFormMissionCompleteSub>(
        make(ScreenRequest{String(u"SubFormMissionCompleteSub"), c.args, String()}));
    EXPECT_EQ(s != nullptr, c.opens) << (c.args.empty() ? -2 : c.args[0]);
    if (s) {
      EXPECT_EQ(s->missionName_.ToUtf8(), "花壇を建てよう");
    }
  }
}

}  // namespace mission_complete_test
