// The general number texts of the runtime: decimal integers, and floats in the
// general form with 7 (single) or 15 (double) significant digits, trailing zeros
// dropped, exponent form "1E+15" / "1E-05" beyond that, "NaN", "Infinity",
// "-Infinity". A whole value prints without a fractional part ("2", not "2.0").
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel {

String FormatInt(int64_t value);
String FormatDouble(double value);
String FormatFloat(float value);

}  // namespace ardel
