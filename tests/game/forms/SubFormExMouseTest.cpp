// The mouse of a screen in game units, the mouse-over object that moves the
// focus, and the focus that asks for its first rectangle once the buttons
// have opened.
#include <gtest/gtest.h>

#include "framework/app/services/PointerHostServices.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using KeyID = SubFormEx::KeyID;

namespace {

class MouseHost : public stage::ui::PointerHostServices {
 public:
  stage::ui::HostMouse mouse;
  stage::ui::HostMouse Mouse() override { return mouse; }
};

class ScreenMouseTest : public ScreenLifeTest {
 protected:
  std::shared_ptr<MouseHost> pointer = std::make_shared<MouseHost>();
  ScopedService<stage::ui::PointerHostServices> pointerScope{pointer};
  void TearDown() override {
    SubFormEx::IsShowKeyForcusAtFirst = false;
    SubFormEx::IsForceDisableMouseOver = false;
    ScreenLifeTest::TearDown();
  }
};

TEST_F(ScreenMouseTest, TheMouseInGameUnits) {
  auto s = Make();
  struct Case {
    float mx, my;  // host y counts up from the bottom of the 240-pixel screen
    int32_t viewX, viewY;
    float scale;
    int32_t x, y;
    bool changed;
  } cases[] = {
      {50, 200, 0, 0, 100, 50, 40, true},
      {50, 200, 0, 0, 100, 50, 40, false},
      {60, 200, 10, 20, 200, 25, 10, true},
  };
  for (const auto& c : cases) {
    pointer->mouse = {false, false, c.mx, c.my, true};
    view->SetLocation(c.viewX, c.viewY);
    view->SetScaleRatio(c.scale);
    s->Update();
    EXPECT_EQ(s->mouseX_, c.x) << c.mx;
    EXPECT_EQ(s->mouseY_, c.y) << c.mx;
    EXPECT_EQ(s->isChangedMousePos_, c.changed) << c.mx;
  }
}

TEST_F(ScreenMouseTest, MouseOverMovesAndShowsTheFocusUntilADrawWithoutIt) {
  auto s = Make();
  Open(*s);
  const RuDoviRediro::KeyFocusRect rect(30.0f, 40.0f, 20, 10, 3, KeyID::_1);
  s->SetMouseOver(rect);
  EXPECT_EQ(s->MouseOverUid, 3);
  EXPECT_EQ(s->KeyFocus_().GetFocusUId(), 3);
  EXPECT_TRUE(s->KeyFocus_().isVisible_);
  s->Draw(g);
  EXPECT_EQ(s->MouseOverUid, 3);  // reported in this draw
  s->Draw(g);
  EXPECT_EQ(s->MouseOverUid, -1);
  // Switched off, or while a list is dragged: nothing.
  SubFormEx::IsForceDisableMouseOver = true;
  s->SetMouseOver(rect);
  EXPECT_EQ(s->MouseOverUid, -1);
  SubFormEx::IsForceDisableMouseOver = false;
  s->SetMouseOver(rect, true);
  EXPECT_EQ(s->MouseOverUid, -1);
}

TEST_F(ScreenMouseTest, TheFocusAsksForItsFirstRectangleOnceTheButtonsHaveOpened) {
  for (bool atFirst : {true, false}) {
    SubFormEx::IsShowKeyForcusAtFirst = atFirst;
    auto s = Make();
    while (s->LoopCounterEx() < 6) Step(*s);
    EXPECT_FALSE(s->IsForcusedAutoKeyFocus);
    EXPECT_FALSE(s->KeyFocus_().IsRequested());
    Step(*s);
    ASSERT_EQ(s->LoopCounterEx(), 7);
    EXPECT_EQ(s->IsForcusedAutoKeyFocus, atFirst);
    EXPECT_EQ(s->KeyFocus_().IsRequested(), atFirst);
    EXPECT_FALSE(s->KeyFocus_().isVisible_);
  }
}

}  // namespace
