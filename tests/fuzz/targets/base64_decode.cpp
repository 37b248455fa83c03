// Base64 decoding of received texts; a text that decodes is the one text of
// its bytes.
#include <algorithm>
#include <string>

#include "framework/io/codec/Base64.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_base64_decode {

using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::Base64;

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  // Lengths 0 to 3 cover each padding: "f" gives "Zg==", "fo" gives "Zm8=" and "foo" gives "Zm9v".
  // The explicit length 4 keeps the zero byte, where a plain C string would end.
  for (const std::string& text : {std::string(""), std::string("f"), std::string("fo"), std::string("foo"),
                                  std::string("\xff\xfe\x00\x01", 4), std::string("島の町")}) {
    const String encoded = Base64::Encode(ardel::fuzz::Bytes(text));
    seeds.push_back(ardel::fuzz::Bytes(encoded.ToUtf8()));
  }
  return seeds;
}

void One(const ByteArray& input) {
  const ByteArray decoded = Base64::Decode(input);
  // Null is the refusal; an empty result is a valid decoding and goes on to the checks.
  if (decoded.IsNull()) return;
  const String text = Base64::Encode(decoded);
  ardel::fuzz::Check(Base64::Decode(text).Length() == decoded.Length(), "decoded bytes encode and decode back");
  const std::string again = text.ToUtf8();
  // Sizes are compared first because std::equal would read past a shorter input. A decoder that
  // took "Zh==" for "f" would fail here, as "f" encodes to "Zg==".
  ardel::fuzz::Check(
      again.size() == static_cast<std::size_t>(input.Length()) && std::equal(again.begin(), again.end(), input.begin()),
      "a valid text is the one text of its bytes");
}

}  // namespace fuzz_base64_decode

ARDEL_FUZZ_TARGET(base64_decode, fuzz_base64_decode::Seeds, fuzz_base64_decode::One);
