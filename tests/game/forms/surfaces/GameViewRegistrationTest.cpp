// Registration on the game view: margins, clipping, the overlap split, the
// scroll-list finish at the end of registration, refusals, and the
// scroll-bar thumb.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::game::testing;
using ardel::stage::surface::TouchComponentRef;
using ardel::stage::surface::TouchOption;
using ardel::surface::GameView;

namespace {

struct Box {
  int32_t x, y, w, h;
  bool operator==(const Box&) const = default;
};
Box Of(const TouchComponentRef& c) { return {c->x, c->y, c->width, c->height}; }
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x << "," << b.y << "," << b.w << "," << b.h << ")";
}

class GameViewRegistrationTest : public ScreenTest {};

TEST_F(GameViewRegistrationTest, OverlapSplitDependsOnTheKindsCollisionSetting) {
  struct Case {
    const char* name;
    int32_t id;
    int32_t secondX;
    Array<int32_t> margin;
    Box first, second;
  };
  const Case cases[] = {
      // Key-press buttons 4 px apart do not touch and keep their rectangles.
      {"apart", GameView::ID_KEYPRESS, 54, Array<int32_t>(), {10, 10, 40, 20}, {54, 10, 40, 20}},
      // With margins of 7 on each side they overlap by 10: each loses 5 on the shared side.
      {"margins overlap", GameView::ID_KEYPRESS, 54, Array<int32_t>{7, 7, 0, 0}, {3, 10, 49, 20}, {52, 10, 49, 20}},
      // Key-click buttons never split, whatever their overlap.
      {"key click", GameView::ID_KEYCLICK, 54, Array<int32_t>{7, 7, 0, 0}, {3, 10, 54, 20}, {47, 10, 54, 20}},
  };
  for (const Case& c : cases) {
    BeginFrame();
    auto opt = [&]() -> TouchOption::Ref {
      if (c.margin == nullptr) return nullptr;
      auto o = TouchOption::Create();
      o->margin = c.margin;
      return o;
    };
    auto a = GameView::AddTouch(g, c.id, 10, 10, 40, 20, 0x10000 | 1, opt());
    auto b = GameView::AddTouch(g, c.id, c.secondX, 10, 40, 20, 0x10000 | 2, opt());
    ASSERT_TRUE(a && b) << c.name;
    EXPECT_EQ(Of(a), c.first) << c.name;
    EXPECT_EQ(Of(b), c.second) << c.name;
  }
}

TEST_F(GameViewRegistrationTest, RowsOverlappingVerticallySplitOneAboveTheOther) {
  auto a = GameView::AddTouch(g, GameView::ID_KEYPRESS, 10, 10, 100, 30, 0x10000 | 1);
  auto b = GameView::AddTouch(g, GameView::ID_KEYPRESS, 10, 30, 100, 30, 0x10000 | 2);
  EXPECT_EQ(Of(a), (Box{10, 10, 100, 25}));
  EXPECT_EQ(Of(b), (Box{10, 35, 100, 25}));
}

TEST_F(GameViewRegistrationTest, MarginsAreClippedToTheScreenAndFollowTheDrawingOrigin) {
  g.SetOrigin(100, 50);
  // A list row has 240 px margins on both sides: clipped to the 240 x 240 view.
  auto row = GameView::AddTouch(g, GameView::ID_LIST, 0, 0, 40, 20, 0x20000 | 3);
  EXPECT_EQ(Of(row), (Box{0, 40, 240, 40}));
  EXPECT_EQ(row->paintX, 100);
  EXPECT_EQ(row->paintY, 50);
  EXPECT_EQ(g.GetOriginX(), 100) << "the origin is put back";
}

TEST_F(GameViewRegistrationTest, ADrawingScaleOtherThanTheViewsScalesTheRectangle) {
  view->SetSize(480, 480);
  view->SetScaleRatio(200);
  struct Case {
    float scale;
    Box box;
  };
  for (const Case& c : {Case{200, {100, 100, 40, 20}}, Case{100, {50, 50, 20, 10}}}) {
    BeginFrame();
    g.Scale(c.scale);
    auto b = GameView::AddTouch(g, GameView::ID_KEYCLICK, 100, 100, 40, 20, 0x10000 | 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(Of(b), c.box) << c.scale;
  }
}

TEST_F(GameViewRegistrationTest, AScrollListWhoseItemsAllShowGivesItsBarTheLowestPriority) {
  auto barOption = TouchOption::Create(Array<int32_t>{5, 5, GameView::VALUE_SELECT});
  auto bar = GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 20, 10, 100, GameView::VALUE_SCROLL, barOption);
  ASSERT_TRUE(bar);
  const Box barBefore = Of(bar);
  std::vector<TouchComponentRef> rows;
  for (int32_t i = 0; i < 5; ++i)
    rows.push_back(GameView::AddTouch(g, GameView::ID_SLIST, 100, 20 + 20 * i, 60, 20, GameView::VALUE_SELECT | i));
  std::vector<int32_t> widths;
  for (const auto& r : rows) widths.push_back(r->width);
  view->EndTouchRegist(g);
  EXPECT_EQ(bar->GetPriority(), 0);
  EXPECT_EQ(bar->x, barBefore.x + 20);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->width, widths[i] + 20) << i;
  // The first row reaches 10 higher, the last row 10 lower.
  EXPECT_EQ(rows.front()->y, 7);
}

TEST_F(GameViewRegistrationTest, RefusalsGiveNothing) {
  // Not the top form.
  host->current = std::make_shared<TableForm>();
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 10, 10, 0));
  host->current = nullptr;
  // An option asking to cancel the component.
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 10, 10, 0,
                                  TouchOption::Create(TouchOption::FLAG_CANCEL_COMPONENT)));
  // Registration closed.
  view->SetRegistTouch(false);
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 10, 10, 0));
  EXPECT_EQ(view->GetComponentLength(), 0);
  // A component id outside the table is a caller's error.
  view->SetRegistTouch(true);
  EXPECT_THROW(GameView::AddTouch(g, GameView::ID_COUNT, 0, 0, 10, 10, 0), ArgumentOutOfRangeException);
}

TEST_F(GameViewRegistrationTest, ANegativeValueIsReportedWithDebugPrintingAndRegisteredWithout) {
  stage::Config::PRINT = true;
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 10, 10, -3));
  EXPECT_EQ(host->invalidValues, std::vector<int32_t>{-3});
  stage::Config::PRINT = false;
  auto c = GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 10, 10, -3);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->value, -3);
}

TEST_F(GameViewRegistrationTest, ScrollBarsAndTrackBarsWithoutTheirArgumentsAreDropped) {
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 200, 20, 10, 100, GameView::VALUE_SCROLL));
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_VSCROLLBAR2, 200, 20, 10, 100, GameView::VALUE_SCROLL,
                                  TouchOption::Create(Array<int32_t>{20})));
  EXPECT_FALSE(GameView::AddTouch(g, GameView::ID_TRACKBAR, 20, 20, 100, 10, GameView::VALUE_SCROLL));
  EXPECT_EQ(view->GetComponentLength(), 0);
  // With its drag cells a track bar registers its knob.
  auto opt = TouchOption::Create();
  opt->dragCell = Array<int32_t>{20, 20, 100, 10, 3};
  form->values[GameView::VALUE_SCROLL] = 1;
  auto track = GameView::AddTouch(g, GameView::ID_TRACKBAR, 20, 20, 100, 10, GameView::VALUE_SCROLL, opt);
  ASSERT_TRUE(track);
  // Three stops on a 100 px groove: step 49, knob at 20 + 49, its rectangle 15 left of it, 32 wide.
  EXPECT_EQ(Of(track), (Box{54, 20, 32, 10}));
}

TEST_F(GameViewRegistrationTest, VerticalScrollThumb) {
  struct Case {
    int32_t y, h, value, maximum, largeChange;
    bool none;
    int32_t top, length;
  };
  // clang-format off
  const Case cases[] = {
      // One item with ten visible: the maximum is taken as 9 and the thumb fills the bar.
      {0, 0, 0, 0, 10, true, 0, 0},
      {0, 100, 0, 0, 10, false, 0, 100},
      {10, 100, 5, 19, 5, false, 35, 25},
      // A thumb that would run past the end is cut at the end.
      {0, 100, 19, 19, 5, false, 95, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto* t = view->DrawVerticalScroll(&g, 0, c.y, 5, c.h, c.value, c.maximum, c.largeChange, false, 0);
    if (c.none) {
      EXPECT_EQ(t, nullptr);
      continue;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ((*t)[0], c.top);
    EXPECT_EQ((*t)[1], c.length);
  }
}

TEST_F(GameViewRegistrationTest, JoinPutsTheTypeInTheHighBits) {
  EXPECT_EQ(GameView::Join(GameView::VALUE_SELECT, 7), 0x20007);
  EXPECT_EQ(GameView::Join(2, -1), 0x2FFFF);
}

}  // namespace
