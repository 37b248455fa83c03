/*
 * Works out where things go and what value a move has at a given frame, and draws circles as fans
 * of triangles. The placement calls all end in the seven-argument GetAnchorPos, which writes one
 * pair per thread and returns a reference to it, so a second placement call changes what the first
 * one returned. The moves keep no state: the caller counts frames and passes the counter in. They
 * test for the end before they divide, so with a counter of 0 or more a maxFrame of 0 gives the
 * end value.
 */
#include "game/forms/widgets/MyMath.h"

#include <cmath>
#include <numbers>

#include "framework/base/Arith.h"
#include "framework/graphics/Graphics.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::RuDoviRediro {

namespace {
// Each caller reads the pair before its next call; per thread, so that
// screens built on a loader thread never share it with the frame loop.
thread_local std::array<int32_t, 2> ancPos_{0, 0};

// The view is asked on each call and nothing is kept, so centring follows its present size.
int32_t GameWidth() { return surface::GameView::GetInstance()->GetGameWidth(); }
int32_t GameHeight() { return surface::GameView::GetInstance()->GetGameHeight(); }

// startPos + d (3t^2 - 2t^3) as the screens computed it: t in single
// precision, the two factors single-precision products, the sum in double.
double Ease(float t, float d) {
  // With t = 0.25 and d = 100 the terms are 0.015625 * -200 = -3.125 and 0.0625 * 300 = 18.75,
  // together 15.625.
  const double td = t;
  return std::pow(td, 3.0) * static_cast<double>(d * -2.0f) + std::pow(td, 2.0) * static_cast<double>(d * 3.0f);
}
}  // namespace

// The bits are applied in order and a later one overwrites an earlier one, so an edge beats a
// centre on its axis. A 100 x 40 object in a 300 x 200 area with anchor 2 | 64 is first centred at
// (100, 80), then y becomes 160. Without a known bit the object stays at the area's origin. The
// offsets are added last, whatever the anchor.
const std::array<int32_t, 2>& MyMath::GetAnchorPos(int32_t objectW, int32_t objectH, int32_t offX, int32_t offY,
                                                   int32_t areaW, int32_t areaH, int32_t anchor) {
  int32_t x = 0, y = 0;
  // An object larger than the area gives a negative start, and the division truncates toward zero:
  // (100 - 105) / 2 is -2.
  const int32_t cx = (areaW - objectW) / 2, cy = (areaH - objectH) / 2;
  if (anchor & 2) x = cx, y = cy;
  if (anchor & ANCHOR_WIDTH_CENTER) x = cx;
  if (anchor & ANCHOR_HEIGHT_CENTER) y = cy;
  if (anchor & 16) y = 0;
  if (anchor & 64) y = areaH - objectH;
  if (anchor & 1) x = 0;
  if (anchor & 4) x = areaW - objectW;
  ancPos_ = {x + offX, y + offY};
  return ancPos_;
}

const std::array<int32_t, 2>& MyMath::GetAnchorPos(int32_t objectW, int32_t objectH) {
  return GetAnchorPos(objectW, objectH, 0, 0, GameWidth(), GameHeight(), 2);
}

// Passing areaH centres the object in a band lower or higher than the view, while the width is
// still the view's. The returned reference is the shared pair and holds the origin just set.
const std::array<int32_t, 2>& MyMath::SetOffsetPosCenter(Graphics& g, int32_t objectW, int32_t objectH, int32_t offY,
                                                         int32_t areaH) {
  const auto& p = GetAnchorPos(objectW, objectH, 0, offY, GameWidth(), areaH, 2);
  g.SetOrigin(static_cast<float>(p[0]), static_cast<float>(p[1]));
  return p;
}
const std::array<int32_t, 2>& MyMath::SetOffsetPosCenter(Graphics& g, int32_t objectW, int32_t objectH) {
  return SetOffsetPosCenter(g, objectW, objectH, 0, GameHeight());
}
const std::array<int32_t, 2>& MyMath::SetOffsetPosCenter(Graphics& g, int32_t objectW, int32_t objectH, int32_t offY) {
  return SetOffsetPosCenter(g, objectW, objectH, offY, GameHeight());
}

// The move arrives one frame early: with maxFrame 10, counter 9 already gives endPos. From 0 to
// 100 at counter 5, t is 0.5 and the curve gives -25 + 75 = 50. The counter is widened before 1 is
// added so that its largest value cannot overflow.
int32_t MyMath::GetPosByCos(int32_t maxFrame, int32_t counter, int32_t startPos, int32_t endPos) {
  if (int64_t{counter} + 1 >= maxFrame) return endPos;
  const float t = static_cast<float>(counter) / static_cast<float>(maxFrame);
  const int32_t d = endPos - startPos;
  return game::ScreenInt(Ease(t, static_cast<float>(d)) + startPos);
}

int32_t MyMath::GetPosByCos(int32_t maxFrame, float counter, int32_t startPos, int32_t endPos) {
  if (counter + 1 >= static_cast<float>(maxFrame)) return endPos;
  const float t = counter / static_cast<float>(maxFrame);
  const int32_t d = endPos - startPos;
  return game::ScreenInt(Ease(t, static_cast<float>(d)) + startPos);
}

// The result is not passed through ScreenInt, so fractions of a position survive.
float MyMath::GetPosByCos(int32_t maxFrame, int32_t counter, float startPos, float endPos) {
  if (int64_t{counter} + 1 >= maxFrame) return endPos;
  const float t = static_cast<float>(counter) / static_cast<float>(maxFrame);
  return static_cast<float>(Ease(t, endPos - startPos) + startPos);
}

int64_t MyMath::GetPosByCos(int32_t maxFrame, int32_t counter, int64_t startPos, int64_t endPos) {
  if (int64_t{counter} + 1 >= maxFrame) return endPos;
  const float t = static_cast<float>(counter) / static_cast<float>(maxFrame);
  // Subtracting as unsigned lets a span too wide for 64 bits wrap instead of overflowing a signed
  // value. The span is then rounded to single precision, so large values are approximate on the
  // way, but the last frame returns endPos exactly.
  const int64_t d = static_cast<int64_t>(static_cast<uint64_t>(endPos) - static_cast<uint64_t>(startPos));
  return game::ScreenLong(Ease(t, static_cast<float>(d)) + static_cast<double>(startPos));
}

// The axes are eased separately with the same counter, so they arrive on the same frame.
MyMath::Vector3D MyMath::GetPosByCos(int32_t maxFrame, int32_t counter, const Vector3D& s, const Vector3D& e) {
  Vector3D v;
  v.x_ = GetPosByCos(maxFrame, counter, s.x_, e.x_);
  v.y_ = GetPosByCos(maxFrame, counter, s.y_, e.y_);
  v.z_ = GetPosByCos(maxFrame, counter, s.z_, e.z_);
  return v;
}

// A quarter sine starts fast and slows toward the end: from 0 to 100 over 10 frames, counter 5
// gives about 70.7. The final value loses its fraction, while the values before it keep theirs.
float MyMath::GetPosByCosMaxToMinSpeed(int32_t maxFrame, int32_t counter, float startPos, float endPos) {
  const float d = endPos - startPos;
  if (int64_t{counter} + 1 >= maxFrame) return std::trunc(startPos + d);
  const double a = std::numbers::pi / 2.0 / maxFrame * counter;
  return static_cast<float>(std::sin(a) * d + startPos);
}

// Unlike the eased moves, this one arrives when counter reaches maxFrame. Multiplying before
// dividing keeps the precision: from 10 to 20 over 4 frames, counter 2 gives 10 + 20 / 4 = 15. The
// product is 32-bit, so span times counter has to fit.
int32_t MyMath::GetPosConstant(int32_t maxFrame, int32_t counter, int32_t startPos, int32_t endPos) {
  if (counter >= maxFrame) return endPos;
  return startPos + Div((endPos - startPos) * counter, maxFrame);
}

int32_t MyMath::GetPosConstant(int32_t maxFrame, float counter, int32_t startPos, int32_t endPos) {
  if (counter >= static_cast<float>(maxFrame)) return endPos;
  const float d = static_cast<float>(endPos - startPos);
  return game::ScreenInt(d * counter / static_cast<float>(maxFrame) + static_cast<float>(startPos));
}

float MyMath::GetPosConstant(int32_t maxFrame, int32_t counter, float startPos, float endPos) {
  if (counter >= maxFrame) return endPos;
  return (endPos - startPos) * static_cast<float>(counter) / static_cast<float>(maxFrame) + startPos;
}

// The step per frame is computed first and then multiplied, the reverse of GetPosConstant, so the
// float rounding can differ between the two. From 0 to 100 over 8 frames the step is 12.5, and
// counter 3 gives 37.5 before ScreenInt.
int32_t MyMath::GetPosConstSpeed(int32_t maxFrame, int32_t counter, int32_t startPos, int32_t endPos) {
  if (counter >= maxFrame) return endPos;
  const float step = static_cast<float>(endPos - startPos) / static_cast<float>(maxFrame);
  return game::ScreenInt(step * static_cast<float>(counter) + static_cast<float>(startPos));
}

float MyMath::GetPosConstSpeed(int32_t maxFrame, int32_t counter, float startPos, float endPos) {
  if (counter >= maxFrame) return endPos;
  return (endPos - startPos) / static_cast<float>(maxFrame) * static_cast<float>(counter) + startPos;
}

// One cycle rises from alphaMin to alphaMax and back during moveFrame, then rests at alphaMin for
// waitFrame. With 20 and 10 frames and alpha 0 to 200, frame 5 gives 100, frame 10 gives 200,
// frames 21 to 29 give 0, and frame 35 is at phase 5 again.
int32_t MyMath::GetAutoAlpha(int32_t currentFrame, int32_t moveFrame, int32_t waitFrame, int32_t alphaMin,
                             int32_t alphaMax) {
  const int32_t period = moveFrame + waitFrame;
  // A zero period would make Mod divide by zero.
  const int32_t phase = period == 0 ? currentFrame : Mod(currentFrame, period);
  if (phase > moveFrame) return alphaMin;
  const double w = 2.0 * std::numbers::pi / static_cast<double>(static_cast<float>(moveFrame));
  return alphaMin + game::ScreenInt((std::cos(w * phase + std::numbers::pi) + 1.0) * 0.5 * (alphaMax - alphaMin));
}

std::array<float, 2> MyMath::CirclePoint(float cx, float cy, int32_t r, double a) {
  return {static_cast<float>(cx + r * std::sin(a)), static_cast<float>(cy + r * std::cos(a))};
}

// Each triangle joins vertex k to the one before it, and for k = 0 the angle rot - s is the last
// vertex, which closes the polygon. The guard also keeps the division from a zero vertexNum.
void MyMath::DrawCircle(Graphics& g, float centerX, float centerY, int32_t redius, int32_t vertexNum, float rot) {
  if (vertexNum < 1) return;
  const double s = 2.0 * std::numbers::pi / vertexNum;
  for (int32_t k = 0; k < vertexNum; ++k) {
    const auto p0 = CirclePoint(centerX, centerY, redius, rot + k * s);
    const auto p1 = CirclePoint(centerX, centerY, redius, rot + (k - 1) * s);
    g.FillTriangle(p0[0], p0[1], p1[0], p1[1], centerX, centerY);
  }
}

// Here vertexNum comes before redius, the reverse of the other overload, and both are int32_t, so
// the compiler does not notice a swap. The outline follows the arc without the two radii. The
// context is left with the last colour set.
void MyMath::DrawCircle(Graphics& g, float centerX, float centerY, int32_t vertexNum, int32_t redius, float startRot,
                        float allRadian, int32_t fillColor, int32_t lineColor) {
  if (vertexNum < 1) return;
  const double s = static_cast<double>(allRadian) / vertexNum;
  for (int32_t k = 0; k < vertexNum; ++k) {
    const auto p0 = CirclePoint(centerX, centerY, redius, startRot + k * s);
    const auto p1 = CirclePoint(centerX, centerY, redius, startRot + (k + 1) * s);
    if (fillColor != 0) {
      g.SetColor(fillColor);
      g.FillTriangle(p0[0], p0[1], p1[0], p1[1], centerX, centerY);
    }
    if (lineColor != 0) {
      g.SetColor(lineColor);
      g.DrawLine(p0[0], p0[1], p1[0], p1[1], 1.0f);
    }
  }
}

// The ramp is linear from firstValue at level 0: 100 to 200 over 20 levels gives 125 at level 5.
// Level 30 gives 200 with the limit and 250 without it. Negative levels are not clamped.
int32_t MyMath::GetParameter(int32_t firstValue, int32_t maxValue, int32_t level, int32_t maxLevel, bool isLimitMax) {
  if (maxLevel == 0) return firstValue;
  const int32_t lvl = isLimitMax && level > maxLevel ? maxLevel : level;
  const int64_t span = maxValue - firstValue;  // 32-bit difference, 64-bit product
  return firstValue + static_cast<int32_t>(Div(int64_t{lvl} * span, int64_t{maxLevel}));
}

}  // namespace ardel::RuDoviRediro
