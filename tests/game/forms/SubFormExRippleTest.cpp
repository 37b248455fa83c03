// The tap ripples of layout screens: a press while a screen stays starts
// one where the finger went, the screen's drawing shows it, and a finishing
// screen drops them unless a caller installed its own controller.
#include <gtest/gtest.h>

#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using ardel::stage::ui::HostTouch;
using RuDoviRediro::TouchEffectControler;

namespace {

class TouchAt : public MouseAt {
 public:
  std::vector<HostTouch> touches;
  std::vector<HostTouch> Touches() override { return touches; }
};

class ScreenRippleTest : public TemplateScreenTest {
 protected:
  std::shared_ptr<TouchAt> touch = std::make_shared<TouchAt>();
  ScopedService<stage::ui::PointerHostServices> touchScope{touch};
  std::shared_ptr<TouchEffectControler> shared_ = SubFormEx::touchEffectManager_;
  void SetUp() override {
    TemplateScreenTest::SetUp();
    pictures->pictures[Res::RESFORMEDITOR_IMG::TOUCH_EFFECT] = PictureData::Picture(10, 10);
  }
  void TearDown() override {
    SubFormEx::touchEffectManager_ = shared_;
    SubFormEx::isOriginalTouchEffectControler_ = false;
    shared_->ClearAll();
    TemplateScreenTest::TearDown();
  }
  // A press at game point (x, y) seen by the next update only.
  void PressAt(float x, float y) {
    HostTouch t;
    t.x = x, t.y = static_cast<float>(pointer->screenHeight) - y, t.phase = HostTouch::Began;
    touch->touches = {t};
  }
};

TEST_F(ScreenRippleTest, APressOnAStayingScreenShowsARippleThere) {
  auto s = OpenScreen<RecordingScreen>();
  PressAt(100, 50);
  Frame(*s);
  touch->touches.clear();
  const auto ripples = OfSize(DrawPieces(*s), 10, 10);
  ASSERT_EQ(ripples.size(), 1u);
  EXPECT_EQ(ripples[0].x, 95);
  EXPECT_EQ(ripples[0].y, 45);
}

TEST_F(ScreenRippleTest, AFinishingScreenDropsTheRipplesUnlessTheControllerIsTheCallers) {
  for (bool own : {false, true}) {
    if (own) SubFormEx::SetTouchEffectControler(std::make_shared<TouchEffectControler>());
    auto s = OpenScreen<RecordingScreen>();
    PressAt(100, 50);
    Frame(*s);
    touch->touches.clear();
    ASSERT_EQ(SubFormEx::touchEffectManager_->Effects().size(), 1u) << own;
    s->Final(true);
    ASSERT_TRUE(s->IsFinished());
    EXPECT_EQ(SubFormEx::touchEffectManager_->Effects().size(), own ? 1u : 0u) << own;
  }
}

TEST_F(ScreenRippleTest, AClosingScreenShowsNoRipples) {
  auto s = OpenScreen<RecordingScreen>();
  PressAt(100, 50);
  Frame(*s);
  touch->touches.clear();
  s->finishFrame_ = 2;
  EXPECT_TRUE(OfSize(DrawPieces(*s), 10, 10).empty());
}

}  // namespace
