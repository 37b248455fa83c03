/*
 * Writes numbers as padded decimal text by cutting them into an integer part and a run of fraction
 * digits, with the float versions passing through the double one.
 */
#include "framework/io/runtime/Extensions.h"

#include <cmath>

#include "framework/base/Arith.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"

namespace ardel::stage::util {

float Extensions::GetDecimals(float v) { return v - std::trunc(v); }

double Extensions::GetDecimals(double v) { return v - std::trunc(v); }

String Extensions::ToString(float v, int32_t figures, int32_t decimals) {
  // Widening exposes the float's binary value: 0.7f is slightly below 0.7, so one decimal gives
  // "0.6".
  return ToString(static_cast<double>(v), figures, decimals);
}

String Extensions::ToString(double v, int32_t figures, int32_t decimals) {
  const int64_t whole = ToLong(v);
  if (decimals < 1) return StringUtil::FormatString(whole, figures);

  // Between -1 and 0 the integer part is 0, which has no sign of its own.
  const String wholeText = whole == 0 && v < 0 ? String(u"-0") : FormatInt(whole);
  const double fraction = std::fabs(v - static_cast<double>(whole));
  const int32_t digits = FloatTo<int32_t>(fraction * std::pow(10.0, decimals));
  // The zero padding keeps the fraction's place value: 1.05 with 2 decimals yields digits 5,
  // written "05".
  return StringUtil::FormatString(wholeText, figures) + u"." +
         StringUtil::FormatString(FormatInt(digits), decimals, u'0');
}

}  // namespace ardel::stage::util
