// Sealing short secrets for storage: AES-256-GCM under a 32-byte key with a
// fresh random 12-byte nonce for every seal. The sealed form is a text, "s1:"
// followed by the Base64 of the nonce, the encrypted bytes and the 16-byte
// tag, so it fits a preference value. Opening checks the tag: a damaged text
// or one sealed under another key opens to nothing.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class Sealer {
 public:
  static constexpr int32_t KEY_BYTES = 32;

  // `plain` sealed under `key`; a key of another length or absent bytes is
  // an argument error.
  static String Seal(const ByteArray& plain, const ByteArray& key);
  // The bytes sealed in `sealed` under `key`; absent when the text is not
  // such a seal (absent, damaged, another key).
  static ByteArray Open(const String& sealed, const ByteArray& key);
  // Whether `text` has the sealed form's prefix (it may still fail to open).
  static bool LooksSealed(const String& text);
  // `count` bytes from the system's random source.
  static ByteArray RandomBytes(int32_t count);
};

}  // namespace ardel::stage::util
