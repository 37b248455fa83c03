// The text payload that cooperating apps pass to each other through intents,
// and back: the bytes are compressed (Compressor), given the 8-byte check
// value of the compressed bytes in front (CRC64, big-endian), scrambled with
// the intent key (byte i XOR key byte i mod key length) and written as
// Base64 text.
//
// The intent key is the setting Config::INTENT_KEY, by default the 44 bytes
// of the eleven words of DEFAULT_INTENT_KEY_WORDS, each lowest byte first;
// both apps of an exchange must use the same key. The check value only
// detects damage: anyone can make a payload that passes it, so a payload
// received from another app is untrusted input. This desktop build has no
// other app that could send one, and registers no receiver.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class IntentUtil {
 public:
  static constexpr int32_t INTENT_KEY_LENGTH = 44;
  static constexpr std::array<uint32_t, 11> DEFAULT_INTENT_KEY_WORDS = {0xF4D24339, 0xB68DB8FA, 0x7448A81D, 0x477261BE,
                                                                        0xB4C94E33, 0x082AEE1B, 0x1C9F3AB8, 0x7B4BDF14,
                                                                        0x239C3B36, 0x28E55C8E, 0xFE838ABF};
  // The default key's bytes.
  static constexpr std::array<uint8_t, INTENT_KEY_LENGTH> DEFAULT_INTENT_KEY = [] {
    std::array<uint8_t, INTENT_KEY_LENGTH> key{};
    for (std::size_t w = 0; w < DEFAULT_INTENT_KEY_WORDS.size(); ++w) {
      for (std::size_t b = 0; b < 4; ++b) key[w * 4 + b] = static_cast<uint8_t>(DEFAULT_INTENT_KEY_WORDS[w] >> (8 * b));
    }
    return key;
  }();

  IntentUtil() = default;

  // The payload text of `sendData` (an empty array gives the text of the 8
  // scrambled bytes of a zero check value). Absent: argument-null error.
  static String PackSendData(const ByteArray& sendData);
  // The bytes of a payload text. A text that is not Base64, a payload
  // shorter than 8 bytes or one that does not expand fails with an
  // ardel::Exception saying so; a check value that does not match fails
  // with an ardel::Exception without message.
  static ByteArray UnpackReceivedData(const String& receivedData);

 private:
  // The check value in front of the bytes.
  static ByteArray AddCrcTo(const ByteArray& data);
  // Scrambled with the intent key, then as Base64.
  static String EncodeSendData(const ByteArray& data);
  static ByteArray DecodeReceivedData(const String& receivedData);
  // The bytes after a matching check value.
  static ByteArray RemoveCrcFrom(const ByteArray& data);
  // The key setting; an absent or empty one: invalid-operation error.
  static ByteArray Key();
};

}  // namespace ardel::stage::util
