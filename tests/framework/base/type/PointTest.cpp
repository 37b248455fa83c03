/*
 * Covers the arithmetic, flags, conversions and hashes of Point, PointF and Location. The rule
 * that runs through the cases is where the empty flag survives: a binary or unary operator returns
 * a non-empty value, while stepping in place and the conversions from Point to PointF or Location
 * keep the flag. Integer arithmetic wraps and turns a zero divisor into 0; float arithmetic
 * follows IEEE rules. Length, Cross and Dot work on X and Y and leave H out.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/base/m3d/Vector3D.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Point.h"

using namespace ardel;
using namespace ardel::stage::type;
using ardel::stage::m3d4::util3d::Vector3D;

namespace {

// Fields and flag at once, so a case reads as one line.
void ExpectPoint(const Point& p, int32_t x, int32_t y, int32_t h, bool empty) {
  EXPECT_EQ(p.X, x);
  EXPECT_EQ(p.Y, y);
  EXPECT_EQ(p.H, h);
  EXPECT_EQ(p.IsEmpty(), empty);
}

void ExpectPointF(const PointF& p, float x, float y, float h, bool empty) {
  // The floats are compared exactly, so the expected values must be what the calculation yields to
  // the last bit.
  EXPECT_EQ(p.X, x);
  EXPECT_EQ(p.Y, y);
  EXPECT_EQ(p.H, h);
  EXPECT_EQ(p.IsEmpty(), empty);
}

}  // namespace

TEST(PointTest, OperatorResultsAndFlags) {
  struct Case {
    const char* name;
    Point result;
    int32_t x, y, h;
    bool empty;
  } cases[] = {
      {"null + point", Point::Null + Point(1, 1, 1), 1, 1, 1, false},
      {"difference", Point(5, 5, 5) - Point(1, 2, 3), 4, 3, 2, false},
      {"product", Point(2, 3, 4) * Point(-1, 2, 0), -2, 6, 0, false},
      {"quotient truncates", Point(7, -7, 9) / 2, 3, -3, 4, false},
      {"zero divisor", Point(5, 5, 5) / 0, 0, 0, 0, false},
      {"component zero divisor", Point(5, 6, 7) / Point(0, 2, 0), 0, 3, 0, false},
      {"smallest / -1", Point(INT32_MIN, 1, 0) / -1, INT32_MIN, -1, 0, false},
      {"sum wraps", Point(INT32_MAX, 0, 0) + 1, INT32_MIN, 1, 1, false},
      {"product wraps", Point(65536, 1, 1) * 65536, 0, 65536, 65536, false},
      {"minus int", Point(1, 2, 3) - 1, 0, 1, 2, false},
      {"negate null", -Point::Null, 0, 0, 0, false},
      {"negate", -Point(1, -2, 3, true), -1, 2, -3, false},
      {"plus", +Point(1, 2, 3, true), 1, 2, 3, false},
  };
  for (const auto& c : cases) {
    // Adds the case name to a failure, which would otherwise point into the shared helper without
    // telling which row broke.
    SCOPED_TRACE(c.name);
    ExpectPoint(c.result, c.x, c.y, c.h, c.empty);
  }
}

TEST(PointTest, IncrementKeepsTheFlag) {
  // Stepping changes the fields of an empty value but does not make it a real one, unlike
  // `Point::Null + 1`.
  Point p = Point::Null;
  ++p;
  ExpectPoint(p, 1, 1, 1, true);
  Point old = p--;
  ExpectPoint(old, 1, 1, 1, true);
  ExpectPoint(p, 0, 0, 0, true);
  PointF f(0.5f, 0, 0, true);
  ++f;
  ExpectPointF(f, 1.5f, 1, 1, true);
  Location l(1, 2, 3, true);
  --l;
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_EQ(l.Xi, 0);
}

TEST(PointTest, LengthAndNormalize) {
  EXPECT_EQ(Point(3, 4, 100).Length(), 5.0f);
  EXPECT_EQ(Point(3, 4, 100).Length2(), 25.0f);
  // The sum of squares is an int and wraps.
  EXPECT_EQ(Point(46341, 0, 0).Length2(), static_cast<float>(-2147479015));
  // 3 × 2 - 4 × 1 = 2, and for Dot 3 × 1 + 4 × 2 = 11.
  EXPECT_EQ(Point(3, 4, 0).Cross(Point(1, 2, 0)), 2);
  EXPECT_EQ(Point(3, 4, 0).Dot(Point(1, 2, 0)), 11);
  // X and Y are divided by the length 5 and H is passed through. The flag is dropped on the way.
  ExpectPointF(Point(3, 4, 9).Normalize(), 0.6f, 0.8f, 9, false);
  ExpectPointF(Point(3, 4, 9, true).Normalize(), 0.6f, 0.8f, 9, false);
  ExpectPointF(Point(0, 0, 5).Normalize(), 0, 0, 5, false);
  // With a length of 0 there is nothing to divide by, so the value comes back as it was, flag
  // included.
  ExpectPointF(Point(0, 0, 5, true).Normalize(), 0, 0, 5, true);

  ExpectPointF(PointF(3, 4, 9, true).Normalize(), 0.6f, 0.8f, 9, false);
  ExpectPointF(PointF(0, 0, 5, true).Normalize(), 0, 0, 5, true);
  PointF f(3, 4, 2, true);
  // The result is that of Normalize() times 10: X and Y reach length 10, while H, which
  // normalizing leaves at 2, becomes 20.
  f.SetLength(10);
  ExpectPointF(f, 6, 8, 20, false);
  EXPECT_EQ(PointF(3, 4, 2).Cross(PointF(1, 2, 0)), 2.0f);
  EXPECT_EQ(PointF(3, 4, 2).Dot(PointF(1, 2, 0)), 11.0f);
}

TEST(PointTest, FloatOperators) {
  ExpectPointF(PointF(1, 2, 3, true) + PointF(0.5f, 0.5f, 0.5f), 1.5f, 2.5f, 3.5f, false);
  // A float divisor of zero gives infinity, not the 0 of the integer points.
  ExpectPointF(PointF(1, 2, 3) / 0.0f, INFINITY, INFINITY, INFINITY, false);
  ExpectPointF(PointF(1, 2, 4) * 0.5f, 0.5f, 1, 2, false);
  // 0 and -0 compare equal, so the sign of the zero is not checked here.
  ExpectPointF(-PointF(1, 0, -2, true), -1, -0.0f, 2, false);
}

TEST(PointTest, Conversions) {
  // Float to int truncates toward zero and never keeps the flag.
  ExpectPoint(static_cast<Point>(PointF(1.9f, -1.9f, 0.5f, true)), 1, -1, 0, false);
  // Int to float and to a grid cell keep it.
  ExpectPointF(Point::Null, 0, 0, 0, true);
  PointF f = Point(1, -2, 3);
  ExpectPointF(f, 1, -2, 3, false);
  Location l = Point::Null;
  EXPECT_TRUE(l.IsEmpty());
  Location m = Point(4, 5, 6);
  EXPECT_EQ(m, Location(4, 5, 6));
  ExpectPoint(Location(7, 8, 9, true), 7, 8, 9, true);
  // A vector's y is the height, its z the ground coordinate Y.
  Vector3D v(1, 2, 3);
  ExpectPointF(PointF(v), 1, 3, 2, false);
  ExpectPointF(PointF(&v), 1, 3, 2, false);
  // A null pointer stands for "no point" and gives the empty value instead of being read.
  ExpectPointF(PointF(static_cast<const Vector3D*>(nullptr)), 0, 0, 0, true);
}

TEST(PointTest, Hashes) {
  EXPECT_EQ(Point(1, 2, 3).GetHashCode(), 6);
  // The integer hash is the plain sum of the fields and wraps like other sums.
  EXPECT_EQ(Point(INT32_MAX, 1, 0).GetHashCode(), INT32_MIN);
  EXPECT_EQ(PointF(0.15f, 0.25f, 1).GetHashCode(), 14);  // 1.5 + 2.5 + 10
  // The sum is formed as a float and truncated at the end: -1.5 gives -1. Above, truncating each
  // term first would give 1 + 2 + 10 = 13 instead of 14.
  EXPECT_EQ(PointF(-0.15f, 0, 0).GetHashCode(), -1);
  EXPECT_EQ(Location(1, 2, 3).GetHashCode(), 1002003);
  // The hash is X × 1000000 + Y × 1000 + the level, so 1002 × 1000 + 3 collides with (1, 2, 3). An
  // equal hash does not mean an equal cell.
  EXPECT_EQ(Location(0, 1002, 3).GetHashCode(), Location(1, 2, 3).GetHashCode());
  EXPECT_EQ(Location(3000, 0, 0).GetHashCode(), static_cast<int32_t>(3000000000u));
}

TEST(LocationTest, Operators) {
  // A zero component in the divisor zeroes that component alone; the others divide as usual.
  EXPECT_EQ(Location(1, 2, 3) / Location(0, 1, 1), Location(0, 2, 3));
  EXPECT_EQ(Location(1, 2, 3) + Location(1, 1, 1), Location(2, 3, 4));
  EXPECT_EQ(Location(1, 2, 3) * 2, Location(2, 4, 6));
  EXPECT_EQ(Location(1, 2, 3) / 0, Location(0, 0, 0));
  // Even adding 0 yields a non-empty result, so an operator must not be applied where emptiness
  // has to be kept.
  EXPECT_FALSE((Location::Null + 0).IsEmpty());
  EXPECT_FALSE((-Location::Null).IsEmpty());
  // The operator's result is still a Location and converts to Point on assignment.
  Point p = Location(1, 2, 3) - 1;
  EXPECT_EQ(p, Point(0, 1, 2));
}
