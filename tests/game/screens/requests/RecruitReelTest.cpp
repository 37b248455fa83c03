// The interview's result reel: for a pass and a fail, the label of the
// outcome stops in the middle of the slot in its colour with the other
// word 10 above and 10 below it; the labels all rest after update 51 and
// the count never goes below 0; the start sound once, the result's jingle
// once; taps while the labels run change nothing, NEXT during the result
// closes the reel early, the wait closes it without input; the opener is
// told once, when the reel has closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/state/AppData.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace recruit_reel_test {

using Reel = SubFormCitizenRecruitExecuteSub;

class JingleSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int bgmRestored = 0;
  void PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait) override {
    (void)volumeScale, (void)wait, jingles.push_back(jingle);
  }
  void UpdateGameBgm() override { ++bgmRestored, music.push_back("theme"); }
  void StopBgm() override { music.push_back("stop"); }
  // The music's requests in order.
  std::vector<std::string> music;
};

class RecruitReelTest : public GameScreenTest {
 protected:
  std::shared_ptr<JingleSound> jingle = std::make_shared<JingleSound>();
  ScopedService<GameSoundServices> jingleScope{jingle};
  int told = 0;

  std::shared_ptr<Reel> Reel0(bool pass) {
    auto s = SubForm::Create<Reel>(pass, [this] { ++told; });
    host->top = s;
    return s;
  }
  // The labels drawn at the slot's middle + dy (the reel's own texts).
  static std::vector<std::string> At(const std::vector<std::string>& calls, float middle, int dy) {
    std::vector<std::string> out;
    const std::string y = "," + std::to_string(static_cast<int>(middle) + dy) + ",34)";
    for (const auto& c : calls)
      if (c.rfind("DrawString(", 0) == 0 && c.find(y) != std::string::npos) out.push_back(c);
    return out;
  }
};

TEST_F(RecruitReelTest, TheReelStopsOnTheOutcomesLabelWithTheOtherWordAboveAndBelow) {
  struct Case {
    bool pass;
    const char* middle;
    const char* middleColour;
    const char* beside;
    int32_t jingle;
  };
  const Case cases[] = {
      {true, "合格", "ffff0000", "不合格", AppData::SeRecruitSlotWin},
      {false, "不合格", "ff0000ff", "合格", AppData::SeRecruitSlotLose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    jingle->se.clear(), jingle->jingles.clear(), jingle->music.clear(), told = 0;
    auto s = Reel0(c.pass);
    int32_t settledAt = -1;
    bool sparkled = false;
    for (int32_t u = 1; u <= 60 && settledAt < 0; ++u) {
      s->OnTouch(SubFormEx::KeyID::SOFT2);  // taps while the labels run change nothing
      Frame(*s);
      ASSERT_GE(s->count_, 0);
      sparkled = sparkled || s->viewEffect_;
      if (s->count_ == 0) settledAt = u;
      // The music stops as the reel starts and stays off while it runs.
      if (u == 2) {
        EXPECT_EQ(jingle->music, std::vector<std::string>{"stop"});
      }
    }
    EXPECT_FALSE(Closing(*s));
    EXPECT_GE(settledAt, 48);
    EXPECT_LE(settledAt, 52);
    // Label 28 in the middle shows the outcome, 27 and 29 beside it the other word.
    ASSERT_EQ(s->resultList_.size(), 30u);
    EXPECT_EQ(s->resultList_[28].startY_, 0);
    EXPECT_EQ(s->resultList_[27].startY_, 10);
    EXPECT_EQ(s->resultList_[29].startY_, -10);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(s->resultList_[static_cast<size_t>(i)].startY_, 25) << i;
    EXPECT_EQ(s->resultList_[28].type_, c.pass ? Reel::Result::SUCCESS : Reel::Result::FAILED);
    EXPECT_NE(s->resultList_[27].type_, s->resultList_[28].type_);
    EXPECT_NE(s->resultList_[29].type_, s->resultList_[28].type_);
    // The result shows in this or the next update.
    sparkled = sparkled || s->viewEffect_;
    Frame(*s);
    EXPECT_TRUE(s->IsOnTimeLineFrame(Reel::result));
    EXPECT_EQ(jingle->jingles, std::vector<int32_t>{c.jingle});
    EXPECT_EQ(jingle->music, (std::vector<std::string>{"stop", "theme"})) << "the town's theme back with the result";
    EXPECT_EQ(jingle->Count(AppData::SeRecruitSlotStart), 1);
    EXPECT_EQ(sparkled, c.pass) << "the sparkle crowns a pass only";
    EXPECT_EQ(told, 0) << "told when it has closed, not when the result shows";
    // As drawn: the middle word plainly in its colour, the other 10 above and below.
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s->Draw(rg);
    const auto& calls = rg.Calls();
    // The middle's y: the 27 labels that ran through it rest 25 below it.
    std::map<int, int> byY;
    for (const auto& t : calls)
      if (t.rfind("DrawString(", 0) == 0 && (t.find("合格,") != std::string::npos)) {
        const size_t a = t.find(',') + 1, b = t.find(',', a) + 1;
        ++byY[static_cast<int>(std::stof(t.substr(b)))];
      }
    const auto rest = std::find_if(byY.begin(), byY.end(), [](const auto& kv) { return kv.second == 27; });
    ASSERT_NE(rest, byY.end());
    const float middle = static_cast<float>(rest->first - 25);
    const auto mid = At(calls, middle, 0), above = At(calls, middle, -10), below = At(calls, middle, 10);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_NE(mid[0].find(c.middleColour), std::string::npos);
    ASSERT_EQ(above.size(), 1u);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(above[0].rfind("DrawString(" + std::string(c.beside) + ",", 0), 0u);
    EXPECT_EQ(below[0].rfind("DrawString(" + std::string(c.beside) + ",", 0), 0u);
    // NEXT during the result closes the reel before its 30 updates.
    s->OnTouch(SubFormEx::KeyID::SOFT2);
    for (int i = 0; i < 10 && !Closing(*s); ++i) Frame(*s);
    EXPECT_TRUE(Closing(*s));
    for (int i = 0; i < 40 && !s->IsFinished(); ++i) Frame(*s);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(jingle->jingles.size(), 1u) << "the result is shown once";
  }
}

TEST_F(RecruitReelTest, WithoutInputTheReelClosesAfterTheResultsWait) {
  auto s = Reel0(true);
  int32_t u = 0;
  while (!s->IsOnTimeLineFrame(Reel::result) && u < 80) Frame(*s), ++u;
  ASSERT_TRUE(s->IsOnTimeLineFrame(Reel::result));
  for (int i = 0; i < 25; ++i) Frame(*s);
  EXPECT_FALSE(Closing(*s)) << "still waiting";
  for (int i = 0; i < 60 && !s->IsFinished(); ++i) Frame(*s);
  EXPECT_TRUE(s->IsFinished());
  EXPECT_EQ(told, 1);
}

TEST_F(RecruitReelTest, TheLabelsSlowDownAndTheCountNeverGoesBelowZero) {
  std::vector<Reel::Result> labels;
  labels.emplace_back(0, 0, Reel::Result::SUCCESS);  // at rest: not moved again
  labels.emplace_back(-2, 0, Reel::Result::SUCCESS);
  labels.emplace_back(-1, 0, Reel::Result::FAILED);
  struct Case {
    int32_t count, moved;
  };
  for (const Case& c : {Case{16, 10}, Case{15, 4}, Case{6, 4}, Case{5, 2}, Case{0, 2}}) {
    SCOPED_TRACE(c.count);
    std::vector<Reel::Result> l{Reel::Result(-100, 0, Reel::Result::FAILED)};
    int32_t count = c.count;
    Reel::MoveLabels(l, count);
    EXPECT_EQ(l[0].startY_, -100 + c.moved);
    EXPECT_EQ(count, c.count);
  }
  int32_t count = 1;
  Reel::MoveLabels(labels, count);  // two arrive: the count stops at 0
  EXPECT_EQ(count, 0);
  EXPECT_EQ(labels[1].startY_, 0);
}

}  // namespace recruit_reel_test
