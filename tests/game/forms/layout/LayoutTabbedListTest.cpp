// The rows of a list with tabs on top, on a synthetic table of three rows
// under two tabs: with one-touch selection every shown row has its own
// touch area beside the tabs' areas; without it only the selected row has
// one, and a press on another row (through the list's area) selects that
// row, which then has its area, so a second press on it decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "framework/form/surface/TouchEvent.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace layout_tabbed_list_test {

enum : int16_t { F_ROWS = 0 };

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::SCROLL_LIST, .parent = 2, .dx = 20, .dy = 60, .list = 0},
    {.uid = 4, .kind = KIND::ROW, .parent = 3},
    {.uid = 5, .kind = KIND::TEXT, .parent = 4, .width = 100, .height = 30, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F_ROWS}}},
    {.uid = 6, .kind = KIND::TAB, .parent = 3},
};
// clang-format on
constexpr List kTwoStep[] = {{.uid = 3,
                              .count = {F_ROWS},
                              .visibleRows = 3,
                              .cellWidth = 100,
                              .cellHeight = 30,
                              .rowTemplate = 4,
                              .tabTemplate = 6,
                              .tabNum = 2,
                              .tabHeight = 20,
                              .tabTouchAbove = 10}};
constexpr List kOneTouch[] = {{.uid = 3,
                               .count = {F_ROWS},
                               .visibleRows = 3,
                               .cellWidth = 100,
                               .cellHeight = 30,
                               .rowTemplate = 4,
                               .tabTemplate = 6,
                               .tabNum = 2,
                               .tabHeight = 20,
                               .tabTouchAbove = 10,
                               .twoStep = false}};
constexpr Layout kTwoStepTable{
    .name = u"TabbedTwoStep", .elements = kRows, .elementCount = CountOf(kRows), .lists = kTwoStep, .listCount = 1};
constexpr Layout kOneTouchTable{
    .name = u"TabbedOneTouch", .elements = kRows, .elementCount = CountOf(kRows), .lists = kOneTouch, .listCount = 1};

class TabbedScreen : public LayoutScreen {
 public:
  explicit TabbedScreen(const Layout& table) : LayoutScreen(table) { Bind(F_ROWS, rows); }
  Array<String> rows = Array<String>{u"a", u"b", u"c"};
  std::vector<int32_t> decided;

 protected:
  bool OnSelectedScrollList(int32_t id) override { return decided.push_back(id), false; }
};

class LayoutTabbedListTest : public CommonScreenTest {
 protected:
  static constexpr int32_t kList = RuDoviRediro::Key::VALUE_KEY_SCROLL_LIST;
  // The list values (rows, then tabs) whose areas this frame registered,
  // with the area of each.
  std::set<int32_t> ListAreas(TabbedScreen& s) {
    BeginFrame();
    s.Draw(g);
    std::set<int32_t> out;
    for (const auto& c : KeyAreas())
      if ((c->value & 0xFFFF0000) == kList) out.insert(c->value & 0xFFFF);
    return out;
  }
  stage::surface::TouchComponentRef ListArea() const {
    for (const auto& c : KeyAreas())
      if (c->value == RuDoviRediro::ScrollList::VALUE_DRAG) return c;
    return nullptr;
  }
};

TEST_F(LayoutTabbedListTest, EveryShownRowOfAOneTouchListHasItsAreaBesideTheTabs) {
  auto s = Open<TabbedScreen>(kOneTouchTable);
  EXPECT_EQ(ListAreas(*s), (std::set<int32_t>{0, 1, 2, 3, 4})) << "three rows, then the two tabs";
  // Row 1's area lies over the second row's cell, below the tabs.
  for (const auto& c : KeyAreas())
    if (c->value == (kList | 1)) {
      EXPECT_EQ(c->y, 60 + 30);
      EXPECT_EQ(c->height, 30);
    } else if (c->value == (kList | 3)) {
      EXPECT_EQ(c->y, 60 - 20 - 10);
    }
}

TEST_F(LayoutTabbedListTest, APressOnARowOfATwoStepListSelectsItAndGivesItItsArea) {
  auto s = Open<TabbedScreen>(kTwoStepTable);
  const std::set<int32_t> first = ListAreas(*s);
  EXPECT_TRUE(first.count(3) && first.count(4)) << "the tabs";
  EXPECT_FALSE(first.count(2)) << "row 2 is not selected";
  auto area = ListArea();
  ASSERT_NE(area, nullptr) << "the list's own area";
  stage::surface::TouchEvent down(stage::surface::TouchEvent::TYPE_DOWN, area);
  down.x = 20 + 50, down.y = 60 + 2 * 30 + 15;  // inside row 2
  s->OnTouchEvent(down);
  EXPECT_TRUE(ListAreas(*s).count(2)) << "the row pressed is selected and has its own area";
  EXPECT_TRUE(s->decided.empty()) << "a first press only selects";
}

}  // namespace layout_tabbed_list_test
