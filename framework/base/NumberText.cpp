#include "framework/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ardel {

namespace {

String FormatGeneral(double v, int digits) {
  if (std::isnan(v)) return u"NaN";
  if (std::isinf(v)) return v > 0 ? u"Infinity" : u"-Infinity";
  if (v == 0) v = 0;  // no "-0"
  char buf[40];
  int n = std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  std::u16string out(buf, buf + n);
  return String(std::move(out));
}

}  // namespace

String FormatInt(int64_t value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return String(std::u16string(buf, r.ptr));
}

String FormatDouble(double value) { return FormatGeneral(value, 15); }

String FormatFloat(float value) { return FormatGeneral(static_cast<double>(value), 7); }

}  // namespace ardel
