/*
 * Builds the encoded text one UTF-16 unit at a time, taking the unit's text from convertTable or
 * else writing its encoded bytes as escapes.
 */
#include "framework/base/URLEncoder.h"

#include <string>

#include "framework/base/TextEncoding.h"

namespace ardel::java::net {

String URLEncoder::Encode(const String& s) { return Encode(s, u"UTF-8"); }

String URLEncoder::Encode(const String& s, const String& enc) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  const std::u16string& units = s.str();
  std::u16string out;
  out.reserve(units.size() * 3);
  for (char16_t c : units) {
    const char16_t* replacement = nullptr;
    for (const auto& [unit, text] : convertTable) {
      if (unit == c) replacement = text;
    }
    if (replacement) {
      out += replacement;
      continue;
    }
    // In UTF-8, A gives %41 and U+3042 gives %E3%81%82, which outgrows the three units reserved
    // for it.
    for (uint8_t b : EncodeText(std::u16string_view(&c, 1), enc)) {
      out += u'%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return String(std::move(out));
}

}  // namespace ardel::java::net
