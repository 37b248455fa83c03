// Arrays that start unset and are filled whole: copies of ranges and clones
// equal the elements they were made from, at every small length and a large
// one, and an unset array has the length it was asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "framework/base/Array.h"

namespace ardel {
namespace {

TEST(ArrayFill, RangesAndClonesCopyEveryElement) {
  std::mt19937 rng(58);
  for (int32_t n : {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 64, 1000, 1 << 16}) {
    std::vector<uint8_t> bytes(static_cast<size_t>(n));
    std::vector<int64_t> longs(static_cast<size_t>(n));
    std::vector<bool> flags(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
      bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(rng());
      longs[static_cast<size_t>(i)] = static_cast<int64_t>(rng()) << 31 | rng();
      flags[static_cast<size_t>(i)] = (rng() & 1) != 0;
    }
    const ByteArray b = ByteArray::FromVector(bytes);
    const Array<int64_t> l = Array<int64_t>::FromRange(longs.begin(), longs.end());
    const Array<bool> f = Array<bool>::FromRange(flags.begin(), flags.end());
    ASSERT_FALSE(b == nullptr);
    EXPECT_EQ(b.ToVector(), bytes) << n;
    EXPECT_EQ(l.ToVector(), longs) << n;
    EXPECT_EQ(std::vector<bool>(f.begin(), f.end()), flags) << n;
    const ByteArray c = b.Clone();
    EXPECT_FALSE(c.SameAs(b));
    EXPECT_TRUE(ElementsEqual(c, b));
  }
}

TEST(ArrayFill, AnUnsetArrayHasItsLengthAndBounds) {
  ByteArray a = ByteArray::ForOverwrite(5);
  ASSERT_FALSE(a == nullptr);
  EXPECT_EQ(a.Length(), 5);
  EXPECT_THROW(a[5], IndexOutOfRangeException);
  const ByteArray empty = ByteArray::ForOverwrite(0);
  ASSERT_FALSE(empty == nullptr);
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_THROW(ByteArray::ForOverwrite(-1), OverflowException);
}

}  // namespace
}  // namespace ardel
