// The town rank: its condition list, the check every 11th update and at once
// after a load, and the rank-up.
#include <gtest/gtest.h>

#include "game/data/Data.h"
#include "game/state/TownRank.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

class TownRankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    app_->InitProgress();
  }
  TownRank& rank() { return *app_->townRank_; }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

TEST_F(TownRankTest, ANewGameHasTheFirstRanksConditions) {
  ASSERT_EQ(rank().condList_.size(), 1u);
  EXPECT_EQ(rank().condList_[0]->data_->type_, TownRankCondData::TYPE::CITIZEN_NUM);
  EXPECT_FALSE(rank().IsPossibleRankUp());
  ASSERT_NE(TownRank::GetTownRankData(), nullptr);
  EXPECT_EQ(TownRank::GetTownRankData()->id_, 0);
}

TEST_F(TownRankTest, TheCheckRunsEveryEleventhUpdate) {
  rank().Update();  // the first check: three residents are not there yet
  // Residents are counted by the entries, so three zeros make three residents. The update above
  // has just checked, so the next ten do not look and the eleventh does.
  services_.town->citizenMoney = {0, 0, 0};
  for (int i = 0; i < 10; ++i) {
    rank().Update();
    EXPECT_EQ(rank().GetCondCompleteNum(), 0) << i;
  }
  rank().Update();
  EXPECT_EQ(rank().GetCondCompleteNum(), 1);
  // A mark stays when the statistic drops.
  services_.town->citizenMoney.clear();
  for (int i = 0; i < 11; ++i) rank().Update();
  EXPECT_TRUE(rank().IsPossibleRankUp());
}

TEST_F(TownRankTest, AfterALoadTheFirstUpdateChecks) {
  rank().Update();
  EXPECT_EQ(rank().checkFrame_, TownRank::CHECK_INTERVAL);
  app_->SerializeProgress();
  app_->DeserializeProgress();
  ASSERT_EQ(app_->townRank_->condList_.size(), 1u);
  EXPECT_EQ(app_->townRank_->checkFrame_, 0);
  // The count is back at 0 after the load, so a single update is enough to see the new residents.
  services_.town->citizenMoney = {0, 0, 0};
  app_->townRank_->Update();
  EXPECT_EQ(app_->townRank_->GetCondCompleteNum(), 1);
}

TEST_F(TownRankTest, TargetZeroCompletesAtOnceAndMoneyIsCompared64Bit) {
  auto zero = std::make_shared<TownRankCondData>();
  zero->type_ = TownRankCondData::TYPE::WEDDING_NUM;
  zero->value_ = 0;
  auto money = std::make_shared<TownRankCondData>();
  money->type_ = TownRankCondData::TYPE::MONEY;
  money->value_ = 2000000000;
  // Five billion does not fit in 32 bits: cut down it would be 705032704, below the target of
  // 2000000000, and the condition would fail.
  app_->SetMoney(5000000000LL);
  rank().condList_.clear();
  for (const auto& d : {zero, money}) {
    auto c = std::make_shared<TownRankCond>();
    c->data_ = d;
    rank().condList_.push_back(c);
  }
  rank().Update();
  EXPECT_EQ(rank().GetCondCompleteNum(), 2);
  EXPECT_TRUE(rank().IsPossibleRankUp());
}

TEST_F(TownRankTest, AnEmptyListNeverRanksUpAndTheTopRankStays) {
  rank().condList_.clear();
  rank().Update();
  EXPECT_FALSE(rank().IsPossibleRankUp());
  // TownRankUp does not ask IsPossibleRankUp itself: the rank goes from 0 to 1 although the list
  // is empty. Callers have to check first.
  rank().TownRankUp();
  EXPECT_EQ(TownRank::GetTownRank(), 1);
  // The last record of the bundled table is the top rank: no conditions, no
  // further rise.
  const int32_t top = TownRank::GetTownRankMax();
  ASSERT_GT(top, 1);
  EXPECT_FALSE(TownRank::IsTownRankMax());
  // Starting at rank 1, top - 1 calls reach the top; the extra call at the end must change
  // nothing.
  for (int32_t r = 1; r < top; ++r) rank().TownRankUp();
  EXPECT_EQ(TownRank::GetTownRank(), top);
  rank().InitCondList(top);
  EXPECT_TRUE(rank().condList_.empty());
  EXPECT_TRUE(TownRank::IsTownRankMax());
  rank().TownRankUp();
  EXPECT_EQ(TownRank::GetTownRank(), top);
}

TEST_F(TownRankTest, TheUnlockRowSetsTheConditionsAndTheRankRowReadsTheRecord) {
  rank().condList_.clear();
  app_->ExecuteScript(Rows({{72, 0}}));
  EXPECT_EQ(rank().condList_.size(), 1u);
  // The game is still at rank 0, so the row passes for 0 and fails for 1.
  EXPECT_TRUE(app_->CheckTerm(Rows({{71, 0}}), false));
  EXPECT_FALSE(app_->CheckTerm(Rows({{71, 1}}), false));
}

}  // namespace
}  // namespace ardel::game::testing
