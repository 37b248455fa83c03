// The small progress records: their bounds, the yearly backup, the report
// list and the ranking tiers.
#include <gtest/gtest.h>

#include "framework/io/stream/OutputStream.h"

#include "game/data/Data.h"
#include "game/state/Records.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

// The tests push the small records past their limits and check what is kept. The fake town
// supplies the yearly sales that BackUpScore stores, and Report::Add feeds a list of eight that
// reuses its oldest object when nobody else holds it. Byte comparison with a newly made report
// shows whether a reused one is truly reset. Counts and ranking tiers are checked on the objects
// themselves.
class YearTown : public FakeTown {
 public:
  int64_t YearlySales() override { return sales; }
  int64_t sales = 0;
};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    // Must come after services_ is made, so that this town is the one asked for its sales.
    Service<TownServices>::Install(town_);
    app_->InitProgress();
  }
  EventServicesScope services_;
  std::shared_ptr<YearTown> town_ = std::make_shared<YearTown>();
  AppData* app_ = nullptr;
};

TEST_F(RecordsTest, CountsStopAtTheirBounds) {
  Contest c;
  c.joinCount_ = 9998;
  c.AddJoinCount();
  // The first call reaches 9999, and the second changes nothing.
  c.AddJoinCount();
  EXPECT_EQ(c.joinCount_, 9999);
  Trophy t;
  t.AddHaveNum(1200);
  EXPECT_EQ(t.haveNum_, 999);
  // 999 - 5000 stops at 0, so the count never turns negative.
  t.AddHaveNum(-5000);
  EXPECT_EQ(t.haveNum_, 0);
}

TEST_F(RecordsTest, ANegativeYearlyValueStoresZero) {
  ASSERT_FALSE(app_->yearlyScoreList_.empty());
  YearlyScore& sales = *app_->yearlyScoreList_[0];
  // The first entry has to be the sales score, since the fake town controls only that value.
  ASSERT_EQ(sales.data_->id_, YearlyScoreData::ID::SALES);
  town_->sales = -500;
  YearlyScore::BackUpScore();
  EXPECT_EQ(sales.lastYearPts_, 0);
  town_->sales = 1000;
  YearlyScore::BackUpScore();
  // The stored value is the sales put through the rate of the record, not the raw 1000.
  EXPECT_EQ(sales.lastYearPts_, AppData::GetRateValue(sales.data_->rate_, static_cast<int64_t>(1000)));
}

TEST_F(RecordsTest, TheReportListKeepsTheLastEight) {
  for (int32_t i = 0; i < 8; ++i) Report::Add(i * 10, i % 4, nullptr);
  // The oldest, dropped for the ninth, is made over into it and saves as a
  // new report would.
  const Report* oldest = app_->reportList_.front().get();
  // Marks the oldest report with weather data, which would show up in the saved bytes if the reuse
  // failed to clear it.
  app_->reportList_.front()->weatherData_ = std::make_shared<WeatherData>();
  Report::Add(80, 0, nullptr);
  ASSERT_EQ(app_->reportList_.size(), 8u);
  // The value 0 is gone, and the list now runs from 10 to 80.
  EXPECT_EQ(app_->reportList_.front()->value_, 10);
  EXPECT_EQ(app_->reportList_.back().get(), oldest);
  Report fresh;
  fresh.Init(80, 0, nullptr);
  const auto saved = [](const Report& r) {
    java::io::ByteArrayOutputStream os;
    r.Serialize(os);
    auto a = os.ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
  };
  EXPECT_EQ(saved(*app_->reportList_.back()), saved(fresh));
  app_->SerializeProgress();
  app_->DeserializeProgress();
  ASSERT_EQ(app_->reportList_.size(), 8u);
  EXPECT_EQ(app_->reportList_.back()->value_, 80);
}

TEST_F(RecordsTest, AnOldestReportHeldElsewhereIsDroppedButNotWrittenOver) {
  for (int32_t i = 0; i < 8; ++i) Report::Add(i * 10, i % 4, nullptr);
  // This second holder is what prevents the reuse: writing the new report into the object would
  // change it under the holder.
  const std::shared_ptr<Report> held = app_->reportList_.front();
  Report::Add(80, 1, nullptr);
  ASSERT_EQ(app_->reportList_.size(), 8u);
  EXPECT_EQ(app_->reportList_.front()->value_, 10);
  EXPECT_NE(app_->reportList_.back(), held);
  EXPECT_EQ(app_->reportList_.back()->value_, 80);
  EXPECT_EQ(held->value_, 0);
  // The list has let go of the report, so this pointer is its last holder.
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RecordsTest, OnlyTheLastTierIsTheTop) {
  const int32_t n = static_cast<int32_t>(app_->rankingList_.size());
  ASSERT_GE(n, 1);
  // The tiers are ordered, so IsMax must hold for the last index and fail for those before it.
  for (int32_t i = 0; i < n; ++i) EXPECT_EQ(app_->rankingList_[i]->IsMax(), i == n - 1) << i;
  ASSERT_NE(app_->ranking_, nullptr);
  // In a new game there is no rank or winning year yet, which both fields show as -1, as 0 could
  // be a real value.
  EXPECT_EQ(app_->ranking_->bestRank_, -1);
  EXPECT_EQ(app_->ranking_->winYear_, -1);
}

}  // namespace
}  // namespace ardel::game::testing
