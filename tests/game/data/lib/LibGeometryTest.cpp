// The helper library's sine table, directions, distances and hit tests.
#include <gtest/gtest.h>

#include "framework/graphics/Matrix.h"
#include "game/data/lib/Lib.h"

namespace ardel::RuDoviRediro {
namespace {

// Pins down the numeric conventions of the geometry helpers: angle units and wrapping, the sense
// of directions, argument order and which edges count as hits. The calls are independent static
// functions fed with literal values, so the tests share no state and can run in any order.
// Coordinates are small enough to check by hand. Most hit tests pair a hit with a near miss, which
// shows where the boundary lies.
TEST(LibGeometry, TableSineAndArcSine) {
  EXPECT_EQ(Lib::sin_angle[0], 0);
  // Entries are sines times 10000, rounded to the nearest integer: sin 1° is 0.017452, so 174.52
  // becomes 175, while 9998.48 for 89° becomes 9998.
  EXPECT_EQ(Lib::sin_angle[1], 175);
  EXPECT_EQ(Lib::sin_angle[2], 349);
  EXPECT_EQ(Lib::sin_angle[89], 9998);
  EXPECT_EQ(Lib::sin_angle[90], 10000);
  struct Case {
    int32_t angle;
    float sin;
  };
  // Angles outside 0 to 359 wrap in both directions: 450 reads as 90 and -90 as 270.
  for (const Case& c : std::initializer_list<Case>{
           {30, 0.5f}, {210, -0.5f}, {-90, -1}, {360, 0}, {-360, 0}, {150, 0.5f}, {-30, -0.5f}, {450, 1}}) {
    EXPECT_FLOAT_EQ(Lib::Sin(c.angle), c.sin) << c.angle;
  }
  EXPECT_FLOAT_EQ(Lib::Cos(0), 1);
  EXPECT_FLOAT_EQ(Lib::Cos(180), -1);
  EXPECT_EQ(Lib::Asin(0.5f), 30);
  EXPECT_EQ(Lib::Asin(-1), -90);
  EXPECT_EQ(Lib::Asin(0), 0);
  // An argument beyond 1 is clamped and gives 90.
  EXPECT_EQ(Lib::Asin(2), 90);
}

TEST(LibGeometry, DirectionsAndCircles) {
  EXPECT_EQ(Lib::GetDir(1, 0), Lib::DIR_RIGHT);
  // y grows downwards, so a negative y step means up. A diagonal step has no direction and gives
  // -1.
  EXPECT_EQ(Lib::GetDir(0, -1), Lib::DIR_UP);
  EXPECT_EQ(Lib::GetDir(1, 1), -1);
  EXPECT_EQ(Lib::GetDIRString(Lib::DIR_LEFT), u"LEFT");
  // The result is the shortest signed way from the first value to the second: 350 to 10 is +20
  // across the wrap, not -340. A cycle length of 0 gives 0.
  EXPECT_EQ(Lib::GetCircularDifference(350, 10, 360), 20);
  EXPECT_EQ(Lib::GetCircularDifference(10, 350, 360), -20);
  EXPECT_FLOAT_EQ(Lib::GetCircularDifference(350.0f, 10.0f, 360.0f), 20);
  EXPECT_EQ(Lib::GetCircularDifference(1, 2, 0), 0);
  EXPECT_EQ(Lib::AdjustAngle(-90), 270);
  EXPECT_EQ(Lib::AdjustAngle(720), 0);
  EXPECT_FLOAT_EQ(Lib::AdjustAngle(-90.5f), 269.5f);
  EXPECT_DOUBLE_EQ(Lib::GetDegree(0, 0, 0, 5), 0);
  EXPECT_DOUBLE_EQ(Lib::GetDegree(0, 0, 5, 0), 90);
  EXPECT_EQ(Lib::Around(2.5f), 3);
  // Halves round away from zero; adding 0.5 and flooring would give -2 here.
  EXPECT_EQ(Lib::Around(-2.5f), -3);
}

TEST(LibGeometry, IsometricFootAndInverse) {
  EXPECT_EQ(Lib::GetCrossIsometriPlane(4, 4, 4, 4, 10, 10), nullptr);
  EXPECT_EQ(Lib::GetCrossIsometriPlane(0, 0, 1, 0, 10, 10), nullptr) << "equal once the x values are halved";
  // The x values are halved for the calculation: the line runs from 0 to 10 and the point is (4,
  // 7). Its foot (4, 0) is doubled back to (8, 0).
  const auto* foot = Lib::GetCrossIsometriPlane(0, 0, 20, 0, 8, 7);
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(*foot, (std::array<int32_t, 2>{8, 0}));

  stage::ui::Matrix m;
  // Row-major: scales 2 and 4 with offsets 4 and 8. The inverse has scales 0.5 and 0.25, and
  // offsets -4/2 and -8/4, both -2.
  Array<float> v{2, 0, 4, 0, 4, 8, 0, 0, 1};
  m.SetValues(v);
  Array<float> out(9);
  Lib::GetInvertMatrix(m).GetValues(out);
  const float expected[9] = {0.5f, 0, -2, 0, 0.25f, -2, 0, 0, 1};
  for (int32_t i = 0; i < 9; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
}

TEST(LibGeometry, HitTests) {
  EXPECT_TRUE(Lib::CheckHitPointRect2(10, 10, 0, 0, 10, 10)) << "right and bottom edges hit";
  EXPECT_FALSE(Lib::CheckHitPointRect2(11, 10, 0, 0, 10, 10));
  EXPECT_TRUE(Lib::CheckHitLinePoint(2, 1, 4, 2, 0, 0));
  EXPECT_FALSE(Lib::CheckHitLinePoint(2, 2, 4, 2, 0, 0));
  // (6, 3) lies on the same infinite line but past the end at (4, 2), so it misses.
  EXPECT_FALSE(Lib::CheckHitLinePoint(6, 3, 4, 2, 0, 0));
  EXPECT_TRUE(Lib::CheckHitLinePlane(0, 0, 10, 10, 0, 10, 10, 0));
  EXPECT_TRUE(Lib::CheckHitLinePlane(0, 0, 10, 0, 10, 0, 10, 5)) << "touching ends";
  EXPECT_FALSE(Lib::CheckHitLinePlane(0, 0, 10, 0, 0, 1, 10, 1));

  Array<float> square{0, 0, 10, 0, 10, 10, 0, 10};
  EXPECT_TRUE(Lib::IsContainPoint(square, 4, 5, 5));
  EXPECT_FALSE(Lib::IsContainPoint(square, 4, 15, 5));
  // With a point count of 0 there is no outline to be outside of, and the answer is true.
  EXPECT_TRUE(Lib::IsContainPoint(square, 0, 99, 99));
  Array<float> inner{4, 4, 6, 4, 6, 6, 4, 6};
  // No edges cross here, so an edge test alone would miss this overlap.
  EXPECT_TRUE(Lib::CheckContainPolygons(inner, 4, square, 4)) << "one inside the other";
  Array<float> far{40, 40, 60, 40, 60, 60};
  EXPECT_FALSE(Lib::CheckContainPolygons(far, 3, square, 4));

  Array<float> seg1{0, 0, 10, 10}, seg2{0, 10, 10, 0}, seg3{20, 0, 30, 0};
  EXPECT_TRUE(Lib::CheckHitLines(seg1, 2, seg2, 2));
  EXPECT_FALSE(Lib::CheckHitLines(seg1, 2, seg3, 2));

  // The line is infinite: the point lies 50 along a direction of length 1, and only its sideways
  // distance of 1.5 is compared with the radius 2.
  EXPECT_TRUE(Lib::CheckHitCylinder(0, 0, 1, 0, 2, 50, 1.5f));
  EXPECT_FALSE(Lib::CheckHitCylinder(0, 0, 1, 0, 2, 50, 2.5f));
  EXPECT_FALSE(Lib::CheckHitCylinder(0, 0, 0, 0, 2, 0, 0)) << "no direction, no line";
  // Arguments per circle are position, movement and radius. Moving 10 to the right closes the gap
  // of 6 to the touching distance 2; moving 1 leaves 5.
  EXPECT_TRUE(Lib::CheckHitCircle(0, 0, 10, 0, 1, 6, 0, 0, 0, 1));
  EXPECT_FALSE(Lib::CheckHitCircle(0, 0, 1, 0, 1, 6, 0, 0, 0, 1));
}

TEST(LibGeometry, SegmentAgainstAQuarterArc) {
  // The arc from 0 degrees (straight up) to 90 degrees (right), radius 10.
  Lib::Vector3D cross;
  EXPECT_TRUE(Lib::CheckHitLineArc(-20, -20, 20, 20, 0, 0, 10, 0, 90, &cross) == false)
      << "the diagonal through the centre crosses the circle outside the quarter";
  EXPECT_TRUE(Lib::CheckHitLineArc(-20, 20, 20, -20, 0, 0, 10, 0, 90, &cross));
  // The crossing at 45 degrees is 10/√2 = 7.071 from each axis, with z negative because up is
  // negative z.
  EXPECT_NEAR(cross.x_, 7.071f, 1e-2);
  EXPECT_NEAR(cross.z_, -7.071f, 1e-2);
  EXPECT_TRUE(Lib::CheckHitLineArc(-20, 20, 20, -20, 0, 0, 10, 90, -90)) << "a negative span counts back";
  EXPECT_TRUE(Lib::CheckHitLineArc(-20, -20, 20, 20, 0, 0, 10, 0, 400)) << "a full turn";
  EXPECT_FALSE(Lib::CheckHitLineArc(-20, 20, -15, 15, 0, 0, 10, 0, 90)) << "a segment that stops short";
}

}  // namespace
}  // namespace ardel::RuDoviRediro
