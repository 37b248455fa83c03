#include "framework/base/IntegerText.h"

#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/ParseChars.h"

namespace ardel::java::lang::detail {

namespace {

const std::u16string& Checked(const String& s) {
  if (s.IsNull()) throw ArgumentNullException("Value cannot be null.");
  return s.str();
}

[[noreturn]] void IntegerFormatError() { throw FormatException("Input string was not in a correct format."); }

[[noreturn]] void IntegerOverflowError(const char* type) {
  throw OverflowException(std::string("Value was either too large or too small for an ") + type + ".");
}

}  // namespace

int64_t ParseDecimal(const String& s, int64_t min, int64_t max, const char* type) {
  const std::u16string& t = Checked(s);
  std::size_t i = 0, n = t.size();
  while (i < n && IsParseBlank(t[i])) ++i;
  bool negative = false;
  if (i < n && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  std::size_t first = i;
  // The magnitude, kept exact up to 2^64 - 1; beyond that only "too large" matters.
  uint64_t magnitude = 0;
  bool tooLarge = false;
  for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i) {
    unsigned d = t[i] - u'0';
    if (magnitude > (UINT64_MAX - d) / 10)
      tooLarge = true;
    else
      magnitude = magnitude * 10 + d;
  }
  if (i == first) IntegerFormatError();
  while (i < n && IsParseBlank(t[i])) ++i;
  if (i != n) IntegerFormatError();

  uint64_t limit = negative ? 0u - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
  if (tooLarge || magnitude > limit) IntegerOverflowError(type);
  return negative ? static_cast<int64_t>(0u - magnitude) : static_cast<int64_t>(magnitude);
}

uint64_t ParseHex(const String& s, int bits, const char* type) {
  const std::u16string& t = Checked(s);
  if (t.empty()) IntegerFormatError();
  uint64_t value = 0;
  bool tooWide = false;
  for (char16_t c : t) {
    int d = HexDigitValue(c);
    if (d < 0) IntegerFormatError();
    if (value >> (bits - 4) != 0)
      tooWide = true;
    else
      value = (value << 4) | static_cast<uint64_t>(d);
  }
  if (tooWide) IntegerOverflowError(type);
  return value;
}

String SignedHex(int64_t value) {
  uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  String digits = UnsignedPattern(magnitude, 4);
  return value < 0 ? u"-" + digits : digits;
}

String UnsignedPattern(uint64_t pattern, int shift) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  const uint64_t mask = (uint64_t{1} << shift) - 1;
  char16_t buf[64];
  int pos = 64;
  do {
    buf[--pos] = kDigits[pattern & mask];
    pattern >>= shift;
  } while (pattern != 0);
  return String(buf + pos, static_cast<std::size_t>(64 - pos));
}

}  // namespace ardel::java::lang::detail
