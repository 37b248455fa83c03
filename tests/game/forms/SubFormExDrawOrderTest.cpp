// What a screen's base drawing does when: a change of the game view's size
// reaches the screen (and starts a shown focus again), and the fade of the
// whole view lies above the focus.
#include <gtest/gtest.h>

#include "tests/game/forms/templates/TemplateScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::Key;
using RuDoviRediro::KeyFocusRect;
using K = Key::ID;

namespace {

// One focusable button at (100, 100), 40 x 20; counts the size changes.
class SizedScreen : public RecordingScreen {
 public:
  int sizeChanges = 0;
  void OnChangedScreenSize() override { ++sizeChanges; }
  void Draw(Graphics& g) override {
    if (keyFocus_->IsRequested()) {
      keyFocus_->BeginRects();
      keyFocus_->Add(KeyFocusRect(100, 100, 40, 20, 1, K::_1));
    }
    SubFormEx::Draw(g);
  }
};

using ScreenDrawOrderTest = TemplateScreenTest;

TEST_F(ScreenDrawOrderTest, AChangeOfTheViewsSizeReachesTheScreenOnce) {
  auto s = MakeScreen<SizedScreen>();
  // The first drawing sees a size for the first time.
  DrawPieces(*s);
  EXPECT_EQ(s->sizeChanges, 1);
  DrawPieces(*s);
  EXPECT_EQ(s->sizeChanges, 1);
  OpenMenu(*s);
  EXPECT_EQ(s->sizeChanges, 1);
  Frame(*s, Mask(K::DOWN));
  ASSERT_TRUE(s->KeyFocus_().isVisible_);
  ASSERT_EQ(s->KeyFocus_().GetFocusUId(), 1);
  // Turned to landscape: the screen hears of it, and the shown focus starts
  // again (hidden) from the rectangle it was on.
  view->SetSize(481, 240);
  const auto pieces = DrawPieces(*s);
  EXPECT_EQ(s->sizeChanges, 2);
  EXPECT_FALSE(s->KeyFocus_().isVisible_);
  EXPECT_TRUE(Fingers(pieces).empty());
  EXPECT_EQ(s->KeyFocus_().firstFocusUid_, 1);
  DrawPieces(*s);
  EXPECT_EQ(s->sizeChanges, 2);
}

TEST_F(ScreenDrawOrderTest, TheFadeCoversTheFocus) {
  auto s = MakeScreen<SizedScreen>();
  OpenMenu(*s);
  Frame(*s, Mask(K::DOWN));
  ASSERT_EQ(s->KeyFocus_().GetFocusUId(), 1);
  s->subFormState_.Set(SubFormEx::STATE::FADE_IN);
  BeginFrame();
  recording->ClearCalls();
  s->Draw(g);
  // The draws in order: the finger's picture, then the black over the view.
  using Kind = stage::ui::backend::RecordedCall::Kind;
  int finger = -1, fade = -1, i = 0;
  for (const auto& c : recording->CallsOf({Kind::Draw})) {
    for (size_t q = 0; q + 6 <= c.vertices.size(); q += 6) {
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      for (size_t k = q; k < q + 6; ++k)
        x0 = std::min(x0, c.vertices[k].x), x1 = std::max(x1, c.vertices[k].x), y0 = std::min(y0, c.vertices[k].y),
        y1 = std::max(y1, c.vertices[k].y);
      if (std::lround(x1 - x0) == FINGER_W && std::lround(y1 - y0) == FINGER_H) finger = i;
      if (std::lround(x1 - x0) == 240 && std::lround(y1 - y0) == 482) fade = i;
      ++i;
    }
  }
  ASSERT_NE(finger, -1);
  ASSERT_NE(fade, -1);
  EXPECT_LT(finger, fade);
}

}  // namespace
