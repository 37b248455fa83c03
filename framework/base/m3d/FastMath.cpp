/*
 * Converts between degrees and radians around the standard trigonometric functions, working in
 * double and rounding once to float at the end. Arguments are vetted only in the tangent, the arc
 * sine and the fixed-point conversion; elsewhere not-a-number simply flows through.
 */
#include "framework/base/m3d/FastMath.h"

#include <cmath>
#include <numbers>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"

namespace ardel::stage::m3d4::util3d {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

double Radians(float degrees) { return static_cast<double>(degrees) * kDegToRad; }
float Degrees(double radians) { return static_cast<float>(radians * kRadToDeg); }

}  // namespace

float FastMath::Sin(float a) { return static_cast<float>(std::sin(Radians(a))); }

float FastMath::Cos(float a) { return static_cast<float>(std::cos(Radians(a))); }

float FastMath::Tan(float a) {
  if (std::isinf(a) || std::isnan(a)) return 0.0f;
  return static_cast<float>(std::tan(Radians(a)));
}

float FastMath::Asin(float a) {
  // Tested first because not-a-number fails both comparisons below and would slip through the
  // range check.
  if (std::isnan(a)) throw ArgumentException("asin NaN");
  if (a < -1.0f || a > 1.0f) {
    throw ArithmeticException(u"asin OutOfRange:" + FormatFloat(a) + u" / [-1, 1]");
  }
  return Degrees(std::asin(static_cast<double>(a)));
}

float FastMath::Acos(float a) { return Degrees(std::acos(static_cast<double>(a))); }

float FastMath::Atan(float a) { return Degrees(std::atan(static_cast<double>(a))); }

float FastMath::Atan2(float a, float b) {
  float r = Degrees(std::atan2(static_cast<double>(b), static_cast<double>(a)));
  // The point (1, -1) gives -45, then 135, the same as (-1, 1).
  if (b < 0) r += 180.0f;
  return r;
}

float FastMath::Sqrt(float x) { return std::sqrt(x); }

int32_t FastMath::FloatToInnerInt(float v) {
  // Scaling by a power of two: 1.5 becomes 6144. The accepted v runs from -524288 up to, but not
  // including, 524288.
  float w = v * 4096.0f;
  // 2^31 itself is already beyond the int range, so it is refused as well.
  if (w >= 2147483648.0f || w < -2147483648.0f || std::isinf(v)) {
    throw ArgumentException(u"FloatToInnerInt OutOfRange:" + FormatFloat(v));
  }
  return FloatTo<int32_t>(w);
}

}  // namespace ardel::stage::m3d4::util3d
