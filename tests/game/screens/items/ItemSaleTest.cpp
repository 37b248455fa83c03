// The item sale on the bundled tables: the offer (held items with a sale
// price in the four point kinds), the empty offer, a count through the
// count picker with the row's count left and the kind's total, two items
// of one kind adding into one total, the sale (stock down, points up but
// never past 9999, sound 49, toast 27 once, every count back to 0, sold-out
// items gone), a sale of nothing, and leaving through the confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormPurchaseItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace item_sale_test {

constexpr int32_t kDrink = 1;     // no sale price (-1)
constexpr int32_t kRiceBall = 2;  // point kind 0, 3 each
constexpr int32_t kDrill = 3;     // point kind 1, 3 each
constexpr int32_t kEnergy = 6;    // point kind 0, 8 each
constexpr int32_t kTrophy = 39;   // point kind 2, 25 each

// Starts every test with all items at a stock of 0 and 100 points in each of the four kinds. A
// test sets stocks directly, opens the sale and sets counts through Choose, which works the real
// picker instead of a stub.
class ItemSaleTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& d : Data::GetInstance().itemData().Slots()) {
      if (!d) continue;
      auto item = std::make_shared<Item>();
      item->Init(d);
      item->haveNum_ = 0;
      app.itemList_.push_back(item);
    }
    // Rebuilt in slot order so that the index in the list is the point kind, which Points relies
    // on.
    app.pointList_.clear();
    for (int32_t k = 0; k < 4; ++k) {
      auto p = std::make_shared<Point>();
      p->Init(Data::GetInstance().pointData().Slot(k));
      p->value_ = 100;
      app.pointList_.push_back(p);
    }
    ScreenRegistry::Clear();
    Toast::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // Gives null for an id that no item has; the tests use the result at once, so they pass only ids
  // of the bundled table.
  static std::shared_ptr<Item> ItemOf(int32_t id) {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i->data_->id_ == id) return i;
    return nullptr;
  }
  static int32_t Points(int32_t k) { return AppData::GetInstance().pointList_[static_cast<size_t>(k)]->value_; }
  static std::vector<int32_t> Ids(const SubFormPurchaseItemListSub& s) {
    std::vector<int32_t> out;
    for (const auto& i : s.itemList_) out.push_back(i->data_->id_);
    return out;
  }
  // Row `row` chosen, the picker stepped `plus` times up and closed by 決定.
  void Choose(SubFormPurchaseItemListSub& s, int32_t row, int32_t plus) {
    // Emptied so that the picker is the only form pushed and sits at index 0.
    common->pushed.clear();
    s.OnSelectedScrollList(row);
    ASSERT_EQ(common->pushed.size(), 1u);
    auto picker = std::dynamic_pointer_cast<SubFormPurchaseItemSelectSub>(common->pushed[0]);
    ASSERT_NE(picker, nullptr);
    // The picker opens over the sale.
    host->top = picker;
    while (picker->LoopCounterEx() <= 8 && !picker->IsFinished()) Frame(*picker);
    EXPECT_EQ(picker->mode_, SubFormPurchaseItemSelectSub::Mode::Purchase);
    EXPECT_EQ(picker->selectMax_, s.itemList_[static_cast<size_t>(row)]->haveNum_) << "the whole stock";
    EXPECT_EQ(picker->selectNum_, s.selectedNumList_[row]) << "from the count chosen before";
    // One step is a call with the second flag set and one with it cleared. Steps go on from the
    // count chosen before and wrap past the stock: with one drill held and 1 chosen, one more step
    // gives 0.
    for (int32_t i = 0; i < plus; ++i) {
      picker->InputCount(false, true);
      picker->InputCount(false, false);
    }
    // In the picker this key confirms the count; in the sale itself the same key asks whether to
    // leave.
    picker->OnTouch(SubFormEx::KeyID::SOFT2);
    // The picker is done, so the sale goes back on top for the next step. Taking the pointer from
    // the form needs it to be owned by a shared pointer, as a form from Open is.
    host->top = std::static_pointer_cast<SubFormEx>(s.shared_from_this());
  }
};

TEST_F(ItemSaleTest, OnlyHeldItemsWithASalePriceAreOfferedAndNoneShowsTheEmptyLine) {
  {
    auto s = Open<SubFormPurchaseItemListSub>();
    EXPECT_TRUE(s->itemList_.empty());
    EXPECT_TRUE(s->isListZero_);
    Frame(*s);
    EXPECT_TRUE(Has(Shown(*s), 40)) << "アイテムがありません";
    for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(s->totalPointList_[p], 0);
    sound->se.clear();
    s->OnClick(SubFormPurchaseItemList::KEY_SELL);
    EXPECT_EQ(sound->Count(AppData::SePayMoney), 1) << "a sale of nothing only sounds";
    EXPECT_TRUE(Toast::Messages().empty());
  }
  ItemOf(kDrink)->haveNum_ = 4;  // no sale price
  ItemOf(kRiceBall)->haveNum_ = 5;
  ItemOf(kDrill)->haveNum_ = 0;  // none held
  ItemOf(kTrophy)->haveNum_ = 1;
  // A second form is opened after the stocks are set, since the first one was built while nothing
  // was held.
  auto s = Open<SubFormPurchaseItemListSub>();
  EXPECT_EQ(Ids(*s), (std::vector<int32_t>{kRiceBall, kTrophy}));
  // The lists go by row, not by item id: row 1 is the trophy, of kind 2 at 25 points.
  EXPECT_EQ(s->itemPurchasePointFrameList_[1], 2);
  EXPECT_EQ(s->itemPurchasePointValueList_[1], 25);
  EXPECT_EQ(s->itemHaveNumList_[0], 5);
}

// Choose takes rows: 0 is the rice ball, 1 the drill and 2 the energy drink. Three rice balls at 3
// and two energy drinks at 8 are both of kind 0, so its total is 9 + 16 = 25 and the points end at
// 125.
TEST_F(ItemSaleTest, ThreeOfFiveSoldThroughThePickerLeaveTwoAndPayThreeTimesThePrice) {
  ItemOf(kRiceBall)->haveNum_ = 5;
  ItemOf(kEnergy)->haveNum_ = 2;
  ItemOf(kDrill)->haveNum_ = 1;
  auto s = Open<SubFormPurchaseItemListSub>();
  ASSERT_EQ(Ids(*s), (std::vector<int32_t>{kRiceBall, kDrill, kEnergy}));
  // Choosing changes only the form's own counts and totals; the stock and the points move when the
  // sell key is pressed.
  Choose(*s, 0, 3);
  EXPECT_EQ(s->selectedNumList_[0], 3);
  EXPECT_EQ(s->itemHaveNumList_[0], 2) << "the count left after the sale";
  EXPECT_TRUE(s->viewItemSelectNumList_[0]);
  EXPECT_EQ(s->totalPointList_[0], 9);
  // Reopened, the picker starts at 3; two energy drinks add into the same kind.
  Choose(*s, 0, 0);
  EXPECT_EQ(s->selectedNumList_[0], 3);
  Choose(*s, 2, 2);
  EXPECT_EQ(s->totalPointList_[0], 9 + 16);
  Choose(*s, 1, 1);
  EXPECT_EQ(s->totalPointList_[1], 3);
  // Back to 0: no badge, the total goes back.
  Choose(*s, 1, 1);
  EXPECT_EQ(s->selectedNumList_[1], 0) << "plus from the maximum wraps to 0";
  EXPECT_FALSE(s->viewItemSelectNumList_[1]);
  EXPECT_EQ(s->totalPointList_[1], 0);
  Toast::Clear();
  sound->se.clear();
  s->OnClick(SubFormPurchaseItemList::KEY_SELL);
  EXPECT_EQ(ItemOf(kRiceBall)->haveNum_, 2);
  EXPECT_EQ(ItemOf(kEnergy)->haveNum_, 0);
  // The drill's count went back to 0 before the sale, so its one piece stays and kind 1 is paid
  // nothing.
  EXPECT_EQ(ItemOf(kDrill)->haveNum_, 1);
  EXPECT_EQ(Points(0), 100 + 3 * 3 + 2 * 8);
  EXPECT_EQ(Points(1), 100);
  EXPECT_EQ(sound->Count(AppData::SePayMoney), 1);
  ASSERT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(Toast::Messages().back().Message.ToUtf8(), "売却しました");
  EXPECT_EQ(Ids(*s), (std::vector<int32_t>{kRiceBall, kDrill})) << "the sold-out item left the list";
  // Counts belong to rows, not to items, so one left over would be sold with whatever item has
  // that row next.
  for (int32_t i = 0; i < s->selectedNumList_.Length(); ++i) EXPECT_EQ(s->selectedNumList_[i], 0);
  for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(s->totalPointList_[p], 0);
  EXPECT_FALSE(Closing(*s)) << "it stays open for the next sale";
}

// Two trophies would add 50 to a kind that is already full. The points stay at the maximum, but
// both trophies are still taken.
TEST_F(ItemSaleTest, APointAtItsMaximumStaysThere) {
  AppData::GetInstance().pointList_[2]->value_ = Point::VALUE_MAX;
  ItemOf(kTrophy)->haveNum_ = 2;
  auto s = Open<SubFormPurchaseItemListSub>();
  Choose(*s, 0, 2);
  s->OnClick(SubFormPurchaseItemList::KEY_SELL);
  EXPECT_EQ(Points(2), Point::VALUE_MAX);
  EXPECT_EQ(ItemOf(kTrophy)->haveNum_, 0);
}

TEST_F(ItemSaleTest, LeavingAsksFirstAndNoKeepsTheCounts) {
  ItemOf(kRiceBall)->haveNum_ = 5;
  auto s = Open<SubFormPurchaseItemListSub>();
  Choose(*s, 0, 2);
  // No comes first because the form is closing after yes. Both rounds use the same form, so the
  // second also shows that a refusal leaves it able to ask again.
  for (auto answer : {SubFormDialogSub::PUSH::NO, SubFormDialogSub::PUSH::YES}) {
    common->pushed.clear();
    sound->se.clear();
    EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SOFT2)) << "the touch itself never closes";
    EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
    ASSERT_EQ(common->pushed.size(), 1u);
    auto dialog = std::dynamic_pointer_cast<SubFormDialogSub>(common->pushed[0]);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Closing(*s));
    // The answer is given straight to the dialog's callback, and this alone decides whether the
    // sale closes.
    dialog->callback_(answer);
    EXPECT_EQ(Closing(*s), answer == SubFormDialogSub::PUSH::YES);
    // The count stays at 2 after either answer; leaving does not reset it.
    EXPECT_EQ(s->selectedNumList_[0], 2);
  }
  EXPECT_EQ(ItemOf(kRiceBall)->haveNum_, 5) << "leaving sells nothing";
}

TEST_F(ItemSaleTest, TheScriptsSaleActionOpensItByItsClassName) {
  // SetUp leaves the registry empty, so the item screens must be registered here before the name
  // can be found.
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormPurchaseItemListSub"));
  ASSERT_TRUE(maker);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormPurchaseItemListSub>(
                maker(ScreenRequest{String(u"SubFormPurchaseItemListSub"), {}, String()})),
            nullptr);
}

}  // namespace item_sale_test
