// URL decoding of received texts (the input as UTF-16 units), in UTF-8 and
// in a named encoding; what the encoder writes decodes back.
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_url_decode {

using ardel::ByteArray;
using ardel::String;
using ardel::java::net::URLDecoder;
using ardel::java::net::URLEncoder;

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  for (const String& text : {String(u"a b&c=d"), String(u"島の町"), String(u"100%"), String(u"\U0001F3DD+*~")}) {
    seeds.push_back(ardel::fuzz::UnitBytes(URLEncoder::Encode(text)));
  }
  seeds.push_back(ardel::fuzz::UnitBytes(u"%E3%81%"));
  seeds.push_back(ardel::fuzz::UnitBytes(u"%zz%ED%A0%80"));
  return seeds;
}

void One(const ByteArray& input) {
  const String text = ardel::fuzz::Units(input);
  URLDecoder::Decode(text);
  URLDecoder::Decode(text, u"Shift_JIS");
  // Units are encoded one by one, so only texts without surrogates come back.
  for (char16_t unit : text.OrEmpty()) {
    if (unit >= 0xD800 && unit <= 0xDFFF) return;
  }
  ardel::fuzz::Check(URLDecoder::Decode(URLEncoder::Encode(text)) == text, "encoded text decodes back");
}

}  // namespace fuzz_url_decode

ARDEL_FUZZ_TARGET(url_decode, fuzz_url_decode::Seeds, fuzz_url_decode::One);
