/*
 * Checks the hit tests of ArdelMath between points, rectangles, circles, boxes, triangles and
 * segments, and the Hit value that some of them return. The overloads work in a plane: Vector3D
 * uses x and z and ignores y, while PointF uses X and Y and carries H along; only the box tests
 * look at all three coordinates. Shapes differ in whether their edge counts and in how they treat
 * not-a-number, so the cases sit on the edge and just beside it. The integer segment test also
 * leaves its crossing in a static array, which is read right after the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/math/ArdelMath.h"

namespace ardel_math_hit_test {

using namespace ardel;
using ardel::stage::m3d4::util3d::Vector3D;
using ardel::stage::math::ArdelMath;
using ardel::stage::math::Hit;
using ardel::stage::type::CircleF;
using ardel::stage::type::Point;
using ardel::stage::type::PointF;
using ardel::stage::type::Rect;
using ardel::stage::type::RectF;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// A miss is marked by a delta time that is not a number. Setting just that field to NaN turns a
// valid Hit into a miss, even though its crossing point is still finite. The crossing point of a
// miss holds NaN but does not count as empty.
TEST(HitTest, ValuesAndTruth) {
  Hit zero;
  EXPECT_FALSE(zero.IsHit());
  EXPECT_FALSE(static_cast<bool>(zero));
  Hit miss = false;
  EXPECT_TRUE(!miss);
  EXPECT_TRUE(std::isnan(miss.DeltaTime()));
  EXPECT_TRUE(std::isnan(miss.CrossPoint().X));
  EXPECT_FALSE(miss.CrossPoint().IsEmpty());
  Hit yes(true);
  EXPECT_TRUE(yes.IsHit());
  EXPECT_EQ(yes.DeltaTime(), 1.0f);
  Hit at(1, 2, 3, 0.5f);
  EXPECT_TRUE(at);
  EXPECT_TRUE(at.CrossPoint() == PointF(1, 2, 3));
  at.SetDeltaTime(kNaN);
  EXPECT_FALSE(at.IsHit());
  at.SetCrossPoint(PointF(4, 5, 6));
  EXPECT_EQ(at.CrossPoint().Y, 5.0f);
}

// A point on any side of the rectangle is outside: x = 0 and x = 10 both fail, while (1, 9) is
// inside. The integer, float and object overloads must agree on every case.
TEST(ArdelMathHitTest, PointInRectangleIsStrict) {
  struct Case {
    int32_t x, y;
    bool inside;
  } cases[] = {{5, 5, true}, {0, 5, false}, {10, 5, false}, {5, 0, false}, {5, 10, false}, {1, 9, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArdelMath::CheckHitPointRect(c.x, c.y, 0, 0, 10, 10), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(ArdelMath::CheckHitPointRect(static_cast<float>(c.x), static_cast<float>(c.y), 0.0f, 0.0f, 10.0f, 10.0f),
              c.inside);
    EXPECT_EQ(ArdelMath::CheckHitPointRect(Point(c.x, c.y, 0), Rect(0, 0, 10, 10)), c.inside);
    // Empty flags take no part.
    EXPECT_EQ(ArdelMath::CheckHitPointRect(PointF(c.x, c.y, 0, true), RectF(0, 0, 10, 10, true)), c.inside);
  }
  // Comparisons with NaN are false, so a test that asks for the point to lie between the sides
  // refuses it.
  EXPECT_FALSE(ArdelMath::CheckHitPointRect(kNaN, 5.0f, 0.0f, 0.0f, 10.0f, 10.0f));
}

// The numbers are position and size, and a shared edge counts as a hit. The rectangle at y = -6
// with height 5 ends at -1, short of 0, and so misses.
TEST(ArdelMathHitTest, RectanglesOverlapOrTouch) {
  EXPECT_TRUE(ArdelMath::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
  EXPECT_FALSE(ArdelMath::CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
  EXPECT_FALSE(ArdelMath::CheckHitRect(0, 0, 10, 10, 0, -6, 5, 5));
  EXPECT_TRUE(ArdelMath::CheckHitRect(0.0f, 0.0f, 10.0f, 10.0f, 10.0f, 0.0f, 5.0f, 5.0f));
  EXPECT_FALSE(ArdelMath::CheckHitRect(0.0f, 0.0f, 10.0f, 10.0f, kNaN, 0.0f, 5.0f, 5.0f));
  EXPECT_TRUE(ArdelMath::CheckHitRect(Array<int32_t>{0, 0, 10, 10}, Array<int32_t>{10, 10, 1, 1}));
  EXPECT_FALSE(ArdelMath::CheckHitRect(Array<int32_t>{0, 0, 10, 10}, Array<int32_t>{10, 11, 1, 1}));
  // An array with fewer than four elements fails on access, and a null array fails with its own
  // exception type.
  EXPECT_THROW(ArdelMath::CheckHitRect(Array<int32_t>{0, 0, 10}, Array<int32_t>{0, 0, 1, 1}), IndexOutOfRangeException);
  EXPECT_THROW(ArdelMath::CheckHitRect(Array<int32_t>(), Array<int32_t>{0, 0, 1, 1}), NullReferenceException);
  EXPECT_TRUE(ArdelMath::CheckHitRect(RectF(0, 0, 10, 10), RectF(-5, 10, 5, 5, true)));
  // -5.5 + 5 is -0.5, half a unit short of the left side, while -5 + 5 in the line above just
  // reaches it.
  EXPECT_FALSE(ArdelMath::CheckHitRect(RectF(0, 0, 10, 10), RectF(-5.5f, 10, 5, 5)));
}

TEST(ArdelMathHitTest, CirclesIncludeTheirEdge) {
  // The ground plane of a vector is x and z.
  EXPECT_TRUE(ArdelMath::CheckHitPointCircle(Vector3D(0, 99, 0), Vector3D(3, -99, 4), 5));
  EXPECT_FALSE(ArdelMath::CheckHitPointCircle(Vector3D(0, 0, 0), Vector3D(3, 0, 4.01f), 5));
  EXPECT_TRUE(ArdelMath::CheckHitPointCircle(PointF(3, 4, 0), CircleF(0, 0, 0, 5)));
  EXPECT_FALSE(ArdelMath::CheckHitPointCircle(PointF(3, 4.01f, 0), CircleF(0, 0, 0, 5)));
  EXPECT_FALSE(ArdelMath::CheckHitPointCircle(PointF(kNaN, 0, 0), CircleF(0, 0, 0, 5)));
  // The centres are 10 apart, since 6² + 8² = 100. Radii of 2 and 8 just touch, and 2 and 7.9 fall
  // short.
  EXPECT_TRUE(ArdelMath::CheckHitCircle(Vector3D(0, 0, 0), 2, Vector3D(6, 0, 8), 8));
  EXPECT_FALSE(ArdelMath::CheckHitCircle(Vector3D(0, 0, 0), 2, Vector3D(6, 0, 8), 7.9f));
  EXPECT_TRUE(ArdelMath::CheckHitCircle(CircleF(0, 0, 0, 2), CircleF(6, 8, 0, 8)));
  EXPECT_FALSE(ArdelMath::CheckHitCircle(CircleF(0, 0, 0, 2), CircleF(6, 8, 0, 7.9f)));
}

// Both corners belong to the box. NaN is neither below the low corner nor above the high one, so
// it counts as inside, the reverse of the rectangle test. Rewriting the comparisons the other way
// round would change that.
TEST(ArdelMathHitTest, BoxesLetNotANumberPass) {
  EXPECT_TRUE(ArdelMath::CheckHitPointBox(Vector3D(1, 2, 3), Vector3D(1, 0, 0), Vector3D(4, 2, 5)));
  EXPECT_FALSE(ArdelMath::CheckHitPointBox(Vector3D(1, 2.5f, 3), Vector3D(1, 0, 0), Vector3D(4, 2, 5)));
  EXPECT_TRUE(ArdelMath::CheckHitPointBox(Vector3D(kNaN, 1, 1), Vector3D(0, 0, 0), Vector3D(2, 2, 2)));
  EXPECT_TRUE(ArdelMath::CheckHitPointBox(PointF(1, 1, 2), PointF(0, 0, 2), PointF(1, 1, 2)));
  EXPECT_FALSE(ArdelMath::CheckHitPointBox(PointF(1, 1, 2.5f), PointF(0, 0, 2), PointF(1, 1, 2)));
}

// The slanted side is x + y = 10, so (5, 5) is on it and counts, while (6, 6) is beyond. Swapping
// b and c reverses the winding and must not change the answer.
TEST(ArdelMathHitTest, TriangleEdgesAndCornersInEitherWinding) {
  const PointF a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
  struct Case {
    PointF p;
    bool inside;
  } cases[] = {{PointF(2, 2, 0), true},   {PointF(0, 0, 0), true},      {PointF(10, 0, 0), true},
               {PointF(5, 0, 0), true},   {PointF(5, 5, 0), true},      {PointF(6, 6, 0), false},
               {PointF(-1, 1, 0), false}, {PointF(1, -0.01f, 0), false}};
  for (const Case& k : cases) {
    EXPECT_EQ(ArdelMath::CheckHitPointTriangle(k.p, a, b, c), k.inside) << k.p.X << "," << k.p.Y;
    EXPECT_EQ(ArdelMath::CheckHitPointTriangle(k.p, a, c, b), k.inside) << k.p.X << "," << k.p.Y;
    // The same triangle on the ground: Y moves to z, and the point's height of 7 is ignored.
    EXPECT_EQ(ArdelMath::CheckHitPointTriangle(Vector3D(k.p.X, 7, k.p.Y), Vector3D(0, 0, 0), Vector3D(10, 0, 0),
                                               Vector3D(0, 0, 10)),
              k.inside);
  }
}

TEST(ArdelMathHitTest, SegmentsCross) {
  Array<int32_t> cross(2);
  EXPECT_TRUE(ArdelMath::CheckHitLine(0, 0, 10, 0, 5, -5, 5, 5, cross));
  EXPECT_EQ(cross[0], 5);
  EXPECT_EQ(cross[1], 0);
  // Meeting at an end counts.
  EXPECT_TRUE(ArdelMath::CheckHitLine(0, 0, 10, 0, 10, 0, 5, 5, cross));
  EXPECT_EQ(cross[0], 10);
  // Collinear and parallel segments do not cross.
  EXPECT_FALSE(ArdelMath::CheckHitLine(0, 0, 10, 0, 5, 0, 15, 0, cross));
  EXPECT_FALSE(ArdelMath::CheckHitLine(0, 0, 10, 0, 0, 1, 10, 1, cross));
  EXPECT_FALSE(ArdelMath::CheckHitLine(0, 0, 10, 0, 5, 1, 5, 5, cross));
  // The crossing is truncated toward zero.
  EXPECT_TRUE(ArdelMath::CheckHitLine(0, 0, 3, 3, 0, 3, 3, 0, Array<int32_t>()));
  EXPECT_EQ(ArdelMath::checkHitLine_tmp[0], 1);
  EXPECT_TRUE(ArdelMath::CheckHitLine(-3, 0, 0, -3, -2, 0, 0, -2, Array<int32_t>()) == false);
  // Here the lines meet at (-1.5, -1.5). Truncation gives -1, where rounding down would give -2.
  EXPECT_TRUE(ArdelMath::CheckHitLine(-3, -3, 0, 0, -3, 0, 0, -3, Array<int32_t>()));
  EXPECT_EQ(ArdelMath::checkHitLine_tmp[0], -1);

  Array<int32_t> one(1);
  // An array shorter than two elements receives as much as it can hold, here x alone. One longer
  // than two is refused.
  EXPECT_TRUE(ArdelMath::CheckHitLine(0, 0, 10, 0, 7, -5, 7, 5, one));
  EXPECT_EQ(one[0], 7);
  Array<int32_t> three(3);
  EXPECT_THROW(ArdelMath::CheckHitLine(0, 0, 10, 0, 4, -5, 4, 5, three), ArgumentException);
  EXPECT_EQ(ArdelMath::checkHitLine_tmp[0], 4);  // written before the copy failed

  Array<float> fcross(2);
  EXPECT_TRUE(ArdelMath::CheckHitLine(0.0f, 0.0f, 4.0f, 4.0f, 0.0f, 3.0f, 3.0f, 0.0f, fcross));
  EXPECT_EQ(fcross[0], 1.5f);
  EXPECT_EQ(fcross[1], 1.5f);
  Hit h = ArdelMath::CheckHitLine(PointF(0, 0, 9), PointF(4, 4, 0), PointF(0, 3, 0), PointF(3, 0, 0));
  ASSERT_TRUE(h);
  // H is taken from the start of the first segment and not interpolated, which would give 5.625.
  // The delta time is likewise 1 for any hit and does not tell where on the segment the crossing
  // lies.
  EXPECT_TRUE(h.CrossPoint() == PointF(1.5f, 1.5f, 9));
  EXPECT_EQ(h.DeltaTime(), 1.0f);
  EXPECT_FALSE(ArdelMath::CheckHitLine(PointF(0, 0, 0), PointF(1, 0, 0), PointF(0, 1, 0), PointF(1, 1, 0)));
}

TEST(ArdelMathHitTest, SegmentEntersCircle) {
  Vector3D cross(9, 9, 9);
  // The second vector is a movement and not an end point: the path runs from x = -10 to x = 10 and
  // enters the circle at x = -5. The crossing's y is set to 0, although the path lies higher.
  EXPECT_TRUE(ArdelMath::CheckHitLineCircle(Vector3D(-10, 3, 0), Vector3D(20, 3, 0), Vector3D(0, 0, 0), 5, &cross));
  EXPECT_EQ(cross.x_, -5.0f);
  EXPECT_EQ(cross.y_, 0.0f);
  EXPECT_EQ(cross.z_, 0.0f);
  EXPECT_TRUE(ArdelMath::CheckHitLineCircle(Vector3D(-10, 0, 0), Vector3D(20, 0, 0), Vector3D(0, 0, 0), 5, nullptr));
  // Starting inside, too short, beside, or not moving in the plane.
  EXPECT_FALSE(ArdelMath::CheckHitLineCircle(Vector3D(0, 0, 0), Vector3D(20, 0, 0), Vector3D(0, 0, 0), 5, &cross));
  // Moving 4 from x = -10 ends at -6, one unit short of the edge. Read as an end point, (4, 0, 0)
  // would have been a hit.
  EXPECT_FALSE(ArdelMath::CheckHitLineCircle(Vector3D(-10, 0, 0), Vector3D(4, 0, 0), Vector3D(0, 0, 0), 5, &cross));
  EXPECT_FALSE(ArdelMath::CheckHitLineCircle(Vector3D(-10, 0, 6), Vector3D(20, 0, 0), Vector3D(0, 0, 0), 5, &cross));
  EXPECT_FALSE(ArdelMath::CheckHitLineCircle(Vector3D(-10, 0, 0), Vector3D(0, 5, 0), Vector3D(0, 0, 0), 5, &cross));

  // The PointF form takes an end point. From x = -10 to 10 the edge at -5 is a quarter of the way,
  // so the delta time is 0.25, and H is interpolated to 8 * 0.25 = 2.
  Hit h = ArdelMath::CheckHitLineCircle(PointF(-10, 0, 0), PointF(10, 0, 8), CircleF(0, 0, 0, 5));
  ASSERT_TRUE(h);
  EXPECT_EQ(h.DeltaTime(), 0.25f);
  EXPECT_TRUE(h.CrossPoint() == PointF(-5, 0, 2));
  EXPECT_FALSE(ArdelMath::CheckHitLineCircle(PointF(0, 0, 0), PointF(10, 0, 0), CircleF(0, 0, 0, 5)));
}

// Unlike the strict point test, this one counts a segment that merely runs along a side.
TEST(ArdelMathHitTest, SegmentAgainstRectangle) {
  // Crossing the whole rectangle, one end inside, on an edge line only, beside.
  EXPECT_TRUE(ArdelMath::CheckHitLineRect(PointF(-5, 5, 0), PointF(15, 5, 0), 0, 0, 10, 10));
  EXPECT_TRUE(ArdelMath::CheckHitLineRect(PointF(5, 5, 0), PointF(50, 50, 0), 0, 0, 10, 10));
  EXPECT_TRUE(ArdelMath::CheckHitLineRect(PointF(-5, 0, 0), PointF(15, 0, 0), 0, 0, 10, 10));
  EXPECT_FALSE(ArdelMath::CheckHitLineRect(PointF(-5, -1, 0), PointF(15, -1, 0), 0, 0, 10, 10));
  EXPECT_TRUE(ArdelMath::CheckHitLineRect(Vector3D(5, 100, -5), Vector3D(5, 100, 15), 0, 0, 10, 10));
  EXPECT_FALSE(ArdelMath::CheckHitLineRect(Vector3D(11, 0, -5), Vector3D(11, 0, 15), 0, 0, 10, 10));
}

// The rough test compares the ranges the segments cover, whichever end is given first. The side
// test asks whether the ends of one segment lie on opposite sides of the other's line. Neither
// settles a crossing alone.
TEST(ArdelMathHitTest, RoughAndSideTests) {
  // Touching ranges pass the rough test; a gap fails it.
  EXPECT_TRUE(ArdelMath::CheckLineCrossRough(0, 0, 1, 1, 1, 1, 2, 2));
  EXPECT_FALSE(ArdelMath::CheckLineCrossRough(0, 0, 1, 1, 1.5f, 0, 2, 1));
  EXPECT_FALSE(ArdelMath::CheckLineCrossRough(1, 1, 0, 0, 0, 1.5f, 1, 2));
  // Collinear segments and an end on the other line pass the side test.
  EXPECT_TRUE(ArdelMath::CheckLineCrossLeftRight(0, 0, 2, 0, 5, 0, 9, 0));
  EXPECT_TRUE(ArdelMath::CheckLineCrossLeftRight(PointF(0, 0, 0), PointF(2, 0, 0), PointF(1, 0, 0), PointF(1, 5, 0)));
  EXPECT_FALSE(ArdelMath::CheckLineCrossLeftRight(0, 0, 2, 0, 1, 1, 1, 5));
  // The side test passed these same segments, but their ranges, 0 to 2 and 5 to 9, leave a gap, so
  // the full test refuses them.
  EXPECT_FALSE(ArdelMath::CheckHitLinePlane(0, 0, 2, 0, 5, 0, 9, 0));
  EXPECT_TRUE(ArdelMath::CheckHitLinePlane(Vector3D(0, 0, 0), Vector3D(2, 0, 2), Vector3D(0, 0, 2), Vector3D(2, 0, 0)));
}

TEST(ArdelMathHitTest, CrossingPoints) {
  // The result is the foot of the perpendicular from the third point to the line through the first
  // two, seen on the ground, with y set to 0.
  std::optional<Vector3D> foot = ArdelMath::GetCrossPlane(Vector3D(0, 5, 0), Vector3D(10, 5, 0), Vector3D(3, 5, 5));
  ASSERT_TRUE(foot.has_value());
  EXPECT_EQ(foot->x_, 3.0f);
  EXPECT_EQ(foot->y_, 0.0f);
  EXPECT_EQ(foot->z_, 0.0f);
  // These two points differ in height alone, so on the ground they give no line and there is no
  // result.
  EXPECT_FALSE(ArdelMath::GetCrossPlane(Vector3D(1, 0, 1), Vector3D(1, 9, 1), Vector3D(3, 5, 5)).has_value());
  // Beyond the segment: not clamped; H follows t.
  Hit h = ArdelMath::GetCrossPlane(PointF(0, 0, 0), PointF(10, 0, 10), PointF(20, 3, 0));
  ASSERT_TRUE(h);
  EXPECT_TRUE(h.CrossPoint() == PointF(20, 0, 20));
  EXPECT_EQ(h.DeltaTime(), 1.0f);
  EXPECT_FALSE(ArdelMath::GetCrossPlane(PointF(1, 1, 0), PointF(1, 1, 5), PointF(0, 0, 0)));

  float cx = 0, cy = 0;
  ArdelMath::GetCrossLine(0, 0, 2, 2, 0, 2, 2, 0, cx, cy);
  EXPECT_EQ(cx, 1.0f);
  EXPECT_EQ(cy, 1.0f);
  // This overload returns the second coordinate in z and leaves y at 0.
  Vector3D v = ArdelMath::GetCrossLine(0, 0, 2, 2, 0, 2, 2, 0);
  EXPECT_EQ(v.x_, 1.0f);
  EXPECT_EQ(v.y_, 0.0f);
  EXPECT_EQ(v.z_, 1.0f);
  Vector3D w = ArdelMath::GetCrossLine(Vector3D(0, 7, 0), Vector3D(4, 7, 4), Vector3D(0, 7, 4), Vector3D(4, 7, 0));
  EXPECT_EQ(w.x_, 2.0f);
  EXPECT_EQ(w.z_, 2.0f);
  PointF p = ArdelMath::GetCrossLine(PointF(0, 0, 5), PointF(4, 4, 5), PointF(0, 4, 5), PointF(4, 0, 5));
  // The result's H is 0, although every input has 5.
  EXPECT_TRUE(p == PointF(2, 2, 0));
  // Parallel lines divide by zero without a failure.
  ArdelMath::GetCrossLine(0, 0, 1, 0, 0, 1, 1, 1, cx, cy);
  // Callers that may pass parallel lines have to check the result for a finite value themselves.
  EXPECT_FALSE(std::isfinite(cx));
}

}  // namespace ardel_math_hit_test
