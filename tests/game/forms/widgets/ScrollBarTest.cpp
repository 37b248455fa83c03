// The step bars: the knob follows the finger's middle and snaps to the
// nearest step, stays on the track, steps by AddScroll within the bounds,
// registers its touch area (the whole view while dragged), and refuses step
// counts that would make steps of 0 pixels.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "game/forms/widgets/ScrollBar.h"
#include "tests/framework/graphics/seb/ProbeGraphics.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"

using namespace ardel;
using namespace ardel::game::testing;
using namespace ardel::RuDoviRediro;
using Orientation = ScrollList::OrientationId;
using stage::surface::TouchEvent;

namespace {

class ScrollBarTest : public ScreenTest {
 protected:
  // A tab bar of 143 pixels in 4 steps (cell 35), drawn at (50, 20) with touch paddings 8.
  TabScrollBar bar{7, 143, 4, 1, 2, 3, 4};
  void SetUp() override {
    ScreenTest::SetUp();
    bar.Draw(g, 50, 20, 8, 8, 8, 8);
  }
  TouchEvent At(int32_t type, int32_t y) { return Touch(type, 53, y); }
};

TEST_F(ScrollBarTest, KnobHoldsTheFingersMiddleAndSnapsToTheNearestStep) {
  EXPECT_TRUE(bar.Update());  // -1 becomes step 0
  EXPECT_EQ(bar.SelectingNum(), 0);
  auto down = At(TouchEvent::TYPE_DOWN, 20 + 60);
  EXPECT_TRUE(bar.OnTouchEvent(down));
  EXPECT_EQ(bar.GetState(), BaseScrollBar::STATE::DRAG);
  EXPECT_EQ(bar.ScrollValue(), 43);  // 60 - 35 / 2
  EXPECT_TRUE(bar.Update());
  EXPECT_EQ(bar.SelectingNum(), 1);  // (43 + 17) / 35
  EXPECT_EQ(bar.ScrollValue(), 35);
  EXPECT_FALSE(bar.Update());
}

TEST_F(ScrollBarTest, KnobStaysOnTheTrackAndReturnsToItsStepWhenLost) {
  bar.Update();
  auto down = At(TouchEvent::TYPE_DOWN, 21);
  ASSERT_TRUE(bar.OnTouchEvent(down));
  EXPECT_EQ(bar.ScrollValue(), 0);
  auto drag = At(TouchEvent::TYPE_DRAG, 400);
  bar.OnTouchEvent(drag);
  EXPECT_EQ(bar.ScrollValue(), 106);  // 143 - 35 - 2
  auto lost = At(TouchEvent::TYPE_LOST, 400);
  bar.OnTouchEvent(lost);
  EXPECT_EQ(bar.GetState(), BaseScrollBar::STATE::STAY);
  EXPECT_EQ(bar.ScrollValue(), 0);  // still on step 0: no update ran
}

TEST_F(ScrollBarTest, PressesOutsideOrOnTheEdgeOfTheTouchAreaAreNotTaken) {
  // Touch area (42, 12, 23, 159), strictly inside only.
  const std::vector<std::pair<int32_t, int32_t>> points = {{42, 50}, {65, 50}, {53, 12}, {53, 171}, {10, 10}};
  for (const auto& [x, y] : points) {
    auto e = Touch(TouchEvent::TYPE_DOWN, x, y);
    EXPECT_FALSE(bar.OnTouchEvent(e)) << x << "," << y;
  }
  EXPECT_EQ(bar.GetState(), BaseScrollBar::STATE::STAY);
}

TEST_F(ScrollBarTest, AddScrollAtTheBoundsAnswersFalse) {
  bar.Update();
  EXPECT_FALSE(bar.AddScroll(-1));
  EXPECT_EQ(bar.SelectingNum(), 0);
  EXPECT_TRUE(bar.AddScroll(3));
  EXPECT_EQ(bar.ScrollValue(), 105);
  EXPECT_FALSE(bar.AddScroll(1));
  EXPECT_EQ(bar.SelectingNum(), 3);
  EXPECT_TRUE(bar.AddScroll(-100));
  EXPECT_EQ(bar.SelectingNum(), 0);
}

TEST_F(ScrollBarTest, RegistersItsAreaAndTheWholeViewWhileDragged) {
  ASSERT_EQ(view->GetComponentLength(), 1);
  const auto& c = view->GetComponent(0);
  EXPECT_EQ(c->value, 65566);
  EXPECT_EQ(c->x, 42);
  EXPECT_EQ(c->y, 12);
  EXPECT_EQ(c->width, 23);
  EXPECT_EQ(c->height, 159);
  auto down = At(TouchEvent::TYPE_DOWN, 60);
  bar.OnTouchEvent(down);
  BeginFrame();
  bar.Draw(g, 50, 20, 8, 8, 8, 8);
  ASSERT_EQ(view->GetComponentLength(), 2);
  EXPECT_EQ(view->GetComponent(0)->height, 120);
  EXPECT_EQ(view->GetComponent(1)->y, 120);
}

TEST_F(ScrollBarTest, PlainBarDrawsTrackKnobOfTheRestingStepAndBorder) {
  ScrollBar plain(Orientation::Vertical, 5, 100, 4, 11, 22, 33);
  EXPECT_EQ(plain.SelectingNum(), -1);
  EXPECT_TRUE(plain.Update());  // the knob at -25 rounds to step 0
  EXPECT_EQ(plain.SelectingNum(), 0);
  plain.AddScroll(3);
  stage::ui::testing::ProbeGraphics pg;
  plain.Draw(pg, 0, 0, 4, 4, 4, 4);
  ASSERT_EQ(pg.fills.size(), 2u);
  EXPECT_EQ(pg.fills[0].color, 22);
  EXPECT_EQ(pg.fills[0].h, 98);
  EXPECT_EQ(pg.fills[1].color, 11);
  EXPECT_EQ(pg.fills[1].y, 76);  // 1 + 3 x 25
  EXPECT_EQ(pg.fills[1].h, 24);  // 25 shortened to 100 - 75 - 1
  plain.SetMaxNum(5);            // the knob follows the new step size
  EXPECT_EQ(plain.ScrollValue(), 60);
}

// Steps of 0 pixels would divide by zero in Update: refused.
TEST(ScrollBarSetUp, ZeroAndNegativeStepCountsAreRefused) {
  struct Case {
    const char* name;
    int32_t width, height, maxNum;
    Orientation o;
  };
  // clang-format off
  const Case cases[] = {
      {"no steps", 5, 100, 0, Orientation::Vertical},
      {"negative steps", 5, 100, -2, Orientation::Vertical},
      {"shorter than the steps", 5, 3, 4, Orientation::Vertical},
      {"zero height", 5, 0, 1, Orientation::Vertical},
      {"narrower than the steps across", 3, 100, 4, Orientation::Horizontal},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_THROW(ScrollBar(c.o, c.width, c.height, c.maxNum, 0, 0, 0), ArgumentException) << c.name;
    if (c.o == Orientation::Vertical) {
      EXPECT_THROW(TabScrollBar(c.width, c.height, c.maxNum, 0, 0, 0, 0), ArgumentException) << c.name;
    }
  }
  ScrollBar bar(Orientation::Vertical, 5, 100, 4, 0, 0, 0);
  EXPECT_THROW(bar.SetMaxNum(0), ArgumentException);
  EXPECT_THROW(bar.SetMaxNum(101), ArgumentException);
  EXPECT_THROW(bar.SetHeight(3), ArgumentException);
  EXPECT_EQ(bar.MaxNum(), 4);
  BaseScrollBar base(5, 100);  // steps not set: Update cannot divide
  EXPECT_FALSE(base.Update());
}

}  // namespace
