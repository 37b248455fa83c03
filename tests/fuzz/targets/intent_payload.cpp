// Intent payloads received from another app: Base64 text, scrambled, with a
// check value in front of compressed bytes.
#include <string>

#include "framework/io/codec/IntentUtil.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_intent_payload {

using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::IntentUtil;

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  for (const std::string& text :
       {std::string(""), std::string("x"), std::string("friend code 1234-5678"), std::string(200, 'z')}) {
    seeds.push_back(ardel::fuzz::Bytes(IntentUtil::PackSendData(ardel::fuzz::Bytes(text)).ToUtf8()));
  }
  return seeds;
}

void One(const ByteArray& input) {
  const std::string text(input.begin(), input.end());
  IntentUtil::UnpackReceivedData(String::FromUtf8(text));
}

}  // namespace fuzz_intent_payload

ARDEL_FUZZ_TARGET(intent_payload, fuzz_intent_payload::Seeds, fuzz_intent_payload::One);
