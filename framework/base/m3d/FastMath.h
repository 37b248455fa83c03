// Single-precision math of the 3D toolkit. Angles are in degrees; the
// trigonometric functions work in double and round the result to float.
// The inner integer form is a fixed-point value with 4096 units per 1.
#pragma once

#include <cstdint>

namespace ardel::stage::m3d4::util3d {

class FastMath {
 public:
  FastMath() = delete;

  static float Abs(float a) { return a < 0 ? -a : a; }
  static float Add(float x, float y) { return x + y; }
  static float Sub(float x, float y) { return x - y; }
  static float Mul(float x, float y) { return x * y; }
  static float Div(float x, float y) { return x / y; }

  static float Sin(float a);
  static float Cos(float a);
  // 0 for an infinite or not-a-number angle.
  static float Tan(float a);

  // Arc sine in degrees. Outside [-1, 1]: ArithmeticException
  // "asin OutOfRange:<a> / [-1, 1]"; not-a-number: ArgumentException.
  static float Asin(float a);
  // Unchecked: an argument outside [-1, 1] gives not-a-number.
  static float Acos(float a);
  static float Atan(float a);
  // The angle of the point (a, b) in degrees; the lower half-plane (b < 0)
  // is folded onto the upper one by adding 180.
  static float Atan2(float a, float b);

  static float Sqrt(float x);

  // v × 4096 truncated toward zero. A product outside the int range, or an
  // infinite v: ArgumentException. Not-a-number gives 0.
  static int32_t FloatToInnerInt(float v);
  static float InnerIntToFloat(int32_t v) { return static_cast<float>(v) * (1.0f / 4096.0f); }
};

}  // namespace ardel::stage::m3d4::util3d
