// The helper library's geometry: the whole-degree sine table, the grid
// directions, circular differences, distances and vectors, point, line,
// polygon, circle, cylinder and arc hit tests, the foot of a perpendicular on
// the 2:1 isometric plane and a 3 x 3 inverse. Angles are degrees. The
// operations answering a shared array overwrite it on their next call.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/m3d/Vector3D.h"

namespace ardel::stage::ui {
class Matrix;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class LibGeometry {
 public:
  using Vector3D = stage::m3d4::util3d::Vector3D;

  // round(sin(d) x 10000) for d = 0 to 90.
  static const std::array<int32_t, 91> sin_angle;

  static constexpr int8_t DIR_UP = 0, DIR_RIGHT = 1, DIR_DOWN = 2, DIR_LEFT = 3;
  static constexpr std::array<std::array<int32_t, 2>, 4> DIR_LIST = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  static constexpr std::array<int32_t, 4> DIR_BITS = {1, 2, 4, 8};
  static inline const std::array<const char16_t*, 4> DIR_STR = {u"UP", u"RIGHT", u"DOWN", u"LEFT"};
  static constexpr int8_t DIR_EX_RIGHT_UP = 0, DIR_EX_RIGHT_DOWN = 1, DIR_EX_LEFT_DOWN = 2, DIR_EX_LEFT_UP = 3;
  static constexpr std::array<std::array<int32_t, 2>, 4> DIR_EX_LIST = {{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

  // ---- angles and directions ----
  static float Sin(int32_t angle);
  static float Cos(int32_t angle) { return Sin(static_cast<int32_t>(static_cast<uint32_t>(angle) + 90u)); }
  static int32_t Asin(float value);
  static double GetDegree(double x, double y, double x2, double y2);
  static float AdjustAngle(float angle);
  static int32_t AdjustAngle(int32_t angle);
  static int32_t GetCircularDifference(int32_t v1, int32_t v2, int32_t max);
  static float GetCircularDifference(float v1, float v2, float max);
  static int8_t GetDir(int32_t x, int32_t y);
  static String GetDIRString(int32_t dir);
  static const std::array<float, 2>& RotatePoint(float x, float y, float angle);
  static float VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2);

  // ---- distances and vectors ----
  static int64_t Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  static float Length(float x1, float y1, float x2, float y2) { return GetDistanceSq(x1, y1, x2, y2); }
  static float GetDistanceSq(float x1, float y1, float x2, float y2);
  static float GetVectorScaleSq(const Array<float>& v);
  static float GetVectorScale(const Array<float>& v);
  static const std::array<float, 2>& GetNormalVector(float x1, float y1, float x2, float y2);
  static const std::array<float, 2>& GetTriangleCenter(float x1, float y1, float x2, float y2, float x3, float y3);
  static int32_t Around(float v);
  // The foot of the perpendicular from P on the line A1A2 of the isometric
  // plane; nullptr when A1 and A2 coincide on it.
  static const std::array<int32_t, 2>* GetCrossIsometriPlane(int32_t a1x, int32_t a1y, int32_t a2x, int32_t a2y,
                                                             int32_t px, int32_t py);
  // x, y, width and height of the whole animation (frame -1) or of a frame.
  static const std::array<int32_t, 4>& GetBoundingRect(stage::ui::Seb& seb, int32_t frame);
  static stage::ui::Matrix GetInvertMatrix(const stage::ui::Matrix& m);

  // ---- hit tests ----
  static bool CheckHitPointRect2(int32_t x, int32_t y, int32_t rx, int32_t ry, int32_t rw, int32_t rh);
  static bool CheckHitLinePoint(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t bx, int32_t by);
  static bool CheckHitLinePlane(int32_t a1x, int32_t a1y, int32_t a2x, int32_t a2y, int32_t b1x, int32_t b1y,
                                int32_t b2x, int32_t b2y);
  static bool CheckHitLines(const Array<float>& points1, int32_t count1, const Array<float>& points2, int32_t count2);
  static bool IsContainPoint(const Array<float>& points, int32_t count, float x, float z);
  static bool CheckContainPolygons(const Array<float>& points1, int32_t count1, const Array<float>& points2,
                                   int32_t count2);
  static bool CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py);
  static bool CheckHitCircle(float x1, float y1, float vx1, float vy1, float r1, float x2, float y2, float vx2,
                             float vy2, float r2, Vector3D* cross = nullptr);
  static bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float startAngle,
                              float arcAngle, Vector3D* cross = nullptr);
  static bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float r, float arc1x,
                              float arc1y, float arc2x, float arc2y, Vector3D* cross = nullptr);

 private:
  static inline std::array<float, 2> rotateTmp_{}, normalTmp_{}, centerTmp_{};
  static inline std::array<int32_t, 2> crossTmp_{};
  static inline std::array<int32_t, 4> boundingTmp_{};
};

}  // namespace ardel::RuDoviRediro
