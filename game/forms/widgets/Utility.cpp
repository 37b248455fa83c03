/*
 * Formats an integer by taking digits off its low end and inserting each one at the front.
 */
#include "game/forms/widgets/Utility.h"

#include <string>

namespace ardel::RuDoviRediro {

String Utility::Unit(int64_t value, bool cs, char16_t separator) {
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string out;
  int32_t taken = 0;
  // The body runs once even for zero, giving "0".
  do {
    // 1234567 gets separators after 3 and 6 digits: 1,234,567.
    if (cs && taken > 0 && taken % 3 == 0) out.insert(out.begin(), separator);
    out.insert(out.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
    ++taken;
  } while (magnitude != 0);
  if (value < 0) out.insert(out.begin(), u'-');
  return String(out);
}

}  // namespace ardel::RuDoviRediro
