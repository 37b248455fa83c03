// The dialog template: captions and their fallbacks, button places, and
// the answers of touches, SELECT and the LEFT/RIGHT toggle.
#include "game/forms/templates/DialogBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/game/forms/ScreenFixture.h"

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
  const Case cases[] = {
      {T::YES_NO, {}, {u"はい", u"いいえ"}, {13, 106}},
      {T::YES_NO, {u"A"}, {u"はい", u"いいえ"}, {13, 106}},  // fewer than two: the defaults
      {T::YES_NO, {u"A", u"B"}, {u"A", u"B"}, {13, 106}},
      {T::OK, {}, {u"了解"}, {60}},
      {T::OK, {u"閉じる"}, {u"閉じる"}, {60}},
  };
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
  for (const Case& c : cases) {
    auto d = std::make_shared<DialogEx>(u"本文", c.type, std::vector<String>{});
    bool closed = false;
    for (K k : c.keys) closed = d->OnTouch(k);
    EXPECT_EQ(d->ResultId(), c.result) << static_cast<int>(c.keys.back());
    EXPECT_EQ(closed, c.closes);
  }
}

}  // namespace
}  // namespace ardel::RuDoviRediro
