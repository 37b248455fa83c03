// The life of a screen: hidden, fading in, staying, fading out; the start,
// opened and end events; the closing steps and the factory by id.
#include <gtest/gtest.h>

#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using STATE = SubFormEx::STATE;

namespace {

TEST_F(ScreenLifeTest, WithoutFadeInTheFirstUpdateStays) {
  auto s = Make();
  EXPECT_EQ(s->GetState(), STATE::HIDE);
  EXPECT_TRUE(s->Update());
  EXPECT_EQ(s->GetState(), STATE::STAY);
  // The counter starts at -1 on the update that enters STAY, not at 0.
  EXPECT_EQ(s->LoopCounterEx(), -1);
  EXPECT_EQ(s->Calls(), "start");
  EXPECT_EQ(events, std::vector<std::string>{"Test 0"});
  Step(*s);
  EXPECT_EQ(s->Calls(), "start");  // once
}

TEST_F(ScreenLifeTest, FadeInLastsThirtyUpdatesOrEndsWithATap) {
  auto s = Make();
  s->isUseScreenFadeIn_ = true;
  EXPECT_TRUE(s->Update());
  EXPECT_EQ(s->GetState(), STATE::FADE_IN);
  // Together with the update above, which entered FADE_IN, these 29 make thirty that return true
  // without leaving the fade.
  for (int i = 1; i < 30; ++i) ASSERT_TRUE(s->Update()) << i;
  EXPECT_EQ(s->GetState(), STATE::FADE_IN);
  EXPECT_TRUE(s->Calls().empty());
  // False goes with the change of state itself; the next call returns true and leaves the counter
  // at its starting value.
  EXPECT_FALSE(s->Update());  // the 30th: the staying step follows at once
  EXPECT_EQ(s->GetState(), STATE::STAY);
  EXPECT_TRUE(s->Update());
  EXPECT_EQ(s->LoopCounterEx(), -1);

  auto t = Make();
  t->isUseScreenFadeIn_ = true;
  Step(*t);
  Step(*t);
  // The tap comes in the third step, long before the fade would run out. That one step must end
  // the fade, enter STAY and call the start hook.
  host->pointerDown = true;
  Step(*t);
  host->pointerDown = false;
  EXPECT_EQ(t->GetState(), STATE::STAY);
  EXPECT_EQ(t->LoopCounterEx(), -1);
  EXPECT_EQ(t->Calls(), "start");
}

TEST_F(ScreenLifeTest, StartDisabledNeverCallsOnStart) {
  auto s = Make();
  // Switching the event off silences both the hook and the report to the host, so calls and events
  // stay empty.
  s->isEnableEvent_[SubFormEx::EVENT_ID::START] = false;
  for (int i = 0; i < 5; ++i) Step(*s);
  EXPECT_TRUE(s->Calls().empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(ScreenLifeTest, FinalWithFadeOutFadesThirtyFramesBeforeFinishing) {
  auto s = Make();
  s->isUseScreenFadeOut_ = true;
  Step(*s);
  s->calls.clear();
  // False means the screen is not closed yet: Final has only begun the fade, and the steps below
  // carry it to the end.
  EXPECT_FALSE(s->Final(false));
  EXPECT_EQ(s->GetState(), STATE::FADE_OUT);
  for (int i = 1; i < 30; ++i) {
    Step(*s);
    ASSERT_FALSE(s->IsFinished()) << i;
  }
  // No hook may run during the first 29 fading steps; "finish" belongs to the thirtieth.
  EXPECT_TRUE(s->calls.empty());
  Step(*s);
  EXPECT_TRUE(s->IsFinished());
  EXPECT_EQ(s->calls.front(), "finish");
  EXPECT_EQ(Count("Test 2"), 1);
}

TEST_F(ScreenLifeTest, ClosedByItsTimelineFinishesWithTheInitialCustomKey) {
  auto s = Make();
  s->maxTimeLineEventId = 1;
  s->maxTimeLineFrameNum_ = 3;
  // The event sits on frame 1, so the step at frame 0 must leave the screen open.
  s->listFrameEvents_.emplace_back(1, 0, 1, false, true, -1, false, 1, false);
  s->PlayTimeLine();
  Step(*s);  // frame 0
  EXPECT_FALSE(s->IsFinished());
  Step(*s);  // frame 1: the end event
  EXPECT_TRUE(s->IsFinished());
  // The order matters: the event's own hook runs first, then the finish hook, then the custom
  // finish with key 0, as no custom key was chosen.
  EXPECT_EQ(s->Calls(), "start, event 0, finish, finish custom 0");
}

TEST_F(ScreenLifeTest, EndIsReportedOnce) {
  auto s = Make();
  Step(*s);
  s->finishFrame_ = 1;
  s->DrawWindow(g, 0);  // the closing draw reports END
  // The closing frames are cleared by hand so that Pop acts on a screen that has already reported
  // its end. The count below must stay at 1 after the draw, Pop and the direct OnEndEvent call.
  s->finishFrame_ = 0;
  s->Pop(true);  // Pop and Finishing try again
  s->OnEndEvent();
  EXPECT_EQ(Count("Test 2"), 1);
  EXPECT_TRUE(s->IsFinished());
}

TEST_F(ScreenLifeTest, RequestEndClosesWithoutThatFramesInput) {
  auto s = Make();
  Open(*s);
  s->calls.clear();
  s->RequestEnd();
  // Were the input still read, "touch 5" would stand before "finish" in the calls.
  host->pulseKeys = 1 << 5;  // the key 5, which would reach OnTouch
  Step(*s);
  host->NextFrameInput();
  EXPECT_TRUE(s->IsFinished());
  EXPECT_EQ(s->Calls(), "finish, finish custom 0");
}

TEST_F(ScreenLifeTest, FactoryByIdGivesOnlyRegisteredClasses) {
  EXPECT_EQ(SubFormEx::MakeFormEditor(3), nullptr);
  EXPECT_EQ(SubFormEx::MakeFormEditor(49), nullptr);
  EXPECT_EQ(SubFormEx::MakeFormEditor(-1), nullptr);
  EXPECT_EQ(SubFormEx::MakeFormEditor(0), nullptr);  // not registered yet
  auto maker = [] { return std::static_pointer_cast<SubFormEx>(SubForm::Create<RecordingScreen>()); };
  // Ids 3 and 49 are refused even with a working maker, and a refused registration leaves nothing
  // behind: id 3 still gives null at the end.
  EXPECT_FALSE(SubFormEx::RegisterFormEditor(3, maker));
  EXPECT_FALSE(SubFormEx::RegisterFormEditor(49, maker));
  ASSERT_TRUE(SubFormEx::RegisterFormEditor(0, maker));
  auto s = SubFormEx::MakeFormEditor(0);
  // The registry is static, so the entry is removed before the assertion that could leave the test
  // early. The screen already made is held by its shared pointer and outlives the entry.
  SubFormEx::UnregisterFormEditor(0);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isDoneInit);
  EXPECT_EQ(SubFormEx::MakeFormEditor(3), nullptr);
  EXPECT_EQ(SubFormEx::MakeFormEditor(0), nullptr);
}

TEST_F(ScreenLifeTest, SecondInitRunsTheCurrentFramesEvent) {
  auto s = Make();
  s->maxTimeLineEventId = 1;
  // The event is on frame 0, the frame made current next, so the repeated Init finds it there.
  s->listFrameEvents_.emplace_back(0, 0, 1, true, false, -1, false, 1, false);
  s->SetCurrentTimeLineFrameId(0);
  // Clearing here leaves Init as the sole source of the "event 0" expected below.
  s->calls.clear();
  EXPECT_TRUE(s->Init());
  EXPECT_EQ(s->Calls(), "event 0");
}

}  // namespace
