// The base drawing of a screen: the window's opening effect and cancel
// button by staying frame, the OPENED event, the screen fades, box colours
// and the refused scale matrix.
#include <gtest/gtest.h>

#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using ardel::surface::GameView;

namespace {

using ScreenDrawTest = ScreenLifeTest;

TEST_F(ScreenDrawTest, WindowOpensOverTheFirstStayingFrames) {
  auto s = Make();
  s->isEnableEvent_[SubFormEx::EVENT_ID::OPENED] = false;
  struct Case {
    int32_t loop;
    int32_t alpha, scale;  // -1: no effect
    bool open, cancel;
  } cases[] = {{-1, 100, 80, false, false}, {0, 100, 80, false, false}, {3, 255, 100, false, false},
               {4, 255, 100, true, false},  {5, -1, -1, true, true},     {9, -1, -1, true, true}};
  for (const auto& c : cases) {
    s->loopCounterEx_ = c.loop;
    EXPECT_EQ(s->DrawWindow(g, SubFormEx::WINDOW_FLAG_CANCEL_BUTTON), c.open) << c.loop;
    EXPECT_EQ(s->CancelButtonShown(), c.cancel) << c.loop;
    if (c.alpha < 0) {
      EXPECT_FALSE(s->WindowEffect()) << c.loop;
    } else {
      ASSERT_TRUE(s->WindowEffect()) << c.loop;
      EXPECT_EQ(s->WindowEffect()->alpha, c.alpha) << c.loop;
      EXPECT_EQ(s->WindowEffect()->scale, c.scale) << c.loop;
    }
  }
  // Frames 1 and 2 ease between the two.
  s->loopCounterEx_ = 1;
  s->DrawWindow(g, 0);
  EXPECT_GT(s->WindowEffect()->alpha, 100);
  EXPECT_LT(s->WindowEffect()->alpha, 255);
}

TEST_F(ScreenDrawTest, OpenedOnceOrOnEveryDrawAtFrameFive) {
  for (bool answer : {true, false}) {
    events.clear();
    listenerAnswer = answer;
    auto s = Make();
    s->isEnableEvent_[SubFormEx::EVENT_ID::START] = false;
    s->loopCounterEx_ = 5;
    for (int i = 0; i < 3; ++i) s->DrawWindow(g, 0);
    EXPECT_EQ(Count("Test 1"), answer ? 1 : 3) << answer;
    EXPECT_EQ(s->LoopCounterEx(), answer ? 6 : 5);
  }
}

TEST_F(ScreenDrawTest, BoxColoursAndTexts) {
  EXPECT_EQ(SubFormEx::BoxColor(1, 0.5f, 0), (255 << 16) | (127 << 8));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(0), String(u"0"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(5), String(u"+5"));
  EXPECT_EQ(SubFormEx::ExchangePlusValue(-3), String(u"-3"));
}

TEST_F(ScreenDrawTest, ANearZeroFactorRefusesTheMatrix) {
  EXPECT_FALSE(SubFormEx::PushMatrix(g, 0.05f, 1));
  EXPECT_FALSE(SubFormEx::PushMatrix(g, 1, -0.09f));
  ASSERT_TRUE(SubFormEx::PushMatrix(g, 2, 1));
  SubFormEx::PopMatrix(g);
}

TEST_F(ScreenDrawTest, CloseOnInputCoversTheView) {
  auto s = Make();
  Step(*s);
  s->IsCloseFormOnInput = true;
  s->Draw(g);
  ASSERT_EQ(view->GetComponentLength(), 1);
  EXPECT_GE(view->GetComponent(0)->height, 240);
  EXPECT_EQ(view->GetComponent(0)->value, GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::SOFT2));
}

}  // namespace
