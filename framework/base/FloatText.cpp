#include "framework/base/FloatText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "framework/base/Exceptions.h"
#include "framework/base/ParseChars.h"

namespace ardel::java::lang::detail {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }

[[noreturn]] void FormatError() { throw FormatException("Input string was not in a correct format."); }

[[noreturn]] void OverflowError(const char* type) {
  throw OverflowException(std::string("Value was either too large or too small for a ") + type + ".");
}

}  // namespace

double ParseInvariantNumber(const String& s) {
  if (s.IsNull()) throw ArgumentNullException("Value cannot be null.");
  const std::u16string& t = s.str();
  const std::size_t n = t.size();
  std::size_t i = 0;
  bool hasSign = false, negative = false;

  // Leading blanks, then at most one sign that the digits follow directly.
  while (i < n && IsParseBlank(t[i])) ++i;
  if (i < n && IsSign(t[i])) {
    hasSign = true;
    negative = t[i++] == u'-';
  }

  std::string whole, fraction;
  bool point = false;
  for (; i < n; ++i) {
    char16_t c = t[i];
    if (IsDigit(c)) {
      (point ? fraction : whole) += static_cast<char>(c);
    } else if (c == u'.' && !point) {
      point = true;
    } else if (c == u',' && !point && !whole.empty()) {
      // a group separator: carries nothing
    } else {
      break;
    }
  }
  if (whole.empty() && fraction.empty()) FormatError();

  // Trailing blanks, with one sign among them when none came first.
  for (; i < n; ++i) {
    if (IsParseBlank(t[i])) continue;
    if (!hasSign && IsSign(t[i])) {
      hasSign = true;
      negative = t[i] == u'-';
      continue;
    }
    FormatError();
  }

  std::string text = negative ? "-" : "";
  text += whole.empty() ? "0" : whole;
  if (!fraction.empty()) text += "." + fraction;
  double value = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large when the whole part holds a non-zero digit, else too small.
    if (whole.find_first_not_of('0') != std::string::npos) OverflowError("Double");
    value = negative ? -0.0 : 0.0;
  } else if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
    FormatError();
  }
  if (std::isinf(value)) OverflowError("Double");
  return value;
}

float ParseInvariantSingle(const String& s) {
  float value = static_cast<float>(ParseInvariantNumber(s));
  if (std::isinf(value)) OverflowError("Single");
  return value;
}

}  // namespace ardel::java::lang::detail
