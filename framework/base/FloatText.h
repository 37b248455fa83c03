// The float and double parse of the runtime: the invariant culture's plain
// number form. Blanks (tab to carriage return, space) before and after; one
// sign, either before the digits (no blank between) or after them (blanks may
// come between); ASCII digits with "," group separators anywhere in the
// integer part after its first digit; an optional "." with fraction digits;
// at least one digit in all. No exponent, currency sign or parentheses.
#pragma once

#include "framework/base/String.h"

namespace ardel::java::lang::detail {

// The nearest double to the text. Malformed: FormatException; beyond the
// double range: OverflowException (a value too small for a double gives zero);
// absent: ArgumentNullException.
double ParseInvariantNumber(const String& s);

// The same text read as a float: the double value rounded to the nearest
// float; beyond the float range: OverflowException.
float ParseInvariantSingle(const String& s);

}  // namespace ardel::java::lang::detail
