// Integers as text with digit-group separators.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::RuDoviRediro {

class Utility {
 public:
  // The decimal digits of |value|, with `cs` a "," before every group of
  // three counted from the right, "-" in front of a negative value. The
  // magnitude is taken as unsigned, so the most negative value formats too.
  static String Unit(int64_t value, bool cs) { return Unit(value, cs, u','); }
  static String Comma(int64_t value) { return Unit(value, true); }
  // The same with a separator of the caller's choice.
  static String Unit(int64_t value, bool cs, char16_t separator);
};

}  // namespace ardel::RuDoviRediro
