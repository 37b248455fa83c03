// Owners and their shares: the monthly price within the band, dividends and
// the yearly payout, the history's length, the holding limits and the
// partnership levels.
#include <gtest/gtest.h>

#include "game/data/LibRandom.h"
#include "game/state/Owner.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

// A fake town supplies the building count and the sales, and the tests play months to see what
// they do to an owner's shares. A month change first adds dividends and then runs the monthly
// event, which moves the price and, in month 1, pays out the year. Other tests call the share
// block directly or through script rows, to check its limits, its saved form and the partnership
// levels. The chart layout is plain arithmetic and is tested without any state.
class SalesTown : public FakeTown {
 public:
  int32_t BuildingCountOfType(int32_t) override { return built; }
  int64_t ChipModelMonthlySales(int32_t) override { return sales; }
  // With the default of 0 no type counts as built, and the base price falls from month to month.
  int32_t built = 0;
  int64_t sales = 0;
};

class OwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    // Replaces the town that services_ provides, before InitProgress sets up the owners.
    Service<TownServices>::Install(town_);
    app_->InitProgress();
    ASSERT_FALSE(app_->ownerList_.empty());
  }
  Owner& First() { return *app_->ownerList_[0]; }
  OwnerStockPrice& Shares() { return *First().stockPrice_; }
  // Runs the month change into `month` as the town does: dividends first.
  void MonthChange(int32_t month) {
    app_->SetSaveI(AppData::SAVEI_MONTH, month);
    // The order matters in month 1: the dividend of that month must be booked before the payout,
    // or it would be missing from the sum.
    Owner::AddDividend();
    Owner::ExecuteMonthlyEvent();
  }
  EventServicesScope services_;
  std::shared_ptr<SalesTown> town_ = std::make_shared<SalesTown>();
  AppData* app_ = nullptr;
};

TEST_F(OwnerTest, ANewOwnerHasTheMiddleOfItsFirstBand) {
  EXPECT_FALSE(First().isFind_);
  EXPECT_EQ(Shares().baseStockPriceMin_, 80);
  EXPECT_EQ(Shares().baseStockPriceMax_, 120);
  // (80 + 120) / 2 = 100.
  EXPECT_EQ(Shares().baseStockPrice_, 100);
  First().Find();
  // Finding the owner opens the price list with the base price as its first month.
  EXPECT_EQ(Shares().monthlyStockPriceList_, std::vector<int32_t>{100});
  EXPECT_EQ(Shares().newMonthlyStockPriceList_.size(), 1u);
}

TEST_F(OwnerTest, WithoutAFinishedBuildingTheBasePriceFallsToTheBandMinimum) {
  // A fixed seed makes the random price moves the same on every run.
  LibRandom::SetRandSeed(7);
  First().Find();
  // Runs the months 2, 3, 0, 1 over and over, thirty years in all.
  for (int m = 0; m < 120; ++m) MonthChange((m + 2) % 4);
  EXPECT_EQ(Shares().baseStockPrice_, Shares().baseStockPriceMin_);
  EXPECT_LE(Shares().GetMonthlyStockPrice(), Shares().baseStockPrice_);
  // 120 months were played, but the list keeps no more than 30 prices.
  EXPECT_EQ(Shares().monthlyStockPriceList_.size(), 30u);
}

TEST_F(OwnerTest, AnOwnerWithoutSharesGetsAZeroPayoutAndNoScreens) {
  First().Find();
  for (int32_t month : {2, 3, 0, 1}) MonthChange(month);
  ASSERT_FALSE(Shares().stockPriceHistoryList_.empty());
  const auto& last = *Shares().stockPriceHistoryList_.back();
  EXPECT_EQ(last.type_, OwnerStockPriceHistory::TYPE::DIVIDED);
  // The payout is entered in the history even when it is 0, while the event and its screens are
  // left out.
  EXPECT_EQ(last.price_, 0);
  EXPECT_EQ(app_->FindEvent(EventData::ID::GET_DIVIDENT)->execNum_, 0);
  EXPECT_TRUE(services_.screens->requested.empty());
  // The payout uses up the collected dividends, so the next year starts with an empty list.
  EXPECT_TRUE(Shares().dividendList_.empty());
}

TEST_F(OwnerTest, OneShareWithoutSalesEarnsOneAndIsPaidInMonthOne) {
  First().Find();
  Shares().haveStockNum_ = 1;
  town_->sales = -50;
  // A held share earns at least 1, even when the sales are negative.
  EXPECT_EQ(Shares().GetMonthlyDividend(1), 1);
  town_->sales = 0;
  EXPECT_EQ(Shares().GetMonthlyDividend(1), 1);
  town_->sales = 1000;
  // Five shares of 1000 in sales give 150, so one share earns 3 percent, or 30.
  EXPECT_EQ(Shares().GetMonthlyDividend(5), 150);
  EXPECT_EQ(Shares().GetMonthlyDividend(0), 0);
  town_->sales = 0;
  app_->SetMoney(0);
  for (int32_t month : {2, 3, 0, 1}) MonthChange(month);
  // Four months at the minimum of 1, with month 1 included.
  EXPECT_EQ(app_->GetMoney(), 4);
  EXPECT_EQ(Shares().totalStockPriceProfit_, 4);
  EXPECT_EQ(app_->FindEvent(EventData::ID::GET_DIVIDENT)->execNum_, 1);
  EXPECT_EQ(services_.screens->Names(), (std::vector<std::string>{"SubFormGetDividendSub", "SubFormGetSub"}));
}

TEST_F(OwnerTest, TheHistoryKeepsTwentyNineEntriesAfterAnAppend) {
  for (int i = 0; i < 40; ++i) Shares().AddStockPriceHistory(OwnerStockPriceHistory::TYPE::BUY, i, 1);
  ASSERT_EQ(Shares().stockPriceHistoryList_.size(), 29u);
  EXPECT_EQ(Shares().stockPriceHistoryList_.back()->price_, 39);
  // Of the prices 0 to 39 the oldest 11 are gone, which leaves 11 to 39.
  EXPECT_EQ(Shares().stockPriceHistoryList_.front()->price_, 11);
}

TEST_F(OwnerTest, HoldingLimitsAndRates) {
  Shares().haveStockMax_ = 25;
  Shares().haveStockBest_ = 0;
  EXPECT_EQ(Shares().GetHaveNumLimit(), 2);
  Shares().haveStockBest_ = 24;
  // The limit grows with the most shares ever held, but not beyond haveStockMax_.
  EXPECT_EQ(Shares().GetHaveNumLimit(), 25);
  Shares().AddHaveStockNum(30);
  EXPECT_EQ(Shares().haveStockNum_, 25);
  EXPECT_EQ(Shares().GetHaveStockNumRate(), 100);
  Shares().haveStockNum_ = 1;
  Shares().haveStockMax_ = 3;
  // 1 of 3 shares is 33 percent, rounded down.
  EXPECT_EQ(Shares().GetHaveStockNumRate(), 33);
  // The engine's holding-rate row reads it.
  EXPECT_TRUE(app_->CheckTerm(Rows({{78, 0, 33, 4}}), false));
}

TEST_F(OwnerTest, APartnershipRaiseMakesNextMonthsPriceTheNewBase) {
  First().Find();
  First().AddPartnership(1);
  EXPECT_EQ(First().partnership_, 1);
  EXPECT_EQ(Shares().baseStockPriceMin_, 100);
  EXPECT_EQ(Shares().haveStockMax_, 20);
  // The new base is drawn at random, so the test checks its range and then uses the value itself.
  const int32_t base = Shares().baseStockPrice_;
  EXPECT_GE(base, 100);
  EXPECT_LE(base, 160);
  Shares().UpdateMonthlyStockPriceList();
  // The month after a raise takes over the base exactly, without the usual move.
  EXPECT_EQ(Shares().GetMonthlyStockPrice(), base);
  First().AddPartnership(5);
  // Level 1 plus 5 is cut off at the highest level.
  EXPECT_EQ(First().partnership_, Owner::GetPartnershipMax());
  EXPECT_TRUE(app_->CheckTerm(Rows({{88, 0, Owner::GetPartnershipMax(), 4}}), false));
}

TEST_F(OwnerTest, TheBasePriceRowStaysInTheBand) {
  app_->ExecuteScript(Rows({{90, 0, 1000}}));
  // 100 + 1000 stops at the top of the band, 120.
  EXPECT_EQ(Shares().baseStockPrice_, 120);
  app_->ExecuteScript(Rows({{90, 0, -1000}, {90, 5, 10}}));
  // 120 - 1000 stops at 80. The second row names owner 5, so its 10 is not added here.
  EXPECT_EQ(Shares().baseStockPrice_, 80);
}

TEST_F(OwnerTest, OwnersSurviveSaveAndLoad) {
  First().Find();
  Shares().haveStockNum_ = 3;
  Shares().AddStockPriceHistory(OwnerStockPriceHistory::TYPE::SELL, 50, 2);
  app_->SerializeProgress();
  app_->DeserializeProgress();
  EXPECT_TRUE(First().isFind_);
  EXPECT_EQ(Shares().haveStockNum_, 3);
  ASSERT_EQ(Shares().stockPriceHistoryList_.size(), 1u);
  EXPECT_EQ(Shares().stockPriceHistoryList_[0]->type_, OwnerStockPriceHistory::TYPE::SELL);
  // One owner found of the bundled ones, and all once the others are.
  EXPECT_TRUE(app_->CheckTerm(Rows({{86, 1, 4}}), false));
  // With one owner only, the row for all owners found would already hold.
  ASSERT_GT(app_->ownerList_.size(), 1u);
  EXPECT_FALSE(app_->CheckTerm(Rows({{89}}), false));
  for (const auto& o : app_->ownerList_) o->Find();
  EXPECT_TRUE(app_->CheckTerm(Rows({{86, static_cast<int32_t>(app_->ownerList_.size()), 4}, {89}}), false));
}

TEST(StockPriceChartTest, TheBandAndPricesSetTheScale) {
  const auto c = Owner::GetStockPriceChartLayout(0, 0, 140, 120, {100, 150, 200}, 100, 200, 0);
  EXPECT_EQ(c.columns, 12);
  EXPECT_FLOAT_EQ(c.step, 10.0f);
  ASSERT_EQ(c.pointY.size(), 3u);
  EXPECT_FLOAT_EQ(c.pointY[0], 110.0f);
  // The band from 100 to 200 covers 100 pixels, from 110 up to 10, so a price of 150 lies 50 above
  // the bottom, at 60.
  EXPECT_FLOAT_EQ(c.pointY[1], 60.0f);
  EXPECT_FLOAT_EQ(c.pointY[2], 10.0f);
  // The average widens the band.
  const auto a = Owner::GetStockPriceChartLayout(0, 0, 140, 120, {100}, 100, 200, 300);
  // The average of 300 stretches the range to 200 over the same 100 pixels, which gives 0.5.
  EXPECT_FLOAT_EQ(a.scale, 0.5f);
}

TEST(StockPriceChartTest, AOneValueBandDrawsAFlatLine) {
  const auto c = Owner::GetStockPriceChartLayout(0, 0, 140, 120, {100, 100}, 100, 100, 0);
  // A range of 0 gives a scale of 0 where a division would fail, so the points all lie on the
  // bottom line.
  EXPECT_FLOAT_EQ(c.scale, 0.0f);
  for (float py : c.pointY) EXPECT_FLOAT_EQ(py, c.bottom);
}

}  // namespace
}  // namespace ardel::game::testing
