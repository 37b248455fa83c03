/*
 * Checks the calculating half of ArdelMath: polygons, angles, normals, screen projection, lines of
 * cells, circles of a triangle, projectiles, integer powers and roots, and sorting. Expected
 * values come from figures that are easy to work out by hand or from a slower exact method written
 * here. Some methods return a static array that the next call overwrites, and some change or
 * return the caller's own object, so several tests check identity with SameAs as well as values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "framework/base/math/ArdelMath.h"

using namespace ardel;
using ardel::stage::m3d4::util3d::Transform;
using ardel::stage::m3d4::util3d::Vector3D;
using ardel::stage::math::ArdelMath;
using ardel::stage::type::Point;
using ardel::stage::type::PointF;

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Besides reducing the points to plain pairs, this checks that each has H = 0 and is not flagged
// empty, so every line test covers that too.
Cells CellsOf(const std::vector<Point>& line) {
  Cells c;
  for (const Point& p : line) {
    EXPECT_EQ(p.H, 0);
    EXPECT_FALSE(p.IsEmpty());
    c.emplace_back(p.X, p.Y);
  }
  return c;
}

Array<Array<int32_t>> Rows(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
  Array<Array<int32_t>> a(static_cast<int32_t>(rows.size()));
  int32_t i = 0;
  for (const auto& r : rows) a[i++] = Array<int32_t>{r.first, r.second};
  return a;
}

// ⌊√c⌋, exactly.
int64_t ExactRoot(int64_t c) {
  // A double holds 53 bits, so for large c this first guess can be slightly off, and the loops
  // walk it to the exact root. They square in 128 bits because (r + 1)² can pass the int64 range:
  // 3037000500² is already beyond it.
  auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(c)));
  while (static_cast<unsigned __int128>(r) * r > static_cast<unsigned __int128>(c)) --r;
  while (static_cast<unsigned __int128>(r + 1) * (r + 1) <= static_cast<unsigned __int128>(c)) ++r;
  return r;
}

}  // namespace

TEST(ArdelMathTest, ConvexPolygonEdges) {
  const Array<PointF> square{PointF(0, 0, 0), PointF(10, 0, 0), PointF(10, 10, 0), PointF(0, 10, 0)};
  const Array<Vector3D> ground{Vector3D(0, 1, 0), Vector3D(10, 1, 0), Vector3D(10, 1, 10), Vector3D(0, 1, 10)};
  // The sides do not all count alike: points on x = 0, x = 10 and the far side are inside, but one
  // on the side from the first corner to the second is outside.
  struct Case {
    float x, z;
    bool inside;
  } cases[] = {{5, 5, true}, {10, 5, true}, {5, 10, true}, {0, 5, true}, {5, 0, false}, {11, 5, false}, {-1, 5, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArdelMath::IsContainPoint(square, c.x, c.z), c.inside) << c.x << "," << c.z;
    EXPECT_EQ(ArdelMath::IsContainPoint(ground, c.x, c.z), c.inside) << c.x << "," << c.z;
  }
  // The other winding, and an empty polygon.
  const Array<PointF> reversed{PointF(0, 10, 0), PointF(10, 10, 0), PointF(10, 0, 0), PointF(0, 0, 0)};
  EXPECT_TRUE(ArdelMath::IsContainPoint(reversed, 5, 5));
  EXPECT_FALSE(ArdelMath::IsContainPoint(reversed, 5, 11));
  // With no corners there is no side that could put the point outside, so the answer is true even
  // for (99, 99). A null array throws instead.
  EXPECT_TRUE(ArdelMath::IsContainPoint(Array<PointF>(0), 99, 99));
  EXPECT_THROW(ArdelMath::IsContainPoint(Array<PointF>(), 0, 0), NullReferenceException);

  // Twelve corners on a circle.
  Array<PointF> dodecagon(12);
  for (int32_t i = 0; i < 12; ++i) {
    const double a = i * 3.14159265358979 / 6;
    dodecagon[i] = PointF(static_cast<float>(10 * std::cos(a)), static_cast<float>(10 * std::sin(a)), 0);
  }
  EXPECT_TRUE(ArdelMath::IsContainPoint(dodecagon, 9, 0));
  // (7.5, 7.5) is about 10.6 from the centre, outside the circle of radius 10 that holds the
  // corners, although each coordinate alone is within it.
  EXPECT_FALSE(ArdelMath::IsContainPoint(dodecagon, 7.5f, 7.5f));
}

TEST(ArdelMathTest, DirectionAngles) {
  // The angle is measured from +z toward +x and kept from 0 up to 360, so (-1, 0) gives 270 and
  // not -90. A zero vector gives 0.
  struct Case {
    float x, z, angle;
  } cases[] = {{0, 0, 0},    {0, 1, 0},     {1, 1, 45},   {1, 0, 90},   {0, -1, 180},
               {-1, 0, 270}, {-1, -1, 225}, {-1, 1, 315}, {1, -1, 135}, {0, 5, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ArdelMath::VecToAngle(c.x, c.z), c.angle) << c.x << "," << c.z;

  // The four-number form gives the turn from the first vector to the second, again without
  // negative results: a quarter turn the other way is 270.
  EXPECT_FLOAT_EQ(ArdelMath::VecToAngle(1, 0, 0, 1), 90);
  EXPECT_FLOAT_EQ(ArdelMath::VecToAngle(1, 0, 0, -1), 270);
  EXPECT_FLOAT_EQ(ArdelMath::VecToAngle(2, 0, 0, 3), 90);  // made unit first
  EXPECT_FLOAT_EQ(ArdelMath::VecToAngle(1, 0, -1, 0), 180);
  // A vector without length has no direction, and the answer is NaN, not the 0 of the two-number
  // form.
  EXPECT_TRUE(std::isnan(ArdelMath::VecToAngle(0, 0, 1, 0)));

  // The shorter way round is taken: 350 and 10 are 340 apart one way and 20 the other. The result
  // does not depend on the order and is 180 at most.
  EXPECT_EQ(ArdelMath::GetDifferenceAngle(350, 10), 20);
  EXPECT_EQ(ArdelMath::GetDifferenceAngle(10, 350), 20);
  EXPECT_EQ(ArdelMath::GetDifferenceAngle(0, 180), 180);
  EXPECT_EQ(ArdelMath::GetDifferenceAngle(30, 100), 70);
}

TEST(ArdelMathTest, SidesDotsAndNormals) {
  EXPECT_EQ(ArdelMath::GetLineSide(0, 1, 0, 0, 1, 0), 1);
  EXPECT_EQ(ArdelMath::GetLineSide(0, -1, 0, 0, 1, 0), -1);
  // The point is past the end of the segment but on its line, so the side is 0: the line is
  // treated as endless.
  EXPECT_EQ(ArdelMath::GetLineSide(5, 0, 0, 0, 1, 0), 0);

  EXPECT_EQ(ArdelMath::DotProduct(0, 0, 2, 0, 5, 5, 5, 8), 0);
  // Eight numbers are two segments: (2, 3) and (2, 1) give 4 + 3 = 7. Six numbers are two segments
  // from a shared start: (2, 3) and (1, -1) give -1.
  EXPECT_EQ(ArdelMath::DotProduct(1, 1, 3, 4, 0, 0, 2, 1), 7);
  EXPECT_EQ(ArdelMath::DotProduct(1, 1, 3, 4, 2, 0), -1);
  EXPECT_EQ(ArdelMath::DotProduct(1.0f, 1.0f, 3.0f, 4.0f, 0.0f, 0.0f, 2.0f, 1.0f), 7.0f);
  EXPECT_EQ(ArdelMath::DotProduct(1.0f, 1.0f, 3.0f, 4.0f, 2.0f, 0.0f), -1.0f);
  EXPECT_EQ(ArdelMath::DotProduct(1.5f, 2.0f, 2.0f, -1.0f), 1.0f);

  Array<float> n = ArdelMath::GetNormalVector2D(0, 0, 2, 0);
  // The returned array is the shared static one. The next call changes n without an assignment, so
  // a caller that needs the values later must copy them.
  EXPECT_TRUE(n.SameAs(ArdelMath::getNormalVector2D_tmp));
  EXPECT_EQ(n[0], 0.0f);
  EXPECT_EQ(n[1], -1.0f);
  ArdelMath::GetNormalVector2D(1, 1, 1, 1);  // no length: not divided
  EXPECT_EQ(n[0], 0.0f);
  EXPECT_EQ(n[1], 0.0f);
  PointF pn = ArdelMath::GetNormalVector2D(PointF(0, 0, 5), PointF(0, 3, 5));
  EXPECT_TRUE(pn == PointF(1, 0, 0));

  // The sides are (2, 0, 0) and (0, 0, 2), and their cross product (0, -4, 0) points down.
  // Swapping the last two points would turn it up.
  Vector3D up = ArdelMath::GetNormalVector(Vector3D(0, 0, 0), Vector3D(2, 0, 0), Vector3D(0, 0, 2));
  EXPECT_EQ(up.x_, 0.0f);
  EXPECT_EQ(up.y_, -1.0f);
  EXPECT_EQ(up.z_, 0.0f);
  // Points on one line give a zero cross product, which cannot be normalised.
  EXPECT_THROW(ArdelMath::GetNormalVector(Vector3D(0, 0, 0), Vector3D(1, 1, 1), Vector3D(2, 2, 2)),
               ArithmeticException);

  EXPECT_EQ(ArdelMath::GetDistance(1, 1, 4, 5), 5.0f);
  EXPECT_EQ(ArdelMath::GetDistanceSq(1, 1, 4, 5), 25.0f);
}

TEST(ArdelMathTest, ScreenProjection) {
  Transform view;
  // 91 / 2 is cut to 45, whose tangent is 1. At depth 10 the view then reaches 10 to each side, so
  // 5 and -5 lie half way out.
  Array<float> p = ArdelMath::TransPoint(5, -5, 10, view, 91);  // the half angle is 45 (truncated)
  EXPECT_TRUE(p.SameAs(ArdelMath::transPoint_tmp1));
  EXPECT_FLOAT_EQ(p[0], 180);
  EXPECT_FLOAT_EQ(p[1], 60);
  EXPECT_FLOAT_EQ(p[2], 10);
  // The caller's transform was translated on the way.
  EXPECT_EQ(view.Get(3), 5.0f);
  EXPECT_EQ(view.Get(11), 10.0f);
}

TEST(ArdelMathTest, LinesOfCells) {
  bool isXInc = false;
  // The line steps along its longer axis and rounds the other: at x = 1 the height is 0.33 and
  // gives 0, at x = 2 it is 0.67 and gives 1. isXInc reports whether x was the stepping axis, and
  // a single cell counts as x.
  EXPECT_EQ(CellsOf(ArdelMath::GetLine(0, 0, 3, 1, isXInc)), (Cells{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
  EXPECT_TRUE(isXInc);
  EXPECT_EQ(CellsOf(ArdelMath::GetLine(0, 0, 1, 3, isXInc)), (Cells{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
  EXPECT_FALSE(isXInc);
  EXPECT_EQ(CellsOf(ArdelMath::GetLine(2, 2, 2, 2, isXInc)), (Cells{{2, 2}}));
  EXPECT_TRUE(isXInc);
  EXPECT_EQ(CellsOf(ArdelMath::GetLine(3, 1, 0, 0)), (Cells{{3, 1}, {2, 1}, {1, 0}, {0, 0}}));
  EXPECT_EQ(CellsOf(ArdelMath::GetLine(0, 0, -2, 2)), (Cells{{0, 0}, {-1, 1}, {-2, 2}}));
  // At the ends of the int range.
  const int32_t hi = std::numeric_limits<int32_t>::max();
  // One step beyond either end would overflow here. The middle column is exactly half way between
  // two rows and already takes the new one.
  EXPECT_EQ(CellsOf(ArdelMath::GetLine(hi - 2, hi, hi, hi - 1)), (Cells{{hi - 2, hi}, {hi - 1, hi - 1}, {hi, hi - 1}}));
}

TEST(ArdelMathTest, TriangleCircles) {
  EXPECT_EQ(ArdelMath::GetTriangleArea(0, 0, 4, 0, 0, 3), 6.0f);
  EXPECT_EQ(ArdelMath::GetTriangleArea(0, 0, 0, 3, 4, 0), 6.0f);  // either winding
  // The sides are 4, 5 and 3, the area is 6 and half the perimeter is 6. The inscribed radius is 6
  // / 6 = 1; an outer circle has radius 6 / (6 - side), which gives 6 beyond BC, 3 beyond AB and 2
  // beyond CA. The longest side is a diameter of the circumscribed circle, hence 2.5.
  struct Case {
    Array<float> circle;
    float x, y, r;
  } cases[] = {
      {ArdelMath::GetInscribedCircle(0, 0, 4, 0, 0, 3), 1, 1, 1},
      {ArdelMath::GetCircumscribedCircle(0, 0, 4, 0, 0, 3), 2, 1.5f, 2.5f},
      {ArdelMath::GetEscribedCircle(0, 0, 4, 0, 0, 3, 1), 6, 6, 6},
      {ArdelMath::GetEscribedCircle(0, 0, 4, 0, 0, 3), 3, -3, 3},     // beyond AB
      {ArdelMath::GetEscribedCircle(0, 0, 4, 0, 0, 3, 2), -2, 2, 2},  // beyond CA
      {ArdelMath::GetEscribedCircle(0, 0, 4, 0, 0, 3, 7), 1, 1, 1},   // no side: inscribed
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.circle.Length(), 3);
    EXPECT_FLOAT_EQ(c.circle[0], c.x);
    EXPECT_FLOAT_EQ(c.circle[1], c.y);
    EXPECT_FLOAT_EQ(c.circle[2], c.r);
  }
  Array<float> vout(3);
  EXPECT_TRUE(ArdelMath::GetInscribedCircle(0, 0, 4, 0, 0, 3, vout).SameAs(vout));
  EXPECT_TRUE(ArdelMath::GetEscribedCircle(0, 0, 4, 0, 0, 3, 1, vout).SameAs(vout));
  EXPECT_FLOAT_EQ(vout[2], 6);
  // Centre and radius need three elements, so an array of two is too short.
  EXPECT_THROW(ArdelMath::GetCircumscribedCircle(0, 0, 4, 0, 0, 3, Array<float>(2)), IndexOutOfRangeException);
}

TEST(ArdelMathTest, Projectiles) {
  // The sine of the doubled angle is 10 * 10 / 10² = 1, so the angle is 90 / 2 = 45. At 10.5 the
  // sine would be 1.05, which no angle has, and the result is NaN; at -10.5 it is -1.05, and the
  // call throws instead.
  EXPECT_FLOAT_EQ(ArdelMath::GetArrivalAngle(10, 10, 10), 45);
  EXPECT_TRUE(std::isnan(ArdelMath::GetArrivalAngle(10, 10, 10.5f)));
  EXPECT_THROW(ArdelMath::GetArrivalAngle(10, 10, -10.5f), ArithmeticException);
  EXPECT_NEAR(ArdelMath::GetArrivalDistance(10, 10, 45), 10, 1e-5);
  EXPECT_NEAR(ArdelMath::GetArrivalSpeed(10, 45, 10), 10, 1e-5);
}

TEST(ArdelMathTest, IntegerPower) {
  EXPECT_EQ(ArdelMath::Pow(2, 10), 1024);
  EXPECT_EQ(ArdelMath::Pow(7, 0), 1);
  EXPECT_EQ(ArdelMath::Pow(7, -3), 1);
  // Results wrap at 32 bits: 2^31 becomes the smallest int and 2^32 becomes 0. An exponent of zero
  // or below gives 1.
  EXPECT_EQ(ArdelMath::Pow(2, 31), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ArdelMath::Pow(2, 32), 0);
  EXPECT_EQ(ArdelMath::Pow(-3, 3), -27);
  int32_t product = 1;
  // Multiplying as unsigned makes the wrap well defined, where signed overflow would not be.
  for (int32_t i = 0; i < 41; ++i) product = static_cast<int32_t>(static_cast<uint32_t>(product) * 7u);
  EXPECT_EQ(ArdelMath::Pow(7, 41), product);
  // The exponent is odd, so the result is -1. Multiplying one factor at a time would need over two
  // thousand million steps.
  EXPECT_EQ(ArdelMath::Pow(-1, std::numeric_limits<int32_t>::max()), -1);
}

TEST(ArdelMathTest, IntegerSquareRoot) {
  struct Case {
    int64_t c, root;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {8, 3}, {15, 4}, {16, 4}, {17, 4}, {99, 10}, {100, 10}};
  for (const Case& k : cases) EXPECT_EQ(ArdelMath::Sqrt(k.c), k.root) << k.c;

  // Everywhere the exact root, except one below a square, which rounds up.
  auto expected = [](int64_t c) {
    const int64_t r = ExactRoot(c);
    // For 15 the exact root is 3, but 16 is a square, so 4 is expected. For 17 the next value, 18,
    // is no square, and 4 stays.
    return ExactRoot(c + 1) * ExactRoot(c + 1) == c + 1 ? r + 1 : r;
  };
  std::mt19937_64 random(7);
  std::vector<int64_t> values;
  // 46341 is the first number whose square does not fit in 32 bits, and 3037000499 the last whose
  // square fits in 64.
  for (int64_t n : {int64_t{3}, int64_t{46341}, int64_t{3037000499}}) {
    for (int64_t d = -2; d <= 2; ++d) values.push_back(n * n + d);
  }
  // The shift varies from 1 to 62 bits, so small and large values are both covered, and adding 1
  // keeps 0 out. The fixed seed repeats the same values on every run.
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<int64_t>(random() >> (1 + i % 62)) + 1);
  values.push_back(std::numeric_limits<int64_t>::max());
  for (int64_t c : values) {
    if (c <= 0) continue;
    // The largest value is checked apart because expected() computes c + 1, which would overflow.
    EXPECT_EQ(ArdelMath::Sqrt(c), c == std::numeric_limits<int64_t>::max() ? ExactRoot(c) : expected(c)) << c;
  }
}

TEST(ArdelMathTest, CubeRoot) {
  EXPECT_EQ(ArdelMath::Cbrt(27), 3.0f);
  EXPECT_EQ(ArdelMath::Cbrt(-8), -2.0f);
  EXPECT_EQ(ArdelMath::Cbrt(1), 1.0f);
  // 0 stops near 1.8e-11, not at 0.
  EXPECT_GT(ArdelMath::Cbrt(0), 1e-11f);
  EXPECT_LT(ArdelMath::Cbrt(0), 3e-11f);
  EXPECT_TRUE(std::isnan(ArdelMath::Cbrt(std::nanf(""))));
  EXPECT_EQ(ArdelMath::Cbrt(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ArdelMath::Cbrt(-std::numeric_limits<float>::infinity()), -std::numeric_limits<float>::infinity());
  // Values whose steps end up alternating between two neighbours, or run
  // through 0 to infinity.
  for (float c : {8.35832e13f, 1e30f, 3.4e38f, -2.0f, -8.35832e13f}) {
    // The allowance grows with the root: for 1e30 the root is 1e10 and the result may be off by
    // 1e4.
    EXPECT_NEAR(ArdelMath::Cbrt(c), std::cbrt(c), std::fabs(std::cbrt(c)) * 1e-6f) << c;
  }
}

TEST(ArdelMathTest, SmallSorts) {
  Array<int32_t> list{3, 1, 2};
  ArdelMath::Sort(list);
  EXPECT_EQ(list.ToVector(), (std::vector<int32_t>{1, 2, 3}));

  Array<Array<int32_t>> data = Rows({{3, 9}, {1, 8}, {2, 7}});
  // Sorting upward works in place and returns the same array. Sorting downward also leaves the
  // caller's array in upward order and returns the reversed order in a new array that shares the
  // rows.
  Array<Array<int32_t>> up = ArdelMath::QSort(data, 0, true);
  EXPECT_TRUE(up.SameAs(data));
  EXPECT_EQ(data[0].ToVector(), (std::vector<int32_t>{1, 8}));
  EXPECT_EQ(data[1].ToVector(), (std::vector<int32_t>{2, 7}));
  EXPECT_EQ(data[2].ToVector(), (std::vector<int32_t>{3, 9}));

  Array<Array<int32_t>> again = Rows({{3, 9}, {1, 8}, {2, 7}});
  const Array<int32_t> row1 = again[1];
  Array<Array<int32_t>> down = ArdelMath::QSort(again, 0, false);
  EXPECT_FALSE(down.SameAs(again));
  EXPECT_EQ(down[0].ToVector(), (std::vector<int32_t>{3, 9}));
  EXPECT_EQ(down[2].ToVector(), (std::vector<int32_t>{1, 8}));
  EXPECT_TRUE(down[2].SameAs(row1));  // the rows themselves, not copies
  EXPECT_EQ(again[0].ToVector(), (std::vector<int32_t>{1, 8}));
  // By the second element.
  ArdelMath::QSort(again, 1, true);
  EXPECT_EQ(again[0].ToVector(), (std::vector<int32_t>{2, 7}));
  EXPECT_EQ(ArdelMath::QSort(Array<Array<int32_t>>(0), 0, false).Length(), 0);
  // Pivot returns the index of the larger of the first two differing keys: keys 4, 4, 1 give 0,
  // and 4, 6 give 1. With all keys equal it returns -1, as nothing is left to sort.
  EXPECT_EQ(ArdelMath::Pivot(Rows({{4, 0}, {4, 0}}), 0, 1, 0), -1);
  EXPECT_EQ(ArdelMath::Pivot(Rows({{4, 0}, {4, 0}, {1, 0}}), 0, 2, 0), 0);
  EXPECT_EQ(ArdelMath::Pivot(Rows({{4, 0}, {6, 0}}), 0, 1, 0), 1);
}

TEST(ArdelMathTest, QuickSortOfManyRows) {
  // Descending rows and rows of few keys split badly at every step.
  constexpr int32_t kRows = 5000;
  std::mt19937 random(3);
  for (int pass = 0; pass < 3; ++pass) {
    Array<Array<int32_t>> data(kRows);
    for (int32_t i = 0; i < kRows; ++i) {
      // The passes use strictly falling keys, random keys with many repeats, and just seven
      // different keys.
      const int32_t key = pass == 0 ? kRows - i : (pass == 1 ? static_cast<int32_t>(random() % 1000) : i % 7);
      // The first element records where the row began, so that after sorting by the second a lost
      // or doubled row can be found.
      data[i] = Array<int32_t>{i, key};
    }
    ArdelMath::QSort(data, 1, true);
    std::vector<bool> seen(kRows, false);
    for (int32_t i = 0; i < kRows; ++i) {
      if (i > 0) {
        // ASSERT stops at the first pair out of order, which spares thousands of further reports.
        ASSERT_LE(data[i - 1][1], data[i][1]) << "pass " << pass << " row " << i;
      }
      seen[static_cast<std::size_t>(data[i][0])] = true;
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
  }
}
