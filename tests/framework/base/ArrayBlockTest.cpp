// Arrays cut out of shared blocks: the same values, bounds, copies and
// identity as arrays of their own, and blocks that live as long as the last
// array cut from them (the sanitizer build reports any use after a free).
#include "framework/base/ArrayBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace ardel {
namespace {

TEST(ArrayBlock, ACutArrayBehavesLikeAnArrayOfItsOwn) {
  ArrayBlock block;
  Array<int32_t> a = block.Cut<int32_t>(3);
  const Array<int32_t> plain(3);
  ASSERT_FALSE(a == nullptr);
  EXPECT_EQ(a.Length(), 3);
  EXPECT_TRUE(ElementsEqual(a, plain));  // zeroed, like Array<T>(n)
  EXPECT_THROW(a[3], IndexOutOfRangeException);
  EXPECT_THROW(a[-1], IndexOutOfRangeException);
  a[2] = 7;
  // A copy shares the elements; a clone has its own.
  Array<int32_t> copy = a;
  Array<int32_t> clone = a.Clone();
  copy[0] = 5;
  EXPECT_EQ(a[0], 5);
  EXPECT_TRUE(copy.SameAs(a));
  EXPECT_FALSE(clone.SameAs(a));
  EXPECT_EQ(clone[0], 0);
  EXPECT_EQ(clone[2], 7);
  EXPECT_THROW(block.Cut<int32_t>(-1), OverflowException);
}

TEST(ArrayBlock, EmptyArraysArePresentAndDistinct) {
  ArrayBlock block;
  const Array<int32_t> e1 = block.Cut<int32_t>(0);
  const Array<int32_t> e2 = block.Cut<int32_t>(0);
  const Array<int32_t> next = block.Cut<int32_t>(2);
  ASSERT_FALSE(e1 == nullptr);
  EXPECT_EQ(e1.Length(), 0);
  EXPECT_EQ(e1.begin(), e1.end());
  EXPECT_THROW(e1[0], IndexOutOfRangeException);
  EXPECT_FALSE(e1.SameAs(e2));
  EXPECT_FALSE(e2.SameAs(next));
}

// The largest array that is still cut, first from a new source and again
// after a few small ones: its block is made large enough for it.
TEST(ArrayBlock, TheLargestCutFitsItsBlock) {
  for (const int32_t smallFirst : {0, 3}) {
    ArrayBlock block;
    for (int32_t i = 0; i < smallFirst; ++i) block.Cut<int8_t>(5);
    constexpr auto n = static_cast<int32_t>(ArrayBlock::MAX_CUT / sizeof(int32_t));
    Array<int32_t> a = block.Cut<int32_t>(n);
    for (int32_t k = 0; k < n; ++k) a[k] = k;
    const Array<int32_t> after = block.Cut<int32_t>(1);
    after[0] = -1;
    EXPECT_EQ(a[n - 1], n - 1);
  }
}

TEST(ArrayBlock, BlocksOutliveTheSourceAndEveryOtherArray) {
  std::vector<Array<int64_t>> kept;
  {
    ArrayBlock block;
    // Enough to fill several blocks of every size, and one array too large to cut.
    for (int32_t i = 0; i < 4000; ++i) {
      Array<int64_t> a = block.Cut<int64_t>(i % 7);
      for (int32_t k = 0; k < a.Length(); ++k) a[k] = i * 10 + k;
      kept.push_back(a);
    }
    kept.push_back(block.Cut<int64_t>(ArrayBlock::MAX_CUT));
  }
  // The source is gone: every array still holds its block.
  for (size_t i = 0; i + 1 < kept.size(); i += 2) kept[i] = Array<int64_t>();
  for (size_t i = 1; i + 1 < kept.size(); i += 2) {
    const auto n = static_cast<int32_t>(i);
    ASSERT_EQ(kept[i].Length(), n % 7);
    for (int32_t k = 0; k < kept[i].Length(); ++k) ASSERT_EQ(kept[i][k], n * 10 + k);
  }
  EXPECT_EQ(kept.back().Length(), ArrayBlock::MAX_CUT);
  // The last arrays go one by one; the block goes with the last of them.
  while (!kept.empty()) kept.pop_back();
}

TEST(ArrayBlock, RandomCutsMatchPlainArraysAndNeverOverlap) {
  std::mt19937 rng(38);
  ArrayBlock block;
  std::vector<Array<int8_t>> bytes;
  std::vector<Array<int16_t>> shorts;
  std::vector<Array<int32_t>> ints;
  std::vector<Array<bool>> flags;
  std::vector<std::vector<int32_t>> expected;  // in the order cut, per kind below
  std::vector<int> kinds;
  for (int i = 0; i < 3000; ++i) {
    // Mostly short lists, now and then one longer than a block can take.
    const int32_t n = rng() % 50 == 0 ? static_cast<int32_t>(rng() % 3000) : static_cast<int32_t>(rng() % 12);
    const int kind = static_cast<int>(rng() % 4);
    std::vector<int32_t> values(static_cast<size_t>(n));
    for (auto& v : values) v = static_cast<int32_t>(rng());
    switch (kind) {
      case 0: {
        auto a = block.Cut<int8_t>(n);
        for (int32_t k = 0; k < n; ++k) a[k] = static_cast<int8_t>(values[static_cast<size_t>(k)]);
        bytes.push_back(a);
        break;
      }
      case 1: {
        auto a = block.Cut<int16_t>(n);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a.data()) % alignof(int16_t), 0u);
        for (int32_t k = 0; k < n; ++k) a[k] = static_cast<int16_t>(values[static_cast<size_t>(k)]);
        shorts.push_back(a);
        break;
      }
      case 2: {
        auto a = block.Cut<int32_t>(n);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a.data()) % alignof(int32_t), 0u);
        for (int32_t k = 0; k < n; ++k) a[k] = values[static_cast<size_t>(k)];
        ints.push_back(a);
        break;
      }
      default: {
        auto a = block.Cut<bool>(n);
        for (int32_t k = 0; k < n; ++k) a[k] = (values[static_cast<size_t>(k)] & 1) != 0;
        flags.push_back(a);
        break;
      }
    }
    kinds.push_back(kind);
    expected.push_back(std::move(values));
  }
  // Read back after all the writes: an overlap would show as a changed value.
  size_t at[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < kinds.size(); ++i) {
    const auto& values = expected[i];
    const auto n = static_cast<int32_t>(values.size());
    switch (kinds[i]) {
      case 0: {
        const auto& a = bytes[at[0]++];
        ASSERT_EQ(a.Length(), n);
        for (int32_t k = 0; k < n; ++k) ASSERT_EQ(a[k], static_cast<int8_t>(values[static_cast<size_t>(k)]));
        break;
      }
      case 1: {
        const auto& a = shorts[at[1]++];
        ASSERT_EQ(a.Length(), n);
        for (int32_t k = 0; k < n; ++k) ASSERT_EQ(a[k], static_cast<int16_t>(values[static_cast<size_t>(k)]));
        break;
      }
      case 2: {
        const auto& a = ints[at[2]++];
        ASSERT_EQ(a.Length(), n);
        for (int32_t k = 0; k < n; ++k) ASSERT_EQ(a[k], values[static_cast<size_t>(k)]);
        break;
      }
      default: {
        const auto& a = flags[at[3]++];
        ASSERT_EQ(a.Length(), n);
        for (int32_t k = 0; k < n; ++k) ASSERT_EQ(a[k], (values[static_cast<size_t>(k)] & 1) != 0);
        break;
      }
    }
  }
}

// An array made by its length holds zeros (false, 0.0) wherever its memory
// comes from, also where a dropped array left its bytes (the sanitizers'
// allocator fills new blocks with a pattern of its own).
template <class T>
void ExpectZeroedAfterADirtyOne(T dirt) {
  for (const int32_t length : {1, 7, 64, 4096}) {
    {
      Array<T> used(length);
      std::fill(used.begin(), used.end(), dirt);
    }
    const Array<T> fresh(length);
    ASSERT_EQ(fresh.Length(), length);
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), T{}), length) << "length " << length;
  }
}

TEST(ArrayBlock, AnArrayMadeByItsLengthHoldsZeros) {
  ExpectZeroedAfterADirtyOne<uint8_t>(0xAB);
  ExpectZeroedAfterADirtyOne<int32_t>(-5);
  ExpectZeroedAfterADirtyOne<float>(3.5f);
  ExpectZeroedAfterADirtyOne<bool>(true);
  ExpectZeroedAfterADirtyOne<char16_t>(u'町');
}

}  // namespace
}  // namespace ardel
