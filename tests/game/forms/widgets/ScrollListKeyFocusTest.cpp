// The list under the pad: wrapping over the whole list and inside the
// window, tabs beside the list, select-then-confirm, leaving the list, and
// the focus rectangle handed to the screen's focus.
#include <gtest/gtest.h>

#include "tests/game/forms/widgets/ScrollListFixture.h"

namespace scroll_list_key_focus_test {

using namespace ardel;
using namespace ardel::game::testing;
using RuDoviRediro::KeyFocus;
using RuDoviRediro::Rect;
using RuDoviRediro::ScrollList;
using K = RuDoviRediro::Key::ID;
using R = ScrollList::RESULT_ONCLICK;
using Mode = ScrollList::KEY_FOCUS_MODE;

namespace {

// Sends pad keys to a scroll list through OnClickNew and checks where the focus, scroll offset,
// selection and tab end up. Make() builds a list that already has the key focus in list mode and
// points it at the fixture's KeyFocus, where the list puts its focus rectangle. The returned code
// reports selections and tab changes; a plain focus move answers NONE, so tests read KeyFocusId as
// well. Row and tab positions are worked out from the list area's corner at (10, 40).
class ScrollListKeyFocusTest : public ScreenTest {
 protected:
  // The lists keep a pointer to this object, so it is a fixture member and outlives the lists made
  // inside each test.
  KeyFocus focus;
  // 10 elements in `cols` columns (rows of 20 px, 30 px wide), 4 rows shown, list area at (10, 40).
  std::unique_ptr<ScrollList> Make(ScrollList::LoopKindByButtonId loop, int32_t elements = 10, int32_t cols = 1,
                                   ScrollList::TAB_TYPE tabs = ScrollList::TAB_TYPE::NONE) {
    // The row count rounds up so that a partly filled last row still counts: 10 elements in 3
    // columns would need (10 + 2) / 3 = 4 rows.
    auto a = ListArgs((elements + cols - 1) / cols, 4, 20, cols);
    a.allNum = elements, a.keyFocus = &focus, a.loopKindByButtonId = loop, a.tabType = tabs, a.tabNum = 4,
    a.tabSize = 24, a.uid = 5;
    auto list = MakeList(a, 30);
    list->SetTouchRect(Rect(10, 40, cols * 30, 80), false);
    list->SetKeyFocusMode(Mode::LIST);
    list->SetIsKeyFocus(true);
    return list;
  }
};

TEST_F(ScrollListKeyFocusTest, WholeListWrapGoesToTheOtherEndAndScrolls) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM);
  ASSERT_EQ(list->KeyFocusId(), 0);
  list->SetKeyFocusList(9);
  // With 4 of 10 rows visible, the furthest top row is 10 - 4 = 6.
  ASSERT_EQ(list->GetTopContentsNum(), 6);
  EXPECT_EQ(list->OnClickNew(K::DOWN), R::NONE);
  EXPECT_EQ(list->KeyFocusId(), 0);
  EXPECT_EQ(list->GetScroll(), 0);
  EXPECT_TRUE(list->IsKeyFocus());
  list->OnClickNew(K::UP);
  EXPECT_EQ(list->KeyFocusId(), 9);
  // The offset is in pixels and negative downwards: 6 rows of 20 give -120.
  EXPECT_EQ(list->GetScroll(), -120);
  // The focus rectangle follows: element 9 is the last visible row.
  ASSERT_TRUE(focus.RectFocus());
  EXPECT_EQ(focus.RectFocus()->y_, 40 + 3 * 20);
  EXPECT_EQ(focus.RectFocus()->uId_, 5);
}

TEST_F(ScrollListKeyFocusTest, WindowWrapStaysInsideTheWindow) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_DISP_NUM);
  list->SetKeyFocusList(9);
  list->OnClickNew(K::DOWN);
  // The window shows 6 to 9, so going down from 9 returns to 6 without scrolling.
  EXPECT_EQ(list->KeyFocusId(), 6);
  EXPECT_EQ(list->GetTopContentsNum(), 6);
  list->SetScroll(0);
  list->SetKeyFocusList(0);
  list->OnClickNew(K::UP);
  EXPECT_EQ(list->KeyFocusId(), 3);
  EXPECT_EQ(list->GetScroll(), 0);
}

TEST_F(ScrollListKeyFocusTest, MovesInsideScrollTheFocusIntoView) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM);
  for (int i = 0; i < 4; ++i) list->OnClickNew(K::DOWN);
  EXPECT_EQ(list->KeyFocusId(), 4);
  // The window moves only as far as needed, from 0-3 to 1-4.
  EXPECT_EQ(list->GetTopContentsNum(), 1);  // element 4 is the last visible line
  for (int i = 0; i < 4; ++i) list->OnClickNew(K::UP);
  EXPECT_EQ(list->KeyFocusId(), 0);
  EXPECT_EQ(list->GetTopContentsNum(), 0);
}

TEST_F(ScrollListKeyFocusTest, SelectSelectsThenConfirms) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM);
  list->OnClickNew(K::DOWN);
  EXPECT_EQ(list->OnClickNew(K::SELECT), R::CHANGE_SELECT);
  EXPECT_EQ(list->SelectedId(), 1);
  EXPECT_EQ(list->OnClickNew(K::SELECT), R::SELECTED);
  // The flag turns the button off even though element 1 is still selected and would otherwise be
  // confirmed again.
  list->IsEnableInputBySelectButton = false;
  EXPECT_EQ(list->OnClickNew(K::SELECT), R::NONE);
}

TEST_F(ScrollListKeyFocusTest, AcrossTheAxisWrapsWithinTheLineOrRunsOff) {
  auto grid = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM, 9, 3);
  // Element 5 ends the second row, 3 to 5, so moving right wraps to 3 and reports the loop through
  // the callback.
  grid->SetKeyFocusList(5);
  bool looped = false;
  grid->OnLoopedKeyFocus_ = [&](K k) { looped = k == K::RIGHT; };
  R r = R::NONE;
  EXPECT_FALSE(grid->MoveSelectNextSub(3, K::RIGHT, r));
  EXPECT_EQ(grid->KeyFocusId(), 3);
  EXPECT_TRUE(looped);
  auto single = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM);
  // In a single column there is nothing to wrap to, and true means the move ran off the line.
  EXPECT_TRUE(single->MoveSelectNextSub(1, K::RIGHT, r));
}

TEST_F(ScrollListKeyFocusTest, TopTabsChangeAtALineEndAndEnterTheList) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM, 9, 3, ScrollList::TAB_TYPE::TOP);
  // Element 2 is the end of the first row, where moving right changes the tab instead of wrapping,
  // and the focus starts again at 0.
  list->SetKeyFocusList(2);
  EXPECT_EQ(list->OnClickNew(K::RIGHT), R::CHANGE_TAB);
  EXPECT_EQ(list->SelectingTabId(), 1);
  EXPECT_EQ(list->KeyFocusId(), 0);
  // The focus stays on the element while the tab changes.
  EXPECT_EQ(focus.RectFocus()->y_, 40);
  list->SetKeyFocusMode(Mode::TAB);
  list->UpdatateFocusTab();
  // Four tabs share the 90-pixel width, so tab 1 starts 90 / 4 = 22 pixels in, and the tab row
  // lies its own 24 pixels above the list.
  EXPECT_EQ(focus.RectFocus()->x_, 10 + 90 / 4);
  EXPECT_EQ(focus.RectFocus()->y_, 40 - 24);
  list->OnClickNew(K::UP);  // from the tab row: the last element
  EXPECT_EQ(list->KeyFocusMode(), Mode::LIST);
  EXPECT_EQ(list->KeyFocusId(), 8);
  EXPECT_EQ(list->SelectedId(), 8);
  list->SetKeyFocusMode(Mode::TAB);
  list->OnClickNew(K::SELECT);  // the first element, offset reset
  EXPECT_EQ(list->KeyFocusId(), 0);
  EXPECT_EQ(list->GetScroll(), 0);
}

TEST_F(ScrollListKeyFocusTest, AddSelectingTabIdWrapsBothWays) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM, 10, 1, ScrollList::TAB_TYPE::TOP);
  // Tab numbers run from 0 to 3, so one past 3 is 0 and one before 0 is 3.
  list->SetSelectingTabId(3);
  list->AddSelectingTabId(1);
  EXPECT_EQ(list->SelectingTabId(), 0);
  list->AddSelectingTabId(-1);
  EXPECT_EQ(list->SelectingTabId(), 3);
}

TEST_F(ScrollListKeyFocusTest, RunningOffTowardsAnAllowedSideLeavesTheList) {
  // Built by hand because Make() does not set the flag that lets the focus leave downwards.
  auto a = ListArgs(10, 4);
  a.keyFocus = &focus, a.isEnableMoveToOtherFocusDown = true;
  auto list = MakeList(a, 30);
  list->SetTouchRect(Rect(10, 40, 30, 80), false);
  list->SetKeyFocusMode(Mode::LIST);
  list->SetIsKeyFocus(true);
  list->SetKeyFocusList(9);
  EXPECT_EQ(list->OnClickNew(K::DOWN), R::NONE);
  EXPECT_FALSE(list->IsKeyFocus());
  EXPECT_EQ(list->OnClickNew(K::UP), R::NONE);  // keys are ignored once out
}

TEST_F(ScrollListKeyFocusTest, TheFirstKeyOnlyShowsTheFocus) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM);
  list->SetScroll(3);
  // With no focused element, the key puts the focus on 3, the line scrolled to, instead of moving
  // on to 4.
  list->SetKeyFocusId(-1);
  list->OnClickNew(K::DOWN);
  EXPECT_EQ(list->KeyFocusId(), 3);
  EXPECT_TRUE(focus.isVisible_);
}

TEST_F(ScrollListKeyFocusTest, SetSelectIdMinusOneClearsTheFocusFlag) {
  auto list = Make(ScrollList::LoopKindByButtonId::SCROLL_ALL_NUM);
  list->SetSelectId(-1);
  EXPECT_EQ(list->SelectedId(), -1);
  EXPECT_FALSE(list->IsKeyFocus());
  EXPECT_EQ(list->GetSelectId(true), -1);
  list->SetSelectId(7);
  list->SetStartTouchId(100);
  // The start touch id is added to the selection: 100 + 7 = 107.
  EXPECT_EQ(list->GetSelectId(true), 107);
  list->SetKeyFocusMode(Mode::LIST);
  // Focus is switched on again so that its loss below can be put down to SetNum and not to the
  // earlier SetSelectId(-1).
  list->SetIsKeyFocus(true);
  list->SetNum(1, 5, -1);  // drops the selection and, in list mode, the focus
  EXPECT_FALSE(list->IsKeyFocus());
  EXPECT_EQ(list->KeyFocusId(), -1);
}

}  // namespace

}  // namespace scroll_list_key_focus_test
