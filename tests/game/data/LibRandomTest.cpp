// The shared random generator's picks and the replay of a stored seed.
#include "game/data/LibRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ardel::game {
namespace {

// Pins down the shared random generator: the range of its draws, the calls that leave its sequence
// untouched, weighted picks, and the replay of a stored seed. The generator's state is static, so
// each test starts from the same seed, and tests that compare sequences set it again before each
// run. Next reads the sequence by really drawing from it.
class LibRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { LibRandom::SetRandSeed(12345); }
  // The draws the shared sequence gives next, without disturbing the test.
  static std::vector<int32_t> Next(int n) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(LibRandom::GetRand(0));
    return v;
  }
};

TEST_F(LibRandomTest, IntegerDraws) {
  EXPECT_EQ(LibRandom::Random(0), 0);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(LibRandom::Random(1), 0);
    const int32_t r = LibRandom::Random(-3);
    EXPECT_TRUE(r >= 0 && r < 3) << r;
    const int32_t g = LibRandom::GetRand(7, 3);
    EXPECT_TRUE(g >= 3 && g <= 7) << g;
    // A bound of -1 gives 0 instead of failing.
    EXPECT_EQ(LibRandom::GetRand(-1), 0);
    EXPECT_GE(LibRandom::GetRand(0), 0);
  }
}

TEST_F(LibRandomTest, EqualBoundsAndEmptyWeightsDrawNothing) {
  LibRandom::SetRandSeed(99);
  const std::vector<int32_t> expected = Next(3);
  LibRandom::SetRandSeed(99);
  EXPECT_EQ(LibRandom::GetRand(5, 5), 5);
  EXPECT_EQ(LibRandom::RandomChoice(Array<int32_t>{0, 0}), -1);
  EXPECT_EQ(LibRandom::RandomChoice(Array<int32_t>()), -1);
  EXPECT_EQ(LibRandom::RandomChoice(Array<int32_t>(0)), -1);
  EXPECT_EQ(LibRandom::GetRandTable(3, 3).Length(), 1);
  // One stray draw in the calls above would shift the sequence, and these three values would
  // differ.
  EXPECT_EQ(Next(3), expected);
}

TEST_F(LibRandomTest, WeightedPicksAndShuffles) {
  for (int i = 0; i < 300; ++i) {
    const int32_t c = LibRandom::RandomChoice(Array<int32_t>{1, 0, 3});
    // Index 1 has weight 0, so it must not come up.
    EXPECT_TRUE(c == 0 || c == 2) << c;
  }
  const Array<int32_t> t = LibRandom::GetRandTable(0, 4);
  std::vector<int32_t> v(t.begin(), t.end());
  std::sort(v.begin(), v.end());
  // Sorting removes the shuffle: the table holds 0 to 3, each once, with the upper bound 4 left
  // out.
  EXPECT_EQ(v, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(LibRandom::GetRandTable(3, 3)[0], 3);
  std::vector<int32_t> empty;
  EXPECT_THROW(LibRandom::RandomOf(empty), IndexOutOfRangeException);
}

TEST_F(LibRandomTest, RatioValues) {
  // 10 percent of 5 is 0.5, which comes out as 1, and as -1 for -5.
  EXPECT_EQ(LibRandom::GetRatioValue(5, 10, 10), 1);
  EXPECT_EQ(LibRandom::GetRatioValue(-5, 10, 10), -1);
  EXPECT_EQ(LibRandom::GetRatioValue(0, 10, 10), 0);
  EXPECT_EQ(LibRandom::GetRatioValue(300, 50, 50), 150);
}

TEST_F(LibRandomTest, ReplayingAStoredSeed) {
  int64_t stored = 0;
  std::vector<int32_t> first, second;
  // A stored seed of 0 means none yet: Replay writes the one it used back into the variable.
  LibRandom::Replay(stored, [&] { first = Next(5); });
  EXPECT_NE(stored, 0);
  EXPECT_GE(LibRandom::GetRandSeed(), 0);
  LibRandom::Replay(stored, [&] { second = Next(5); });
  EXPECT_EQ(first, second);

  // What follows the replay does not depend on how many draws it made.
  LibRandom::SetRandSeed(500);
  int64_t a = 0;
  // Both runs begin with a stored 0 after seed 500, so only the number of draws differs.
  LibRandom::Replay(a, [] { Next(1); });
  const std::vector<int32_t> afterOne = Next(4);
  LibRandom::SetRandSeed(500);
  int64_t b = 0;
  LibRandom::Replay(b, [] { Next(50); });
  EXPECT_EQ(Next(4), afterOne);
}

}  // namespace
}  // namespace ardel::game
