/*
 * Checks that Dir turns a pair of cells into a direction and a direction back into an offset.
 * GetDirect() yields a direction for two different cells in one row or column and -1 otherwise;
 * the offset lookups go the other way and throw for a direction out of range. One loop feeds each
 * cell offset back into GetDirect(), so the direction numbers and VECTOR have to change together.
 */
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/base/type/Dir.h"

using namespace ardel;
using namespace ardel::stage::type;

TEST(DirTest, GetDirect) {
  struct Case {
    int32_t x1, y1, x2, y2;
    // When set, the target must be exactly one step away: (5,5) to (5,2) is UP without it and -1
    // with it.
    bool adjacentOnly;
    int32_t dir;
  } cases[] = {
      {5, 5, 5, 2, false, Dir::UP},
      {5, 5, 5, 2, true, -1},
      {5, 5, 6, 5, true, Dir::RIGHT},
      {5, 5, 9, 5, false, Dir::RIGHT},
      {5, 5, 5, 6, true, Dir::DOWN},
      {5, 5, -100, 5, false, Dir::LEFT},
      {5, 5, 4, 5, true, Dir::LEFT},
      {5, 5, 7, 8, false, -1},
      {5, 5, 5, 5, false, -1},
      {5, 5, 5, 5, true, -1},
      {5, 5, 6, 6, true, -1},
      // One step past the largest column wraps around, as the int arithmetic does.
      {INT32_MAX, 0, INT32_MIN, 0, true, Dir::RIGHT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dir::GetDirect(c.x1, c.y1, c.x2, c.y2, c.adjacentOnly), c.dir)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << (c.adjacentOnly ? " adjacent" : "");
  }
  // Levels and flags take no part.
  EXPECT_EQ(Dir::GetDirect(Location(1, 1, 9), Location(1, 0, -3, true), true), Dir::UP);
}

TEST(DirTest, OffsetsFollowTheTables) {
  for (int32_t d = 0; d < Dir::END; ++d) {
    Location cell = Dir::GetCellOffset(d);
    EXPECT_FALSE(cell.IsEmpty());
    EXPECT_EQ(cell, Location(Dir::VECTOR[d][0], Dir::VECTOR[d][1], 0));
    EXPECT_EQ(Dir::GetDirect(0, 0, cell.Xi, cell.Yi, true), d);
  }
  EXPECT_EQ(Dir::GetCellOffset(Dir::LEFT), Location(-1, 0, 0));
  EXPECT_EQ(Dir::GetCellOffset(Dir::UP), Location(0, -1, 0));
  // Here a step is two units along X for one along Y, with opposite signs.
  EXPECT_EQ(Dir::GetIsometricOffset(Dir::DOWN), Point(-2, 1, 0));
  EXPECT_EQ(Dir::GetIsometricOffset(Dir::UP), Point(2, -1, 0));
  for (int32_t bad : {-1, 4}) {
    EXPECT_THROW(Dir::GetCellOffset(bad), IndexOutOfRangeException);
    EXPECT_THROW(Dir::GetIsometricOffset(bad), IndexOutOfRangeException);
  }
}
