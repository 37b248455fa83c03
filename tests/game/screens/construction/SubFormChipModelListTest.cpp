// The build menu's layout: the list's cells (empty ones up to the visible
// count, the scroll bar only past three lines), per-row names and frames,
// the tabs with their touch areas and the tab hook, the NEW marks of rows
// and tabs blinking together, the strips by mode, the buttons' press
// pictures, the places of the fixed parts and the pointer over rows, tabs
// and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/app/services/PointerHostServices.h"
#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/layout/Res.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class BuildMenu : public SubFormChipModelList {
 public:
  std::vector<int32_t> tabs, changes;
  void OnSelectedTab0(int32_t tab) override { tabs.push_back(tab); }
  void OnChangeSelectScrollList(int32_t id) override { changes.push_back(id); }
  // n rows named "b0", "b1", ...; every row possible.
  void Rows(int32_t n) {
    chipModelNameList_ = Array<String>(n);
    isPossibleList_ = Array<bool>(n);
    isNewList_ = Array<bool>(n);
    for (int32_t i = 0; i < n; ++i) {
      chipModelNameList_[i] = String::FromUtf8("b" + std::to_string(i));
      isPossibleList_[i] = true;
    }
    isListZero_ = n == 0;
    InitScrollList();
  }
};

class ChipModelListTest : public GameScreenTest {
 protected:
  std::shared_ptr<BuildMenu> Make(int32_t rows) {
    auto s = Open<BuildMenu>();
    s->isSelectTabList_ = Array<bool>(4);
    s->isNewTabList_ = Array<bool>(4);
    s->viewTabNum_ = Array<bool>(4);
    s->tabNum_ = Array<int32_t>(4);
    s->Rows(rows);
    return s;
  }
  // How often "NEW" is drawn (each bold text draws its outline rings too).
  int NewDraws(LayoutScreen& s) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    int n = 0;
    for (const auto& c : rg.Calls()) n += c.rfind("DrawString(NEW,", 0) == 0;
    return n;
  }
};

// Three lines show (the strip of a chosen building lies below them).
TEST_F(ChipModelListTest, CellsUpToTheVisibleCountAndTheScrollBarPastThreeLines) {
  struct Case {
    int32_t rows;
    bool toEnd;
    int filled, empty;
    bool bar;
  } cases[] = {
      {0, false, 0, 6, false},                                                   // 6 empty cells and the message
      {3, false, 3, 3, false}, {6, false, 6, 0, false}, {7, false, 6, 0, true},  // 8 cells walked, the visible 6 drawn
      {7, true, 5, 1, true},  // scrolled down: the last cell is empty
  };
  for (const auto& c : cases) {
    auto s = Make(c.rows);
    if (c.toEnd) {
      DrawList(*s);
      s->List()->GotoScrollEnd();
    }
    const auto drawn = DrawList(*s);
    SCOPED_TRACE(c.rows);
    EXPECT_EQ(resources->Count("WINDOW 37"), c.filled) << "BUILDING_FRAME_1 on every row";
    EXPECT_EQ(resources->Count("WINDOW 38"), c.empty) << "BUILDING_FRAME_2 on empty cells";
    EXPECT_EQ(s->List()->IsDrawScrollBar(), c.bar);
    EXPECT_EQ(s->ListOf()->rows, c.rows);
    EXPECT_EQ(Has(Shown(*s), 63), c.rows == 0) << "建物がありません";
  }
}

TEST_F(ChipModelListTest, RowsShowTheirNamesAndTheSelectedRowItsFrame) {
  auto s = Make(3);
  s->List()->SetSelectedId(1);
  DrawList(*s);
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_EQ(s->Elem(18).rows[static_cast<size_t>(i)].old.ToUtf8(), "b" + std::to_string(i));
  EXPECT_EQ(resources->Count("WINDOW 36"), 1) << "BUILDING_FRAME_0 on the selected row";
  // Only a row not possible is covered by the dark box (108 x 44).
  auto darkBoxes = [&] {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s->Draw(rg);
    int n = 0;
    for (const auto& c : rg.Calls()) n += c.find(",108,44) ff000000") != std::string::npos;
    return n;
  };
  EXPECT_EQ(darkBoxes(), 0);
  s->isPossibleList_[2] = false;
  EXPECT_EQ(darkBoxes(), 1);
}

TEST_F(ChipModelListTest, TabsRegisterTheirAreasAndChooseTheirTab) {
  view->SetSize(240, 320);  // room above the tabs for their touch areas
  auto s = Make(5);
  DrawList(*s);
  const auto& list = s->Elem(15);
  int tabs = 0;
  for (const auto& c : view->Components()) {
    const int32_t v = c->value;
    if (v < 0x20000 + 5 || v >= 0x20000 + 9) continue;
    const int32_t t = v - 0x20000 - 5;
    EXPECT_EQ(c->x, list.x + 55 * t) << t;
    EXPECT_EQ(c->y, list.y - 22 - 30) << t;
    EXPECT_EQ(c->width, 55);
    EXPECT_EQ(c->height, 52);
    ++tabs;
  }
  EXPECT_EQ(tabs, 4);
  // An id at or past the rows is a tab; below, a row.
  EXPECT_FALSE(s->OnSelectedScrollListOrTab(5 + 2));
  EXPECT_EQ(s->tabs, (std::vector<int32_t>{2}));
  EXPECT_EQ(s->List()->SelectingTabId(), 2);
  // The tab names, one per tab.
  EXPECT_EQ(s->Elem(126).rows[3].old.ToUtf8(), "交通");
}

TEST_F(ChipModelListTest, NewMarksOfRowsAndTabsBlinkTogether) {
  auto s = Make(2);
  s->isNewList_[0] = true;
  s->isNewTabList_[1] = true;
  struct Case {
    int32_t loop;
    bool shown;
  } cases[] = {{40, true}, {59, true}, {60, false}, {79, false}, {80, true}};
  for (const auto& c : cases) {
    s->loopCounterEx_ = c.loop;
    const int n = NewDraws(*s);
    EXPECT_EQ(n > 0, c.shown) << c.loop;
    if (c.shown) {
      EXPECT_EQ(n % 2, 0) << "the row's and the tab's, each with its rings";
    }
  }
}

TEST_F(ChipModelListTest, StripsByModeAndTheFixedParts) {
  auto s = Make(2);
  s->viewBottom2_ = true;
  s->viewRank_ = true;
  s->viewPointList_[1] = true;
  DrawList(*s);
  const auto shown = Shown(*s);
  for (int32_t uid : {149, 184, 163, 168, 172, 174, 186}) EXPECT_TRUE(Has(shown, uid)) << uid;
  for (int32_t uid : {100, 205, 212, 185, 161, 170, 175}) EXPECT_FALSE(Has(shown, uid)) << uid;
  EXPECT_EQ(s->Elem(168).drawn.alpha, 75);
  // The toggle button on the view's bottom edge (2 above it, 46 in), beside
  // the search button at the view's bottom-left corner, the window centred.
  EXPECT_EQ(s->Elem(195).x, 46);
  EXPECT_EQ(s->Elem(195).y, 240 - 29 - 2);
  EXPECT_EQ(s->Elem(148).x, 3);
  EXPECT_EQ(s->Elem(148).y, 240 - 30 - 4);
  EXPECT_EQ(s->Elem(3).x, (240 - 250) / 2);
  EXPECT_EQ(s->Elem(15).x, s->Elem(13).x + (238 - 222) / 2 - 3);
  // The buttons' press pictures and the window's cancel button.
  EXPECT_EQ(s->imageByKeyId_.at(SubFormEx::KeyID::_6).w_, 74);
  EXPECT_EQ(s->imageByKeyId_.at(SubFormEx::KeyID::_5).h_, 30);
  EXPECT_TRUE(s->CancelButtonShown());
}

// The fixed parts at rest (three rows, strip 1): the window centred at
// (-5, 2), the list box and list centred in it, the strip, the toggle
// button on the view's bottom edge and the search button at its corner.
TEST_F(ChipModelListTest, TheDrawListOfTheFixedParts) {
  auto s = Make(3);
  s->viewBottom1_ = true;
  const auto drawn = DrawList(*s);
  const std::vector<std::string> want = {
      "2 105,6 240x300 a255",   "195 46,209 74x29 a255",     "196 57,214 53x10 a255", "211 57,226 53x8 a255",
      "214 47,214 48x22 a255",  "203 60,246 30x30 a255",     "3 -5,2 250x236 a255",   "13 1,29 238x206 a255",
      "15 6,30 222x141 a255",   "100 -2,192 231x17 a255",    "98 -3,196 45x10 a255",  "140 44,192 187x17 a255",
      "141 39,192 175x16 a255", "142 224,221 30x30 a255 f0", "148 3,206 40x30 a255",
  };
  // (The secretary's frame runs: its line is compared without it.)
  for (const auto& line : want) {
    const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const std::string& d) {
      return d == line || (d.rfind(line + " f", 0) == 0 && line.rfind("203 ", 0) == 0);
    });
    EXPECT_TRUE(found) << line;
  }
}

TEST_F(ChipModelListTest, ThePadMovesTheSelectionAndTheSecretaryAnimates) {
  auto s = Make(4);
  DrawList(*s);
  const int32_t before = s->Elem(203).frame;
  Frame(*s);
  EXPECT_NE(s->Elem(203).frame, before) << "the toggle's sprite loops";
  s->List()->SetIsKeyFocus(true);
  s->List()->SetKeyFocusId(0);
  DrawList(*s);
  s->OnClick(SubFormEx::KeyID::RIGHT);
  EXPECT_FALSE(s->changes.empty()) << "a moved selection is reported";
}

// Three lines show: the pad moving down from the third line to the fourth
// scrolls the list by a line, so the focused row's cell is drawn whole in
// the list and its first line is no longer drawn.
TEST_F(ChipModelListTest, ThePadScrollsALineBelowTheThirdIntoView) {
  auto s = Make(8);
  DrawList(*s);
  s->List()->SetIsKeyFocus(true);
  s->List()->SetKeyFocusId(4);
  DrawList(*s);
  ASSERT_EQ(s->List()->GetScroll(), 0) << "the third line is in view unscrolled";
  s->OnClick(SubFormEx::KeyID::DOWN);
  for (int i = 0; i < 30; ++i) Frame(*s);
  DrawList(*s);
  EXPECT_EQ(s->List()->KeyFocusId(), 6);
  EXPECT_EQ(s->List()->GetScroll(), -47) << "scrolled by one line";
  EXPECT_EQ(s->List()->GetTopContentsNum(), 2);
  // The cells walked and drawn: the second to the fourth line, all rows.
  EXPECT_EQ(resources->Count("WINDOW 37"), 6);
}

}  // namespace

namespace {

class MouseAt : public stage::ui::PointerHostServices {
 public:
  stage::ui::HostMouse mouse;
  stage::ui::HostMouse Mouse() override { return mouse; }
};

// The pointer over a row moves the list's focus there and reports the row;
// over a tab (in a frame it moved) it chooses the tab; over the search
// button it takes the key focus.
TEST_F(ChipModelListTest, ThePointerOverRowsTabsAndButtons) {
  view->SetSize(240, 320);
  host->screenHeight = 320;
  auto pointer = std::make_shared<MouseAt>();
  ScopedService<stage::ui::PointerHostServices> pointerScope{pointer};
  auto s = Make(6);
  DrawList(*s);
  const auto& list = s->Elem(15);
  // Host y counts up from the screen's bottom.
  auto moveTo = [&](int32_t x, int32_t y) {
    pointer->mouse.x = static_cast<float>(x), pointer->mouse.y = static_cast<float>(320 - y);
    Frame(*s);
    DrawList(*s);
  };
  moveTo(list.x + 111 + 5, list.y + 47 + 5);  // row 3: second column, second line
  EXPECT_EQ(s->List()->KeyFocusId(), 3);
  ASSERT_FALSE(s->changes.empty());
  EXPECT_EQ(s->changes.back(), 3);
  moveTo(list.x + 55 * 2 + 3, list.y - 10);  // tab 2
  EXPECT_EQ(s->tabs, (std::vector<int32_t>{2}));
  const auto& search = s->Elem(148);
  moveTo(search.x + 5, search.y + 5);
  EXPECT_EQ(s->KeyFocus_().GetFocusUId(), 148);
}

}  // namespace

namespace {

// The parts placed as the layout gives them: the empty-list text centred in
// the list's frame, the price group at its own 38 x 27 with the price ending
// at the row's bottom right, and "歩行可" a text layout of its own per row.
TEST_F(ChipModelListTest, ThePriceGroupTheWalkableLabelAndTheEmptyListText) {
  auto empty = Make(0);
  DrawList(*empty);
  const auto& list = empty->Elem(15);
  const auto& none = empty->Elem(63);
  EXPECT_EQ(none.x, list.x + (222 - 96) / 2);
  EXPECT_EQ(none.y, list.y + (141 - 12) / 2);

  auto s = Make(2);
  s->viewChipModelBuildCostList_ = Array<bool>{true, true};
  s->chipModelBuildCostList_ = Array<int32_t>{120, 80};
  s->isWalkableList_ = Array<bool>{true, true};
  s->List()->SetSelectId(1);
  const auto drawn = DrawList(*s);
  const auto& cell = s->Elem(16);
  const auto& group = s->Elem(139);
  EXPECT_EQ(group.drawn.width, 38);
  EXPECT_EQ(group.drawn.height, 27);
  EXPECT_EQ(group.x, cell.x);
  // The price ends at the last column and row its clip shows.
  EXPECT_EQ(s->Elem(138).x, cell.x + 106);
  EXPECT_EQ(s->Elem(138).y, cell.y + 42);
  EXPECT_EQ(s->Elem(145).x, cell.x + 92) << "the infinity mark in the row's top right corner";
  const auto& walkable = s->Elem(147);
  EXPECT_EQ(walkable.def->kind, layout::KIND::TEXT_LAYOUT);
  EXPECT_EQ(walkable.rows.size(), 2u) << "one layout per row";
  EXPECT_TRUE(walkable.rows[0].old.IsNullOrEmpty()) << "not on a row that is not selected";
  EXPECT_EQ(walkable.rows[1].old, String(u"歩行可")) << "laid out on the selected row";
}

}  // namespace
