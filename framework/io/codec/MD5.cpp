/*
 * Computes an MD5 digest in one call to OpenSSL and spells it out as text, throwing when the input
 * is absent or the library reports failure.
 */
#include "framework/io/codec/MD5.h"

#include <openssl/evp.h>

#include <string>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {

String MD5::GetValue(const ByteArray& buf) {
  if (buf.IsNull()) throw ArgumentNullException("MD5.GetValue: the bytes are absent");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // An empty array may have no storage of its own; the digest reads nothing then.
  static const unsigned char kNothing = 0;
  const unsigned char* data = buf.Length() == 0 ? &kNothing : buf.data();
  if (EVP_Digest(data, static_cast<std::size_t>(buf.Length()), digest, &size, EVP_md5(), nullptr) != 1) {
    throw InvalidOperationException("MD5.GetValue: the digest could not be computed");
  }
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  std::u16string text;
  text.reserve(size * 2);
  // The high four bits come first and a digit is written even when they are zero, so byte 0x0A
  // becomes "0a" and 16 bytes give 32 digits.
  for (unsigned int i = 0; i < size; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return String(std::move(text));
}

}  // namespace ardel::stage::util
