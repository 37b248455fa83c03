// Integer texts shared by the integer wrappers (JByte, JShort, JInteger,
// JLong): the decimal and hexadecimal parse rules and the radix texts.
//
// Decimal: blanks (tab, line feed, vertical tab, form feed, carriage return,
// space) before and after, an optional leading "+" or "-", then ASCII digits
// only. Hexadecimal: digits of either case and nothing else, read as the bit
// pattern of the type. Malformed text is a format error, a value outside the
// type an overflow error (format is checked first), absent text an argument
// error.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::java::lang::detail {

// The value of decimal text `s`, which must lie in [min, max]; `type` names the
// type in the overflow message ("Int32").
int64_t ParseDecimal(const String& s, int64_t min, int64_t max, const char* type);

// The bit pattern written by hexadecimal text `s`, at most `bits` wide (8, 16,
// 32 or 64).
uint64_t ParseHex(const String& s, int bits, const char* type);

// Lower-case hexadecimal digits of the magnitude, "-" before a negative value.
String SignedHex(int64_t value);

// The unsigned pattern in base 2, 8 or 16 (`shift` 1, 3 or 4), lower case,
// without leading zeros ("0" for 0).
String UnsignedPattern(uint64_t pattern, int shift);

}  // namespace ardel::java::lang::detail
