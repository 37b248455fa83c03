/*
 * Turns URL-encoded text into one byte sequence and decodes it only at the end. A character spread
 * over several escapes must be joined before decoding: in UTF-8, %E3%81%82 is the single character
 * U+3042.
 */
#include "framework/base/URLDecoder.h"

#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/ParseChars.h"
#include "framework/base/StringUtil.h"
#include "framework/base/TextEncoding.h"

namespace ardel::java::net {

namespace {

// The byte of the two units after a "%": one or two hexadecimal digits with
// blanks only before or after them.
uint8_t ParseByte(char16_t a, char16_t b) {
  int hi = HexDigitValue(a), lo = HexDigitValue(b);
  // The units 4 and 1 give 0x41, while 4 and a blank give 0x04.
  if (hi >= 0 && lo >= 0) return static_cast<uint8_t>(hi * 16 + lo);
  if (hi >= 0 && IsParseBlank(b)) return static_cast<uint8_t>(hi);
  if (lo >= 0 && IsParseBlank(a)) return static_cast<uint8_t>(lo);
  throw FormatException("Could not find any recognizable digits.");
}

}  // namespace

String URLDecoder::Decode(const String& s) { return Decode(s, u"UTF-8"); }

String URLDecoder::Decode(const String& s, const String& enc) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string space;  // the percent form of a space's bytes in `enc`
  for (uint8_t b : EncodeText(u" ", enc)) {
    space += u'%';
    space += kHex[b >> 4];
    space += kHex[b & 0xF];
  }
  // Plus signs are replaced before the scan, so the loop reads them as ordinary escapes: in UTF-8,
  // a+b becomes a%20b. A literal plus written as %2B is untouched.
  const std::u16string units = stage::util::StringUtil::Replace(s, u"+", String(space)).str();
  std::vector<uint8_t> bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) {
    char16_t c = units[i];
    if (c == u'%') {
      if (units.size() - i < 3) throw FormatException("a \"%\" is not followed by two hexadecimal digits");
      bytes.push_back(ParseByte(units[i + 1], units[i + 2]));
      i += 3;
      continue;
    }
    ByteArray own = EncodeText(std::u16string_view(&c, 1), enc);
    bytes.insert(bytes.end(), own.begin(), own.end());
    i += 1;
  }
  return String(DecodeText(bytes.data(), bytes.size(), enc));
}

}  // namespace ardel::java::net
