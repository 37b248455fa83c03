// The answer of a hit test that can tell where it hit: the crossing point and
// the position of the hit along the tested segment (0 at its start, 1 at its
// end, 1 for tests without a position, not-a-number for a miss).
#pragma once

#include <cmath>
#include <limits>

#include "framework/base/type/Point.h"

namespace ardel::stage::math {

class Hit {
 public:
  // Zero-initialised: no hit.
  Hit() = default;
  // A hit (position 1) or the miss value, both without a crossing point.
  Hit(bool isHit)  // NOLINT(google-explicit-constructor): a bool converts to a Hit
      : crossPoint_(kNaN, kNaN, kNaN), deltaTime_(isHit ? 1.0f : kNaN), assign_(true) {}
  Hit(const type::PointF& cross, float deltaTime) : crossPoint_(cross), deltaTime_(deltaTime), assign_(true) {}
  Hit(float x, float y, float h, float deltaTime) : crossPoint_(x, y, h), deltaTime_(deltaTime), assign_(true) {}

  const type::PointF& CrossPoint() const { return crossPoint_; }
  void SetCrossPoint(const type::PointF& p) { crossPoint_ = p; }
  float DeltaTime() const { return deltaTime_; }
  void SetDeltaTime(float t) { deltaTime_ = t; }

  bool IsHit() const { return assign_ && !std::isnan(deltaTime_); }
  explicit operator bool() const { return IsHit(); }
  bool operator!() const { return !IsHit(); }

 private:
  static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

  type::PointF crossPoint_;
  float deltaTime_ = 0.0f;
  bool assign_ = false;
};

}  // namespace ardel::stage::math
