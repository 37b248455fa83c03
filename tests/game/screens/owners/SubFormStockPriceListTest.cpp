// The share list on the bundled tables: only found owners, in the table's
// order; no found owner (the line, no list); an owner not held (0 %, "+0"
// in blue, the blue box); a loss in red and a break-even in blue; the
// movement arrow; the "NEW" mark on the first build only; four cells for
// fewer owners; and a chosen owner's trading screen above the list, whose
// trades rebuild the rows.
#include <gtest/gtest.h>

#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/owners/SubFormStockPriceList.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace stock_price_list_test {

using L = SubFormStockPriceListSub;

class StockPriceListTest : public OwnerScreenTest {
 protected:
  std::vector<std::shared_ptr<Owner>>& Owners() { return AppData::GetInstance().ownerList_; }
  std::shared_ptr<L> List() { return Open<L>(); }
  void SetUp() override {
    OwnerScreenTest::SetUp();
    AddOwner();
  }
};

TEST_F(StockPriceListTest, NoFoundOwnerShowsOnlyTheLine) {
  auto s = List();
  EXPECT_TRUE(s->isListZero_);
  EXPECT_TRUE(s->ownerList_.empty());
  DrawList(*s);
  const auto shown = Shown(*s);
  EXPECT_TRUE(Has(shown, 26));
  EXPECT_FALSE(Has(shown, 4)) << "no list";
  EXPECT_TRUE(Has(shown, 22)) << "the waiting character";
  EXPECT_TRUE(common->pushed.empty());
}

TEST_F(StockPriceListTest, RowsShowEachFoundOwnersShares) {
  ASSERT_GE(Owners().size(), 2u);
  struct Case {
    const char* name;
    std::vector<int32_t> prices;
    int32_t held, average;
    const char* diff;
    int32_t color, arrow;
  } cases[] = {
      {"not held", {100}, 0, 0, "+0", L::COLOR_GAIN, L::ARW_SAME},
      {"a loss", {120, 100}, 10, 110, "-100", L::COLOR_LOSS, L::ARW_DOWN},
      {"a break-even", {90, 100}, 10, 100, "+0", L::COLOR_GAIN, L::ARW_UP},
      {"unchanged", {100, 100}, 5, 80, "+100", L::COLOR_GAIN, L::ARW_SAME},
  };
  Owner& o = *Owners()[1];
  o.Find();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnerStockPrice& sp = *o.stockPrice_;
    sp.monthlyStockPriceList_.assign(c.prices.begin(), c.prices.end());
    sp.haveStockNum_ = c.held;
    sp.stockAverage_ = c.average;
    sp.haveStockMax_ = 20;
    auto s = List();
    ASSERT_EQ(s->ownerList_.size(), 1u) << "only the found owner";
    EXPECT_EQ(s->ownerList_[0].get(), &o);
    EXPECT_EQ(s->monthlyStockPriceList_[0], c.prices.back());
    EXPECT_EQ(s->haveStockNumRateList_[0], c.held * 100 / 20);
    EXPECT_EQ(s->totalStockPriceList_[0], c.held * c.prices.back());
    EXPECT_EQ(s->isHaveStockZero_[0], c.held == 0);
    EXPECT_EQ(s->diffStockPriceList_[0].ToUtf8(), c.diff);
    EXPECT_EQ(s->diffStockPriceColorList_[0], c.color);
    EXPECT_EQ(s->arwList_[0], c.arrow);
  }
}

TEST_F(StockPriceListTest, TheNewMarkShowsOnTheFirstBuildOnly) {
  Owner& o = *Owners()[0];
  o.Find();
  ASSERT_TRUE(o.isNew_);
  auto first = List();
  EXPECT_TRUE(first->isNewList_[0]);
  EXPECT_FALSE(o.isNew_) << "cleared in the saved owner";
  auto again = List();
  EXPECT_FALSE(again->isNewList_[0]);
}

TEST_F(StockPriceListTest, AChosenOwnerTradesAboveTheListWhichRebuilds) {
  for (auto& o : Owners()) o->Find();
  Owner& second = *Owners()[1];
  OwnerStockPrice& sp = *second.stockPrice_;
  sp.monthlyStockPriceList_ = {100};
  sp.haveStockNum_ = 4;
  sp.stockAverage_ = 100;
  sp.haveStockMax_ = 20;
  auto s = List();
  // The pad: down to the second row, then select.
  for (int i = 0; i < 6 && s->List()->GetSelectId(false) != 1; ++i) {
    Frame(*s, Mask(KeyID::DOWN));
    Frame(*s);
  }
  ASSERT_EQ(s->List()->GetSelectId(false), 1);
  Frame(*s, Mask(KeyID::SELECT));
  Frame(*s);
  ASSERT_EQ(common->pushed.size(), 1u);
  auto trading = std::dynamic_pointer_cast<SubFormStockPriceSub>(common->pushed[0]);
  ASSERT_NE(trading, nullptr);
  EXPECT_EQ(trading->PageNum(), 1) << "on the chosen owner's page";
  EXPECT_EQ(trading->maxPage_, static_cast<int32_t>(Owners().size()));
  EXPECT_FALSE(Closing(*s)) << "the list stays";
  // A sale of every share, then the list shows the new holding.
  host->top = trading;
  while (trading->LoopCounterEx() <= 8) Frame(*trading);
  Frame(*trading, Mask(KeyID::_6));
  Frame(*trading);
  // Down shows the focus on the trade button the number key chose, up takes
  // it onto the count selector, where right steps it.
  for (KeyID k : {KeyID::DOWN, KeyID::UP}) {
    if (trading->selectorFocused_) break;
    Frame(*trading, Mask(k));
    Frame(*trading);
    Frame(*trading);
  }
  ASSERT_TRUE(trading->selectorFocused_);
  for (int i = 0; i < 200 && trading->selectStockNum_ != 4; ++i) {
    host->heldKeys = Mask(KeyID::RIGHT);
    Frame(*trading);
  }
  host->heldKeys = 0;
  Frame(*trading, Mask(KeyID::_6));
  Frame(*trading);
  EXPECT_EQ(sp.haveStockNum_, 0);
  EXPECT_TRUE(s->isHaveStockZero_[1]) << "rebuilt by the callback";
  EXPECT_EQ(s->totalStockPriceList_[1], 0);
}

TEST_F(StockPriceListTest, TheMakerOpensTheList) {
  auto maker = ScreenRegistry::Find(String(u"SubFormStockPriceListSub"));
  ASSERT_TRUE(maker);
  EXPECT_NE(std::dynamic_pointer_cast<L>(maker(ScreenRequest{String(u"SubFormStockPriceListSub"), {}, String()})),
            nullptr);
}

}  // namespace stock_price_list_test
