/*
 * Checks Vector3D arithmetic and the 4x4 Transform built on it: composing, multiplying,
 * transposing, mapping points, building a view and copying elements in and out. The matrix is
 * stored row by row, with the translation in elements 3, 7 and 11. Two themes run through the
 * tests: an output may be the same object as an input, and an operation that throws must leave its
 * target as it was. The failure tests therefore start from a known matrix and compare all of mtx_
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/m3d/Transform.h"

namespace transform_test {

using namespace ardel;
using namespace ardel::stage::m3d4::util3d;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// With the default tolerance of 0 the components must be equal, though 0 and -0 still count as the
// same. A NaN component fails.
void ExpectVector(const Vector3D& v, float x, float y, float z, float tolerance = 0) {
  EXPECT_NEAR(v.x_, x, tolerance);
  EXPECT_NEAR(v.y_, y, tolerance);
  EXPECT_NEAR(v.z_, z, tolerance);
}

// Element i holds 3i - 7, so the values run from -7 to 38, all different and none zero. An element
// read from the wrong place therefore changes the result.
Transform Sample() {
  Transform t;
  for (int i = 0; i < 16; ++i) t.Set(i, static_cast<float>(i * 3 - 7));
  return t;
}

}  // namespace

TEST(Vector3DTest, NormalizeDividesByTheLength) {
  Vector3D v(3, 0, 4);
  v.Normalize();
  ExpectVector(v, 0.6f, 0, 0.8f);
  EXPECT_EQ(v.x_, 3.0f / 5.0f);
}

TEST(Vector3DTest, NormalizeOfZeroFailsAndUnderflowKeepsTheVector) {
  Vector3D zero;
  EXPECT_THROW(zero.Normalize(), ArithmeticException);
  ExpectVector(zero, 0, 0, 0);
  // The square of 1e-30 is 1e-60, too small for a float, so a length computed in float is 0
  // although the vector is not zero. This case must neither throw nor divide.
  Vector3D tiny(1e-30f, 0, -1e-30f);
  tiny.Normalize();
  ExpectVector(tiny, 1e-30f, 0, -1e-30f);
}

TEST(Vector3DTest, CrossReadsBothInputsFirst) {
  Vector3D a(1, 2, 3);
  a.Cross(a, a);
  ExpectVector(a, 0, 0, 0);
  Vector3D x(1, 0, 0), y(0, 1, 0);
  x.Cross(y);  // this ← this × y
  ExpectVector(x, 0, 0, 1);
  Vector3D u(2, 3, 4), v(5, 6, 7);
  // The target is also the second operand. Were x_ stored as -3 before the y term was worked out,
  // y would become 4 * -3 - 2 * 7 = -26 instead of 6.
  v.Cross(u, v);
  ExpectVector(v, 3 * 7 - 4 * 6, 4 * 5 - 2 * 7, 2 * 6 - 3 * 5);
}

TEST(Vector3DTest, DotAndOperators) {
  // (x1 x2 + y1 y2) + z1 z2: the x and y terms meet first.
  Vector3D big(1e8f, 1, -1e8f), ones(1, 1, 1);
  // 1e8 + 1 rounds back to 1e8 in float, so the 1 is lost and the sum is 0. Adding the x and z
  // terms first would give 1.
  EXPECT_EQ(big.Dot(ones), 0.0f);
  EXPECT_EQ(Vector3D::Dot(Vector3D(1, 2, 3), Vector3D(4, 5, 6)), 32.0f);
  ExpectVector(Vector3D(1, 2, 3) + Vector3D(1, 1, 1), 2, 3, 4);
  ExpectVector(Vector3D(1, 2, 3) - Vector3D(1, 1, 1), 0, 1, 2);
  ExpectVector(Vector3D(1, 2, 3) * 2.0f, 2, 4, 6);
  ExpectVector(Vector3D(1, 2, 3) / 2.0f, 0.5f, 1, 1.5f);
  Vector3D v(1, 1, 1);
  v.Add(Vector3D(1, 2, 3));
  v.Add(1, 0, 0);
  ExpectVector(v, 3, 3, 4);
}

// (1, 1, 1) is doubled to (2, 2, 2) and then moved to (3, 4, 5). The opposite order would give (4,
// 6, 8).
TEST(TransformTest, TranslateThenScaleAppliesTheScaleFirst) {
  Transform t;
  t.Translate(1, 2, 3);
  t.Scale(2, 2, 2);
  Vector3D p(1, 1, 1);
  t.TransVector(p, p);
  ExpectVector(p, 3, 4, 5);
}

// The axis (0, 0, 2) must act like (0, 0, 1), which the last comparison checks for the whole
// matrix. A turn of 120 degrees about (1, 1, 1) carries the x axis onto the y axis.
TEST(TransformTest, RotationsTurnCounterclockwiseAboutTheNormalisedAxis) {
  struct Case {
    float ax, ay, az, angle;
    Vector3D in, out;
  } cases[] = {
      {0, 0, 1, 90, {1, 0, 0}, {0, 1, 0}}, {0, 0, 2, 90, {1, 0, 0}, {0, 1, 0}},   {1, 0, 0, 90, {0, 1, 0}, {0, 0, 1}},
      {0, 1, 0, 90, {0, 0, 1}, {1, 0, 0}}, {0, 0, 1, -90, {1, 0, 0}, {0, -1, 0}}, {1, 1, 1, 120, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    Transform t;
    t.Rotate(c.ax, c.ay, c.az, c.angle);
    Vector3D p = c.in;
    t.TransVector(p, p);
    SCOPED_TRACE(::testing::Message() << c.ax << "," << c.ay << "," << c.az << " " << c.angle);
    ExpectVector(p, c.out.x_, c.out.y_, c.out.z_, 1e-6f);
  }
  Transform a, b;
  a.Rotate(0, 0, 2, 90);
  b.Rotate(Vector3D(0, 0, 1), 90);
  EXPECT_EQ(a.mtx_, b.mtx_);
}

TEST(TransformTest, BadArgumentsChangeNothing) {
  const Transform start = Sample();
  struct Case {
    const char* name;
    void (*op)(Transform&);
    // A zero axis fails at either angle, but the exception type differs: an argument failure at 90
    // degrees, an arithmetic one at 0.
    bool argument;  // else arithmetic
  } cases[] = {
      {"translate inf", [](Transform& t) { t.Translate(kInf, 0, 0); }, true},
      {"scale -inf", [](Transform& t) { t.Scale(1, 1, -kInf); }, true},
      {"rotate inf axis", [](Transform& t) { t.Rotate(0, kInf, 0, 10); }, true},
      {"rotate inf angle", [](Transform& t) { t.Rotate(0, 0, 1, kInf); }, true},
      {"rotate zero axis", [](Transform& t) { t.Rotate(0, 0, 0, 90); }, true},
      {"rotate zero axis, angle 0", [](Transform& t) { t.Rotate(0, 0, 0, 0); }, false},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one failure from hiding a change made by another.
    Transform t = start;
    if (c.argument) {
      EXPECT_THROW(c.op(t), ArgumentException) << c.name;
    } else {
      EXPECT_THROW(c.op(t), ArithmeticException) << c.name;
    }
    EXPECT_EQ(t.mtx_, start.mtx_) << c.name;
  }
  Transform t;
  t.Translate(std::nanf(""), 0, 0);  // not-a-number passes
  EXPECT_TRUE(std::isnan(t.Get(3)));
}

TEST(TransformTest, MultiplyByItselfAndTranspose) {
  Transform t = Sample();
  Transform copy = t;
  // The argument is the matrix being overwritten, so the product has to be formed from the old
  // elements. Multiplying by a separate copy gives the reference result.
  t.Multiply(t);
  Transform expected = copy;
  expected.Multiply(Transform(copy));
  EXPECT_EQ(t.mtx_, expected.mtx_);
  // Element (0, 0) of the square: row 0 times column 0.
  EXPECT_EQ(t.Get(0), -7.0f * -7 + -4.0f * 5 + -1.0f * 17 + 2.0f * 29);

  Transform u = Sample();
  u.Transpose();
  // Element 1 is row 0, column 1 and trades places with element 4, which is row 1, column 0.
  // Elements 14 and 11 are such a pair too.
  EXPECT_EQ(u.Get(1), copy.Get(4));
  EXPECT_EQ(u.Get(14), copy.Get(11));
  u.Transpose();
  EXPECT_EQ(u.mtx_, copy.mtx_);
}

TEST(TransformTest, PointTransformsInOrder) {
  Transform t = Sample();
  float x = 1, y = 2, z = 3;
  // The arguments are input and output at once: x becomes -16, yet y and z must still be computed
  // from x = 1. The bottom row of the matrix takes no part, so there is no division by a fourth
  // coordinate.
  t.TransVector(x, y, z);
  EXPECT_EQ(x, 2.0f + ((1 * -7.0f + 2 * -4.0f) + 3 * -1.0f));
  EXPECT_EQ(y, 14.0f + ((1 * 5.0f + 2 * 8.0f) + 3 * 11.0f));
  EXPECT_EQ(z, 26.0f + ((1 * 17.0f + 2 * 20.0f) + 3 * 23.0f));
  float px = 1, py = 2;
  // The two-coordinate forms leave out the missing coordinate's term but still add the
  // translation: px is 2 - 7 - 8 = -13.
  t.TransVectorXY(px, py);
  EXPECT_EQ(px, 2.0f + (-7.0f + 2 * -4.0f));
  EXPECT_EQ(py, 14.0f + (5.0f + 2 * 8.0f));
  float qx = 1, qz = 2;
  t.TransVectorXZ(qx, qz);
  EXPECT_EQ(qx, 2.0f + (-7.0f + 2 * -1.0f));
  EXPECT_EQ(qz, 26.0f + (17.0f + 2 * 23.0f));
}

TEST(TransformTest, LookAtMapsTheViewToPlusZAndUpToMinusY) {
  Transform t;
  Vector3D position(1, 2, 3), look(1, 2, 8), up(0, 3, 0);
  t.LookAt(position, look, up);
  ExpectVector(up, 0, 1, 0);  // the caller's vector is normalised
  Vector3D p;
  t.TransVector(look, p);
  ExpectVector(p, 0, 0, 5);
  // One unit up in the world comes out as y = -1, and one unit along +x as x = -1. The view is
  // thus turned half way round its own axis and not mirrored.
  t.TransVector(Vector3D(1, 3, 3), p);
  ExpectVector(p, 0, -1, 0);
  t.TransVector(Vector3D(2, 2, 3), p);
  ExpectVector(p, -1, 0, 0);
}

TEST(TransformTest, LookAtFailuresChangeNothing) {
  const Transform start = Sample();
  struct Case {
    Vector3D position, look, up;
    bool argument;
  } cases[] = {
      {{1, 1, 1}, {1, 1, 1}, {0, 1, 0}, false},    // no viewing direction
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}, false},    // no up direction
      {{kInf, 0, 0}, {0, 0, 1}, {0, 2, 0}, true},  // the translation refuses infinity
  };
  for (const auto& c : cases) {
    Transform t = start;
    Vector3D up = c.up;
    if (c.argument) {
      EXPECT_THROW(t.LookAt(c.position, c.look, up), ArgumentException);
    } else {
      EXPECT_THROW(t.LookAt(c.position, c.look, up), ArithmeticException);
    }
    EXPECT_EQ(t.mtx_, start.mtx_);
    ExpectVector(up, c.up.x_, c.up.y_, c.up.z_);
  }
}

TEST(TransformTest, ElementAndArrayAccess) {
  Transform t;
  Array<float> three{5, 6, 7};
  // A shorter array replaces just the leading elements. The rest keep their identity values, as
  // elements 3 and 5 show.
  t.Set(three);
  EXPECT_EQ(t.Get(0), 5.0f);
  EXPECT_EQ(t.Get(2), 7.0f);
  EXPECT_EQ(t.Get(3), 0.0f);
  EXPECT_EQ(t.Get(5), 1.0f);
  Array<float> out(16);
  t.Get(out);
  EXPECT_EQ(out[1], 6.0f);
  EXPECT_EQ(out[15], 1.0f);
  // Resetting here gives the failing calls below a known matrix to leave untouched.
  t.SetIdentity();
  EXPECT_EQ(t.mtx_, Transform::identityMatrix_);

  EXPECT_THROW(t.Set(Array<float>(17)), ArgumentException);
  EXPECT_THROW(t.Get(Array<float>(17)), ArgumentException);
  // A default-constructed Array is null, which is a different failure from an array of the wrong
  // length.
  EXPECT_THROW(t.Set(Array<float>()), NullReferenceException);
  EXPECT_THROW(t.Get(16), IndexOutOfRangeException);
  EXPECT_THROW(t.Set(-1, 0.0f), IndexOutOfRangeException);
  EXPECT_EQ(t.mtx_, Transform::identityMatrix_);
}

}  // namespace transform_test
