// A balloon whose text comes out empty draws nothing, not an empty bubble;
// given a text again it draws it.
#include <gtest/gtest.h>

#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/layout/LayoutScreen.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace layout_empty_balloon_test {

enum : int16_t { F_TEXT = 0 };

constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3,
     .kind = KIND::BALLOON,
     .parent = 2,
     .dx = 50,
     .dy = 50,
     .text = u"<0>",
     .args = {{F_TEXT}},
     .fontSize = 9},
};
constexpr Layout kBalloon{.name = u"Balloon", .elements = kRows, .elementCount = CountOf(kRows)};

class BalloonScreen : public LayoutScreen {
 public:
  BalloonScreen() : LayoutScreen(kBalloon) { Bind(F_TEXT, text); }
  String text;
};

class LayoutEmptyBalloonTest : public CommonScreenTest {};

TEST_F(LayoutEmptyBalloonTest, AnEmptyBalloonDrawsNothing) {
  auto s = Open<BalloonScreen>();
  // The calls of a frame: the screen base's own, and the balloon's when it draws.
  auto calls = [&](const char16_t* text) {
    s->text = text;
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s->Draw(rg);
    return rg.Calls().size();
  };
  const size_t empty = calls(u"");
  EXPECT_GT(calls(u"やったね"), empty);
  EXPECT_EQ(s->Elem(3).balloonText, String(u"やったね"));
  EXPECT_EQ(calls(u""), empty);
}

}  // namespace layout_empty_balloon_test
