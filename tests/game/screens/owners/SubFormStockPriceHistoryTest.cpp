// The trade history on the bundled tables: newest first, a purchase with
// the minus sign in red digits and a sale or a dividend (also of 0) with
// the plus sign; the shares held; the profit total without a sign at 0,
// with the minus sign in red when negative; seven empty cells without
// trades; the 29 kept entries with the scroll bar past seven rows.
#include <gtest/gtest.h>

#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/state/Owner.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace stock_price_history_test {

using H = SubFormStockPriceHistorySub;
using TYPE = OwnerStockPriceHistory::TYPE;

class StockPriceHistoryTest : public OwnerScreenTest {
 protected:
  OwnerStockPrice& Shares() { return *owner->stockPrice_; }
  std::shared_ptr<H> History() { return Open<H>(*owner); }
};

TEST_F(StockPriceHistoryTest, RowsShowTheNewestFirstWithTheirSigns) {
  Shares().AddStockPriceHistory(TYPE::BUY, 630, 5);
  Shares().AddStockPriceHistory(TYPE::SELL, 480, 4);
  Shares().AddStockPriceHistory(TYPE::DIVIDED, 0, 0);
  Shares().AddStockPriceHistory(TYPE::DIVIDED, 75, 0);
  Shares().haveStockNum_ = 6;
  auto s = History();
  struct Row {
    const char* text;
    int32_t value, sign, digits;
  } rows[] = {
      {"配当金を受け取りました", 75, H::SIGN_PLUS, H::NUM_8X10_B},
      {"配当金を受け取りました", 0, H::SIGN_PLUS, H::NUM_8X10_B},
      {"4株を売却しました", 480, H::SIGN_PLUS, H::NUM_8X10_B},
      {"5株を購入しました", 630, H::SIGN_MINUS, H::NUM_8X10_R},
  };
  ASSERT_EQ(s->textList_.Length(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s->textList_[i].ToUtf8(), rows[i].text);
    EXPECT_EQ(s->valueList_[i], rows[i].value);
    EXPECT_EQ(s->valueSymbolList_[i], rows[i].sign);
    EXPECT_EQ(s->valueImgIdList_[i], rows[i].digits);
  }
  DrawList(*s);
  EXPECT_EQ(s->Elem(10).shown.ToUtf8(), "保有 6株");
}

TEST_F(StockPriceHistoryTest, TheTotalShowsItsSignOnlyWhenNotZero) {
  struct Case {
    int32_t profit, total, digits, sign, shownUid;
  } cases[] = {
      {0, 0, H::NUM_8X10_B, H::SIGN_NONE, 16},
      {1200, 1200, H::NUM_8X10_B, H::SIGN_PLUS, 12},
      {-300, 300, H::NUM_8X10_R, H::SIGN_MINUS, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profit);
    Shares().totalStockPriceProfit_ = c.profit;
    auto s = History();
    EXPECT_EQ(s->total_, c.total);
    EXPECT_EQ(s->totalImgId_, c.digits);
    EXPECT_EQ(s->totalSymbol_, c.sign);
    DrawList(*s);
    const auto shown = Shown(*s);
    for (int32_t uid : {12, 15, 16}) EXPECT_EQ(Has(shown, uid), uid == c.shownUid) << uid;
  }
}

TEST_F(StockPriceHistoryTest, EmptyAndFullHistories) {
  auto empty = History();
  EXPECT_EQ(empty->textList_.Length(), 0);
  ASSERT_NE(empty->List(), nullptr);
  EXPECT_FALSE(empty->List()->IsScrollEnable());
  for (int32_t i = 1; i <= 40; ++i) Shares().AddStockPriceHistory(TYPE::BUY, i * 10, i);
  auto full = History();
  ASSERT_EQ(full->textList_.Length(), 29) << "29 entries are kept";
  EXPECT_EQ(full->valueList_[0], 400) << "the newest first";
  EXPECT_EQ(full->valueList_[28], 120) << "the 29th most recent last";
  ASSERT_NE(full->List(), nullptr);
  EXPECT_TRUE(full->List()->IsScrollEnable());
}

}  // namespace stock_price_history_test
