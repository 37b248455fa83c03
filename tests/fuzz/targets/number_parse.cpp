// Number parsing of stored and received texts: the first input byte chooses
// the parser and radix, the rest is the text as UTF-16 units. A parsed
// integer's text parses back to it.
#include "framework/base/JDouble.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/JString.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_number_parse {

using ardel::ByteArray;
using ardel::String;
using ardel::java::lang::JString;

// Puts the tag byte in front of the text's UTF-16 bytes. One takes the same byte apart again: its
// remainder by 6 picks the parser, its quotient by 16 the radix.
ByteArray Tagged(uint8_t tag, const String& text) {
  const ByteArray units = ardel::fuzz::UnitBytes(text);
  ByteArray bytes(units.Length() + 1);
  bytes[0] = tag;
  for (int32_t i = 0; i < units.Length(); ++i) bytes[i + 1] = units[i];
  return bytes;
}

ardel::fuzz::Seeds Seeds() {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  // Tag 3 + 16 * 15 is 243: 243 % 6 is 3, the long parser, and 243 / 16 * 2 + 6 is radix 36, where
  // z is the digit 35.
  return {Tagged(0, JString::ValueOf(int32_t{-2147483647 - 1})),
          Tagged(1 + 16 * 8, u"7fffffff"),
          Tagged(2, JString::ValueOf(int64_t{1} << 62)),
          Tagged(3 + 16 * 15, u"-zz"),
          Tagged(4, JString::ValueOf(1.5e-7f)),
          Tagged(5, JString::ValueOf(-0.1)),
          Tagged(4, u" NaN"),
          Tagged(5, u"0x1.8p3"),
          Tagged(5, u"１２３")};
}

void One(const ByteArray& input) {
  // Without a first byte there is no tag to read and no range to take after it.
  if (input.Length() == 0) return;
  const String text = ardel::fuzz::Units(ByteArray::FromRange(input.begin() + 1, input.end()));
  // Parser and radix come from one byte, yet every pairing can occur: the 16 byte values that
  // share a quotient cover all six remainders.
  const int32_t radix = input[0] / 16 + 2;          // 2 to 17 for ints
  const int32_t longRadix = input[0] / 16 * 2 + 6;  // 6 to 36 for longs
  switch (input[0] % 6) {
    case 0: {
      const int32_t v = ardel::java::lang::JInteger::ParseInt(text);
      // The values are compared, not the texts, since formatting need not give back the input's
      // own spelling.
      ardel::fuzz::Check(ardel::java::lang::JInteger::ParseInt(JString::ValueOf(v)) == v, "an int's text parses back");
      break;
    }
    case 1:
      ardel::java::lang::JInteger::ParseInt(text, radix);
      break;
    case 2: {
      const int64_t v = ardel::java::lang::JLong::ParseLong(text);
      ardel::fuzz::Check(ardel::java::lang::JLong::ParseLong(JString::ValueOf(v)) == v, "a long's text parses back");
      break;
    }
    case 3:
      ardel::java::lang::JLong::ParseLong(text, longRadix);
      break;
    case 4:
      ardel::java::lang::JFloat::ParseFloat(text);
      break;
    // Only remainder 5 is left for this branch. As with floats, the result is dropped and just the
    // parse is exercised.
    default:
      ardel::java::lang::JDouble::ParseDouble(text);
  }
}

}  // namespace fuzz_number_parse

ARDEL_FUZZ_TARGET(number_parse, fuzz_number_parse::Seeds, fuzz_number_parse::One);
