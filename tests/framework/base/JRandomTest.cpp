/*
 * Holds three number generators to recorded sequences, both on their own and behind JRandom, which
 * chooses among them through a process-wide selector at each draw. A JRandom keeps separate
 * progress for each generator, so switching back resumes where that one stopped. A second
 * process-wide flag, fix_, makes seeding ignore the given seed. Both are put back after each case,
 * since the expected numbers depend on them.
 */
#include "framework/base/JRandom.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/base/Exceptions.h"

using namespace ardel;
using namespace ardel::java::util;

namespace {

// Restores the process-wide selector and replay flag after each case.
class JRandomTest : public ::testing::Test {
 protected:
  void TearDown() override {
    JRandom::SetLogic(JRandom::Logics::Default);
    JRandom::fix_ = false;
  }

  // Draws through the reference, so the caller's generator moves on and a second call continues
  // the sequence.
  static std::vector<int32_t> Take(JRandom& r, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextInt());
    return out;
  }
};

using Seq = std::vector<int32_t>;

}  // namespace

TEST_F(JRandomTest, KnownSequencesOfTheThreeGenerators) {
  // Recorded values: if one changes, all results that depend on a seeded sequence change with it.
  // The Xorshift128 row includes a negative number, as that generator uses the full int32 range.
  struct Case {
    JRandom::Logics logic;
    int64_t seed;
    Seq numbers;
  } cases[] = {
      {JRandom::Logics::Default, 0, {1559595546, 1755192844, 1649316166}},
      {JRandom::Logics::Default, 1, {534011718, 237820880, 1002897798}},
      {JRandom::Logics::Stage2018, 0, {1976681210, 551155468, 2145952487}},
      {JRandom::Logics::Xorshift128, 0, {88675226, -1027908693, 1291460570}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.logic));
    JRandom::SetLogic(c.logic);
    JRandom r(c.seed);
    EXPECT_EQ(Take(r, 3), c.numbers);
  }
}

TEST_F(JRandomTest, GeneratorsOnTheirOwn) {
  SubtractiveRandom d(0);
  EXPECT_EQ(d.Next(), 1559595546);
  Random2018 r(0);
  EXPECT_EQ(r.Next(), 1976681210);
  Xorshift128 x(0);
  EXPECT_EQ(x.Next(), 88675226);
  // The smallest seed counts as the largest; a negative seed as its magnitude.
  SubtractiveRandom smallest(INT32_MIN), largest(INT32_MAX), minusOne(-1), one(1);
  for (int i = 0; i < 100; ++i) {
    // Drawn once and kept, because each Next advances the generator and would put the pair out of
    // step.
    int32_t v = smallest.Next();
    EXPECT_EQ(v, largest.Next());
    EXPECT_EQ(minusOne.Next(), one.Next());
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 2147483647);
  }
  // Seeding keeps only 31 bits of the first word.
  Xorshift128 high(INT32_MIN), zero(0);
  // INT32_MIN is 0x80000000; without its top bit it is 0, the same seed as `zero`.
  EXPECT_EQ(high.Next(), zero.Next());
}

TEST_F(JRandomTest, DefaultRangeOverALongRun) {
  SubtractiveRandom g(12345);
  for (int i = 0; i < 200000; ++i) {
    int32_t v = g.Next();
    // ASSERT ends the case at the first bad number instead of reporting up to 200,000 of them.
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2147483646);
  }
}

TEST_F(JRandomTest, SeedsUseTheLow32Bits) {
  // The low 32 bits of 7 * 2^32 + 5 are 5, and those of -1 shifted left by 32 are 0.
  JRandom a(5), b((int64_t{7} << 32) + 5), c(int64_t{-1} << 32);
  JRandom zero(0);
  EXPECT_EQ(Take(a, 5), Take(b, 5));
  EXPECT_EQ(Take(c, 5), Take(zero, 5));
}

TEST_F(JRandomTest, FixReplaysTheSeedZeroSequence) {
  // The flag works on all three ways of seeding: the given seed, the constructor without one, and
  // SetSeed.
  JRandom::fix_ = true;
  JRandom seeded(987654321), timed;
  Seq expected = {1559595546, 1755192844, 1649316166};
  EXPECT_EQ(Take(seeded, 3), expected);
  EXPECT_EQ(Take(timed, 3), expected);
  seeded.SetSeed(42);
  EXPECT_EQ(Take(seeded, 3), expected);
  JRandom::fix_ = false;
  seeded.SetSeed(1);
  EXPECT_EQ(Take(seeded, 3), (Seq{534011718, 237820880, 1002897798}));
}

TEST_F(JRandomTest, NextIntOfABound) {
  JRandom r(0);
  // A bound of 0 returns the number as drawn, which avoids a division by zero, and still uses up
  // one draw.
  EXPECT_EQ(r.NextInt(0), 1559595546);  // unreduced
  EXPECT_EQ(r.NextInt(10), 1755192844 % 10);
  for (int i = 0; i < 1000; ++i) {
    // With a non-negative dividend, a remainder by -10 lies in 0 to 9, just as by 10.
    int32_t v = r.NextInt(-10);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 9);
  }
  // The remainder takes the sign of the dividend.
  JRandom::SetLogic(JRandom::Logics::Xorshift128);
  JRandom x(0);
  EXPECT_EQ(x.NextInt(10), 88675226 % 10);
  // -1027908693 % 10 is -3, so under this generator a bound of 10 gives -9 to 9, not 0 to 9.
  EXPECT_EQ(x.NextInt(10), -3);
  EXPECT_EQ(x.NextInt(1), 0);
}

TEST_F(JRandomTest, SwitchingLogicNeitherResetsNorAdvancesTheOthers) {
  JRandom r(0);
  EXPECT_EQ(r.NextInt(), 1559595546);
  JRandom::SetLogic(JRandom::Logics::Xorshift128);
  EXPECT_EQ(r.NextInt(), 88675226);
  EXPECT_EQ(r.NextInt(), -1027908693);
  JRandom::SetLogic(JRandom::Logics::Stage2018);
  EXPECT_EQ(r.NextInt(), 1976681210);
  JRandom::SetLogic(static_cast<JRandom::Logics>(7));  // any other value: the default
  EXPECT_EQ(r.NextInt(), 1755192844);
  JRandom::SetLogic(JRandom::Logics::Xorshift128);
  // NextLong takes a single 32-bit number and widens it: this is the third of the Xorshift128
  // sequence.
  EXPECT_EQ(r.NextLong(), int64_t{1291460570});
  JRandom::SetLogic(JRandom::Logics::Stage2018);
  EXPECT_EQ(r.NextInt(), 551155468);
  JRandom::SetLogic(JRandom::Logics::Default);
  EXPECT_EQ(r.NextInt(), 1649316166);
}

TEST_F(JRandomTest, XorshiftRefusesTheAllZeroState) {
  Xorshift128 x(0), reference(0);
  // From four zero words the shifts and xors could yield nothing but zeros, so that state is
  // refused before anything is stored.
  EXPECT_THROW(x.SetSeed(0u, 0u, 0u, 0u), ArgumentException);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(x.Next(), reference.Next());  // state unchanged

  // Four words as given: one step from (0, 0, 0, 1).
  x.SetSeed(0u, 0u, 0u, 1u);
  EXPECT_EQ(x.Next(), 1);
  x.SetSeed(1u, 0u, 0u, 0u);
  // With a first word of 1, 1 ^ 2048 is 2049, and 2049 ^ (2049 >> 8) is 2049 ^ 8 = 2057; the last
  // word, 0, adds nothing.
  EXPECT_EQ(x.Next(), static_cast<int32_t>(1u ^ (1u << 11) ^ ((1u ^ (1u << 11)) >> 8)));
}

TEST_F(JRandomTest, RandomTwentyEighteenInitMovesTheSecondIndex) {
  SubtractiveRandom base(0);
  Random2018 variant(0);
  EXPECT_NE(base.Next(), variant.Next());
  Random2018 again(0);
  again.Init();  // already at 31: the sequence is unchanged
  EXPECT_EQ(again.Next(), 1976681210);
}
