// The layout engine's tab bar, its list running across and its place at the
// bottom middle of the game view, on a synthetic table: the bar's tab count
// follows its field, it chooses its first tab at the first update and moves
// one tab with each down or up (clamped at both ends), every change is
// reported once with the bar's place, and it draws its tabs with its touch
// area grown by its paddings; a list across draws its cells side by side
// (the least count of cells too) and scrolls only past its seen columns;
// an element at the bottom middle stands centred on the view's bottom edge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/surfaces/GameView.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace layout_tab_bar_test {

enum : int16_t { F_TABS = 0, F_CELLS = 1 };

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::TAB_BAR, .parent = 2, .dx = 200, .dy = 40, .width = 7, .height = 140, .touchLeft = 10,
     .touchTop = 4, .touchGrowW = 6, .touchGrowH = 2, .value = {F_TABS}},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 2, .dx = 10, .dy = 10, .width = 150, .height = 30, .list = 0},
    {.uid = 5, .kind = KIND::ROW, .parent = 4},
    {.uid = 6, .kind = KIND::TEXT, .parent = 5, .width = 50, .height = 30, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F_CELLS}}},
    {.uid = 7, .kind = KIND::BOX, .parent = 2, .place = PLACE::SCREEN_BOTTOM_CENTRE, .dy = -5, .width = 100,
     .height = 20, .boxFill = static_cast<int32_t>(0xFFFFFFFFu)},
};
// clang-format on
constexpr List kLists[] = {{.uid = 4,
                            .count = {F_CELLS},
                            .visibleColumns = 3,
                            .cellWidth = 50,
                            .cellHeight = 30,
                            .rowTemplate = 5,
                            .minCells = 3,
                            .horizontal = true}};
constexpr Layout kTable{
    .name = u"Tabs", .elements = kRows, .elementCount = CountOf(kRows), .lists = kLists, .listCount = CountOf(kLists)};

class TabsScreen : public LayoutScreen {
 public:
  TabsScreen() : LayoutScreen(kTable) {
    Bind(F_TABS, tabs);
    Bind(F_CELLS, cells);
  }
  int32_t tabs = 4;
  Array<String> cells = Array<String>{u"a", u"b"};
  std::vector<std::pair<int32_t, int32_t>> changes;  // (tab, bar)

 protected:
  void OnChangedNumByScrollBar(int32_t num, int32_t scrollBarId) override { changes.emplace_back(num, scrollBarId); }
};

using LayoutTabBarTest = CommonScreenTest;

TEST_F(LayoutTabBarTest, TheTabBarFollowsItsFieldAndMovesOneTabWithEachDownOrUp) {
  auto s = Open<TabsScreen>();
  auto* bar = s->TabBar(3);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(s->TabBar(4), nullptr) << "a list is no tab bar";
  EXPECT_EQ(bar->MaxNum(), 4);
  ASSERT_FALSE(s->changes.empty());
  EXPECT_EQ(s->changes.front(), std::make_pair(0, 0)) << "the first tab chosen at the first update";
  struct Case {
    KeyID key;
    int32_t tab;
    bool reported;
  };
  for (const Case& c : {Case{KeyID::DOWN, 1, true}, Case{KeyID::DOWN, 2, true}, Case{KeyID::DOWN, 3, true},
                        Case{KeyID::DOWN, 3, false}, Case{KeyID::UP, 2, true}}) {
    s->changes.clear();
    Frame(*s, Mask(c.key));
    EXPECT_EQ(bar->SelectingNum(), c.tab);
    EXPECT_EQ(!s->changes.empty(), c.reported);
    if (!s->changes.empty()) {
      EXPECT_EQ(s->changes.back(), std::make_pair(c.tab, 0));
    }
  }
  // Fewer tabs from the field: the choice stays within them.
  s->tabs = 2;
  Frame(*s);
  EXPECT_EQ(bar->MaxNum(), 2);
  EXPECT_EQ(bar->SelectingNum(), 1);
  // Drawn, with its touch area grown by its paddings.
  Frame(*s);
  EXPECT_TRUE(s->Elem(3).shownThisFrame);
  const auto& area = bar->TouchRectBar();
  EXPECT_EQ(area.x, s->Elem(3).x - 10);
  EXPECT_EQ(area.y, s->Elem(3).y - 4);
}

TEST_F(LayoutTabBarTest, AListAcrossDrawsItsCellsSideBySideAndScrollsOnlyPastItsColumns) {
  auto s = Open<TabsScreen>();
  auto* list = s->List(0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Orientation(), RuDoviRediro::ScrollList::OrientationId::Horizontal);
  Frame(*s);
  EXPECT_EQ(s->Elem(4).width, 150);
  EXPECT_EQ(s->Elem(4).height, 30);
  EXPECT_FALSE(list->IsDrawScrollBar()) << "two cells of three seen";
  // The last cell drawn: the second, beside the first.
  EXPECT_EQ(s->Elem(6).x, s->Elem(4).x + 50);
  EXPECT_EQ(s->Elem(6).y, s->Elem(4).y);
  s->cells = Array<String>{u"a", u"b", u"c", u"d", u"e"};
  s->UpdatePage();  // a new list for the new cells
  Frame(*s);
  ASSERT_NE(s->List(0), nullptr);
  EXPECT_TRUE(s->List(0)->IsDrawScrollBar()) << "five cells of three seen";
}

TEST_F(LayoutTabBarTest, AnElementAtTheBottomMiddleStandsCentredOnTheViewsBottomEdge) {
  auto s = Open<TabsScreen>();
  for (const auto& [w, h] : {std::pair{240, 320}, std::pair{320, 240}}) {
    view->SetSize(w, h);
    Frame(*s);
    EXPECT_EQ(s->Elem(7).x, (w - 100) / 2);
    EXPECT_EQ(s->Elem(7).y, h - 20 - 5);
  }
}

}  // namespace layout_tab_bar_test
