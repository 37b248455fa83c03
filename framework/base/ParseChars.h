// Character tests shared by the number and URL parsers.
#pragma once

namespace ardel {

// The blanks that number texts may carry before and after their digits:
// space and the controls from tab to carriage return.
constexpr bool IsParseBlank(char16_t c) noexcept { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The value of a hexadecimal digit of either case, or -1.
constexpr int HexDigitValue(char16_t c) noexcept {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace ardel
