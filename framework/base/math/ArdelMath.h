// Plane geometry of the framework: hit tests between points, rectangles,
// circles, boxes, triangles, segments and convex polygons, crossing points of
// lines, angles between directions, triangle circles, a projectile's range,
// the cells of a grid line, integer power and square root, and two small
// sorts of int arrays.
//
// Functions on Vector3D work in its ground plane (x and z) and ignore y
// unless stated; functions on PointF work on X and Y and ignore H unless
// stated. Angles are in degrees; everything is single precision unless
// stated. Float divisions by zero are not checked: parallel lines, degenerate
// triangles and a zero speed give infinities or not-a-number.
//
// The scratch arrays below are kept per thread; CheckHitLine, TransPoint and
// the float GetNormalVector2D return or fill them, so the next call on the
// same thread overwrites what they hold: a caller that keeps the values
// copies them first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/m3d/Transform.h"
#include "framework/base/m3d/Vector3D.h"
#include "framework/base/math/Hit.h"
#include "framework/base/type/Circle.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"

namespace ardel::stage::math {

class ArdelMath {
 public:
  using Vector3D = m3d4::util3d::Vector3D;
  using Transform = m3d4::util3d::Transform;
  using Point = type::Point;
  using PointF = type::PointF;
  using Rect = type::Rect;
  using RectF = type::RectF;
  using CircleF = type::CircleF;

  ArdelMath() = delete;

  static constexpr float PI = 3.1415927f;

  // The crossing point of the last int / float CheckHitLine that hit.
  static thread_local Array<int32_t> checkHitLine_tmp;
  static thread_local Array<float> checkHitLineF_tmp;
  // The result of TransPoint.
  static thread_local Array<float> transPoint_tmp1;
  // The result of the float GetNormalVector2D.
  static thread_local Array<float> getNormalVector2D_tmp;

  // --- Points and areas -------------------------------------------------

  // Strictly inside: rcx < x < rcx + rcw and rcy < y < rcy + rch.
  static bool CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw, int32_t rch);
  static bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch);
  // The same with the rectangle's edges; empty flags take no part.
  static bool CheckHitPointRect(const Point& p, const Rect& rc);
  static bool CheckHitPointRect(const PointF& p, const RectF& rc);

  // Inside or on the circle of radius r around pos1 (x and z).
  static bool CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r);
  static bool CheckHitPointCircle(const PointF& p, const CircleF& circle);
  // The circles overlap or touch.
  static bool CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2);
  static bool CheckHitCircle(const CircleF& c1, const CircleF& c2);

  // min <= point <= max on all three axes (x, y, z; X, Y, H). Only a
  // coordinate below min or above max fails, so not-a-number passes.
  static bool CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max);
  static bool CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max);

  // Inside the triangle or on an edge, for either winding.
  static bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3);
  static bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3);

  // The rectangles overlap or touch.
  static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
                           int32_t h2);
  static bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
  // Two arrays of (x, y, width, height); shorter than 4: IndexOutOfRangeException.
  static bool CheckHitRect(const Array<int32_t>& rect1, const Array<int32_t>& rect2);
  static bool CheckHitRect(const RectF& rect1, const RectF& rect2);

  // --- Segments and crossings -------------------------------------------

  // Whether the segment pos1 + t vec1 (0 <= t <= 1) enters the circle of
  // radius r around pos2; when it does and `cross` is given, the entry point
  // is written into it (y 0). A segment that starts inside the circle does
  // not enter it.
  static bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                                 Vector3D* cross);
  // The segment p1 to p2: the entry point (H interpolated too) and its t.
  static Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle);

  // Whether the segments AB and CD cross (meeting at an end counts; parallel
  // and collinear segments do not). The crossing goes to checkHitLine_tmp
  // (truncated toward zero) and its first cross.Length() elements to
  // `cross` when it is given; a `cross` longer than 2: ArgumentException,
  // after the scratch array was written.
  static bool CheckHitLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                           int32_t dy, const Array<int32_t>& cross);
  static bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                           const Array<float>& cross);
  // The crossing (x, y, a.H) with the position 1, or the miss value.
  static Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d);

  // An end of the segment strictly inside the rectangle, or the segment
  // crossing one of its edges.
  static bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw, float rch);
  static bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw, float rch);

  // The bounding ranges of the segments a1a2 and b1b2 overlap (or touch) on
  // both axes.
  static bool CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
  static bool CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y);
  // Neither segment has both ends of the other strictly on one side of its
  // line.
  static bool CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
  static bool CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                      float b2y);
  // Both of the above: the segments cross or touch.
  static bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
  static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x, float b2y);
  static bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2);

  // The foot of the perpendicular from p on the line through a1 and a2 (y
  // 0); none when a1 and a2 coincide in x and z.
  static std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p);
  // a1 + (a2 - a1) t on all three components, t the projection on X and Y
  // (not clamped), position 1; the miss value when a1 and a2 coincide.
  static Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p);

  // The crossing of the lines v1v2 and v3v4.
  static Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3, const Vector3D& v4);
  // As the vector (x, 0, y).
  static Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x, float v4y);
  static void GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x, float v4y,
                           float& cx, float& cy);
  // As the point (x, y, 0).
  static PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4);

  // --- Polygons, angles and vectors -------------------------------------

  // Whether (x, z) lies in the convex polygon v, wound either way. A point on
  // edge 1 to n - 1 is inside; one on the line of edge 0 is outside unless
  // it lies on every edge's line. An empty polygon contains every point.
  static bool IsContainPoint(const Array<Vector3D>& v, float x, float z);
  static bool IsContainPoint(const Array<PointF>& v, float x, float z);
  // The same over `count` points at `v` (a polygon kept on the stack).
  static bool IsContainPoint(const PointF* v, int32_t count, float x, float z);

  // The direction of (x, z) from the +z axis turning toward +x, 0 to 360.
  static float VecToAngle(float x, float z);
  // The angle from v1 to v2, 0 to 360.
  static float VecToAngle(float v1x, float v1y, float v2x, float v2y);
  // The difference of two angles, across 0 / 360 when shorter that way.
  static float GetDifferenceAngle(float angle1, float angle2);
  // The side (1, -1 or 0) of (px, py) against the line (x1, y1) to (x2, y2).
  static int32_t GetLineSide(float px, float py, float x1, float y1, float x2, float y2);

  // (B - A) · (D - C).
  static int32_t DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                            int32_t dy);
  static float DotProduct(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
  // (B - A) · (C - A).
  static int32_t DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy);
  static float DotProduct(float ax, float ay, float bx, float by, float cx, float cy);
  static float DotProduct(float v1x, float v1y, float v2x, float v2y);

  // The unit normal (p2 - p1) × (p3 - p1), in 3D. Three points on one line:
  // ArithmeticException.
  static Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3);
  // (dy, -dx) / length for the direction (x1, y1) to (x2, y2), not divided
  // when the length is 0; in getNormalVector2D_tmp, which is returned.
  static Array<float> GetNormalVector2D(float x1, float y1, float x2, float y2);
  static PointF GetNormalVector2D(const PointF& v1, const PointF& v2);

  static float GetDistance(float x1, float y1, float x2, float y2);
  static float GetDistanceSq(float x1, float y1, float x2, float y2);

  // The position of (x, y, z) in a perspective view 240 wide and high with
  // its centre at (120, 120), as (x, y, depth) in transPoint_tmp1, which is
  // returned. `viewMatrix` is translated by (x, y, z) on the way.
  static Array<float> TransPoint(float x, float y, float z, Transform& viewMatrix, int32_t viewAngle);

  // The grid cells of the line (x1, y1) to (x2, y2), both ends included.
  // `isXInc` tells whether x took a step every cell.
  static std::vector<Point> GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static std::vector<Point> GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& isXInc);

  // --- Triangles ----------------------------------------------------------
  //
  // The circle functions write (x, y, radius) into vout[0..2] and return
  // it, or a new array of three when vout is absent; a shorter vout:
  // IndexOutOfRangeException.

  static float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
  static Array<float> GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
  static Array<float> GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, Array<float> vout);
  static Array<float> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
  static Array<float> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                             Array<float> vout);
  // The circle beyond side AB (side 0, the default), BC (1) or CA (2); any
  // other side gives the inscribed circle.
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int32_t side);
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, Array<float> vout);
  static Array<float> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int32_t side,
                                        Array<float> vout);

  // --- Projectiles --------------------------------------------------------

  // The launch angle that carries `distance`; not-a-number when out of
  // reach. A negative reach below -1: ArithmeticException (FastMath::Asin).
  static float GetArrivalAngle(float speed, float gravity, float distance);
  static float GetArrivalDistance(float speed, float gravity, float angle);
  static float GetArrivalSpeed(float gravity, float angle, float distance);

  // --- Integers and sorting ---------------------------------------------

  // x to the power y, wrapping at 32 bits; 1 when y < 1.
  static int32_t Pow(int32_t x, int32_t y);
  // The integer square root ⌊√c⌋ by ten halving steps from ⌈√c⌉; one below a
  // square (c = n² - 1) gives n. 0 gives 0; a negative c gives no
  // meaningful root.
  static int64_t Sqrt(int64_t c);
  // The cube root by Newton's steps in double precision from 1, until a step
  // moves less than 1e-11 (so 0 gives about 1.8e-11). Not-a-number and the
  // infinities give themselves; steps that never settle give the library's
  // cube root.
  static float Cbrt(float c);

  // Ascending in place, by a stable bubble sort.
  static void Sort(const Array<int32_t>& list);
  // Sorts the rows of `data` in place, ascending by their element `target`
  // (not stable). upOrDown: returns `data`; otherwise a new array of the
  // same rows in the reverse order (`data` itself stays ascending).
  static Array<Array<int32_t>> QSort(const Array<Array<int32_t>>& data, int32_t target, bool upOrDown);
  // The quick sort of rows i to j behind QSort.
  static void QuickSort(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t target);
  // The row with the larger of the first two different keys from row i on;
  // -1 when the keys of rows i to j are all equal.
  static int32_t Pivot(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t target);
  // Splits rows i to j around the key x; the first row of the upper part.
  static int32_t Partition(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t x, int32_t target);
};

}  // namespace ardel::stage::math
