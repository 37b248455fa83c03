// The pad focus over lists and graphs: a list takes the focus and moves it
// over its elements with the screen's keys, then hands it back at its edge;
// a list's scroll bar scrolls by repeated keys until the next select; a graph
// takes the keys, draws no finger and gives them back.
#include <gtest/gtest.h>

#include "framework/graphics/Texture.h"
#include "game/forms/widgets/GraphManager.h"
#include "game/forms/widgets/KeyFocus.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"

namespace key_focus_hand_over_test {

using namespace ardel;
using namespace ardel::RuDoviRediro;
using namespace ardel::game::testing;
using K = Key::ID;
using C = KeyFocusRect::CUSTOM_KEY_ID;

namespace {

std::shared_ptr<stage::ui::Image> Picture(int32_t w, int32_t h) {
  return std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(w, h, stage::ui::TextureFormat::ARGB32));
}

// The rectangle a layout screen registers for a list (or its scroll bar).
KeyFocusRect ListRect(float x, float y, int32_t w, int32_t h, int32_t uid, ScrollList* list,
                      KeyFocusRect::OPTION option = KeyFocusRect::OPTION::NONE) {
  return KeyFocusRect(x, y, w, h, uid, list, K::MAX, C::MAX, -1, false, false, option, false, false, K::MAX, C::MAX,
                      K::MAX, C::MAX, false, true, true, true, true, false, false, KeyFocusRect::FINGER_POS::AUTO, 100);
}

// A screen of a button (uid 1) at (10, 10), a list of 10 elements (uid 5,
// rows of 20 px, 4 shown) at (10, 40) and a button (uid 2) at (10, 140).
class KeyFocusHandOverTest : public ScreenTest {
 protected:
  KeyFocus focus;
  std::unique_ptr<ScrollList> list;
  KeyFocusRect::OPTION listOption = KeyFocusRect::OPTION::NONE;
  GraphManager* graph = nullptr;
  // The screen registers each visible element (uid 10 + index) instead of the whole list.
  bool elements = false;

  void SetUp() override {
    ScreenTest::SetUp();
    auto a = ListArgs(10, 4);
    a.keyFocus = &focus, a.uid = 5, a.isAutoSelectKeyFocus = true;
    a.isEnableMoveToOtherFocusUp = a.isEnableMoveToOtherFocusDown = true;
    list = MakeList(a, 30);
  }
  void Draw() {
    list->SetTouchRect(Rect(10, 40, 30, 80), false);
    if (!focus.IsRequested()) return;
    focus.BeginRects();
    focus.Add(KeyFocusRect(10, 10, 30, 20, 1, K::_1));
    if (graph) {
      graph->Draw(g, 10, 60, 0, 0, 0, &focus);
    } else if (elements) {
      for (int32_t e = list->GetTopContentsNum(); e < list->GetLastContentsNum(true); ++e)
        focus.Add(KeyFocusRect(10, static_cast<float>(list->GetElementY(e)), 30, 20, 10 + e, list.get(), K::MAX,
                               C::SCROLL_LIST_ID, e, false, false, KeyFocusRect::OPTION::NONE, false, false, K::MAX,
                               C::MAX, K::MAX, C::MAX, false, true, true, true, true, false, false,
                               KeyFocusRect::FINGER_POS::AUTO, 100));
    } else {
      focus.Add(ListRect(10, 40, 30, 20, 5, list.get(), listOption));
    }
    focus.Add(KeyFocusRect(10, 140, 30, 20, 2, K::_2));
  }
  // A key as a layout screen takes it (the focus first, then the list
  // that holds the focus), then one frame: the drawing, the focus's step.
  KeyFocus::Result Press(K key) {
    focus.OnTouch(key, false);
    list->OnClickNew(key);
    Draw();
    KeyFocus::Result r;
    focus.Update(r, false);
    return r;
  }
};

TEST_F(KeyFocusHandOverTest, AListTakesTheFocusMovesItsSelectionAndHandsItBackAtItsEnd) {
  Draw();
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 1);
  Press(K::DOWN);
  EXPECT_EQ(focus.GetFocusUId(), 5);
  EXPECT_TRUE(list->IsKeyFocus());
  EXPECT_EQ(list->KeyFocusId(), 0);
  EXPECT_EQ(list->SelectedId(), 0);
  // Inside the list the keys move the list's own focus; the focus frame follows.
  for (int32_t element = 1; element <= 9; ++element) {
    Press(K::DOWN);
    EXPECT_EQ(list->KeyFocusId(), element);
    EXPECT_EQ(list->SelectedId(), element);
    ASSERT_TRUE(focus.RectFocus());
    EXPECT_EQ(focus.RectFocus()->scrollList_, list.get());
    EXPECT_EQ(focus.RectFocus()->y_, 40 + std::min(element, 3) * 20) << element;
    EXPECT_FALSE(focus.IsRequested()) << "a list holding the focus gathers no rectangles";
  }
  EXPECT_EQ(list->GetTopContentsNum(), 6);
  // Off the end the list lets go and the key moves the focus below it.
  Press(K::DOWN);
  EXPECT_FALSE(list->IsKeyFocus());
  EXPECT_EQ(focus.GetFocusUId(), 2);
  EXPECT_EQ(list->SelectedId(), -1) << "leaving by key drops the selection";
}

TEST_F(KeyFocusHandOverTest, UpFromTheFirstElementLeavesTowardsTheButtonAbove) {
  Draw();
  Press(K::DOWN);
  Press(K::DOWN);
  ASSERT_TRUE(list->IsKeyFocus());
  Press(K::UP);
  EXPECT_FALSE(list->IsKeyFocus());
  EXPECT_EQ(focus.GetFocusUId(), 1);
}

TEST_F(KeyFocusHandOverTest, RegisteredElementsScrollTheListALineAtTheEdge) {
  elements = true;
  Draw();
  Press(K::DOWN);
  Press(K::DOWN);  // the button, then the first element
  ASSERT_EQ(focus.GetFocusUId(), 10);
  EXPECT_EQ(focus.RectFocus()->CustomKeyId(), C::SCROLL_LIST_ID);
  for (int32_t e = 1; e <= 3; ++e) {
    Press(K::DOWN);
    EXPECT_EQ(focus.GetFocusUId(), 10 + e);
    EXPECT_EQ(list->KeyFocusId(), e);
  }
  // At the last visible element the list scrolls one line and the focus
  // follows after the next drawing, with the same key.
  Press(K::DOWN);
  EXPECT_EQ(list->GetScroll(), -20);
  EXPECT_EQ(focus.GetFocusUId(), 13);
  EXPECT_TRUE(focus.IsRequested());
  Draw();
  KeyFocus::Result r;
  focus.Update(r, false);
  EXPECT_EQ(focus.GetFocusUId(), 14);
  EXPECT_EQ(focus.RectFocus()->y_, 40 + 60);
  EXPECT_EQ(focus.RectFocus()->CustomKeyId(), static_cast<C>(static_cast<int32_t>(C::SCROLL_LIST_ID) + 4));
  // Back up: inside the window the focus moves by rectangles again.
  Press(K::UP);
  EXPECT_EQ(focus.GetFocusUId(), 13);
  EXPECT_EQ(list->GetScroll(), -20);
}

TEST_F(KeyFocusHandOverTest, AWholeListFoundLandsOnItsFocusedElement) {
  Draw();
  list->SetKeyFocusMode(ScrollList::KEY_FOCUS_MODE::LIST);
  list->SetKeyFocusId(2);
  list->UpdateKeyFocus(false);  // keyFocusY 40: the third row
  list->SetIsKeyFocus(false);
  focus.ResetFocus(-1, false, false, true);
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 1);
  focus.OnTouch(K::DOWN, false);
  Draw();
  KeyFocusRect* found = focus.GetNextFocus(&*focus.RectFocus(), K::DOWN);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->uId_, 5);
  EXPECT_EQ(found->y_, 40 + 40);
}

TEST_F(KeyFocusHandOverTest, AScrollBarScrollsByRepeatedKeysUntilTheNextSelect) {
  data->formEditorImages[KeyFocus::IMG_ARW_TATE] = Picture(20, 20);
  data->formEditorImages[KeyFocus::IMG_FINGER] = Picture(16, 12);
  list->isShowSelectEffect_ = false;  // the bar rectangle stays the focus
  listOption = KeyFocusRect::OPTION::SCROLL_BAR;
  Draw();
  Press(K::DOWN);
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 5);
  EXPECT_FALSE(focus.OnTouch(K::SELECT, false));
  ASSERT_TRUE(focus.IsSelectingScrollBar());
  struct Step {
    K key;
    int32_t top;
  } steps[] = {{K::DOWN, 1}, {K::RIGHT, 5}, {K::RIGHT, 6}, {K::UP, 5}, {K::LEFT, 1}, {K::LEFT, 0}, {K::_1, 0}};
  for (const auto& s : steps) {
    EXPECT_FALSE(focus.OnTouch(s.key, false));
    EXPECT_FALSE(focus.IsRequested()) << "keys do not move the focus in scroll-bar mode";
    focus.OnKeyRepeat(s.key);
    EXPECT_EQ(list->GetTopContentsNum(), s.top) << static_cast<int>(s.key);
  }
  // The arrows bob beside the bar, lit where the list can scroll; no finger.
  list->SetKeyFocusId(3);  // in view: the list's focus is shown
  list->SetScroll(2);
  focus.lastFingerX_ = -999;
  focus.Draw(g);
  EXPECT_EQ(focus.lastFingerX_, -999);
  const int32_t ay = 40 + (20 - 20) / 2;
  EXPECT_EQ(focus.lastArrows_, (std::array<int32_t, 4>{10 + 16, ay - 8, 10 + 16, ay + 10 + 8}));
  EXPECT_EQ(focus.lastArrowsActive_, (std::array<bool, 2>{true, true}));
  list->SetKeyFocusId(9);  // scrolls to the end
  ASSERT_EQ(list->GetTopContentsNum(), 6);
  focus.Draw(g);
  EXPECT_EQ(focus.lastArrowsActive_, (std::array<bool, 2>{true, false}));
  // Select leaves the mode; so does a reset.
  EXPECT_FALSE(focus.OnTouch(K::SELECT, false));
  EXPECT_FALSE(focus.IsSelectingScrollBar());
  focus.OnKeyRepeat(K::UP);
  EXPECT_EQ(list->GetTopContentsNum(), 6);
  focus.OnTouch(K::SELECT, false);
  ASSERT_TRUE(focus.IsSelectingScrollBar());
  focus.ResetFocus(-1, false, false, false);
  EXPECT_FALSE(focus.IsSelectingScrollBar());
}

TEST_F(KeyFocusHandOverTest, AHorizontalListsBarScrollsByColumnsAndDrawsTurnedArrows) {
  data->formEditorImages[KeyFocus::IMG_ARW_TATE] = Picture(20, 20);
  auto a = ListArgs(1, 1, 20, 10);  // 10 columns of one row
  a.dispXNum = 4, a.keyFocus = &focus;
  auto row = MakeList(a, 20);
  row->SetOrientation(ScrollList::OrientationId::Horizontal);
  row->isShowSelectEffect_ = false;
  row->SetKeyFocusId(0);
  focus.SetFocus(ListRect(10, 40, 30, 20, 6, row.get(), KeyFocusRect::OPTION::SCROLL_BAR));
  focus.isVisible_ = true;
  focus.OnTouch(K::SELECT, false);
  ASSERT_TRUE(focus.IsSelectingScrollBar());
  struct Step {
    K key;
    int32_t top;
  } steps[] = {{K::RIGHT, 1}, {K::DOWN, 5}, {K::DOWN, 6}, {K::LEFT, 5}, {K::UP, 1}};
  for (const auto& s : steps) {
    focus.OnKeyRepeat(s.key);
    EXPECT_EQ(row->GetTopContentsNum(), s.top) << static_cast<int>(s.key);
  }
  row->SetScroll(0);
  focus.Draw(g);
  // Centred under the rectangle's middle, 10 below its top, bobbing sideways.
  const int32_t ax = 10 + (30 - 20) / 2;
  EXPECT_EQ(focus.lastArrows_, (std::array<int32_t, 4>{ax - 8, 40 + 10, ax + 10 + 8, 40 + 10}));
  EXPECT_EQ(focus.lastArrowsActive_, (std::array<bool, 2>{false, true}));
}

TEST_F(KeyFocusHandOverTest, AGraphTakesTheKeysDrawsNoFingerAndGivesThemBack) {
  data->formEditorImages[KeyFocus::IMG_FINGER] = Picture(16, 12);
  GraphManager chart(7, 100, 50, 0, 0, 0, 0, 5, true, false, 0, 0, false, 0, 0, 10, 2);
  graph = &chart;
  Draw();
  Press(K::DOWN);
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 7);
  EXPECT_TRUE(chart.IsKeyFocus);
  Press(K::RIGHT);  // the graph's frame: it takes the keys from now on
  EXPECT_EQ(chart.GetKeyFocus(), &focus);
  EXPECT_TRUE(chart.Update());
  EXPECT_EQ(chart.SelectingId, 2);
  EXPECT_EQ(chart.OnClick(K::RIGHT), 3);
  focus.lastFingerX_ = -999;
  focus.Draw(g);
  EXPECT_EQ(focus.lastFingerX_, -999) << "the graph draws its own finger";
  EXPECT_EQ(focus.GetFocusUId(), 7);
  // DOWN gives the keys back and the same key moves the focus on.
  EXPECT_EQ(chart.OnClick(K::DOWN), -1);
  Press(K::DOWN);
  EXPECT_EQ(focus.GetFocusUId(), 2);
  EXPECT_FALSE(chart.IsKeyFocus);
}

TEST_F(KeyFocusHandOverTest, AListOrGraphGoingAwayTakesItsRectanglesAlong) {
  Draw();
  Press(K::DOWN);
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 5);
  list.reset();
  EXPECT_FALSE(focus.RectFocus());
  {
    GraphManager chart(7, 100, 50, 0, 0, 0, 0, 5, true, false, 0, 0, false, 0, 0, 10, 2);
    focus.OnTouch(K::DOWN, false);
    focus.BeginRects();
    chart.Draw(g, 10, 60, 0, 0, 0, &focus);
    ASSERT_EQ(focus.Rects().size(), 1u);
  }
  EXPECT_TRUE(focus.Rects().empty());
}

TEST_F(KeyFocusHandOverTest, AListHandedToAnotherFocusLeavesNothingInTheFirst) {
  Draw();
  Press(K::DOWN);
  Press(K::DOWN);
  ASSERT_EQ(focus.GetFocusUId(), 5);
  KeyFocus other;
  list->SetKeyFocus(&other);
  // The first focus keeps no rectangle of the list and no focus on it, so
  // the list can go away without leaving it a dangling rectangle.
  EXPECT_FALSE(focus.RectFocus());
  for (const auto& r : focus.Rects()) EXPECT_NE(r.scrollList_, list.get());
  list.reset();
}

TEST(KeyFocusRectTest, ListElementsRunConsecutiveCustomKeys) {
  struct Case {
    C base;
    int32_t element;
    C expected;
  } cases[] = {{C::SETTING_QUALITY_ON, -1, C::SETTING_QUALITY_ON},
               {C::SETTING_QUALITY_ON, 3, C::SETTING_SPEED_OFF},
               {C::MAX, 3, C::MAX}};
  for (const auto& c : cases) {
    KeyFocusRect r(0, 0, 10, 10, 1, nullptr, K::MAX, c.base, c.element, false, false, KeyFocusRect::OPTION::NONE, false,
                   false, K::MAX, C::MAX, K::MAX, C::MAX, false, false, true, true, true, false, false,
                   KeyFocusRect::FINGER_POS::AUTO, 100);
    EXPECT_EQ(r.CustomKeyId(), c.expected) << c.element;
    // The move table follows the constructor's order: right, left, up, down.
    EXPECT_FALSE(r.IsEnableMoveToOtherFocus(K::RIGHT));
    EXPECT_TRUE(r.IsEnableMoveToOtherFocus(K::LEFT));
  }
}

}  // namespace

}  // namespace key_focus_hand_over_test
