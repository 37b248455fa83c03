// The helper library's numbers: percentages and ratios with their clamps,
// page counts, level ramps, digit counts, powers, the 4096-step quadratic
// curve, there-and-back easing, the named comparisons and calculations of
// the rule tables, and bit flags.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/String.h"

namespace ardel::RuDoviRediro {

class LibNumbers {
 public:
  // Comparisons of Comp.
  static constexpr int32_t COMPARA_OVER_UP = 0, COMPARA_OVER = 1, COMPARA_UNDER = 2, COMPARA_LESS = 3,
                           COMPARA_EQUAL = 4, COMPARA_NOT_EQUAL = 5;
  static inline const std::array<const char16_t*, 6> COMPARA_LIST = {u"<", u"<=", u">=", u">", u"==", u"!="};
  // Calculations of Col.
  static constexpr int32_t COL_RND = 0, COL_ADD = 1, COL_SUB = 2, COL_MUL = 3, COL_DIV = 4, COL_MOD = 5;

  // num1 `sign` num2; false for an unknown sign.
  static bool Comp(int64_t num1, int32_t sign, int64_t num2);
  // `original` `ope` `value` (COL_RND: a shared draw below `value`); by 0
  // the division and the remainder give 0; an unknown operator gives
  // `original`.
  static int32_t Col(int32_t ope, int32_t original, int32_t value);

  // now x 100 / max within 0..100; 0 when either is below 1.
  static int32_t GetRatio(int64_t now, int64_t max);
  static int32_t GetRatio(double now, double max);
  // now x range / max; once that exceeds `range` rounded down to a multiple
  // of 100 the answer is `range` itself (so GetRatio(90, 100, 150) is 150).
  static int32_t GetRatio(int64_t now, int64_t max, int32_t range);
  static int32_t GetRatio(double now, double max, int32_t range);
  static int32_t GetRatio(int32_t now, int32_t max) { return GetRatio(int64_t{now}, int64_t{max}); }
  static int32_t GetRatio(int32_t now, int32_t max, int32_t range) {
    return GetRatio(int64_t{now}, int64_t{max}, range);
  }
  static int32_t GetPageMax(int32_t size, int32_t onePageMax);
  static int32_t GetLvParam(int32_t lv, int32_t lvMax, int32_t def, int32_t max);
  static int32_t GetNumWidth(int64_t num);
  static int32_t GetNumFigures(int64_t value) { return GetNumWidth(value); }
  static int32_t Pow(int32_t loop, int32_t value);
  static int32_t Bezier(int64_t a, int64_t b, int64_t c, int32_t t);
  static int32_t Easing2(int32_t v0, int32_t v1, int32_t length, int32_t frame, int32_t edging);
  static float Easing2(float v0, float v1, float length, float frame, float edging);

  static bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
  static bool Check(int64_t v, int64_t bit) { return (v & bit) != 0; }
  static int32_t BitON(int32_t value, int32_t bit) { return value | bit; }
  static int64_t On(int64_t v, int64_t bit) { return v | bit; }
  static int32_t BitOFF(int32_t value, int32_t bit) { return value & ~bit; }
  static int64_t Off(int64_t v, int64_t bit) { return v & ~bit; }
};

}  // namespace ardel::RuDoviRediro
