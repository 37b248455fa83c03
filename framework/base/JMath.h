// The runtime's static math. The float forms follow the framework's exact
// comparison rules: Max/Min answer `b` whenever a NaN takes part, Abs keeps -0
// and NaN as they are, and the integer Abs of the minimum value is itself.
#pragma once

#include <cmath>
#include <cstdint>

namespace ardel::java::lang {

class JMath {
 public:
  static constexpr double E = 2.718281828459045;
  static constexpr double PI = 3.141592653589793;

  static float Abs(float a) noexcept { return a < 0 ? -a : a; }
  static double Abs(double a) noexcept { return a < 0 ? -a : a; }
  static int32_t Abs(int32_t a) noexcept { return a < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(a)) : a; }
  static int64_t Abs(int64_t a) noexcept { return a < 0 ? static_cast<int64_t>(0u - static_cast<uint64_t>(a)) : a; }

  static float Max(float a, float b) noexcept { return a >= b ? a : b; }
  static double Max(double a, double b) noexcept { return a >= b ? a : b; }
  static int32_t Max(int32_t a, int32_t b) noexcept { return a >= b ? a : b; }
  static int64_t Max(int64_t a, int64_t b) noexcept { return a >= b ? a : b; }

  static float Min(float a, float b) noexcept { return a <= b ? a : b; }
  static double Min(double a, double b) noexcept { return a <= b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) noexcept { return a <= b ? a : b; }
  static int64_t Min(int64_t a, int64_t b) noexcept { return a <= b ? a : b; }

  // Limited to `max` first, then raised to `min`: when min > max the result is
  // min; a NaN value stays NaN.
  static float Clamp(float val, float min, float max) noexcept { return ClampOf(val, min, max); }
  static double Clamp(double val, double min, double max) noexcept { return ClampOf(val, min, max); }
  static int32_t Clamp(int32_t val, int32_t min, int32_t max) noexcept { return ClampOf(val, min, max); }
  static int64_t Clamp(int64_t val, int64_t min, int64_t max) noexcept { return ClampOf(val, min, max); }

  static double Ceil(double a) noexcept { return std::ceil(a); }
  static double Floor(double a) noexcept { return std::floor(a); }
  static double Sqrt(double a) noexcept { return std::sqrt(a); }

  // Angles in radians.
  static double Cos(double a) noexcept { return std::cos(a); }
  static double Sin(double a) noexcept { return std::sin(a); }
  static double Tan(double a) noexcept { return std::tan(a); }

  // Multiplied first, then divided (the framework's rounding).
  static double ToDegrees(double angrad) noexcept { return angrad * 180.0 / PI; }
  static double ToRadians(double angdeg) noexcept { return angdeg * PI / 180.0; }

 private:
  template <class T>
  static T ClampOf(T val, T min, T max) noexcept {
    if (val > max) val = max;
    if (val < min) val = min;
    return val;
  }
};

}  // namespace ardel::java::lang
