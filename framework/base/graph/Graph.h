// Animation curves: the eased transition, a decelerating integer
// interpolation and quadratic Bezier points.
//
// Easing is the one tweening curve of the framework, and game rules read its
// values too, so it is computed exactly in single precision (the sine in
// double, rounded to float) with the integer forms truncated toward zero.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::stage::graph {

class Graph {
 public:
  Graph() = delete;

  // The value at `frame` of a transition from v0 (frame 0) to v1 (frame
  // `length`). `edging` is the strength of the curve in percent: 0 is a
  // straight line, 100 starts at twice the mean speed and arrives at rest,
  // -100 starts at rest and arrives at twice the mean speed. Before frame 0
  // the value is v0, from `length` on it is v1, and it never leaves the
  // interval between v0 and v1.
  static int32_t Easing(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging);
  // The same in single precision; only the difference v1 - v0 is 64-bit.
  static int64_t Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int32_t edging);
  static float Easing(float v0, float v1, float length, float frame, float edging);

  // A decelerating interpolation from v1 toward v2: frame k (from 1) moves
  // (length - k + 1) / (1 + 2 + ... + length) of the distance. The frame is
  // held at length - 1, so the last value stays one step short of v2.
  static int32_t Lerp(int32_t v1, int32_t v2, int32_t length, int32_t frame);

  // The point at t / 4096 of the quadratic Bezier curve through the three
  // control points (t is not clamped). Written to result[0] (x) and
  // result[1] (y), or to a new array of two when `result` is absent; the
  // array is returned. A shorter array: IndexOutOfRangeException.
  static Array<int32_t> Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t t,
                               Array<int32_t> result);
  static Array<float> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int32_t t,
                              Array<float> result);
};

}  // namespace ardel::stage::graph
