/*
 * Pins down the value semantics of the integer and float rectangle, size and padding types. Each
 * test builds values inline and shares no state, so order does not matter. A trailing true
 * constructor argument marks a value as empty, and much of the checking is about which operations
 * keep that mark: conversions do, derived results do not.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "framework/base/type/Padding.h"
#include "framework/base/type/Rect.h"
#include "framework/base/type/Size.h"

using namespace ardel;
using namespace ardel::stage::type;

TEST(RectTest, ContainsTheLeftAndTopEdgesOnly) {
  // Negative extents are not normalised: Rect(5, 5, -2, 3) rejects x = 4, although it lies between
  // 3 and 5.
  struct Case {
    Rect r;
    int32_t x, y;
    bool inside;
  } cases[] = {
      {Rect(0, 0, 10, 10), 0, 0, true},   {Rect(0, 0, 10, 10), 9, 9, true},   {Rect(0, 0, 10, 10), 10, 5, false},
      {Rect(0, 0, 10, 10), 5, 10, false}, {Rect(0, 0, 10, 10), -1, 5, false}, {Rect(0, 0, 10, 10, true), 5, 5, false},
      {Rect(5, 5, -2, 3), 4, 6, false},   {Rect(-3, -3, 1, 1), -3, -3, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.r.Contains(c.x, c.y), c.inside) << c.r.ToString() << " " << c.x << "," << c.y;

  const float nan = std::nanf("");
  EXPECT_TRUE(RectF(0, 0, 1, 1).Contains(0, 0.99f));
  EXPECT_FALSE(RectF(0, 0, 1, 1).Contains(1, 0));
  // NaN fails every ordered comparison, so it must count as outside.
  EXPECT_FALSE(RectF(0, 0, 1, 1).Contains(nan, 0.5f));
  EXPECT_FALSE(RectF(0, 0, 1, 1, true).Contains(0.5f, 0.5f));
}

TEST(RectTest, EdgesAndCenter) {
  Rect r(1, 2, 3, 4);
  EXPECT_EQ(r.Left(), 1);
  EXPECT_EQ(r.Top(), 2);
  EXPECT_EQ(r.Right(), 4);
  EXPECT_EQ(r.Bottom(), 6);
  r.SetRight(10);
  // Edge setters move one side without clamping: bottom 0 with top 2 gives height -2.
  r.SetBottom(0);
  EXPECT_EQ(r, Rect(1, 2, 9, -2));
  r.SetLeft(0);
  EXPECT_EQ(r.Width, 9);  // moving the left edge keeps the width
  // The exact middle is (-1.5, 2.5); the integer form truncates toward zero.
  EXPECT_EQ(Rect(1, 1, -5, 3).Center(), Point(-1, 2, 0));
  EXPECT_FALSE(Rect(1, 1, 4, 4, true).Center().IsEmpty());
  EXPECT_EQ(RectF(1, 1, -5, 3).Center(), PointF(-1.5f, 2.5f, 0));
  RectF f(1, 2, 3, 4);
  f.SetRight(2.5f);
  EXPECT_EQ(f.Width, 1.5f);
}

TEST(RectTest, ScalingAndConversions) {
  // Integer division truncates, so -7 / 2 is -3, and dividing by zero yields an all-zero rectangle
  // instead of trapping.
  struct IntCase {
    Rect result, expected;
  } ints[] = {
      {Rect(1, 2, 3, 4, true) * 2, Rect(2, 4, 6, 8)},
      {Rect(7, -7, 9, 3) / 2, Rect(3, -3, 4, 1)},
      {Rect(7, -7, 9, 3) / 0, Rect(0, 0, 0, 0)},
  };
  for (const auto& c : ints) {
    EXPECT_TRUE(c.result.Equals(c.expected)) << c.result.ToString();
  }
  struct FloatCase {
    RectF result, expected;
  } floats[] = {
      {Rect(1, 2, 3, 4, true) * 0.5f, RectF(0.5f, 1, 1.5f, 2)},
      {Rect(1, 2, 3, 4) / 4.0f, RectF(0.25f, 0.5f, 0.75f, 1)},
      {RectF(1, 2, 3, 4, true) * 3, RectF(3, 6, 9, 12)},
      {RectF(1, 2, 3, 4) / 2, RectF(0.5f, 1, 1.5f, 2)},
  };
  for (const auto& c : floats) {
    EXPECT_TRUE(c.result.Equals(c.expected)) << c.result.ToString();
  }
  RectF widened = Rect(1, 2, 3, 4, true);
  EXPECT_TRUE(widened.Equals(RectF(1, 2, 3, 4, true)));
  // The cast truncates each field, so -0.5 becomes 0.
  EXPECT_TRUE(static_cast<Rect>(RectF(1.9f, -1.9f, 2.5f, -0.5f, true)).Equals(Rect(1, -1, 2, 0, true)));
}

TEST(SizeTest, ConversionAndHash) {
  SizeF f = Size(2, 3, true);
  EXPECT_TRUE(f.Equals(SizeF(2, 3, true)));
  EXPECT_EQ(Size(2, 3).GetHashCode(), 5);
  // Each side is multiplied by ten, and the fraction of 7.5 is dropped.
  EXPECT_EQ(SizeF(0.25f, 0.5f).GetHashCode(), 7);  // 2.5 + 5
}

TEST(PaddingTest, MarginsAndSize) {
  Padding p(3);
  EXPECT_TRUE(p.Equals(Padding(3, 3, 3, 3)));
  Padding e = Padding::Null;
  // Setting margins leaves the empty mark in place.
  e.Set(2);
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_EQ(e.Left, 2);
  EXPECT_EQ(e.Bottom, 2);
  // Opposite margins add up: 1 + 3 wide, 2 + 4 high.
  EXPECT_EQ(Padding(1, 2, 3, 4).Size(), Size(4, 6));
  EXPECT_FALSE(Padding(1, 2, 3, 4, true).Size().IsEmpty());
  EXPECT_EQ(PaddingF(0.5f, 1, 1.5f, 2).Size(), SizeF(2, 3));
  PaddingF widened = Padding(1, 2, 3, 4, true);
  EXPECT_TRUE(widened.Equals(PaddingF(1, 2, 3, 4, true)));
  EXPECT_TRUE(static_cast<Padding>(PaddingF(1.5f, -2.5f, 0.9f, 4, true)).Equals(Padding(1, -2, 0, 4, true)));
}
