// A decimal number packed into one 64-bit integer: the upper 32 bits a signed
// numerator, the lower 32 bits a power-of-ten denominator (1.25 is 125 over
// 100; a denominator of 0 is the numerator alone). The arithmetic wraps at
// 32 bits, as the packed form does; it is done unsigned, so the wrap is
// defined.
#pragma once

#include <array>
#include <cstdint>

namespace ardel::RuDoviRediro {

class FixFloat {
 public:
  static constexpr int32_t COL_ADD = 0, COL_SUB = 1, COL_MUL = 2, COL_DIV = 3;

  // The packed decimal of the float's default decimal text ("3" is read as
  // "3.0", 30 over 10); a text with a sign or an exponent is a
  // FormatException.
  static int64_t FloatToLong(float value);
  static float ToFloat(int64_t value);
  // The shared {whole part, remainder} of the value, overwritten by the next
  // call (a denominator of 0 gives {0, numerator}).
  static const std::array<int32_t, 2>& SplitValue(int64_t value);
  static int64_t Add(int64_t value1, int64_t value2) { return Col(COL_ADD, value1, value2); }
  static int64_t Sub(int64_t value1, int64_t value2) { return Col(COL_SUB, value1, value2); }
  static int64_t Mul(int64_t value1, int64_t value2) { return Col(COL_MUL, value1, value2); }
  static int64_t Div(int64_t value1, int64_t value2) { return Col(COL_DIV, value1, value2); }
  static int64_t Col(int32_t type, int64_t value1, int64_t value2);

  static int64_t Pack(int32_t numerator, int32_t denominator) {
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(numerator)) << 32) |
                                static_cast<uint32_t>(denominator));
  }
  static int32_t Numerator(int64_t value) { return static_cast<int32_t>(static_cast<uint64_t>(value) >> 32); }
  static int32_t Denominator(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

 private:
  static inline std::array<int32_t, 2> splitValueTmp_{};
};

}  // namespace ardel::RuDoviRediro
