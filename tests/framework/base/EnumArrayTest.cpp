// Arrays indexed by an enumeration.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/base/EnumArray.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

using namespace ardel;
using ardel::stage::util::EnumArray;
using ardel::stage::util::EnumArrayLength;

namespace {
// The highest value, 5, gives an array over this enumeration 5 + 1 = 6 slots, so indexes 2 to 4
// exist without a member.
enum class Gappy { First = 0, Second = 1, Sixth = 5 };
enum class Negative { Low = -3, Lower = -7 };
}  // namespace

// The specialization comes before the first use of the enumeration as an index type, and its
// member list is constexpr so that the length can be checked at compile time.
template <>
struct ardel::EnumInfo<Gappy> {
  static constexpr std::array<EnumMember<Gappy>, 3> members{
      {{Gappy::First, u"First"}, {Gappy::Second, u"Second"}, {Gappy::Sixth, u"Sixth"}}};
};
template <>
struct ardel::EnumInfo<Negative> {
  static constexpr std::array<EnumMember<Negative>, 2> members{{{Negative::Low, u"Low"}, {Negative::Lower, u"Lower"}}};
};

TEST(EnumArrayTest, LengthCoversGapsAndIgnoresNegativeMembers) {
  static_assert(EnumArrayLength<Gappy>() == 6);
  static_assert(EnumArrayLength<Negative>() == 0);
  EnumArray<Gappy, int32_t> a;
  EXPECT_EQ(a.Length(), 6);
  EXPECT_EQ(a.Count(), 6);
  EXPECT_EQ((EnumArray<Negative, int64_t>().Length()), 0);
}

TEST(EnumArrayTest, IndexedByKeyOrInteger) {
  // Eight values go in but six are kept: 7 and 8 lie past the enumeration's length, as the
  // iteration below shows.
  EnumArray<Gappy, int32_t> a(Array<int32_t>{1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(a[Gappy::Sixth], 6);
  a[Gappy::Second] = 20;
  EXPECT_EQ(a[1], 20);
  EXPECT_EQ(a.GetIndex(Gappy::Sixth), 5);
  EXPECT_THROW(a[6], IndexOutOfRangeException);
  std::vector<int32_t> seen(a.begin(), a.end());
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 20, 3, 4, 5, 6}));
  a.Init(9);
  EXPECT_EQ(a[3], 9);
  a.Clear();
  EXPECT_EQ(a[3], 0);
  EXPECT_FALSE(a.IsSynchronized());
}

TEST(EnumArrayTest, AdoptedArrayIsShared) {
  Array<int32_t> mine{1, 2};
  // An adopted array keeps its own length, 2 here rather than 6, and writes through either handle
  // reach the same storage.
  auto a = EnumArray<Gappy, int32_t>::Adopt(mine);
  EXPECT_EQ(a.Length(), 2);
  a[0] = 5;
  EXPECT_EQ(mine[0], 5);
  EXPECT_TRUE(a.SyncRoot().SameAs(mine));
  auto c = a.Clone();  // back to the enumeration's length
  EXPECT_EQ(c.Length(), 6);
  EXPECT_EQ(c[0], 5);
  // Seven slots do not fit the six of a clone. Adopting them succeeds, and the copy is what fails.
  auto tooLong = EnumArray<Gappy, int32_t>::Adopt(Array<int32_t>(7));
  EXPECT_THROW(tooLong.Clone(), IndexOutOfRangeException);
  Array<int32_t> target(4);
  a.CopyTo(target, 2);
  EXPECT_EQ(target[2], 5);
  // Two elements from index 3 would need slots 3 and 4, and the target ends at 3.
  EXPECT_THROW(a.CopyTo(target, 3), IndexOutOfRangeException);
}
