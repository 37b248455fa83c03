// The MD5 digest (RFC 1321) of bytes as text, for digests in request
// addresses. The digest itself comes from OpenSSL's libcrypto.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class MD5 {
 public:
  MD5() = default;

  // The digest as 32 lower-case hexadecimal digits, two per byte (leading
  // zeros kept). An absent array: argument-null error.
  static String GetValue(const ByteArray& buf);
};

}  // namespace ardel::stage::util
