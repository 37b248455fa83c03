// The list model: scrolling with wrap, pinning at the ends, the resting
// state, the selection dropped by SetNum, and the set-ups that are refused.
#include <gtest/gtest.h>

#include <functional>

#include "framework/base/Exceptions.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"

using namespace ardel;
using namespace ardel::game::testing;
using RuDoviRediro::ScrollList;
using S = ScrollList::STATE;

namespace {

TEST(ScrollListModel, AddScrollWrapsAtBothEndsAndAnswersTrueOnlyThen) {
  auto list = MakeList(ListArgs(10, 4));  // max scroll (10 - 4) x 20
  ASSERT_EQ(list->GetMaxScroll(), 120);
  EXPECT_TRUE(list->AddScroll(-1));
  EXPECT_EQ(list->GetScroll(), -120);
  EXPECT_EQ(list->GetScrollNum(), 6);
  EXPECT_EQ(list->GetState(), S::STAY);
  EXPECT_FALSE(list->AddScroll(-2));
  EXPECT_EQ(list->GetScroll(), -80);
  EXPECT_FALSE(list->AddScroll(2));
  EXPECT_TRUE(list->AddScroll(1));
  EXPECT_EQ(list->GetScroll(), 0);
  EXPECT_EQ(list->GetTopContentsNum(), 0);
}

TEST(ScrollListModel, DefaultAreaMaximaCannotScroll) {
  // Built directly, without MakeList, so the area maxima keep their defaults and there is no range
  // to scroll through.
  ScrollList list(ListArgs(10, 4));
  EXPECT_EQ(list.GetMaxScroll(), 0);
  EXPECT_EQ(list.SetScroll(5), 0);
  EXPECT_EQ(list.GetScroll(), 0);
  // False here, although a list with its area set whose lines all fit answers true to the same
  // call.
  EXPECT_FALSE(list.AddScroll(1));
  EXPECT_EQ(list.GetScroll(), 0);
}

TEST(ScrollListModel, SetScrollPinsAtTheEndAndReportsThePixelsMoved) {
  auto list = MakeList(ListArgs(10, 4));
  // The argument is an absolute line, pinned here from 50 to 6. The result is the distance moved,
  // positive towards the end.
  EXPECT_EQ(list->SetScroll(50), 120);
  EXPECT_EQ(list->GetScroll(), -120);
  EXPECT_TRUE(list->IsScrollEnd());
  EXPECT_EQ(list->SetScroll(2), -80);
  EXPECT_EQ(list->SetScroll(-3), -40);
  EXPECT_TRUE(list->IsScrollStart());
  EXPECT_EQ(list->GetLastContentsNum(true), 4);
  // With the scroll bar switched off, SetScroll leaves the offset alone and reports 0 pixels
  // moved.
  list->SetDrawsScrollBar(false);
  EXPECT_EQ(list->SetScroll(3), 0);
  EXPECT_EQ(list->GetScroll(), 0);
}

TEST(ScrollListModel, AListWhoseLinesAllFitWrapsInPlace) {
  auto list = MakeList(ListArgs(3, 4));
  EXPECT_EQ(list->GetMaxScroll(), 0);
  EXPECT_TRUE(list->AddScroll(1));
  EXPECT_EQ(list->GetScroll(), 0);
}

TEST(ScrollListModel, AFreshListRestsOnlyAfterSomethingMovesIt) {
  auto list = MakeList(ListArgs(10, 4));
  // Updates alone never settle a new list, hence the repeated call; SetScroll is what brings it to
  // rest.
  EXPECT_FALSE(list->Update(true, true));
  EXPECT_FALSE(list->Update(true, true));
  list->SetScroll(1);
  EXPECT_TRUE(list->Update(true, true));
}

TEST(ScrollListModel, OpenEffectRowsStartOneAfterAnother) {
  auto list = MakeList(ListArgs(10, 4));
  // Row 1 waits for row 0 to reach 2 and counts on updates 2 to 6, giving 5. Row 2 waits for 5 and
  // counts twice. Row 3 waits for 7, so it is still at 0.
  for (int i = 0; i < 6; ++i) list->Update(true, true);
  const auto& e = list->EffectData();
  // Row 0 counts from the first update; row i once row 0 reached (5 x i) / 2.
  EXPECT_EQ(e[0].frame, 6);
  EXPECT_EQ(e[1].frame, 5);
  EXPECT_EQ(e[2].frame, 2);
  EXPECT_EQ(e[3].frame, 0);
}

TEST(ScrollListModel, SetNumBelowTheSelectionDropsSelectionAndFocus) {
  auto list = MakeList(ListArgs(10, 4));
  list->SetSelectedId(7);
  list->SetKeyFocusId(7);
  // Eight rows still contain id 7, the last valid index, so the selection survives; five rows do
  // not.
  list->SetNum(1, 8, -1);
  EXPECT_EQ(list->SelectedId(), 7);
  list->SetNum(1, 5, -1);
  EXPECT_EQ(list->SelectedId(), -1);
  EXPECT_EQ(list->KeyFocusId(), -1);
  EXPECT_EQ(list->GetMaxContentsNum(), 5);
}

// Every size the list divides by, at 0 and below: refused when it is set.
TEST(ScrollListModel, ZeroAndNegativeSetUpsAreRefused) {
  using Change = std::function<void(ScrollList::Args&)>;
  // clang-format off
  const std::vector<std::pair<const char*, Change>> construction = {
      {"line height 0", [](auto& a) { a.lineHeight = 0; }},
      {"line height -20", [](auto& a) { a.lineHeight = -20; }},
      {"columns 0", [](auto& a) { a.XNum = 0; }},
      {"rows 0", [](auto& a) { a.YNum = 0; }},
      {"rows -1", [](auto& a) { a.YNum = -1; }},
      {"visible columns 0", [](auto& a) { a.dispXNum = 0; }},
      {"visible rows 0", [](auto& a) { a.dispYNum = 0; }},
      {"visible rows -4", [](auto& a) { a.dispYNum = -4; }},
      {"tabs 0", [](auto& a) { a.tabNum = 0; }},
      {"tabs -3", [](auto& a) { a.tabNum = -3; }},
      {"element count -2", [](auto& a) { a.allNum = -2; }},
  };
  // clang-format on
  for (const auto& [name, change] : construction) {
    // Fresh arguments for each case, so that one bad value cannot cause the next refusal.
    auto a = ListArgs(10, 4);
    change(a);
    EXPECT_THROW(ScrollList list(a), ArgumentException) << name;
  }
  // All set-ups share this list, so a refused value that was stored anyway would show in the
  // checks after the loop.
  auto list = MakeList(ListArgs(10, 4));
  // clang-format off
  const std::vector<std::pair<const char*, std::function<void()>>> setUps = {
      {"SetNum columns 0", [&] { list->SetNum(0, 10, -1); }},
      {"SetNum rows 0", [&] { list->SetNum(1, 0, -1); }},
      {"SetXNum 0", [&] { list->SetXNum(0); }},
      {"SetYNum -1", [&] { list->SetYNum(-1); }},
      {"SetElementsNum 0", [&] { list->SetElementsNum(0); }},
      {"SetElementsMaxNum 0", [&] { list->SetElementsMaxNum(0); }},
      {"SetTabNum 0", [&] { list->SetTabNum(0); }},
      {"SetStartTouchId -1", [&] { list->SetStartTouchId(-1); }},
  };
  // clang-format on
  for (const auto& [name, setUp] : setUps) EXPECT_THROW(setUp(), ArgumentException) << name;
  // The refused set-ups changed nothing.
  EXPECT_EQ(list->GetMaxScroll(), 120);
  EXPECT_EQ(list->TabNum(), 3);
}

// A click carries 12 bits of element id: start id + index must stay below 4096.
TEST(ScrollListModel, ListsWhoseIdsReach4096AreRefused) {
  // 4096 elements use ids 0 to 4095, the largest that 12 bits hold.
  EXPECT_NO_THROW(ScrollList list(ListArgs(4096, 4)));
  EXPECT_THROW(ScrollList list(ListArgs(4097, 4)), ArgumentException);
  auto a = ListArgs(10, 4);
  // The explicit element count is checked too, even though ten rows alone would pass.
  a.allNum = 5000;
  EXPECT_THROW(ScrollList list(a), ArgumentException);
  auto list = MakeList(ListArgs(100, 4));
  // The last of 100 elements gets 3996 + 99 = 4095; starting at 3997 it would reach 4096.
  EXPECT_NO_THROW(list->SetStartTouchId(3996));
  EXPECT_THROW(list->SetStartTouchId(3997), ArgumentException);
  EXPECT_EQ(list->StartTouchId(), 3996);
  // Growing the list is checked against the start id already set: 3996 + 100 = 4096.
  EXPECT_THROW(list->SetNum(1, 101, -1), ArgumentException);
}

}  // namespace

namespace {

// Sizes near the int range: the arithmetic saturates instead of overflowing.
TEST(ScrollListModel, HugeLinesSaturateTheScrollRange) {
  auto a = ListArgs(4096, 4, 1'000'000'000);
  ScrollList list(a);
  // An area height is needed for any scroll range, since the default maxima give 0.
  list.SetListAreaHeightMax(1);
  EXPECT_EQ(list.GetMaxScroll(), 2147483647);
  EXPECT_EQ(list.GetAreaHeight(), 2147483647);
  list.SetScroll(4095);
  EXPECT_EQ(list.GetScroll(), -2147483647);
  // 2147483647 / 1,000,000,000 is 2 whole lines.
  EXPECT_EQ(list.GetScrollNum(), 2);
  EXPECT_FALSE(list.AddScroll(1));
  EXPECT_EQ(list.GetScrollNum(), 2);  // line 3 is past the saturated end
  list.SetSelectId(4095);
  EXPECT_LE(list.GetScroll(), 0);
  list.RequestAutoScroll(4095);
  // A coast lasts sixteen updates, so this loop runs it to its end.
  for (int i = 0; i < 16; ++i) list.Update(true, true);
  EXPECT_EQ(list.GetScroll(), -2147483647);
  list.RequestAutoScroll(1);  // a coast from near the int range's end
  for (int i = 0; i < 16; ++i) {
    list.Update(true, true);
    // Every intermediate offset must lie between the two ends of the coast; an overflow in the
    // interpolation would throw it outside.
    EXPECT_GE(list.GetScroll(), -2147483647) << i;
    EXPECT_LE(list.GetScroll(), -1'000'000'000) << i;
  }
  EXPECT_EQ(list.GetScroll(), -1'000'000'000);
}

}  // namespace
