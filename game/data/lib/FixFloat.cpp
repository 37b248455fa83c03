// The packed decimals: reading a float's decimal text and the four
// operations on aligned denominators.
#include "game/data/lib/FixFloat.h"

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"

namespace ardel::RuDoviRediro {

// For 1.25 the text "1.25" gives the digits "125" as numerator and two places after the dot, so
// the denominator is 100.
int64_t FixFloat::FloatToLong(float value) {
  String text = java::lang::JFloat::ToString(value);
  std::u16string s = text.str();
  size_t dot = s.find(u'.');
  if (dot == std::u16string::npos) s += u".0", dot = s.size() - 2;
  std::u16string digits = s.substr(0, dot) + s.substr(dot + 1);
  if (digits.empty()) throw FormatException("Input string was not in a correct format.");
  for (char16_t c : digits) {
    // Stops a minus sign, an exponent's "E" and the letters of NaN before ParseInt sees them.
    if (c < u'0' || c > u'9') throw FormatException("Input string was not in a correct format.");
  }
  int32_t numerator = java::lang::JInteger::ParseInt(String(digits));
  uint32_t denominator = 1;
  for (size_t i = dot + 1; i < s.size(); ++i) denominator *= 10;
  return Pack(numerator, static_cast<int32_t>(denominator));
}

float FixFloat::ToFloat(int64_t value) {
  int32_t n = Numerator(value), d = Denominator(value);
  if (n == 0 || d == 0) return 0;
  return static_cast<float>(n) / static_cast<float>(d);
}

// 125 over 100 gives {1, 25}; the remainder still counts in units of the denominator. Copy the
// result if it's needed past another call.
const std::array<int32_t, 2>& FixFloat::SplitValue(int64_t value) {
  int32_t n = Numerator(value), d = Denominator(value);
  splitValueTmp_ = d == 0 ? std::array<int32_t, 2>{0, n} : std::array<int32_t, 2>{ardel::Div(n, d), ardel::Mod(n, d)};
  return splitValueTmp_;
}

int64_t FixFloat::Col(int32_t type, int64_t value1, int64_t value2) {
  uint32_t p = static_cast<uint32_t>(Numerator(value1)), dp = static_cast<uint32_t>(Denominator(value1));
  uint32_t q = static_cast<uint32_t>(Numerator(value2)), dq = static_cast<uint32_t>(Denominator(value2));
  // A zero denominator could never grow by tenfold steps, so 3 over 0 becomes 30 over 10 before
  // aligning.
  if (dp == 0) dp = 10, p *= 10;
  if (dq == 0) dq = 10, q *= 10;
  // Denominators are powers of ten; the loop also ends if a wrap ever made
  // them meet otherwise.
  for (int32_t guard = 0; dp != dq && guard < 64; ++guard) {
    // Scaling both halves of the smaller side keeps its value: 15 over 10 becomes 150 over 100 to
    // meet 25 over 100.
    if (static_cast<int32_t>(dp) < static_cast<int32_t>(dq)) {
      dp *= 10, p *= 10;
    } else {
      dq *= 10, q *= 10;
    }
  }
  const uint32_t d = dp;
  switch (type) {
    case COL_ADD:
      return Pack(static_cast<int32_t>(p + q), static_cast<int32_t>(d));
    case COL_SUB:
      return Pack(static_cast<int32_t>(p - q), static_cast<int32_t>(d));
    case COL_MUL:
      // 1.5 times 0.25 is 150 times 25 over 100 times 100, that is 3750 over 10000.
      return Pack(static_cast<int32_t>(p * q), static_cast<int32_t>(d * d));
    case COL_DIV:
      // The equal denominators cancel, so 75 over 10 divided by 20 over 10 gives 3 over 1, without
      // the fraction.
      return Pack(ardel::Div(static_cast<int32_t>(p), static_cast<int32_t>(q)), 1);
    default:
      // An unknown operation gives zero, not an exception.
      return Pack(0, static_cast<int32_t>(d));
  }
}

}  // namespace ardel::RuDoviRediro
