// The compressor's expansion of stored and received bytes (records, intent
// payloads, online bodies); what it expands compresses and expands back.
#include <algorithm>
#include <string>

#include "framework/io/codec/Compressor.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_compressor_expand {

using ardel::ByteArray;
using ardel::stage::util::Compressor;

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  for (const std::string& text : {std::string("a"), std::string("ab"), std::string("abracadabra"),
                                  std::string("町の広場\tTown square\n"), std::string(300, 'x')}) {
    seeds.push_back(Compressor::Compress(ardel::fuzz::Bytes(text)));
  }
  // As 7 is odd, i * 7 modulo 256 takes all 256 byte values before repeating, so 512 bytes hold
  // each twice; i = 37 gives 259, stored as 3.
  ByteArray all(512);
  for (int32_t i = 0; i < all.Length(); ++i) all[i] = static_cast<uint8_t>(i * 7);
  seeds.push_back(Compressor::Compress(all));
  return seeds;
}

void One(const ByteArray& input) {
  const ByteArray out = Compressor::Expand(input);
  // Only 1 to 65536 expanded bytes go through the round trip, which bounds the compressing done
  // for one input.
  if (out.IsNull() || out.Length() == 0 || out.Length() > 1 << 16) return;
  const ByteArray again = Compressor::Expand(Compressor::Compress(out));
  // Null and length are tested first, because std::equal reads as many bytes from again as out
  // holds.
  ardel::fuzz::Check(
      !again.IsNull() && again.Length() == out.Length() && std::equal(out.begin(), out.end(), again.begin()),
      "expanded bytes compress and expand back");
}

}  // namespace fuzz_compressor_expand

ARDEL_FUZZ_TARGET(compressor_expand, fuzz_compressor_expand::Seeds, fuzz_compressor_expand::One);
