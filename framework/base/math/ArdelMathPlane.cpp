// ArdelMath: polygons, angles, vectors, the screen projection, grid lines,
// triangle circles and projectiles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/base/Arith.h"
#include "framework/base/m3d/FastMath.h"
#include "framework/base/math/ArdelMath.h"

namespace ardel::stage::math {

using m3d4::util3d::FastMath;

// Each thread has its own array, allocated at the full length its writer fills, so TransPoint and
// GetNormalVector2D allocate nothing per call. The Array they return refers to this same storage,
// so a kept result changes with the next call on the thread.
thread_local Array<float> ArdelMath::transPoint_tmp1(3);
thread_local Array<float> ArdelMath::getNormalVector2D_tmp(2);

namespace {

// The convex polygon test over the corners' plane coordinates, computed
// corner by corner (no work arrays): w_i is the corner seen from the point,
// e_i the edge from w_i to w_{i+1}, c_i their cross product; every c_i must
// keep the sign of c_0.
template <class Corner>
bool InConvexPolygon(int32_t n, float x, float z, Corner corner) {
  float c0 = 0;
  for (int32_t i = 0; i < n; ++i) {
    float vx = 0, vz = 0, nx = 0, nz = 0;
    corner(i, vx, vz);
    // The last corner pairs with corner 0, which closes the polygon without the caller repeating
    // the first point.
    corner(i + 1 == n ? 0 : i + 1, nx, nz);
    const float w1 = x - vx, w2 = z - vz;
    const float e1 = (x - nx) - w1, e2 = (z - nz) - w2;
    const float c = w1 * e2 - w2 * e1;
    // c_0 only sets the reference sign. When it is 0 both halves of the test below apply, so any
    // later nonzero product rejects the point. For the square (0,0), (1,0), (1,1), (0,1) and the
    // point (0.5, 0), c_0 is 0 and c_1 is 0.5, which gives outside. A not-a-number product fails
    // no comparison and so rejects nothing.
    if (i == 0) {
      c0 = c;
    } else if ((c0 >= 0 && c < 0) || (c0 <= 0 && c > 0)) {
      return false;
    }
  }
  return true;
}

// (x, y, radius) into vout, or a new array of three.
Array<float> PutCircle(Array<float> vout, float x, float y, float radius) {
  // An absent array is replaced here, once for all the circle functions; the overloads without
  // vout rely on this by passing an empty Array.
  if (vout == nullptr) vout = Array<float>(3);
  vout[0] = x;
  vout[1] = y;
  vout[2] = radius;
  return vout;
}

// Each side is named after the corner opposite to it, so a weights corner A in the circle
// formulas. Swapping two of them would move the centres without any error.
struct Triangle {
  float a, b, c;  // |BC|, |CA|, |AB|
  float s2;       // twice the area
};

Triangle Measure(float ax, float ay, float bx, float by, float cx, float cy) {
  Triangle t;
  t.a = ArdelMath::GetDistance(bx, by, cx, cy);
  t.b = ArdelMath::GetDistance(cx, cy, ax, ay);
  t.c = ArdelMath::GetDistance(ax, ay, bx, by);
  // The absolute value of the cross product makes the area, and every radius derived from it,
  // independent of the winding.
  t.s2 = std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax));
  return t;
}

// The circle touching the three side lines for the side weights a, b, c
// (all positive: the inscribed circle; one negated: an escribed one).
Array<float> TangentCircle(float ax, float ay, float bx, float by, float cx, float cy, float a, float b, float c,
                           float s2, Array<float> vout) {
  // The centre is the average of the corners weighted by the opposite sides, and the radius is the
  // area over half the weight sum. For A (0,0), B (4,0), C (0,3) the weights are 5, 3, 4 and s2 is
  // 12, giving centre (1, 1) and radius 6 / 6 = 1. A degenerate triangle with one weight negated
  // can bring the sum to 0.
  const float sum = a + b + c;
  const float x = (a * ax + b * bx + c * cx) / sum;
  const float y = (a * ay + b * by + c * cy) / sum;
  return PutCircle(std::move(vout), x, y, (s2 * 0.5f) / (sum * 0.5f));
}

}  // namespace

// --- Polygons, angles and vectors ---------------------------------------

bool ArdelMath::IsContainPoint(const Array<Vector3D>& v, float x, float z) {
  return InConvexPolygon(v.Length(), x, z, [&](int32_t i, float& px, float& pz) {
    px = v[i].x_;
    pz = v[i].z_;
  });
}

// Y of the corners takes the place of z here, so callers pass the point's second plane coordinate
// as z.
bool ArdelMath::IsContainPoint(const Array<PointF>& v, float x, float z) {
  return InConvexPolygon(v.Length(), x, z, [&](int32_t i, float& px, float& pz) {
    px = v[i].X;
    pz = v[i].Y;
  });
}

bool ArdelMath::IsContainPoint(const PointF* v, int32_t count, float x, float z) {
  return InConvexPolygon(count, x, z, [&](int32_t i, float& px, float& pz) {
    px = v[i].X;
    pz = v[i].Y;
  });
}

float ArdelMath::VecToAngle(float x, float z) {
  // Points on the z axis with z <= 0 are answered exactly here and never reach Atan2.
  if (x == 0 && z == 0) return 0.0f;
  if (x == 0 && z < 0) return 180.0f;
  float r = FastMath::Atan2(z, x);
  // Directions with negative x fill the half turn from 180 to 360, so 180 is added; fmod brings a
  // sum of 360 or more back into range.
  if (x < 0) r = std::fmod(r + 180.0f, 360.0f);
  return r;
}

// The angle comes from the dot product and the turning side from the cross product. It counts from
// +x toward +y: (1, 0) to (0, 1) gives 90 and (0, 1) to (1, 0) gives 270. The overload for a
// single direction turns the other way, so the two results can't be mixed.
float ArdelMath::VecToAngle(float v1x, float v1y, float v2x, float v2y) {
  const float l1 = v1x * v1x + v1y * v1y;
  // The square root and divisions are skipped for a vector that is already about unit length. The
  // negated test also sends not-a-number through the division.
  if (!(l1 > 0.9999f && l1 < 1.0001f)) {
    const float s = FastMath::Sqrt(l1);
    v1x /= s;
    v1y /= s;
  }
  const float l2 = v2x * v2x + v2y * v2y;
  if (!(l2 > 0.9999f && l2 < 1.0001f)) {
    const float s = FastMath::Sqrt(l2);
    v2x /= s;
    v2y /= s;
  }
  float d = v1x * v2x + v1y * v2y;
  // Rounding can push the product of two unit vectors slightly past 1 or -1, outside the domain of
  // the arc cosine.
  if (d < -1.0f) d = -1.0f;
  if (d > 1.0f) d = 1.0f;
  // A zero vector was divided by its zero length above and arrives here as not-a-number; it is
  // returned before Acos sees it.
  if (std::isnan(d)) return d;
  const float a = FastMath::Acos(d);
  if (v1y * v2x - v1x * v2y > 0) return 360.0f - a;
  return a;
}

// Going from 350 to 10 the plain difference is 340, so 350 is moved to -10 and the result is 20.
// Only one full turn is taken off, so both angles should come from the same 0 to 360 range: 0 and
// 720 give 360.
float ArdelMath::GetDifferenceAngle(float angle1, float angle2) {
  const float d = std::fabs(angle2 - angle1);
  if (d > 180.0f) {
    if (angle2 < angle1) return std::fabs(angle2 - (angle1 - 360.0f));
    return std::fabs(angle2 - (angle1 + 360.0f));
  }
  return d;
}

int32_t ArdelMath::GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
  // This is twice the signed area of the triangle formed by the point and the line's ends. For the
  // line (0, 0) to (1, 0) the point (0, 1) gives 1; swapping the line's ends flips the sign.
  const float s = (y1 - y2) * px + (y2 - py) * x1 + (py - y1) * x2;
  if (s > 0) return 1;
  if (s < 0) return -1;
  return 0;
}

int32_t ArdelMath::DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                              int32_t dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

float ArdelMath::DotProduct(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

int32_t ArdelMath::DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy) {
  return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay);
}

float ArdelMath::DotProduct(float ax, float ay, float bx, float by, float cx, float cy) {
  return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay);
}

float ArdelMath::DotProduct(float v1x, float v1y, float v2x, float v2y) { return v1x * v2x + v1y * v2y; }

ArdelMath::Vector3D ArdelMath::GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3) {
  Vector3D n;
  // The order of the points sets the direction: swapping p2 and p3 turns the normal round.
  n.Cross(p2 - p1, p3 - p1);
  n.Normalize();
  return n;
}

Array<float> ArdelMath::GetNormalVector2D(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float length = FastMath::Sqrt(dx * dx + dy * dy);
  Array<float>& out = getNormalVector2D_tmp;
  // The undivided values are stored first so that a zero length still overwrites the previous
  // call's result. A direction of (3, 4) ends as (0.8, -0.6).
  out[0] = dy;
  out[1] = -dx;
  if (length != 0) {
    out[0] = dy / length;
    out[1] = -dx / length;
  }
  return out;
}

// Unlike the float version this one leaves the scratch array alone, so its result survives later
// calls.
ArdelMath::PointF ArdelMath::GetNormalVector2D(const PointF& v1, const PointF& v2) {
  const float dx = v2.X - v1.X;
  const float dy = v2.Y - v1.Y;
  const float length = FastMath::Sqrt(dx * dx + dy * dy);
  if (length == 0) return PointF(dy, -dx, 0.0f);
  return PointF(dy / length, -dx / length, 0.0f);
}

float ArdelMath::GetDistance(float x1, float y1, float x2, float y2) {
  return FastMath::Sqrt(GetDistanceSq(x1, y1, x2, y2));
}

float ArdelMath::GetDistanceSq(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return dx * dx + dy * dy;
}

Array<float> ArdelMath::TransPoint(float x, float y, float z, Transform& viewMatrix, int32_t viewAngle) {
  // The halving is done in integers, so an odd angle loses half a degree: 45 is treated as 44.
  // Angles 0 and 1 both halve to 0.
  const float t = FastMath::Tan(static_cast<float>(viewAngle / 2));
  // Translating by the point first means the transformed origin is the point in view space. The
  // change stays in the caller's matrix, so a caller that needs the matrix as it was keeps a copy.
  viewMatrix.Translate(x, y, z);
  Vector3D p;
  viewMatrix.TransVector(Vector3D(0.0f, 0.0f, 0.0f), p);
  // The scale makes half the view angle span 120 units. At 90 degrees f is about 120, so a point
  // with x equal to its depth lands at 240, on the edge of the view.
  const float f = (1.0f / t) * 120.0f;
  p.x_ = p.x_ * f / p.z_;
  p.y_ = p.y_ * f / p.z_;
  Array<float>& out = transPoint_tmp1;
  out[0] = p.x_ + 120.0f;
  out[1] = p.y_ + 120.0f;
  out[2] = p.z_;
  return out;
}

std::vector<ArdelMath::Point> ArdelMath::GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  bool isXInc = false;
  return GetLine(x1, y1, x2, y2, isXInc);
}

std::vector<ArdelMath::Point> ArdelMath::GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& isXInc) {
  // The error terms are kept in 64 bits, so lines across the whole int
  // range step right.
  const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
  const int64_t dy = std::llabs(static_cast<int64_t>(y2) - y1);
  const int32_t sx = x1 > x2 ? -1 : 1;
  const int32_t sy = y1 > y2 ? -1 : 1;
  std::vector<Point> line;
  line.reserve(static_cast<std::size_t>(std::max(dx, dy)) + 1);
  int32_t x = x1;
  int32_t y = y1;
  line.emplace_back(x, y, 0);
  // The longer axis steps on every cell and the error term e decides when the other follows. Equal
  // lengths take the x branch, so diagonals and single-cell lines report isXInc as true.
  if (dx < dy) {
    isXInc = false;
    const int64_t g = 2 * dx;
    const int64_t k = 2 * (dx - dy);
    int64_t e = 2 * dx - dy;
    while (y != y2) {
      if (e < 0) {
        e += g;
      } else {
        x += sx;
        e += k;
      }
      y += sy;
      line.emplace_back(x, y, 0);
    }
  } else {
    isXInc = true;
    const int64_t g = 2 * dy;
    const int64_t k = 2 * (dy - dx);
    // For (0, 0) to (5, 2) e starts at -1 with g = 4 and k = -6, and y steps on the second and
    // fourth moves. A tie at e = 0 steps y, so a line and its reverse can differ: (0, 0) to (2, 1)
    // passes (1, 1), the way back passes (1, 0).
    int64_t e = 2 * dy - dx;
    while (x != x2) {
      if (e < 0) {
        e += g;
      } else {
        y += sy;
        e += k;
      }
      x += sx;
      line.emplace_back(x, y, 0);
    }
  }
  return line;
}

// --- Triangles ------------------------------------------------------------

float ArdelMath::GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
  return Measure(ax, ay, bx, by, cx, cy).s2 * 0.5f;
}

Array<float> ArdelMath::GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  return GetInscribedCircle(ax, ay, bx, by, cx, cy, Array<float>());
}

Array<float> ArdelMath::GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                           Array<float> vout) {
  const Triangle t = Measure(ax, ay, bx, by, cx, cy);
  return TangentCircle(ax, ay, bx, by, cx, cy, t.a, t.b, t.c, t.s2, std::move(vout));
}

Array<float> ArdelMath::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  return GetCircumscribedCircle(ax, ay, bx, by, cx, cy, Array<float>());
}

Array<float> ArdelMath::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                               Array<float> vout) {
  const Triangle t = Measure(ax, ay, bx, by, cx, cy);
  const float aa = t.a * t.a, bb = t.b * t.b, cc = t.c * t.c;
  // Each weight is 0 when the angle at its corner is a right one and negative when it is obtuse,
  // which moves the centre outside the triangle.
  const float wa = aa * (bb + cc - aa);
  const float wb = bb * (cc + aa - bb);
  const float wc = cc * (aa + bb - cc);
  const float area = t.s2 * 0.5f;
  // The three weights add up to 16 times the squared area, so this divides by their sum. With
  // sides 5, 3, 4 the weights are 0, 288, 288 and den is 576, which puts the centre halfway along
  // the longest side.
  const float den = 16.0f * (area * area);
  const float x = (wa * ax + wb * bx + wc * cx) / den;
  const float y = (wa * ay + wb * by + wc * cy) / den;
  return PutCircle(std::move(vout), x, y, t.a * t.b * t.c / (4.0f * t.s2 * 0.5f));
}

Array<float> ArdelMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, 0, Array<float>());
}

Array<float> ArdelMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int32_t side) {
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, side, Array<float>());
}

Array<float> ArdelMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                          Array<float> vout) {
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, 0, std::move(vout));
}

Array<float> ArdelMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int32_t side,
                                          Array<float> vout) {
  Triangle t = Measure(ax, ay, bx, by, cx, cy);
  // Negating the weight of one side moves the centre across that side. For A (0,0), B (4,0), C
  // (0,3) and side 0 the weights are 5, 3, -4, giving centre (3, -3) and radius 6 / 2 = 3, a
  // circle touching AB from below.
  switch (side) {
    case 0:
      t.c = -t.c;
      break;
    case 1:
      t.a = -t.a;
      break;
    case 2:
      t.b = -t.b;
      break;
    default:
      break;
  }
  return TangentCircle(ax, ay, bx, by, cx, cy, t.a, t.b, t.c, t.s2, std::move(vout));
}

// --- Projectiles ----------------------------------------------------------

float ArdelMath::GetArrivalAngle(float speed, float gravity, float distance) {
  // s is the sine of twice the launch angle, hence the halving below. Speed 10, gravity 10 and
  // distance 5 give s = 0.5 and about 15 degrees; 75 degrees would carry equally far, but the
  // flatter angle is returned.
  const float s = gravity * distance / (speed * speed);
  if (s > 1.0f) return std::nanf("");
  return FastMath::Asin(s) * 0.5f;
}

float ArdelMath::GetArrivalDistance(float speed, float gravity, float angle) {
  return (FastMath::Cos(angle) * speed) * (FastMath::Sin(angle) * speed) * 2.0f / gravity;
}

float ArdelMath::GetArrivalSpeed(float gravity, float angle, float distance) {
  // This solves the range formula of GetArrivalDistance for the speed, using sin 2a = 2 sin a cos
  // a. With positive gravity and distance, the angle has to lie between 0 and 90, ends excluded,
  // for the root to have a positive finite argument.
  return FastMath::Sqrt(distance / (FastMath::Sin(angle + angle) / gravity));
}

}  // namespace ardel::stage::math
