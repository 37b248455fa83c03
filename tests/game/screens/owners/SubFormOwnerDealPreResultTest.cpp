// The deal decision roulette on the bundled tables: where and when the
// pointer stops for a satisfaction and a decision value (the side drawn
// from the shared generator gives one of two phases), the owner's balloon
// text, the full gauge without pointer or hesitation line, the swing played
// to its stop with the buzzer, the pointer drawn where the decision lies on
// the gauge, the keys that end the wait only once "次へ" shows, the four
// steps a frame while SELECT is held, and the music on finishing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/map/services/Citizen.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_deal_pre_result_test {

using R = SubFormOwnerDealPreResultSub;

class OwnerDealPreResultTest : public OwnerScreenTest {
 protected:
  std::shared_ptr<R> Roulette(int32_t satisfaction, int32_t decision) {
    auto s = SubForm::Create<R>(*owner, citizen, satisfaction, 100, decision);
    host->top = s;
    return s;
  }
  // Plays without input until the pointer has stopped (frame 1).
  void PlayToStop(R& s) {
    for (int i = 0; i < 400 && s.CurrentTimeLineFrame() <= 0 && !Closing(s); ++i) Frame(s);
    ASSERT_EQ(s.CurrentTimeLineFrame(), 1);
  }
};

TEST_F(OwnerDealPreResultTest, WhereAndWhenThePointerStops) {
  struct Case {
    const char* name;
    int32_t satisfaction, decision;
    std::vector<std::pair<int32_t, int32_t>> stops;  // (angle, thinking frame), one per side
    int32_t text;
  } cases[] = {
      {"decision 0: both sides at 270", 30, 0, {{270, 33 + 24}}, R::TEXT_PONDER},
      {"decision 50: the centre from either side", 30, 50, {{0, 33}, {180, 33 + 16}}, R::TEXT_PONDER},
      {"decision 99", 80, 99, {{79, 33 + 7}, {101, 33 + 9}}, R::TEXT_PONDER},
      {"satisfaction 40: no extra swing", 40, 50, {{0, 33}, {180, 49}}, R::TEXT_PONDER},
      {"satisfaction 60: no extra swing", 60, 50, {{0, 33}, {180, 49}}, R::TEXT_PONDER},
      {"satisfaction 0: it still swings", 0, 50, {{0, 33}, {180, 49}}, R::TEXT_PONDER},
      {"a full gauge: 40 frames of pondering", 100, 50, {{0, 40}, {180, 40}}, R::TEXT_FULL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Roulette(c.satisfaction, c.decision);
    bool found = false;
    for (const auto& [angle, frame] : c.stops) found |= s->targetAngle_ == angle && s->targetFrame_ == frame;
    EXPECT_TRUE(found) << s->targetAngle_ << " at " << s->targetFrame_;
    EXPECT_EQ(s->ownerFukidashi_, R::PreResultText(c.text));
    EXPECT_EQ(s->isConfirmed_, c.satisfaction >= 100);
    EXPECT_EQ(s->thinkingWait_, c.satisfaction >= 100 ? 0 : 10);
  }
  // A close call swings one or two periods more, with its own text.
  for (int32_t satisfaction : {41, 50, 59}) {
    auto s = Roulette(satisfaction, 50);
    const int32_t base = s->targetAngle_ == 0 ? 33 : 49;
    EXPECT_TRUE(s->targetFrame_ == base + 33 || s->targetFrame_ == base + 66)
        << satisfaction << ": " << s->targetFrame_;
    EXPECT_EQ(s->ownerFukidashi_, R::PreResultText(R::TEXT_CLOSE_CALL));
  }
  EXPECT_NE(R::PreResultText(R::TEXT_STOPPED), String()) << "the record has its four texts";
}

// Decision 0: after the wait the pointer swings to its stop at x -1 on the
// gauge, the buzzer sounds once and the owner says the last line.
TEST_F(OwnerDealPreResultTest, TheSwingPlaysToItsStop) {
  auto s = Roulette(30, 0);
  int updates = 0;
  for (; updates < 400 && s->CurrentTimeLineFrame() <= 0; ++updates) Frame(*s);
  ASSERT_EQ(s->CurrentTimeLineFrame(), 1);
  EXPECT_EQ(s->thinkingFrame_, 57);
  EXPECT_GE(updates, 57 + 10);
  EXPECT_EQ(s->arrowPositionX_, -1);
  EXPECT_EQ(s->ownerFlip_, 0);
  EXPECT_EQ(s->ownerFukidashi_, R::PreResultText(R::TEXT_STOPPED));
  EXPECT_EQ(notes->Count(AppData::SeBu), 1);
  ASSERT_EQ(notes->jingles.size(), 1u);
  EXPECT_EQ(notes->jingles[0], (std::array<int32_t, 3>{AppData::JingleOwnerDealPreResult, 0, 20}));
  DrawList(*s);
  ASSERT_TRUE(Has(Shown(*s), R::kArrow));
  EXPECT_EQ(s->Elem(R::kArrow).x - s->Elem(R::kGauge).x, -1);
  EXPECT_TRUE(Has(Shown(*s), 26)) << "the hesitation line";
  EXPECT_EQ(s->Elem(26).shown, String(u"悩んでいるようです"));
  for (int i = 0; i < 10; ++i) Frame(*s);
  EXPECT_EQ(notes->Count(AppData::SeBu), 1) << "once";
}

// A full gauge: no pointer and no hesitation line; the owner stands in the
// middle of the scene, mirrored while pondering, unmirrored at the stop.
TEST_F(OwnerDealPreResultTest, AFullGaugePondersWithoutThePointer) {
  auto s = Roulette(100, 99);
  for (int i = 0; i < 20; ++i) Frame(*s);
  DrawList(*s);
  EXPECT_FALSE(Has(Shown(*s), R::kArrow));
  EXPECT_FALSE(Has(Shown(*s), 26));
  EXPECT_EQ(s->ownerFlip_, 1);
  EXPECT_EQ(s->Elem(R::kOwner).x - s->Elem(5).x, 113);
  PlayToStop(*s);
  EXPECT_EQ(s->thinkingFrame_, 40);
  EXPECT_EQ(s->ownerFlip_, 0);
  EXPECT_EQ(notes->Count(AppData::SeBu), 1);
}

// The closing keys pressed through the host while swinging and once
// stopped; without input the stop's wait closes it after 40 frames.
TEST_F(OwnerDealPreResultTest, KeysEndTheWaitOnlyOnceStopped) {
  struct Case {
    const char* name;
    KeyID key;
    bool stopped, closes;
  } cases[] = {
      {"soft key 2 while swinging", KeyID::SOFT2, false, false}, {"select while swinging", KeyID::SELECT, false, false},
      {"soft key 2 once stopped", KeyID::SOFT2, true, true},     {"select once stopped", KeyID::SELECT, true, true},
      {"the back key once stopped", KeyID::BACK, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Roulette(30, 80);
    for (int i = 0; i < 20; ++i) Frame(*s);
    if (c.stopped) PlayToStop(*s);
    Frame(*s);
    DrawList(*s);
    EXPECT_EQ(KeyAreas().size(), 2u) << "the tap anywhere";
    Frame(*s, Mask(c.key));
    for (int i = 0; i < 3; ++i) Frame(*s);
    EXPECT_EQ(Closing(*s), c.closes);
  }
  notes->bgmUpdates = 0;
  auto s = Roulette(30, 80);
  PlayToStop(*s);
  int updates = 0;
  for (; updates < 100 && !s->IsFinished(); ++updates) Frame(*s);
  EXPECT_TRUE(s->IsFinished());
  EXPECT_GE(updates, 40);
  EXPECT_EQ(notes->bgmUpdates, 1);
}

// Holding SELECT runs four steps a frame: the 10-frame wait and the swing
// pass four times as fast.
TEST_F(OwnerDealPreResultTest, HoldingSelectFastForwards) {
  auto s = Roulette(30, 0);
  for (int i = 0; i < 9; ++i) Frame(*s);
  const int32_t before = s->thinkingFrame_ + (10 - s->thinkingWait_);
  for (int i = 0; i < 5; ++i) {
    BeginFrame();
    s->Draw(g);
    host->heldKeys = stage::ui::Canvas::KEY_SELECT;
    Step(*s);
    host->NextFrameInput();
  }
  const int32_t after = s->thinkingFrame_ + (10 - s->thinkingWait_);
  EXPECT_EQ(after - before, 20);
}

}  // namespace owner_deal_pre_result_test
