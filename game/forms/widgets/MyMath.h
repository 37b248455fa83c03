// The screen runtime's arithmetic: half-open hit tests, positions anchored
// in a drawing area, moves over a number of frames (eased, quarter sine,
// linear), a blinking alpha, segmented circles, clamps and a level ramp.
// Float results follow the single/double steps the screens were tuned with.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/m3d/Vector3D.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::RuDoviRediro {

class MyMath {
 public:
  using Graphics = stage::ui::Graphics;
  using Vector3D = stage::m3d4::util3d::Vector3D;

  static inline int32_t ANCHOR_WIDTH_CENTER = 256;
  static inline int32_t ANCHOR_HEIGHT_CENTER = 512;

  // ---- hit tests: true when the two half-open rectangles overlap ----
  static bool IsHit(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2, int32_t h2) {
    return IsHit(x1, w1, x2, w2) && IsHit(y1, h1, y2, h2);
  }
  static bool IsHit(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
  }
  static bool IsHit(const Rect& r, int32_t x2, int32_t y2, int32_t w2, int32_t h2) {
    return IsHit(r.x, r.y, r.width, r.height, x2, y2, w2, h2);
  }
  static bool IsHit(const Rect& a, const Rect& b) { return IsHit(a, b.x, b.y, b.width, b.height); }
  // One axis; the sums are taken wide so edge values cannot overflow.
  static bool IsHit(int32_t v1, int32_t s1, int32_t v2, int32_t s2) {
    return int64_t{v1} < int64_t{v2} + s2 && int64_t{v2} < int64_t{v1} + s1;
  }

  // ---- placement (the shared pair: read it before the next call) ----
  static const std::array<int32_t, 2>& GetAnchorPos(int32_t objectW, int32_t objectH, int32_t offX, int32_t offY,
                                                    int32_t areaW, int32_t areaH, int32_t anchor);
  // Centred in the game view.
  static const std::array<int32_t, 2>& GetAnchorPos(int32_t objectW, int32_t objectH);
  static const std::array<int32_t, 2>& SetOffsetPosCenter(Graphics& g, int32_t objectW, int32_t objectH, int32_t offY,
                                                          int32_t areaH);
  static const std::array<int32_t, 2>& SetOffsetPosCenter(Graphics& g, int32_t objectW, int32_t objectH);
  static const std::array<int32_t, 2>& SetOffsetPosCenter(Graphics& g, int32_t objectW, int32_t objectH, int32_t offY);

  // ---- moves ----
  static int32_t GetPosByCos(int32_t maxFrame, int32_t counter, int32_t startPos, int32_t endPos);
  static int32_t GetPosByCos(int32_t maxFrame, float counter, int32_t startPos, int32_t endPos);
  static float GetPosByCos(int32_t maxFrame, int32_t counter, float startPos, float endPos);
  static int64_t GetPosByCos(int32_t maxFrame, int32_t counter, int64_t startPos, int64_t endPos);
  static Pos GetPosByCos(int32_t maxFrame, int32_t counter, Pos startPos, Pos endPos) {
    return Pos(GetPosByCos(maxFrame, counter, startPos.x, endPos.x),
               GetPosByCos(maxFrame, counter, startPos.y, endPos.y));
  }
  static Vector3D GetPosByCos(int32_t maxFrame, int32_t counter, const Vector3D& startPos, const Vector3D& endPos);
  static float GetPosByCosMaxToMinSpeed(int32_t maxFrame, int32_t counter, float startPos, float endPos);
  static int32_t GetPosConstant(int32_t maxFrame, int32_t counter, int32_t startPos, int32_t endPos);
  static int32_t GetPosConstant(int32_t maxFrame, float counter, int32_t startPos, int32_t endPos);
  static float GetPosConstant(int32_t maxFrame, int32_t counter, float startPos, float endPos);
  static int32_t GetPosConstSpeed(int32_t maxFrame, int32_t counter, int32_t startPos, int32_t endPos);
  static float GetPosConstSpeed(int32_t maxFrame, int32_t counter, float startPos, float endPos);

  // ---- other ----
  static int32_t GetAutoAlpha(int32_t currentFrame, int32_t moveFrame, int32_t waitFrame, int32_t alphaMin,
                              int32_t alphaMax);
  // A filled regular polygon of vertexNum triangles in the current colour.
  static void DrawCircle(Graphics& g, float centerX, float centerY, int32_t redius, int32_t vertexNum, float rot = 0);
  // An arc sector of vertexNum segments, filled and/or outlined (0: not).
  static void DrawCircle(Graphics& g, float centerX, float centerY, int32_t vertexNum, int32_t redius, float startRot,
                         float allRadian, int32_t fillColor, int32_t lineColor);
  // The point at angle a on the circle: angle 0 points down, pi/2 right.
  static std::array<float, 2> CirclePoint(float cx, float cy, int32_t r, double a);
  static float ClampMin(float source, float min) { return source > min ? source : min; }
  static int32_t ClampMin(int32_t source, int32_t min) { return source > min ? source : min; }
  static int32_t GetParameter(int32_t firstValue, int32_t maxValue, int32_t level, int32_t maxLevel,
                              bool isLimitMax = true);
};

}  // namespace ardel::RuDoviRediro
