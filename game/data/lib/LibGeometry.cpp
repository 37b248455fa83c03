// The helper library's angles, distances and hit tests.
#include "game/data/lib/LibGeometry.h"

#include <cmath>
#include <numbers>

#include "framework/base/Arith.h"
#include "framework/base/m3d/FastMath.h"
#include "framework/base/math/ArdelMath.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::RuDoviRediro {

using stage::m3d4::util3d::FastMath;

// Supplies angle, distance and matrix arithmetic together with hit tests for points, lines,
// polygons, circles and arcs. Integer sines are read from the table built here, and Asin searches
// the same table backwards. The integer tests widen to 64 bits before subtracting or multiplying,
// while several float tests hand over to ArdelMath. Methods that return a pair or a rectangle by
// reference write it to a shared static array, so a caller must copy the result before calling the
// same method again. Distances are often left squared to save the root.
const std::array<int32_t, 91> LibGeometry::sin_angle = [] {
  std::array<int32_t, 91> t{};
  for (int32_t d = 0; d <= 90; ++d) {
    // One entry per whole degree, scaled by 10000 and rounded: 30 degrees is stored as 5000.
    t[static_cast<size_t>(d)] = static_cast<int32_t>(std::lround(std::sin(d * std::numbers::pi / 180.0) * 10000.0));
  }
  return t;
}();

float LibGeometry::Sin(int32_t angle) {
  int64_t a = angle;
  // Brings a negative angle into 1 to 360 with the same sine. -90 becomes 270, which is in the
  // second half turn with remainder 90, so the result is -1.
  if (a < 0) a = 360 - ((-a) % 360);
  const bool negative = (a / 180) % 2 == 1;
  const int64_t r = a % 180;
  // The second quarter mirrors the first, so 91 entries cover the half turn: 150 reads entry 30.
  const int64_t index = r <= 90 ? r : 180 - r;
  const float v = static_cast<float>(sin_angle[static_cast<size_t>(index)]) / 10000.0f;
  return negative ? -v : v;
}

int32_t LibGeometry::Asin(float value) {
  const float m = std::fabs(value) * 10000.0f;
  const int32_t target = static_cast<int32_t>(std::nearbyint(m));  // halves to the even neighbour
  int32_t best = 0;
  int64_t bestDiff = INT64_MAX;
  for (int32_t i = 0; i <= 90; ++i) {
    int64_t diff = std::llabs(int64_t{target} - sin_angle[static_cast<size_t>(i)]);
    // The strict comparison keeps the smaller angle on a tie. Magnitudes above 1 end at 90, as the
    // last entry is the nearest.
    if (diff < bestDiff) bestDiff = diff, best = i;
  }
  return value < 0 ? -best : best;
}

double LibGeometry::GetDegree(double x, double y, double x2, double y2) {
  // The x difference comes first, so 0 degrees points along positive y and 90 along positive x.
  // The result runs from -180 to 180.
  return std::atan2(x2 - x, y2 - y) * 180.0 / std::numbers::pi;
}

float LibGeometry::AdjustAngle(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which would fall outside the
  // range, so it becomes 0.
  return a >= 360.0f ? 0.0f : a;
}

int32_t LibGeometry::AdjustAngle(int32_t angle) {
  int32_t a = Mod(angle, 360);
  return a < 0 ? a + 360 : a;
}

int32_t LibGeometry::GetCircularDifference(int32_t v1, int32_t v2, int32_t max) {
  // The signed way from v1 to v2 on a ring of max steps, with 0 for an empty ring. From 350 to 10
  // on 360 the remainder is -340, below -180, so the result is 20.
  int64_t d = max == 0 ? 0 : (int64_t{v2} - v1) % max;
  if (d > max / 2) {
    d -= max;
  } else if (d < -(max / 2)) {
    d += max;
  }
  return static_cast<int32_t>(d);
}

float LibGeometry::GetCircularDifference(float v1, float v2, float max) {
  // Same folding as the integer form: the remainder keeps its sign and is moved by one turn when
  // it exceeds half of max.
  float d = std::fmod(v2 - v1, max);
  if (d > max / 2) {
    d -= max;
  } else if (d < -max / 2) {
    d += max;
  }
  return d;
}

int8_t LibGeometry::GetDir(int32_t x, int32_t y) {
  for (size_t d = 0; d < DIR_LIST.size(); ++d) {
    // The index in DIR_LIST is the direction, so the pair must match an entry exactly; otherwise
    // the result is -1.
    if (DIR_LIST[d][0] == x && DIR_LIST[d][1] == y) return static_cast<int8_t>(d);
  }
  return -1;
}

String LibGeometry::GetDIRString(int32_t dir) {
  if (dir < 0 || dir >= 4) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  return DIR_STR[static_cast<size_t>(dir)];
}

const std::array<float, 2>& LibGeometry::RotatePoint(float x, float y, float angle) {
  const float c = FastMath::Cos(angle), s = FastMath::Sin(angle);
  // Positive angles turn the x axis towards the y axis, about the origin. Other centres must be
  // subtracted first and added back afterwards.
  rotateTmp_ = {c * x - s * y, c * y + s * x};
  return rotateTmp_;
}

float LibGeometry::VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2) {
  const float l1 = x1 * x1 + y1 * y1 + z1 * z1, l2 = x2 * x2 + y2 * y2 + z2 * z2;
  // Vectors with a squared length below 0.001 have no usable direction and give 0. The negated
  // comparisons also catch NaN, which a plain "less than" would let through.
  if (!(l1 >= 0.001f) || !(l2 >= 0.001f)) return 0;
  float dot = (x1 * x2 + y1 * y2 + z1 * z2) / (std::sqrt(l1) * std::sqrt(l2));
  // Rounding can push the cosine of parallel vectors slightly past 1 or -1, outside the domain of
  // the arc cosine.
  if (dot > 1) dot = 1;
  if (dot < -1) dot = -1;
  return FastMath::Acos(dot);
}

int64_t LibGeometry::Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  // Despite its name the result is the squared distance: (0, 0) to (3, 4) gives 25. Unsigned
  // arithmetic makes an overflow wrap instead of being undefined.
  const uint64_t dx = static_cast<uint64_t>(x1) - static_cast<uint64_t>(x2);
  const uint64_t dy = static_cast<uint64_t>(y1) - static_cast<uint64_t>(y2);
  return static_cast<int64_t>(dx * dx + dy * dy);
}

float LibGeometry::GetDistanceSq(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2, dy = y1 - y2;
  return dx * dx + dy * dy;
}

float LibGeometry::GetVectorScaleSq(const Array<float>& v) {
  float sum = 0;
  for (float e : v) sum += e * e;
  return sum;
}

float LibGeometry::GetVectorScale(const Array<float>& v) {
  const float sq = GetVectorScaleSq(v);
  return sq <= 0 ? 0 : std::sqrt(sq);
}

const std::array<float, 2>& LibGeometry::GetNormalVector(float x1, float y1, float x2, float y2) {
  // Perpendicular to the segment and as long as it, not scaled to 1: (0, 0) to (3, 0) gives (0,
  // -3).
  normalTmp_ = {y2 - y1, -(x2 - x1)};
  return normalTmp_;
}

const std::array<float, 2>& LibGeometry::GetTriangleCenter(float x1, float y1, float x2, float y2, float x3, float y3) {
  // Works from offsets to the first corner, which keeps the sums small when the triangle lies far
  // from the origin.
  centerTmp_ = {x1 + ((x2 - x1) + (x3 - x1)) / 3, y1 + ((y2 - y1) + (y3 - y1)) / 3};
  return centerTmp_;
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int32_t LibGeometry::Around(float v) { return ToInt(std::round(v)); }

const std::array<int32_t, 2>* LibGeometry::GetCrossIsometriPlane(int32_t a1x, int32_t a1y, int32_t a2x, int32_t a2y,
                                                                 int32_t px, int32_t py) {
  // x is halved for the projection and doubled again at the end, so the resulting x is always
  // even.
  const int64_t ax = a1x / 2, dx = a2x / 2 - ax, dy = int64_t{a2y} - a1y;
  const int64_t len = dx * dx + dy * dy;
  // Points that coincide after halving define no line. x values 0 and 1 at the same y already
  // count as one point, so callers must handle nullptr.
  if (len == 0) return nullptr;
  // t is not limited to 0 to 1, so the foot of the perpendicular may lie beyond either end. For a
  // line (0, 0) to (20, 10) and point (20, 0), t is 100 / 200 = 0.5 and the result (10, 5).
  const float t = static_cast<float>((px / 2 - ax) * dx + (int64_t{py} - a1y) * dy) / static_cast<float>(len);
  crossTmp_ = {static_cast<int32_t>((ax + ToLong(t * static_cast<float>(dx))) * 2),
               static_cast<int32_t>(a1y + ToLong(t * static_cast<float>(dy)))};
  return &crossTmp_;
}

const std::array<int32_t, 4>& LibGeometry::GetBoundingRect(stage::ui::Seb& seb, int32_t frame) {
  // Frame -1 asks for the box of the whole animation instead of that of one frame.
  if (frame == -1) {
    boundingTmp_ = seb.GetBoundingRect();
  } else {
    const auto& r = seb.GetBoundingRect(frame);
    boundingTmp_ = {r[0], r[1], r[2], r[3]};
  }
  return boundingTmp_;
}

stage::ui::Matrix LibGeometry::GetInvertMatrix(const stage::ui::Matrix& m) {
  Array<float> a(9);
  m.GetValues(a);
  float inv[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float* v = a.data();
  // Column operations, each diagonal entry in turn the divisor.
  for (int32_t k = 0; k < 3; ++k) {
    // Gauss-Jordan elimination: each step applied to v is repeated on inv, which starts as the
    // identity and ends as the inverse. The divisor is copied because the loop overwrites that
    // very entry.
    const float p = v[k * 3 + k];
    for (int32_t r = 0; r < 3; ++r) {
      v[r * 3 + k] /= p;
      inv[r * 3 + k] /= p;
    }
    for (int32_t c = 0; c < 3; ++c) {
      if (c == k) continue;
      // Kept in a variable, as the entry it comes from becomes zero partway through the loop.
      const float f = v[k * 3 + c];
      for (int32_t r = 0; r < 3; ++r) {
        v[r * 3 + c] -= f * v[r * 3 + k];
        inv[r * 3 + c] -= f * inv[r * 3 + k];
      }
    }
  }
  Array<float> out(9);
  std::copy(inv, inv + 9, out.begin());
  stage::ui::Matrix result;
  result.SetValues(out);
  return result;
}

// ---- hit tests ----

bool LibGeometry::CheckHitPointRect2(int32_t x, int32_t y, int32_t rx, int32_t ry, int32_t rw, int32_t rh) {
  // All four edges count as hits, so a rectangle of width 0 still covers one column. The sums are
  // widened so that they cannot overflow.
  return rx <= x && int64_t{x} <= int64_t{rx} + rw && ry <= y && int64_t{y} <= int64_t{ry} + rh;
}

bool LibGeometry::CheckHitLinePoint(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  // Ordering the ends by x lets the range check use ax and bx directly; y may still run either
  // way.
  if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
  if (x < ax || x > bx || y < std::min(ay, by) || y > std::max(ay, by)) return false;
  // Compares slopes by cross multiplication, exact and without dividing by zero on vertical lines.
  // On (0, 0) to (4, 2), point (2, 1) gives 4 on both sides.
  return (int64_t{bx} - ax) * (int64_t{y} - ay) == (int64_t{x} - ax) * (int64_t{by} - ay);
}

namespace {

int64_t Side(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
  // The sign tells on which side of the line a to b the point p lies; 0 means on the line.
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool Apart(int64_t a1, int64_t a2, int64_t b1, int64_t b2) {
  // Ranges that merely touch are not apart.
  return std::max(a1, a2) < std::min(b1, b2) || std::max(b1, b2) < std::min(a1, a2);
}

}  // namespace

bool LibGeometry::CheckHitLinePlane(int32_t a1x, int32_t a1y, int32_t a2x, int32_t a2y, int32_t b1x, int32_t b1y,
                                    int32_t b2x, int32_t b2y) {
  // Needed for more than speed: segments on one common line give 0 for every side below, and only
  // this range check separates them.
  if (Apart(a1x, a2x, b1x, b2x) || Apart(a1y, a2y, b1y, b2y)) return false;
  const int64_t s1 = Side(a1x, a1y, a2x, a2y, b1x, b1y), s2 = Side(a1x, a1y, a2x, a2y, b2x, b2y);
  // Both ends of one segment strictly on the same side rule out a crossing. An end lying on the
  // other line gives 0 and counts as a hit.
  if ((s1 > 0 && s2 > 0) || (s1 < 0 && s2 < 0)) return false;
  const int64_t t1 = Side(b1x, b1y, b2x, b2y, a1x, a1y), t2 = Side(b1x, b1y, b2x, b2y, a2x, a2y);
  return !((t1 > 0 && t2 > 0) || (t1 < 0 && t2 < 0));
}

bool LibGeometry::CheckHitLines(const Array<float>& points1, int32_t count1, const Array<float>& points2,
                                int32_t count2) {
  for (int32_t i = 0; i < count1 / 2; ++i) {
    // The counts are of points, two to a segment and two floats to a point, so segment i starts at
    // float i * 4. The lookup uses its highest index and steps back to the first.
    const float* a = &points1[i * 4 + 3] - 3;
    for (int32_t j = 0; j < count2 / 2; ++j) {
      const float* b = &points2[j * 4 + 3] - 3;
      if (stage::math::ArdelMath::CheckHitLinePlane(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3])) return true;
    }
  }
  return false;
}

bool LibGeometry::IsContainPoint(const Array<float>& points, int32_t count, float x, float z) {
  if (count <= 0) return true;
  auto sign = [](float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  int32_t first = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t n = (i + 1) % count;
    const float vx = points[i * 2], vz = points[i * 2 + 1];
    const float wx = points[n * 2], wz = points[n * 2 + 1];
    const float c = (x - vx) * (vz - wz) - (z - vz) * (vx - wx);
    if (i == 0) {
      first = sign(c);
    } else if (sign(c) != first) {
      return false;
    }
  }
  return true;
}

bool LibGeometry::CheckContainPolygons(const Array<float>& points1, int32_t count1, const Array<float>& points2,
                                       int32_t count2) {
  for (int32_t i = 0; i + 1 < count1; ++i) {
    for (int32_t j = 0; j + 1 < count2; ++j) {
      if (stage::math::ArdelMath::CheckHitLinePlane(points1[i * 2], points1[i * 2 + 1], points1[i * 2 + 2],
                                                    points1[i * 2 + 3], points2[j * 2], points2[j * 2 + 1],
                                                    points2[j * 2 + 2], points2[j * 2 + 3])) {
        return true;
      }
    }
  }
  // Without crossing edges one shape may still lie wholly within the other, so containment is
  // tested both ways. Fewer than three points enclose no area, and IsContainPoint would accept
  // everything for an empty outline.
  if (count2 > 2) {
    for (int32_t i = 0; i < count1; ++i) {
      if (IsContainPoint(points2, count2, points1[i * 2], points1[i * 2 + 1])) return true;
    }
  }
  if (count1 >= 3) {
    for (int32_t j = 0; j < count2; ++j) {
      if (IsContainPoint(points1, count1, points2[j * 2], points2[j * 2 + 1])) return true;
    }
  }
  return false;
}

bool LibGeometry::CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py) {
  const float len = vx * vx + vy * vy;
  if (len == 0) return false;
  const float cross = vx * (py - y) - vy * (px - x);
  // Squared distance to the endless line through (x, y), not to a segment. With direction (4, 0)
  // from the origin, point (9, 3) gives 144 / 16 = 9 and is hit at radius 3.
  return cross * cross / len <= r * r;
}

bool LibGeometry::CheckHitCircle(float x1, float y1, float vx1, float vy1, float r1, float x2, float y2, float vx2,
                                 float vy2, float r2, Vector3D* cross) {
  return stage::math::ArdelMath::CheckHitLineCircle(Vector3D(x1, 0, y1), Vector3D(vx1 - vx2, 0, vy1 - vy2),
                                                    Vector3D(x2, 0, y2), r1 + r2, cross);
}

namespace {

bool SegmentArc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float e1x, float e1y, float e2x,
                float e2y, LibGeometry::Vector3D* cross) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float fx = x1 - cx, fy = y1 - cy;
  // Coefficients of the quadratic in t for where the segment's line meets the full circle. A
  // negative discriminant means it passes by.
  const float a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - r * r;
  if (a == 0) return false;
  const float disc = b * b - 4 * a * c;
  if (disc < 0) return false;
  const float root = std::sqrt(disc);
  // The divisor is positive, so the nearer root comes first and cross receives the earliest valid
  // hit along the segment.
  const float ts[2] = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
  const float ux = e1x - cx, uy = e1y - cy, wx = e2x - cx, wy = e2y - cy;
  // Tells whether the sweep from the first end to the second is at most a half turn.
  const bool narrow = ux * wy - uy * wx >= 0;
  for (float t : ts) {
    if (t < 0 || t > 1) continue;
    const float px = x1 + t * dx, py = y1 + t * dy;
    const float qx = px - cx, qy = py - cy;
    const float c1 = ux * qy - uy * qx, c2 = wx * qy - wy * qx;
    // A narrow arc lies past its first end and before its second, so both must hold; for a wide
    // arc one is enough. With ends up (0, -1) and right (1, 0), the arc is narrow and (0.7, -0.7)
    // lies on it.
    if (narrow ? (c1 >= 0 && c2 <= 0) : (c1 >= 0 || c2 <= 0)) {
      if (cross) cross->Set(px, 0, py);
      return true;
    }
  }
  return false;
}

}  // namespace

bool LibGeometry::CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float startAngle,
                                  float arcAngle, Vector3D* cross) {
  // A backward sweep becomes the same arc run forward: start 90 with sweep -30 becomes start 60
  // with sweep 30. SegmentArc relies on that order of the ends.
  if (arcAngle < 0) startAngle += arcAngle, arcAngle = -arcAngle;
  if (arcAngle > 360) arcAngle = 360;
  // Angle 0 points to smaller y and 90 to larger x.
  const float e1x = cx + FastMath::Sin(startAngle) * r, e1y = cy - FastMath::Cos(startAngle) * r;
  const float e2x = cx + FastMath::Sin(startAngle + arcAngle) * r, e2y = cy - FastMath::Cos(startAngle + arcAngle) * r;
  return SegmentArc(x1, y1, x2, y2, cx, cy, r, e1x, e1y, e2x, e2y, cross);
}

bool LibGeometry::CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float arc1x,
                                  float arc1y, float arc2x, float arc2y, Vector3D* cross) {
  // The arc points serve only as directions from the centre, while r sets the radius. Exchanging
  // them selects the other part of the circle.
  return SegmentArc(x1, y1, x2, y2, cx, cy, r, arc1x, arc1y, arc2x, arc2y, cross);
}

}  // namespace ardel::RuDoviRediro
