/*
 * Writes numbers as UTF-16 text into a caller's fixed buffer, so a returned view holds only while
 * that buffer lives and is not refilled. Floats and doubles share one formatter and differ in
 * digit count, while the String forms copy the view out of a local buffer.
 */
#include "framework/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ardel {

namespace {

std::u16string_view Widened(std::u16string_view text, NumberRoom& room) {
  std::copy(text.begin(), text.end(), room.begin());
  return {room.data(), text.size()};
}

std::u16string_view FormatGeneral(double v, int digits, NumberRoom& room) {
  if (std::isnan(v)) return Widened(u"NaN", room);
  if (std::isinf(v)) return Widened(v > 0 ? u"Infinity" : u"-Infinity", room);
  if (v == 0) v = 0;  // no "-0"
  char buf[kNumberTextUnits];
  // With 15 digits, 1e14 prints as "100000000000000" but 1e15 as "1E+15". A failed call (n < 0)
  // yields the empty text.
  const int n = std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  const std::size_t length = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof buf - 1);
  std::copy(buf, buf + length, room.begin());
  return {room.data(), length};
}

}  // namespace

std::u16string_view FormatIntInto(int64_t value, NumberRoom& room) {
  // The longest value, -9223372036854775808, takes 20 characters. to_chars adds no terminator, so
  // r.ptr marks the end.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::copy(buf, r.ptr, room.begin());
  return {room.data(), static_cast<std::size_t>(r.ptr - buf)};
}

std::u16string_view FormatDoubleInto(double value, NumberRoom& room) { return FormatGeneral(value, 15, room); }

std::u16string_view FormatFloatInto(float value, NumberRoom& room) {
  // 0.1f widens to about 0.100000001490116; seven digits bring it back to "0.1".
  return FormatGeneral(static_cast<double>(value), 7, room);
}

String FormatInt(int64_t value) {
  NumberRoom room;
  return String(FormatIntInto(value, room));
}

String FormatDouble(double value) {
  NumberRoom room;
  return String(FormatDoubleInto(value, room));
}

String FormatFloat(float value) {
  NumberRoom room;
  return String(FormatFloatInto(value, room));
}

}  // namespace ardel
