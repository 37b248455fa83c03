// The list under the finger: selection by press, the drag threshold, the
// resistance past the start, the snap and fling of a release and the coast's
// curve, the scroll-bar drag, registration and the pulsing selection.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/game/forms/SubFormExFixture.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"

namespace scroll_list_touch_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::Rect;
using RuDoviRediro::ScrollList;
using stage::surface::TouchEvent;
using S = ScrollList::STATE;
using R = ScrollList::RESULT_ONCLICK;

namespace {

class ScrollListTouchTest : public ScreenTest {
 protected:
  // rows x cols elements of 30 x line pixels, 4 rows shown, area at (10, 10).
  std::unique_ptr<ScrollList> Make(int32_t rows, int32_t line = 20, int32_t cols = 1) {
    auto list = MakeList(ListArgs(rows, 4, line, cols), 30);
    list->SetTouchRect(Rect(10, 10, cols * 30, 4 * line), false);
    return list;
  }
  static R Send(ScrollList& l, int32_t type, int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    auto e = Touch(type, x, y, dx, dy);
    return l.OnTouchEvent(e, false);
  }
  // Presses at y = 50, drags in one step to the offset, then holds still:
  // the drag leaves the offset and a last step of `lastStep`.
  static void DragTo(ScrollList& l, int32_t offset, int32_t lastStep) {
    Send(l, TouchEvent::TYPE_DOWN, 20, 50);
    Send(l, TouchEvent::TYPE_DRAG, 20, 50, 0, offset < 0 ? -11 : 11);
    ASSERT_EQ(l.GetState(), S::DRAG);
    Send(l, TouchEvent::TYPE_GRID_DRAG, 20, 50 + offset - lastStep);
    Send(l, TouchEvent::TYPE_GRID_DRAG, 20, 50 + offset);
    ASSERT_EQ(l.GetScroll(), offset);
    ASSERT_EQ(l.GetDragSpeed(), lastStep);
  }
  // Releases and runs the coast to its end; the offset it ends at.
  static int32_t Release(ScrollList& l) {
    Send(l, TouchEvent::TYPE_UP, 20, 50);
    for (int i = 0; i < 16; ++i) l.Update(true, true);
    EXPECT_EQ(l.GetState(), S::STAY);
    return l.GetScroll();
  }
};

TEST_F(ScrollListTouchTest, ReleaseSnapsToTheNearestLineAndFlingsByWholeLines) {
  struct Case {
    int32_t line, offset, lastStep;
    bool round;
    int32_t end;
  };
  // clang-format off
  const Case cases[] = {
      {20, -31, 0, true, -40},   {20, -30, 0, true, -20}, {20, -29, 0, true, -20},
      {17, -7, -7, true, -34},   // -35 cut to two lines
      {17, -270, -7, true, -272},  // the fling past the end is clamped
      {17, -7, -7, false, -42},  // without rounding: the offset plus 5 steps
      {20, 30, 0, true, 0},      // pulled past the start comes back
  };
  // clang-format on
  for (const auto& c : cases) {
    auto list = Make(20, c.line);
    list->IsEnableAutoScrollOnRelease = c.round;
    DragTo(*list, c.offset, c.lastStep);
    EXPECT_EQ(Release(*list), c.end) << c.line << " " << c.offset << " " << c.lastStep;
  }
}

TEST_F(ScrollListTouchTest, CoastFollowsTheQuarterSineAndRestsAfterSixteenUpdates) {
  auto list = Make(10);
  list->RequestAutoScroll(6);
  for (int c = 0; c < 16; ++c) {
    EXPECT_FALSE(list->Update(true, true));
    const int32_t expected =
        c == 15 ? -120 : static_cast<int32_t>(-120.0f * static_cast<float>(std::sin(c * std::numbers::pi / 32)));
    EXPECT_EQ(list->GetScroll(), expected) << c;
    EXPECT_EQ(list->GetState(), c < 15 ? S::AUTO_SCROLL : S::STAY) << c;
  }
  EXPECT_TRUE(list->Update(true, true));
}

TEST_F(ScrollListTouchTest, ALineCountThatFitsNeverCoasts) {
  auto list = Make(3);
  list->RequestAutoScroll(2);
  list->Update(true, true);
  EXPECT_EQ(list->GetState(), S::STAY);
  EXPECT_EQ(list->GetScroll(), 0);
}

TEST_F(ScrollListTouchTest, PressOnTheThirdVisibleRowOfAListScrolledTwoLines) {
  auto list = Make(10, 20, 3);
  list->SelectType = ScrollList::SELECT_TYPE::DOWN;
  list->SetScroll(2);
  // Column 1, visible row 2.
  EXPECT_EQ(Send(*list, TouchEvent::TYPE_DOWN, 10 + 30 + 15, 10 + 2 * 20 + 10), R::CHANGE_SELECT);
  EXPECT_EQ(list->SelectedId(), 4 * 3 + 1);
  EXPECT_EQ(list->KeyFocusId(), 13);
  EXPECT_EQ(list->KeyFocusMode(), ScrollList::KEY_FOCUS_MODE::LIST);
  EXPECT_EQ(list->GetState(), S::PUSH);
  EXPECT_EQ(Send(*list, TouchEvent::TYPE_DOWN, 10 + 30 + 15, 10 + 2 * 20 + 10), R::NONE);
}

TEST_F(ScrollListTouchTest, TenPixelsStayAPressElevenStartADrag) {
  for (bool hide : {true, false}) {
    auto list = Make(10);
    list->SelectType = ScrollList::SELECT_TYPE::DOWN;
    list->IsHideSelectFrameOnScroll = hide;
    Send(*list, TouchEvent::TYPE_DOWN, 20, 15);
    ASSERT_EQ(list->SelectedId(), 0);
    Send(*list, TouchEvent::TYPE_DRAG, 20, 25, 0, 10);
    EXPECT_EQ(list->GetState(), S::PUSH);
    Send(*list, TouchEvent::TYPE_DRAG, 20, 26, 0, 1);
    EXPECT_EQ(list->GetState(), S::DRAG);
    Send(*list, TouchEvent::TYPE_GRID_DRAG, 20, 20);
    EXPECT_EQ(list->GetScroll(), -6);
    EXPECT_EQ(list->SelectedId(), hide ? -1 : 0);
  }
}

TEST_F(ScrollListTouchTest, PullingPastTheStartResistsAndStopsAtAHundred) {
  auto list = Make(10);
  DragTo(*list, 50, 50);
  Send(*list, TouchEvent::TYPE_GRID_DRAG, 20, 110);  // 10 px at offset 50: half
  EXPECT_EQ(list->GetScroll(), 55);
  auto other = Make(10);
  DragTo(*other, 100, 100);
  Send(*other, TouchEvent::TYPE_GRID_DRAG, 20, 160);
  EXPECT_EQ(other->GetScroll(), 100);
  EXPECT_EQ(other->GetDragSpeed(), 0);
}

TEST_F(ScrollListTouchTest, ScrollBarDragMapsTheFreeTrackOntoTheWholeScroll) {
  auto list = Make(10);  // area 80, knob 80 / 10 x 4 = 32, max scroll 120
  list->DrawScrollBar(g, 50, 10, 1, 2, 3, 0, 0, 0, 0);
  ASSERT_EQ(list->TouchRectBar().y, 10);
  Send(*list, TouchEvent::TYPE_DOWN, 52, 10 + 16);
  EXPECT_EQ(list->GetState(), S::DRAG_BAR);
  EXPECT_EQ(list->GetScroll(), 0);
  Send(*list, TouchEvent::TYPE_DRAG, 52, 10 + 16 + 48);
  EXPECT_EQ(list->GetScroll(), -120);
  Send(*list, TouchEvent::TYPE_DRAG, 52, 10 + 16 + 24);
  EXPECT_EQ(list->GetScroll(), -60);
  // A release snaps without a fling.
  EXPECT_EQ(Release(*list), -60);
}

TEST_F(ScrollListTouchTest, ScrollBarDragWithAKnobAsLongAsTheTrackStaysInRange) {
  auto list = Make(10);
  list->SetListAreaHeightMax(4);  // knob 4 / 10 x 4 = 1.6 -> 1; track 4 - 1
  list->SetNum(1, 10, -1);
  list->SetListAreaHeightMax(1);  // knob floor 1 = track: 0 / 0
  list->DrawScrollBar(g, 50, 10, 1, 2, 3, 4, 4, 4, 4);
  for (int32_t y : {12, 11, 13}) {
    Send(*list, TouchEvent::TYPE_DOWN, 52, y);
    EXPECT_LE(list->GetScroll(), 0) << y;
    EXPECT_GE(list->GetScroll(), -list->GetMaxScroll()) << y;
  }
}

TEST_F(ScrollListTouchTest, WithoutARectangleOrWithTouchOffNothingHappens) {
  auto list = MakeList(ListArgs(10, 4), 30);
  auto e = Touch(TouchEvent::TYPE_DOWN, 20, 20);
  EXPECT_EQ(list->GetTouchId(e, 100), -1);
  EXPECT_EQ(list->OnTouchEvent(e, false), R::NONE);
  EXPECT_EQ(list->GetState(), S::START);
  auto shown = Make(10);
  shown->Update(false, true);
  EXPECT_EQ(Send(*shown, TouchEvent::TYPE_DOWN, 20, 20), R::NONE);
  EXPECT_EQ(shown->GetState(), S::START);
}

TEST_F(ScrollListTouchTest, AnIndexAtOrBeyondTheElementCountIsNoElement) {
  auto a = ListArgs(10, 4);
  a.allNum = 2;
  auto list = MakeList(a, 30);
  list->SetTouchRect(Rect(10, 10, 30, 80), false);
  EXPECT_EQ(list->GetTouchId(Touch(0, 20, 35), 100), 1);
  EXPECT_EQ(list->GetTouchId(Touch(0, 20, 55), 100), -1);
  EXPECT_EQ(list->GetTouchId(Touch(0, 200, 55), 100), -1);
}

TEST_F(ScrollListTouchTest, APressOnASecondListWhileOneIsDraggedIsIgnored) {
  auto screen = SubForm::Create<RecordingScreen>();
  auto first = Make(10);
  auto a = ListArgs(10, 4);
  a.uid = 1;
  auto second = MakeList(a, 30);
  second->SetTouchRect(Rect(10, 10, 30, 80), false);
  first->SubFormEx = second->SubFormEx = screen.get();
  DragTo(*first, -30, 0);
  first->Update(true, true);  // the drag's first update tells the screen
  EXPECT_TRUE(screen->IsOnScrollDraging);
  EXPECT_EQ(Send(*second, TouchEvent::TYPE_DOWN, 20, 20), R::NONE);
  EXPECT_EQ(second->GetState(), S::START);
  Release(*first);
  first->Update(true, true);
  EXPECT_FALSE(screen->IsOnScrollDraging);
  Send(*second, TouchEvent::TYPE_DOWN, 20, 20);
  EXPECT_EQ(second->GetState(), S::PUSH);
}

TEST_F(ScrollListTouchTest, RegistersAreaBarAndSelectionAndOnlyTheViewWhileDragged) {
  auto list = Make(10);
  list->SetSelectId(1);
  list->DrawScrollBar(g, 50, 10, 1, 2, 3, 4, 4, 4, 4);
  BeginFrame();
  list->AddTouch(g, false);
  ASSERT_EQ(view->GetComponentLength(), 3);
  EXPECT_EQ(view->GetComponent(0)->value, 65566);
  EXPECT_EQ(view->GetComponent(1)->value, 65566);
  EXPECT_EQ(view->GetComponent(2)->value, 0x20000 + 1);
  EXPECT_TRUE(list->GetSelectFrame().IsVisible());
  DragTo(*list, -30, 0);
  BeginFrame();
  list->AddTouch(g, false);
  ASSERT_EQ(view->GetComponentLength(), 2);
  EXPECT_EQ(view->GetComponent(1)->y, 120);
  EXPECT_FALSE(list->GetSelectFrame().IsVisible());
}

TEST_F(ScrollListTouchTest, AListInAWindowScalesItsAreaAsItsScreenDoes) {
  // A view of 240 pixels at scale ratio 200 is 120 game units: as large as
  // the viewport, so a window is not shrunk and the area stays where a
  // list without a window puts it.
  view->SetScaleRatio(200);
  host->viewport = {120, 120};
  auto list = Make(10);
  const auto areaX = [&](bool isExistWindow) {
    BeginFrame();
    list->AddTouch(g, isExistWindow);
    return view->GetComponentLength() >= 1 ? view->GetComponent(0)->x : -1;
  };
  const int32_t plain = areaX(false);
  ASSERT_GT(plain, 0);
  ASSERT_EQ(SubFormEx::GetWindowScale(true), 100);
  EXPECT_EQ(ScrollList::GetWindowScale(true), 100);
  EXPECT_EQ(areaX(true), plain);
  // A viewport twice the view's size halves the window; the area's x is
  // then read back at twice its value.
  host->viewport = {240, 240};
  EXPECT_EQ(ScrollList::GetWindowScale(true), 50);
  EXPECT_EQ(areaX(true), 2 * plain);
  // Without a viewport the scale would be 0; the list divides by at least 1.
  host->viewport = {0, 0};
  EXPECT_EQ(ScrollList::GetWindowScale(true), 1);
  EXPECT_EQ(ScrollList::GetWindowScale(false), 100);
}

TEST_F(ScrollListTouchTest, OneTouchSelectRegistersEveryVisibleElementWithoutTheFrame) {
  auto list = Make(100);
  list->isOneTouchSelect_ = true;
  list->SetSelectId(50);  // scrolls to line 50
  list->SetStartTouchId(7);
  list->AddTouch(g, false);
  std::vector<int32_t> values;
  for (const auto& c : view->Components())
    if (c->value != 65566) values.push_back(c->value - 0x20000);
  EXPECT_EQ(values, (std::vector<int32_t>{57, 58, 59, 60}));
  EXPECT_FALSE(list->GetSelectFrame().IsVisible());
}

// Registration walks only the lines near the window: it must register
// exactly the elements whose cells meet the list area, mid-coast included.
TEST_F(ScrollListTouchTest, OneTouchSelectRegistersExactlyTheElementsMeetingTheArea) {
  for (int32_t steps : {0, 3, 5, 9, 16}) {
    auto list = Make(100);
    list->isOneTouchSelect_ = true;
    list->RequestAutoScroll(50);
    for (int i = 0; i < steps; ++i) list->Update(true, true);
    BeginFrame();
    list->AddTouch(g, false);
    std::vector<int32_t> values, expected;
    for (const auto& c : view->Components())
      if (c->value != 65566) values.push_back(c->value - 0x20000);
    const int32_t s = list->GetScroll();
    for (int32_t i = 0; i < 100; ++i)
      if (s + i * 20 + 20 > 0 && s + i * 20 < 80) expected.push_back(i);
    EXPECT_EQ(values, expected) << steps << " at " << s;
  }
}

// A list area smaller than its grid has cells of 0 pixels: nothing divides
// by them, no element is found and nothing registers for the elements.
TEST_F(ScrollListTouchTest, AListAreaSmallerThanItsGridHasNoCells) {
  auto list = MakeList(ListArgs(10, 4, 20, 3), 30);
  list->isOneTouchSelect_ = true;
  list->SelectType = ScrollList::SELECT_TYPE::DOWN;
  list->SetTouchRect(Rect(10, 10, 2, 3), false);
  EXPECT_EQ(Send(*list, TouchEvent::TYPE_DOWN, 11, 11), R::NONE);
  EXPECT_EQ(list->GetTouchId(Touch(0, 11, 11), 100), -1);
  BeginFrame();
  list->AddTouch(g, false);
  for (const auto& c : view->Components()) EXPECT_EQ(c->value, 65566);
  list->Draw(g, true, true, 10, 10, 2, 3);
  EXPECT_EQ(list->GetSelectFrame().width, 0);
  // The free bar with a line height of 0 draws its track and border only.
  ScrollList::DrawScrollBar(g, 0, 0, 6, 80, 10, 4, 40, 255, 1, 2, 3, 0);
}

TEST_F(ScrollListTouchTest, AnEmptyListDrawsItsMessageAndRestoresTheFont) {
  auto a = ListArgs(1, 4);
  a.allNum = 0;
  a.messageForEmpty = u"ありません";
  auto list = MakeList(a, 30);
  const int32_t size = g.GetFont().GetSize();
  list->Draw(g, true, true, 10, 10, 30, 80);
  EXPECT_EQ(g.GetFont().GetSize(), size);
}

// A horizontal list scrolls by columns and numbers its elements column by column.
TEST_F(ScrollListTouchTest, HorizontalListsScrollAndHitByColumns) {
  ScrollList::Args a;
  a.XNum = 10, a.YNum = 2, a.dispXNum = 3, a.dispYNum = 2, a.lineHeight = 30;
  ScrollList list(a);
  list.SetOrientation(ScrollList::OrientationId::Horizontal).SetListAreaWidthMax(90);
  list.SetTouchRect(Rect(0, 0, 90, 40), false);
  EXPECT_EQ(list.GetMaxScroll(), 210);
  list.SetScroll(2);
  EXPECT_EQ(list.GetScroll(), -60);
  EXPECT_EQ(list.GetTopContentsNum(), 4);
  EXPECT_EQ(list.GetTouchId(Touch(0, 45, 30), 100), 7);  // column 2 + 1, row 1
  list.SetSelectId(7);
  list.AddTouch(g, false);
  bool found = false;
  for (const auto& c : view->Components())
    if (c->value == 0x20000 + 7) found = c->x == 30 && c->y == 20;
  EXPECT_TRUE(found);
}

TEST_F(ScrollListTouchTest, ClassWidePaddingsWidenListsBuiltAfterwards) {
  auto before = Make(10);
  ScrollList::SetTouchPadding(1, 2, 3, 4);  // left, top, right, bottom
  auto a = ListArgs(10, 4);
  a.touchMarginLeft = 10;
  ScrollList after(a);
  ScrollList::SetTouchPadding(0, 0, 0, 0);
  EXPECT_EQ(before->MarginTouchLeft, 0);
  EXPECT_EQ(after.MarginTouchLeft, 11);
  EXPECT_EQ(after.MarginTouchTop, 2);
  EXPECT_EQ(after.MarginTouchRight, 3);
  EXPECT_EQ(after.MarginTouchBottom, 4);
}

TEST_F(ScrollListTouchTest, SelectionAlphaPulsesOverSixtyFrames) {
  auto list = Make(10);
  list->SetSelectId(0);
  std::vector<int32_t> alpha;
  for (int i = 0; i < 60; ++i) {
    list->AddTouch(g, false);
    alpha.push_back(static_cast<uint32_t>(list->SelectColor()) >> 24);
  }
  EXPECT_EQ(alpha[14], 160);  // counter 15
  EXPECT_EQ(alpha[44], 96);   // counter 45
  EXPECT_EQ(alpha[59], 128);  // counter 59 wrapped to 0
  EXPECT_EQ(list->SelectEffectCounter(), 0);
}

TEST_F(ScrollListTouchTest, TheElementUnderTheFingerIsTheLow16BitsOfItsValue) {
  auto list = Make(10);
  auto c = std::make_shared<stage::surface::TouchComponent>();
  c->value = 0x20000 + 0x1234;
  TouchEvent e(TouchEvent::TYPE_DOWN, c);
  list->OnTouchList(TouchEvent::TYPE_DOWN, 0, e);
  EXPECT_EQ(list->GetTouchingElementIndex(), 0x1234);
}

}  // namespace

}  // namespace scroll_list_touch_test
