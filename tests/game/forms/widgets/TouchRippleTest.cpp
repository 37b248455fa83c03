// Tap ripples: one per pointer press at the press's place in game units,
// aging only while drawn, fading and growing over 15 frames.
#include "game/forms/widgets/TouchEffectControler.h"

#include <gtest/gtest.h>

#include "framework/app/services/PointerHostServices.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;
using ardel::game::testing::ScreenTest;
using ardel::stage::ui::HostTouch;

namespace {

// Feeds the ripple controller a scripted list of touches in place of the device's pointer. A test
// presses, lets Update turn the press into a ripple, then alternates Draw and Update to age it.
// The fixture keeps the fake installed for the life of each test.
class FakePointer : public stage::ui::PointerHostServices {
 public:
  std::vector<HostTouch> touches;
  std::vector<HostTouch> Touches() override { return touches; }
  int32_t TouchCount() override { return static_cast<int32_t>(touches.size()); }
};

class TouchRippleTest : public ScreenTest {
 protected:
  std::shared_ptr<FakePointer> pointer = std::make_shared<FakePointer>();
  ScopedService<stage::ui::PointerHostServices> pointerScope{pointer};
  TouchEffectControler controler;
  void Press(float x, float y) {
    HostTouch t;
    t.x = x, t.y = y, t.phase = HostTouch::Began;
    pointer->touches = {t};
  }
};

TEST_F(TouchRippleTest, APressStartsARippleWhereTheFingerWent) {
  view->SetLocation(20, 0);
  view->SetScaleRatio(200);
  Press(120, 200);  // 40 px from the top of a 240 px screen
  controler.Update();
  ASSERT_EQ(controler.Effects().size(), 1u);
  // The view's offset comes off first and the 200 percent scale divides the rest: (120 - 20) / 2 =
  // 50 across and 40 / 2 = 20 down.
  EXPECT_EQ(controler.Effects()[0].TouchX(), 50);
  EXPECT_EQ(controler.Effects()[0].TouchY(), 20);
}

TEST_F(TouchRippleTest, RipplesAgeOnlyWhenDrawnAndEndAfterFifteenFrames) {
  Press(10, 230);
  controler.Update();
  // Without this the old press would still be reported as just begun on the updates that follow.
  pointer->touches.clear();
  ASSERT_EQ(controler.Effects().size(), 1u);
  // Not drawn since: nothing changes.
  controler.Update();
  EXPECT_EQ(controler.Effects()[0].Frame(), 0);
  EXPECT_EQ(controler.Effects()[0].Alpha(), 255);
  EXPECT_FLOAT_EQ(controler.Effects()[0].Scale(), 1.0f);
  int32_t updates = 0;
  // The bound of 50 ends the loop even if a ripple never expires, so the count below fails instead
  // of the test hanging.
  while (!controler.Effects().empty() && updates < 50) {
    controler.Draw(g);
    controler.Update();
    ++updates;
    if (!controler.Effects().empty() && controler.Effects()[0].Frame() == 14) {
      EXPECT_EQ(controler.Effects()[0].Alpha(), 0);
      EXPECT_FLOAT_EQ(controler.Effects()[0].Scale(), 1.5f);
    }
  }
  EXPECT_EQ(updates, 15);
}

}  // namespace
