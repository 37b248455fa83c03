// The rule constants that rules index.
#include "game/data/Define.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "game/data/EnumData.h"

namespace ardel::game {
namespace {

TEST(Define, ClockAndTables) {
  EXPECT_EQ(std::accumulate(Define::TIME_HOUR.begin(), Define::TIME_HOUR.end(), 0), Define::TIME_HOUR_MAX);
  EXPECT_EQ(Define::TIME_HOUR_MAX - 1, 12);
  EXPECT_EQ(std::u16string(Define::CITIZEN_REQUEST_TEXT[2]), u"");
  EXPECT_EQ(std::u16string(Define::OWNER_DEAL_BALLOON_TEXT[1]), u"");
  // The wedding cost's base, step per wedding and cap (the cost itself is
  // tested where it is charged, with the residents' requests).
  EXPECT_EQ(Define::CITIZEN_WEDDING_COST, (std::array<int32_t, 3>{20, 10, 3000}));
  EXPECT_EQ(Define::BUILDING_AROUND_SEA_UP_RATE.size(), 3u);
  EXPECT_EQ(Define::BUILDING_AROUND_SEA_UP_RATE[2], 0);
  EXPECT_EQ(Define::CONTEST_CONDITION_RATE.size(), 4u);
  EXPECT_EQ(Define::CONTEST_CONDITION_RATE[0] + Define::CONTEST_CONDITION_RATE[3], 0);
  EXPECT_EQ(Define::GROUND_CHIP_DEFAULT_DATA_ID, 8);
  EXPECT_EQ(static_cast<int32_t>(EnumData::Group::MAX_ID), 26);
  EXPECT_EQ(static_cast<int32_t>(EnumData::TownRevitalizationGroup::MAX_ID), 9);
}

}  // namespace
}  // namespace ardel::game
