/*
 * Hashes bytes with SHA-1 or SHA-256 through one shared helper, which the two public methods call
 * with their algorithm and their name for error messages.
 */
#include "framework/io/codec/ShaDigest.h"

#include <openssl/evp.h>

#include <string>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

String HexDigest(const ByteArray& buf, const EVP_MD* md, const char* what) {
  if (buf.IsNull()) throw ArgumentNullException(std::string(what) + ": the bytes are absent");
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // An empty array may have no storage, so this byte supplies a valid address; with length 0 it is
  // not read.
  static const unsigned char kNothing = 0;
  const unsigned char* data = buf.Length() == 0 ? &kNothing : buf.data();
  if (EVP_Digest(data, static_cast<std::size_t>(buf.Length()), digest, &size, md, nullptr) != 1) {
    throw InvalidOperationException(std::string(what) + ": the digest could not be computed");
  }
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  std::u16string text;
  // The size comes from the algorithm: 20 bytes for SHA-1 give 40 digits, 32 for SHA-256 give 64.
  text.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return String(std::move(text));
}

}  // namespace

String ShaDigest::Sha1Hex(const ByteArray& buf) { return HexDigest(buf, EVP_sha1(), "ShaDigest.Sha1Hex"); }

String ShaDigest::Sha256Hex(const ByteArray& buf) { return HexDigest(buf, EVP_sha256(), "ShaDigest.Sha256Hex"); }

}  // namespace ardel::stage::util
