// The select frames' animation: the list frame grows and fades in over four
// fifths of its cycle and holds its end state off the top; the focus frame
// breathes on a 31-frame cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "game/forms/widgets/EffectSelect.h"

using ardel::RuDoviRediro::EffectSelect;
using ardel::RuDoviRediro::EffectSelectKeyFocus;

TEST(EffectSelectTest, GrowsAndFadesInThenRestartsOnTopOrHolds) {
  const int32_t saved = EffectSelect::MaxFrame;
  EffectSelect::MaxFrame = 20;  // m = 16, a 21-frame cycle
  for (bool top : {true, false}) {
    EffectSelect e(4, true, 6);
    e.Update(top);
    EXPECT_EQ(e.Alpha(), 0);
    EXPECT_FLOAT_EQ(e.PlusSize(), 0);
    for (int i = 1; i < 9; ++i) e.Update(top);  // counter 8 drawn last
    EXPECT_EQ(e.Alpha(), 127);
    EXPECT_FLOAT_EQ(e.PlusSize(), 3);
    for (int i = 9; i < 21; ++i) e.Update(top);  // counters 9 .. 20
    EXPECT_EQ(e.Alpha(), 255);
    EXPECT_FLOAT_EQ(e.PlusSize(), 6);
    EXPECT_EQ(e.Counter(), top ? 0 : 16) << top;
  }
  // Without the animation the size stays.
  EffectSelect still(4, false, 6);
  for (int i = 0; i < 10; ++i) still.Update(true);
  EXPECT_FLOAT_EQ(still.PlusSize(), 0);
  EffectSelect::MaxFrame = saved;
}

TEST(EffectSelectTest, TheFocusFrameBreathesAndStaysTransparentToItsAlpha) {
  EffectSelectKeyFocus e(3, true, 6);
  e.SetPos(10.9f, -3.7f, 40, 20);
  EXPECT_EQ(e.x, 10);
  EXPECT_EQ(e.y, -3);
  e.Update(true);
  EXPECT_EQ(e.Counter(), 1);
  EXPECT_NEAR(e.PlusSize(), 2 * std::cos(3.14159265f / 15), 1e-5);
  for (int i = 0; i < 14; ++i) e.Update(true);
  EXPECT_NEAR(e.PlusSize(), -2, 1e-5);  // counter 15: the smallest
  for (int i = 0; i < 16; ++i) e.Update(true);
  EXPECT_EQ(e.Counter(), 0);  // 31 frames
  EXPECT_EQ(e.Alpha(), 0);
}
