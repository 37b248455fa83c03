// The general number texts of the runtime: decimal integers, and floats in the
// general form with 7 (single) or 15 (double) significant digits, trailing zeros
// dropped, exponent form "1E+15" / "1E-05" beyond that, "NaN", "Infinity",
// "-Infinity". A whole value prints without a fractional part ("2", not "2.0").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/base/String.h"

namespace ardel {

String FormatInt(int64_t value);
String FormatDouble(double value);
String FormatFloat(float value);

// Room for any of the texts above, for writing one without allocating.
inline constexpr std::size_t kNumberTextUnits = 40;
using NumberRoom = std::array<char16_t, kNumberTextUnits>;

// The same texts written into `room`, answered as a view of it.
std::u16string_view FormatIntInto(int64_t value, NumberRoom& room);
std::u16string_view FormatDoubleInto(double value, NumberRoom& room);
std::u16string_view FormatFloatInto(float value, NumberRoom& room);

}  // namespace ardel
