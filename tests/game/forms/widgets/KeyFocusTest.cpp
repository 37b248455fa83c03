// The pad focus: the first focus, moves and wrap-around, the forced uid,
// rectangles that are never chosen, select while hidden, and the finger's
// auto-hide.
#include <gtest/gtest.h>

#include "framework/graphics/Texture.h"
#include "game/forms/widgets/KeyFocus.h"
#include "tests/game/forms/ScreenFixture.h"

namespace key_focus_test {

using namespace ardel;
using namespace ardel::RuDoviRediro;
using namespace ardel::game::testing;
using K = Key::ID;

namespace {

// Steps the pad focus a frame at a time. Press hands a key to OnTouch and then runs one Frame,
// which registers the layout if the focus has asked for rectangles and lets Update settle the
// move. A test therefore fills layout before its first Press and reads the focused uid afterwards.
// The optional rectangle returned by Frame is the one Update wants run.
class KeyFocusTest : public ScreenTest {
 protected:
  KeyFocus focus;
  struct R {
    int32_t x, y, uid;
  };
  std::vector<R> layout;
  // A key, then one frame: the drawing registers the layout, the focus updates.
  std::optional<KeyFocusRect> Press(K key, KeyFocus::Result* out = nullptr, bool pageOut = false) {
    focus.OnTouch(key, false);
    return Frame(out, pageOut);
  }
  std::optional<KeyFocusRect> Frame(KeyFocus::Result* out = nullptr, bool pageOut = false) {
    if (focus.IsRequested()) {
      focus.BeginRects();
      for (const auto& r : layout) focus.Add(KeyFocusRect(r.x, r.y, 20, 10, r.uid, K::_1));
    }
    KeyFocus::Result res;
    auto run = focus.Update(res, pageOut);
    if (out) *out = res;
    return run;
  }
};

// Rectangles 2 and 3 share y 20, so registration order decides for 2. On the second DOWN, 1 is
// nearer at y 40 but spans x 50 to 70, clear of the 10 to 30 of 2, so 4 wins.
TEST_F(KeyFocusTest, DownWithoutFocusTakesTheTopmostFirstRegistered) {
  layout = {{50, 40, 1}, {10, 20, 2}, {90, 20, 3}, {10, 60, 4}};
  Press(K::DOWN);
  EXPECT_TRUE(focus.isVisible_);
  EXPECT_EQ(focus.GetFocusUId(), 2);
  // Below first among those overlapping across the move.
  Press(K::DOWN);
  EXPECT_EQ(focus.GetFocusUId(), 4);
}

TEST_F(KeyFocusTest, MovesAndWrapAround) {
  // A row of three and one below.
  layout = {{10, 20, 1}, {60, 20, 2}, {110, 20, 3}, {60, 80, 4}};
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 1);
  struct Step {
    K key;
    int32_t uid;
  } steps[] = {{K::LEFT, 3}, {K::LEFT, 2}, {K::DOWN, 4}, {K::RIGHT, 3}, {K::RIGHT, 1}, {K::UP, 1}};
  // Each step starts from the uid the previous one reached, so the order of the table matters.
  for (const auto& s : steps) {
    Press(s.key);
    EXPECT_EQ(focus.GetFocusUId(), s.uid) << static_cast<int>(s.key);
  }
}

// With pageOut set, LEFT from the first rectangle reports isLooped while the focus still ends on
// 2, the far end of the row.
TEST_F(KeyFocusTest, AForbiddenMoveKeepsTheFocusAndPageOutReportsTheWrap) {
  layout = {{10, 20, 1}, {60, 20, 2}};
  Press(K::DOWN);
  KeyFocus::Result r;
  Press(K::LEFT, &r, true);
  EXPECT_TRUE(r.isLooped);
  EXPECT_EQ(focus.GetFocusUId(), 2);
}

TEST_F(KeyFocusTest, AForcedUidWinsOverDirectionAndOrder) {
  layout = {{10, 20, 1}, {60, 20, 2}, {110, 90, 3}};
  Press(K::DOWN);
  focus.ResetFocus(3, true, false, false);
  Frame();
  EXPECT_EQ(focus.GetFocusUId(), 3);
}

// Rectangles 3 and 4 end before the origin: -30 + 20 and -20 + 10 are both -10. The one at (20,
// 20) is higher than 5, so only its uid of -1 rules it out.
TEST_F(KeyFocusTest, RectanglesNeverChosen) {
  layout = {{250, 0, 1}, {0, 250, 2}, {-30, 10, 3}, {10, -20, 4}, {20, 20, -1}, {100, 100, 5}};
  Press(K::DOWN);
  EXPECT_EQ(focus.GetFocusUId(), 5);
}

TEST_F(KeyFocusTest, SelectWhileHiddenActsAsDown) {
  layout = {{10, 50, 1}, {10, 20, 2}};
  EXPECT_FALSE(Press(K::SELECT));
  EXPECT_EQ(focus.GetFocusUId(), 2);
  // The finger is visible by now, so this SELECT returns the rectangle straight from OnTouch, with
  // no frame between.
  auto run = focus.OnTouch(K::SELECT, false);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->uId_, 2);
  EXPECT_EQ(run->keyId_, K::_1);
}

TEST_F(KeyFocusTest, SelectRunsOnlyARectangleWithAKeyOrACustomKey) {
  using C = KeyFocusRect::CUSTOM_KEY_ID;
  struct Case {
    K key;
    C custom;
    bool runs;
  } cases[] = {{K::MAX, C::MAX, false}, {K::_3, C::MAX, true}, {K::MAX, C::SCROLL_LIST_ID, true}};
  for (const auto& c : cases) {
    focus.SetFocus(KeyFocusRect(10, 10, 20, 10, 1, c.key, c.custom));
    // Set by hand, because a hidden focus would treat SELECT as DOWN and run nothing.
    focus.isVisible_ = true;
    EXPECT_EQ(focus.OnTouch(K::SELECT, false).has_value(), c.runs) << static_cast<int>(c.key);
  }
}

TEST_F(KeyFocusTest, NoRectanglesWithLeftTurnsThePageOnFocusOut) {
  KeyFocus::Result r;
  Press(K::LEFT, &r, true);
  EXPECT_TRUE(r.isLooped);
  EXPECT_FALSE(r.isExistFocusRect);
}

TEST_F(KeyFocusTest, FingerHides120FramesAfterTheLastMove) {
  layout = {{10, 20, 1}, {10, 60, 2}};
  Press(K::DOWN);
  EXPECT_TRUE(focus.IsFingerShown());
  // These are 119 frames after the one inside Press, so the finger still shows; the next Frame is
  // the 120th.
  for (int i = 1; i < 120; ++i) Frame();
  EXPECT_TRUE(focus.IsFingerShown());
  Frame();
  EXPECT_FALSE(focus.IsFingerShown());
  // Hiding the finger keeps the focus on 1: this DOWN moves on to 2 instead of starting again at
  // the topmost.
  Press(K::DOWN);
  EXPECT_TRUE(focus.IsFingerShown());
  EXPECT_EQ(focus.GetFocusUId(), 2);
}

// The 16 x 12 finger needs 16 + 4 px on the left. At x 10 that would start at -10, so it goes
// right, to 34; at x 100 it starts at 80. Vertically it is centred on the 10-px rectangle, (10 -
// 12) / 2 = -1.
TEST_F(KeyFocusTest, TheFingerPointsFromTheSideWhereItFits) {
  data->formEditorImages[KeyFocus::IMG_FINGER] = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(16, 12, stage::ui::TextureFormat::ARGB32));
  struct Case {
    int32_t x, y;
    int32_t fingerX, fingerY;
    bool mirrored;
  } cases[] = {
      {10, 20, 10 + 20 + 4, 20 - 1, true},  // no room on the left: mirrored on the right
      {100, 60, 100 - 16 - 4, 60 - 1, false},
  };
  for (const auto& c : cases) {
    layout = {{c.x, c.y, 1}};
    KeyFocus fresh;
    // A fresh focus drops the previous case's uid and frame count.
    focus = fresh;
    Press(K::DOWN);
    ASSERT_EQ(focus.GetFocusUId(), 1);
    focus.lastFingerX_ = -999;
    focus.Draw(g);
    EXPECT_EQ(focus.lastFingerX_, c.fingerX) << c.x;
    EXPECT_EQ(focus.lastFingerY_, c.fingerY) << c.x;
    EXPECT_EQ(focus.lastFingerMirrored_, c.mirrored) << c.x;
    // Hidden after 120 still frames: nothing drawn.
    for (int i = 0; i < 120; ++i) Frame();
    // A marker no draw would produce: if it survives Draw, no finger position was written.
    focus.lastFingerX_ = -999;
    focus.Draw(g);
    EXPECT_EQ(focus.lastFingerX_, -999);
  }
}

}  // namespace

}  // namespace key_focus_test
