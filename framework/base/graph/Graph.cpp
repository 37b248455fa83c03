/*
 * Turns a frame number or curve parameter into an animation value without keeping state. The
 * Easing overloads share one path: frames outside the transition return an end value at once, the
 * others go through Position for the curve and ClampBetween for the limits. Lerp works in scaled
 * 64-bit integers, and the Bezier functions weight their points in 4096ths.
 */
#include "framework/base/graph/Graph.h"

#include "framework/base/Arith.h"
#include "framework/base/m3d/FastMath.h"

namespace ardel::stage::graph {

namespace {

using m3d4::util3d::FastMath;

constexpr float kPi = 3.1415927f;
constexpr float kHundredPi = 314.15927f;

// The curve's position from 0 to 1 (beyond them for |edging| > 100) at t.
float Position(float t, float edging) {
  // Gives 180 * t, the angle in degrees; the roundings on the way through kPi are part of the
  // result, so shortening the expression may change the last bit.
  float angle = ((t * kPi) * 180.0f) / kPi;
  float s = FastMath::Sin(angle);
  return t + (edging / kHundredPi) * s;
}

// Takes the ends in either order, for falling transitions: with v0 = 100 and v1 = 0, 104 gives 100
// and -3 gives 0.
template <class T>
T ClampBetween(T value, T v0, T v1) {
  if (v1 > v0) {
    if (value < v0) return v0;
    if (value > v1) return v1;
  } else {
    if (value > v0) return v0;
    if (value < v1) return v1;
  }
  return value;
}

}  // namespace

int32_t Graph::Easing(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging) {
  if (frame < 0) return v0;
  // Also catches a length of 0 or less, so the division below has a positive divisor.
  if (frame >= length) return v1;
  float t = static_cast<float>(frame) / static_cast<float>(length);
  float p = Position(t, static_cast<float>(edging));
  float x = p * static_cast<float>(v1 - v0) + static_cast<float>(v0);
  // From 0 to 100 over 10 frames, frame 5 at edging 100 has p = 0.5 + 0.318, so 81.8 becomes 81.
  return ClampBetween(FloatTo<int32_t>(x), v0, v1);
}

int64_t Graph::Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int32_t edging) {
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  float t = static_cast<float>(frame) / static_cast<float>(length);
  float p = Position(t, static_cast<float>(edging));
  float x = p * static_cast<float>(v1 - v0) + static_cast<float>(v0);
  return ClampBetween(FloatTo<int64_t>(x), v0, v1);
}

float Graph::Easing(float v0, float v1, float length, float frame, float edging) {
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  float t = frame / length;
  float p = Position(t, edging);
  float x = (v1 - v0) * p + v0;
  return ClampBetween(x, v0, v1);
}

int32_t Graph::Lerp(int32_t v1, int32_t v2, int32_t length, int32_t frame) {
  constexpr int64_t kScale = 100000000;
  int64_t f = frame < length ? frame : static_cast<int64_t>(length) - 1;
  // Lengths of 1 or less also end here, which keeps sum from being 0.
  if (f <= 0) return v1;
  int32_t sum = Div(length * (length + 1), 2);
  int64_t step = Div((static_cast<int64_t>(v2) - v1) * kScale, static_cast<int64_t>(sum));
  // The first f step weights added up: from 0 to 100 with length 4, sum is 10 and frames 1, 2, 3
  // weigh 4, 7, 9, giving 40, 70, 90.
  int64_t weight = f * length - f * (f - 1) / 2;
  return static_cast<int32_t>((static_cast<int64_t>(v1) * kScale + step * weight) / kScale);
}

Array<int32_t> Graph::Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t t,
                             Array<int32_t> result) {
  if (result == nullptr) result = Array<int32_t>(2);
  const int64_t tt = t;
  const int64_t u = static_cast<int32_t>(4096 - t);
  auto point = [&](int64_t p1, int64_t p2, int64_t p3) {
    // 16777216 is 4096 squared, the total of the three weights; t = 2048 with points 0, 100, 0
    // gives 50.
    return static_cast<int32_t>(((u * p1 + 2 * tt * p2) * u + tt * tt * p3) / 16777216);
  };
  result[0] = point(x1, x2, x3);
  result[1] = point(y1, y2, y3);
  return result;
}

Array<float> Graph::BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int32_t t,
                            Array<float> result) {
  if (result == nullptr) result = Array<float>(2);
  const float tf = static_cast<float>(t);
  const float uf = static_cast<float>(static_cast<int32_t>(4096 - t));
  auto point = [&](float p1, float p2, float p3) {
    return (tf * p3 * tf + ((p2 + p2) * tf * uf + uf * p1 * uf)) * 0.000000059604645f;
  };
  result[0] = point(x1, x2, x3);
  result[1] = point(y1, y2, y3);
  return result;
}

}  // namespace ardel::stage::graph
