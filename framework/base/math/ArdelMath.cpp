// ArdelMath: the point, area and segment tests and the crossing points.
#include "framework/base/math/ArdelMath.h"

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/m3d/FastMath.h"

namespace ardel::stage::math {

using m3d4::util3d::FastMath;

// Scratch for the last crossing found on this thread, x then y. It is written only on a hit, so
// after a miss it still holds an older crossing.
thread_local Array<int32_t> ArdelMath::checkHitLine_tmp(2);
// The PointF form of CheckHitLine reads its result from here right after the float form has filled
// it; another float search on the same thread in between would replace it.
thread_local Array<float> ArdelMath::checkHitLineF_tmp(2);

namespace {

// u × v in the plane.
float Cross2(float u1, float u2, float v1, float v2) { return u1 * v2 - u2 * v1; }

// Takes the corners relative to the point and looks at the turn from each corner to the next.
// Equal signs mean inside, whichever way round the corners are given, and a 0 (on an edge) fits
// either sign. For (0,0), (4,0), (0,4) and the point (1,1) the turns are 4, 8 and 4: inside.
bool InTriangle(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) {
  const float ax = x1 - px, ay = y1 - py;
  const float bx = x2 - px, by = y2 - py;
  const float cx = x3 - px, cy = y3 - py;
  const float ab = Cross2(ax, ay, bx, by);
  const float bc = Cross2(bx, by, cx, cy);
  const float ca = Cross2(cx, cy, ax, ay);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// The segment start + t v against the circle of radius r around the centre
// (plane coordinates only): the t of the entry, or a negative value for no
// hit.
bool EntryOf(float sx, float sy, float vx, float vy, float cx, float cy, float r, float& t) {
  // Without a direction a would be 0 and the division below meaningless.
  if (vx == 0 && vy == 0) return false;
  const float dx = sx - cx;
  const float dy = sy - cy;
  // Putting the moving point into the circle equation gives a t² + b t + c = 0. From (-5, 0) along
  // (10, 0) against radius 1 at the origin: a = 100, b = -100, c = 24, d = 400, so t = (100 - 20)
  // / 200 = 0.4, the point (-1, 0).
  const float a = vx * vx + vy * vy;
  const float b = 2.0f * (vx * dx + vy * dy);
  const float c = (dx * dx + dy * dy) - r * r;
  const float d = b * b + (-4.0f * a) * c;
  if (d < 0) return false;
  // The smaller root is where the path enters. A start inside the circle has its entry behind it,
  // at a negative t, and so counts as no hit; a tangent (d = 0) does count.
  t = (-b - FastMath::Sqrt(d)) / (2.0f * a);
  return !(t < 0 || t > 1);
}

// The crossing of the segments AB and CD as floats, or false.
template <class T>
bool SegmentCrossing(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy, float& x, float& y) {
  // The cross product of the two directions: 0 for parallel segments, overlapping ones included,
  // and for a segment of no length. These report no crossing.
  const T den = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
  if (den == 0) return false;
  const float fden = static_cast<float>(den);
  // u is the position along CD and t the position along AB, both 0 to 1 with the ends included.
  // For (0,0)-(4,4) and (0,4)-(4,0), den is -32 and both numerators are -16, so u = t = 0.5 and
  // the crossing is (2, 2).
  const float u = static_cast<float>((by - ay) * (cx - ax) - (bx - ax) * (cy - ay)) / fden;
  if (u > 1 || u < 0) return false;
  const float t = static_cast<float>((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / fden;
  if (t < 0 || t > 1) return false;
  // On a vertical or horizontal segment the shared coordinate is taken as it stands. Interpolating
  // could round it slightly off the segment, and the integer form would then truncate it to the
  // neighbouring value.
  if (cx == dx) {
    x = static_cast<float>(cx);
  } else if (ax == bx) {
    x = static_cast<float>(ax);
  } else {
    x = static_cast<float>(ax) + t * static_cast<float>(bx - ax);
  }
  if (cy == dy) {
    y = static_cast<float>(cy);
  } else if (ay == by) {
    y = static_cast<float>(ay);
  } else {
    y = static_cast<float>(ay) + t * static_cast<float>(by - ay);
  }
  return true;
}

template <class T>
void CopyCrossing(const Array<T>& from, const Array<T>& cross) {
  // An absent array means the caller does not want the point. An array of one element receives
  // only x, and the length is looked at only after a crossing was found, so a miss never throws
  // here.
  if (cross == nullptr) return;
  const int32_t n = cross.Length();
  if (n > 2) throw ArgumentException("Destination array was not long enough.");
  for (int32_t i = 0; i < n; ++i) cross[i] = from[i];
}

bool LineHitsRect(float x1, float y1, float x2, float y2, float rcx, float rcy, float rcw, float rch) {
  const float right = rcx + rcw;
  const float bottom = rcy + rch;
  // A segment lying wholly inside crosses no edge, so the end points are tested first. These tests
  // exclude the border, but the edge tests below count touching, so a segment that only touches
  // the border still hits.
  if (rcx < x1 && x1 < right && rcy < y1 && y1 < bottom) return true;
  if (rcx < x2 && x2 < right && rcy < y2 && y2 < bottom) return true;
  return ArdelMath::CheckHitLinePlane(x1, y1, x2, y2, rcx, rcy, right, rcy) ||
         ArdelMath::CheckHitLinePlane(x1, y1, x2, y2, rcx, bottom, right, bottom) ||
         ArdelMath::CheckHitLinePlane(x1, y1, x2, y2, rcx, rcy, rcx, bottom) ||
         ArdelMath::CheckHitLinePlane(x1, y1, x2, y2, right, rcy, right, bottom);
}

// False when both b values lie beyond the same end of the range a1..a2.
bool RangesMeet(float a1, float a2, float b1, float b2) {
  // The ends of the a range may come in either order; the larger one is picked here. The b values
  // need no order since both are compared. Touching counts: 0..4 and 4..6 meet, while 5..2 and
  // 6..7 do not.
  if (a1 >= a2) {
    if (b1 > a1 && b2 > a1) return false;
    if (b1 < a2 && b2 < a2) return false;
  } else {
    if (b1 > a2 && b2 > a2) return false;
    if (b1 < a1 && b2 < a1) return false;
  }
  return true;
}

}  // namespace

// --- Points and areas ---------------------------------------------------

bool ArdelMath::CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw, int32_t rch) {
  return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

// The border is outside: for a rectangle from 0 to 10, neither 0 nor 10 is a hit. A width or
// height of 0 therefore contains nothing.
bool ArdelMath::CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch) {
  return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

bool ArdelMath::CheckHitPointRect(const Point& p, const Rect& rc) {
  return rc.X < p.X && p.X < rc.Right() && rc.Y < p.Y && p.Y < rc.Bottom();
}

bool ArdelMath::CheckHitPointRect(const PointF& p, const RectF& rc) {
  return rc.X < p.X && p.X < rc.Right() && rc.Y < p.Y && p.Y < rc.Bottom();
}

// Works in the x/z plane and ignores y. Comparing squares saves the root; a point exactly on the
// circle is a hit.
bool ArdelMath::CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r) {
  const float dx = pos2.x_ - pos1.x_;
  const float dz = pos2.z_ - pos1.z_;
  return dx * dx + dz * dz <= r * r;
}

bool ArdelMath::CheckHitPointCircle(const PointF& p, const CircleF& circle) {
  const float dx = circle.X() - p.X;
  const float dy = circle.Y() - p.Y;
  return dx * dx + dy * dy <= circle.Radius * circle.Radius;
}

// Circles hit when their centres are no further apart than the sum of the radii, again in x/z.
// Centres offset by (3, 4) with radii 2 and 3 just touch: 25 <= 25.
bool ArdelMath::CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2) {
  const float dx = pos2.x_ - pos1.x_;
  const float dz = pos2.z_ - pos1.z_;
  const float r = rad1 + rad2;
  return dx * dx + dz * dz <= r * r;
}

bool ArdelMath::CheckHitCircle(const CircleF& c1, const CircleF& c2) {
  const float dx = c2.X() - c1.X();
  const float dy = c2.Y() - c1.Y();
  const float r = c1.Radius + c2.Radius;
  return dx * dx + dy * dy <= r * r;
}

// Unlike the rectangle test for points, the faces belong to the box. Each component of min must
// not exceed that of max, or no point is inside.
bool ArdelMath::CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max) {
  return !(point.x_ < min.x_ || point.x_ > max.x_ || point.y_ < min.y_ || point.y_ > max.y_ || point.z_ < min.z_ ||
           point.z_ > max.z_);
}

// H takes part as the third coordinate, so points at different heights can miss.
bool ArdelMath::CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max) {
  return !(point.X < min.X || point.X > max.X || point.Y < min.Y || point.Y > max.Y || point.H < min.H ||
           point.H > max.H);
}

// Projects onto the x/z plane; the heights of the point and the corners play no part.
bool ArdelMath::CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3) {
  return InTriangle(p.x_, p.z_, v1.x_, v1.z_, v2.x_, v2.z_, v3.x_, v3.z_);
}

bool ArdelMath::CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3) {
  return InTriangle(p.X, p.Y, v1.X, v1.Y, v2.X, v2.Y, v3.X, v3.Y);
}

bool ArdelMath::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
                             int32_t h2) {
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

// Touching edges count, unlike in CheckHitPointRect: rectangles spanning 0 to 10 and 10 to 20 hit
// each other.
bool ArdelMath::CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

// Each array holds x, y, width and height in that order and needs at least these four elements.
bool ArdelMath::CheckHitRect(const Array<int32_t>& rect1, const Array<int32_t>& rect2) {
  return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2], rect2[3]);
}

bool ArdelMath::CheckHitRect(const RectF& rect1, const RectF& rect2) {
  return rect1.X <= rect2.Right() && rect1.Y <= rect2.Bottom() && rect1.Right() >= rect2.X && rect1.Bottom() >= rect2.Y;
}

// --- Segments and crossings ---------------------------------------------

bool ArdelMath::CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                                   Vector3D* cross) {
  float t = 0;
  if (!EntryOf(pos1.x_, pos1.z_, vec1.x_, vec1.z_, pos2.x_, pos2.z_, r, t)) return false;
  // The entry point is written only on a hit, with y set to 0 because the test ran in the x/z
  // plane.
  if (cross != nullptr) cross->Set(pos1.x_ + t * vec1.x_, 0.0f, pos1.z_ + t * vec1.z_);
  return true;
}

Hit ArdelMath::CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle) {
  const PointF v = p2 - p1;
  float t = 0;
  if (!EntryOf(p1.X, p1.Y, v.X, v.Y, circle.X(), circle.Y(), circle.Radius, t)) return Hit(false);
  // The height is interpolated with the same t as the plane coordinates, and t itself is handed
  // on, 0 at p1 and 1 at p2.
  return Hit(p1.X + t * v.X, p1.Y + t * v.Y, p1.H + t * v.H, t);
}

bool ArdelMath::CheckHitLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                             int32_t dy, const Array<int32_t>& cross) {
  float x = 0, y = 0;
  if (!SegmentCrossing(ax, ay, bx, by, cx, cy, dx, dy, x, y)) return false;
  Array<int32_t>& tmp = checkHitLine_tmp;
  // The crossing is computed in float and only then turned into integers, so the fraction of a
  // crossing between whole coordinates is lost.
  tmp[0] = FloatTo<int32_t>(x);
  tmp[1] = FloatTo<int32_t>(y);
  CopyCrossing(tmp, cross);
  return true;
}

bool ArdelMath::CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                             const Array<float>& cross) {
  float x = 0, y = 0;
  if (!SegmentCrossing(ax, ay, bx, by, cx, cy, dx, dy, x, y)) return false;
  Array<float>& tmp = checkHitLineF_tmp;
  tmp[0] = x;
  tmp[1] = y;
  CopyCrossing(tmp, cross);
  return true;
}

Hit ArdelMath::CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
  // The empty array asks for no copy; the crossing is picked up from the thread's scratch array
  // instead.
  if (!CheckHitLine(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y, Array<float>())) return Hit(false);
  const Array<float>& tmp = checkHitLineF_tmp;
  // The height is that of a, not interpolated, and the last value is a fixed 1 rather than the
  // position along the segment.
  return Hit(tmp[0], tmp[1], a.H, 1.0f);
}

// The segment is taken in the x/z plane, so rcy and rch describe the rectangle along z.
bool ArdelMath::CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw, float rch) {
  return LineHitsRect(p1.x_, p1.z_, p2.x_, p2.z_, rcx, rcy, rcw, rch);
}

bool ArdelMath::CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw, float rch) {
  return LineHitsRect(p1.X, p1.Y, p2.X, p2.Y, rcx, rcy, rcw, rch);
}

bool ArdelMath::CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  return CheckLineCrossRough(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

// Compares only the extents on each axis. True is no proof of a crossing, but false rules one out,
// which makes this a cheap first test.
bool ArdelMath::CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                    float b2y) {
  return RangesMeet(a1x, a2x, b1x, b2x) && RangesMeet(a1y, a2y, b1y, b2y);
}

bool ArdelMath::CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  return CheckLineCrossLeftRight(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool ArdelMath::CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                        float b2y) {
  // The sign tells the side of line A a point lies on, 0 meaning on the line. For A from (0,0) to
  // (4,0), (1,2) gives -8 and (1,-2) gives 8; the negative product shows that B's ends lie on
  // opposite sides.
  auto sideOfA = [&](float px, float py) { return (a1y - a2y) * (a1x - px) + (a1x - a2x) * (py - a1y); };
  if (sideOfA(b1x, b1y) * sideOfA(b2x, b2y) > 0) return false;
  auto sideOfB = [&](float px, float py) { return (b1x - b2x) * (py - b1y) + (b1x - px) * (b1y - b2y); };
  // Both directions are needed: B's ends may straddle the line through A while the segment A stops
  // short of B. A product of 0 counts as crossing.
  return sideOfB(a1x, a1y) * sideOfB(a2x, a2y) <= 0;
}

bool ArdelMath::CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  return CheckHitLinePlane(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool ArdelMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y) {
  // The side test alone would accept separate segments on one line, such as (0,0)-(1,0) and
  // (2,0)-(3,0), where every product is 0; the extent test rejects them.
  return CheckLineCrossRough(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y) &&
         CheckLineCrossLeftRight(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
}

bool ArdelMath::CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2) {
  return CheckHitLinePlane(PointF(a1), PointF(a2), PointF(b1), PointF(b2));
}

// Drops a perpendicular from p onto the line through a1 and a2 in x/z. t is not limited to 0..1,
// so the foot may lie beyond the ends: for (0,0)-(4,0) and p = (6,3), t = 24 / 16 = 1.5 and the
// foot is (6,0). Equal end points give no result.
std::optional<ArdelMath::Vector3D> ArdelMath::GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p) {
  const float e1 = a2.x_ - a1.x_, e2 = a2.z_ - a1.z_;
  const float w1 = p.x_ - a1.x_, w2 = p.z_ - a1.z_;
  const float l = e1 * e1 + e2 * e2;
  if (l == 0) return std::nullopt;
  const float t = (e1 * w1 + e2 * w2) / l;
  return Vector3D(a1.x_ + t * e1, 0.0f, a1.z_ + t * e2);
}

Hit ArdelMath::GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p) {
  const PointF e = a2 - a1;
  const float w1 = p.X - a1.X, w2 = p.Y - a1.Y;
  const float l = e.X * e.X + e.Y * e.Y;
  if (l == 0) return Hit(false);
  const float t = (e.X * w1 + e.Y * w2) / l;
  // The last value is a fixed 1, not t, so callers cannot tell from it whether the foot lies
  // between the end points.
  return Hit(a1 + e * t, 1.0f);
}

// Treats both pairs as endless lines of the form a x + b y + c = 0 and solves the two equations.
// For (0,0)-(4,4) and (0,4)-(4,0), den is 32 and both numerators are 64, giving (2, 2). Parallel
// lines make den 0 and the results infinite or not-a-number, so callers rule them out or check the
// result.
void ArdelMath::GetCrossLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& cx,
                             float& cy) {
  const float a1 = y2 - y1, b1 = x1 - x2;
  const float c1 = -a1 * x1 - b1 * y1;
  const float a2 = y4 - y3, b2 = x3 - x4;
  const float c2 = -a2 * x3 - b2 * y3;
  const float den = b1 * a2 - a1 * b2;
  cx = (c1 * b2 - b1 * c2) / den;
  cy = (a1 * c2 - c1 * a2) / den;
}

ArdelMath::Vector3D ArdelMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                                            float v4y) {
  float x = 0, y = 0;
  GetCrossLine(v1x, v1y, v2x, v2y, v3x, v3y, v4x, v4y, x, y);
  // The second plane coordinate goes into z, matching the x/z plane the Vector3D form takes its
  // input from.
  return Vector3D(x, 0.0f, y);
}

ArdelMath::Vector3D ArdelMath::GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3,
                                            const Vector3D& v4) {
  return GetCrossLine(v1.x_, v1.z_, v2.x_, v2.z_, v3.x_, v3.z_, v4.x_, v4.z_);
}

ArdelMath::PointF ArdelMath::GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4) {
  float x = 0, y = 0;
  GetCrossLine(v1.X, v1.Y, v2.X, v2.Y, v3.X, v3.Y, v4.X, v4.Y, x, y);
  return PointF(x, y, 0.0f);
}

}  // namespace ardel::stage::math
