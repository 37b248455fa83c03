// The dialog template: captions and their fallbacks, button places, the
// answers of touches, SELECT and the LEFT/RIGHT toggle, the frame and finger
// on the selected button, the mouse-over and the buttons' pictures.
#include "game/forms/templates/DialogBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using K = Key::ID;
using R = DialogBase::RESULT_ID;
using T = DialogBase::DIALOG_TYPE;

class DialogBaseTest : public game::testing::ScreenTest {};

TEST_F(DialogBaseTest, CaptionsFallBackToTheTranslatedDefaults) {
  struct Case {
    T type;
    std::vector<String> given;
    std::vector<String> shown;
    std::vector<int32_t> xs;
  };
  // clang-format off
  const Case cases[] = {
      {T::YES_NO, {}, {u"はい", u"いいえ"}, {13, 106}},
      {T::YES_NO, {u"A"}, {u"はい", u"いいえ"}, {13, 106}},  // fewer than two: the defaults
      {T::YES_NO, {u"A", u"B"}, {u"A", u"B"}, {13, 106}},
      {T::OK, {}, {u"了解"}, {60}},
      {T::OK, {u"閉じる"}, {u"閉じる"}, {60}},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto d = std::make_shared<DialogEx>(u"本文", c.type, c.given);
    EXPECT_EQ(d->ButtonCaptions(), c.shown);
    EXPECT_EQ(d->ButtonXs(), c.xs);
    EXPECT_FALSE(d->IsCloseBySoftKeyModoru);
  }
}

TEST_F(DialogBaseTest, TouchesAndSelectAnswerAndLeftRightToggleEvenWithOneButton) {
  struct Case {
    T type;
    std::vector<K> keys;
    R result;
    bool closes;
  };
  // clang-format off
  const Case cases[] = {
      {T::YES_NO, {K::_0}, R::YES, true},
      {T::YES_NO, {K::_1}, R::NO, true},
      {T::YES_NO, {K::SOFT2}, R::NO, true},
      {T::YES_NO, {K::SELECT}, R::YES, true},
      {T::YES_NO, {K::RIGHT, K::SELECT}, R::NO, true},
      {T::YES_NO, {K::LEFT, K::LEFT, K::SELECT}, R::YES, true},
      {T::OK, {K::RIGHT, K::SELECT}, R::NO, true},  // the toggle reaches the key without a button
      {T::OK, {K::UP}, R::NONE, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto d = std::make_shared<DialogEx>(u"本文", c.type, std::vector<String>{});
    bool closed = false;
    for (K k : c.keys) closed = d->OnTouch(k);
    EXPECT_EQ(d->ResultId(), c.result) << static_cast<int>(c.keys.back());
    EXPECT_EQ(closed, c.closes);
  }
}

// A yes/no dialog of 200 x 160 centred in the 240 x 481 view: the window at
// (20, 160), the buttons 80 x 26 at y 286, "はい" at x 33 and "いいえ" at 126.
class DialogDrawTest : public game::testing::TemplateScreenTest {
 protected:
  static constexpr int32_t YES_X = 33, NO_X = 126, BUTTON_Y = 286;
  std::shared_ptr<DialogEx> OpenDialog() { return OpenScreen<DialogEx>(u"本文", T::YES_NO, std::vector<String>{}); }
};

TEST_F(DialogDrawTest, FrameAndFingerMarkTheSelectedButton) {
  auto d = OpenDialog();
  struct Case {
    std::vector<K> keys;
    int32_t buttonX;
  };
  for (const Case& c : {Case{{}, YES_X}, Case{{K::RIGHT}, NO_X}, Case{{K::LEFT}, YES_X}}) {
    for (K k : c.keys) d->OnTouch(k);
    // The frame at its smallest (2 pixels in), then at its largest.
    FrameUntil(*d, [&] { return d->SelectFrame().Counter() == 15; });
    EXPECT_EQ(FrameBox(DrawPieces(*d)), (std::array<int32_t, 4>{c.buttonX - 2, BUTTON_Y - 2, 84, 30})) << c.buttonX;
    FrameUntil(*d, [&] { return d->SelectFrame().Counter() == 0; });
    EXPECT_EQ(FrameBox(DrawPieces(*d)), (std::array<int32_t, 4>{c.buttonX - 6, BUTTON_Y - 6, 92, 38})) << c.buttonX;
    // The finger left of the button's caption line, at rest and then at its
    // nearest (4 pixels on).
    FrameUntil(*d, [&] { return d->SelectFinger().AnimCounter() == 0; });
    EXPECT_EQ(Fingers(DrawPieces(*d)), (std::vector<game::testing::Piece>{{c.buttonX - 20, 293, 16, 12, false, 1.0f}}));
    FrameUntil(*d, [&] { return d->SelectFinger().AnimCounter() == 15; });
    EXPECT_EQ(Fingers(DrawPieces(*d)), (std::vector<game::testing::Piece>{{c.buttonX - 16, 293, 16, 12, false, 1.0f}}));
  }
}

TEST_F(DialogDrawTest, NothingMarksAButtonWithoutThePictures) {
  pictures->pictures.clear();
  auto d = OpenDialog();
  Frame(*d);
  EXPECT_TRUE(DrawPieces(*d).empty());
  EXPECT_TRUE(d->imageByKeyId_.empty());
}

TEST_F(DialogDrawTest, TheMouseSelectsAButtonWhenItComesOverIt) {
  auto d = OpenDialog();
  struct Step {
    int32_t x, y;  // the mouse
    K key;         // a key pressed before the frame (MAX: none)
    K selected, mouseOver;
  } steps[] = {
      {NO_X + 5, BUTTON_Y + 5, K::MAX, K::_1, K::_1},
      {NO_X + 79, BUTTON_Y + 25, K::LEFT, K::_0, K::_1},  // resting on it does not take the selection back
      {NO_X + 80, BUTTON_Y + 5, K::MAX, K::_0, K::MAX},   // just off its right edge
      {YES_X, BUTTON_Y, K::MAX, K::_0, K::_0},
      {NO_X + 5, BUTTON_Y + 26, K::MAX, K::_0, K::MAX},  // just below
      {NO_X + 5, BUTTON_Y + 5, K::MAX, K::_1, K::_1},    // coming back selects again
  };
  for (const Step& st : steps) {
    if (st.key != K::MAX) d->OnTouch(st.key);
    PointAt(st.x, st.y);
    Frame(*d);
    EXPECT_EQ(d->SelectingKeyId(), st.selected) << st.x << "," << st.y;
    EXPECT_EQ(d->MouseOverKeyId(), st.mouseOver) << st.x << "," << st.y;
  }
  // Switched off, the mouse moves nothing.
  game::SubFormEx::IsForceDisableMouseOver = true;
  PointAt(YES_X + 5, BUTTON_Y + 5);
  Frame(*d);
  EXPECT_EQ(d->SelectingKeyId(), K::_1);
}

TEST_F(DialogDrawTest, EachButtonsFirstPictureIsRegisteredAtTheButtonSize) {
  auto plain = game::testing::PictureData::Picture(40, 20);
  auto lit = game::testing::PictureData::Picture(44, 22);
  pictures->pictures[DialogBase::IMG_TEMPLATE_DIALOG_BUTTON] = plain;
  pictures->pictures[DialogBase::IMG_TEMPLATE_DIALOG_BUTTON_SELECT] = lit;
  auto d = OpenDialog();
  d->OnTouch(K::RIGHT);  // "いいえ" lit from now on: the first pictures stay
  Frame(*d);
  ASSERT_EQ(d->imageByKeyId_.size(), 2u);
  struct Case {
    K key;
    std::shared_ptr<stage::ui::Image> image;
    int32_t sw, sh;
  } cases[] = {{K::_0, lit, 44, 22}, {K::_1, plain, 40, 20}};
  for (const Case& c : cases) {
    const auto& p = d->imageByKeyId_.at(c.key);
    EXPECT_EQ(p.image, c.image);
    EXPECT_EQ((std::array<int32_t, 6>{p.u_, p.v_, p.w_, p.h_, p.swidth_, p.sheight_}),
              (std::array<int32_t, 6>{0, 0, 80, 26, c.sw, c.sh}));
    EXPECT_TRUE(p.isNineSlice_);
    EXPECT_TRUE(p.isInWindow_);
  }
}

}  // namespace
}  // namespace ardel::RuDoviRediro
