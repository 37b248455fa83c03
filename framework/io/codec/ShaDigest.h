// SHA-1 and SHA-256 digests of bytes as lower-case hexadecimal text (two
// digits per byte), from OpenSSL's libcrypto.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class ShaDigest {
 public:
  ShaDigest() = delete;

  // 40 hexadecimal digits. An absent array: argument-null error.
  static String Sha1Hex(const ByteArray& buf);
  // 64 hexadecimal digits. An absent array: argument-null error.
  static String Sha256Hex(const ByteArray& buf);
};

}  // namespace ardel::stage::util
