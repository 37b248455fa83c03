/*
 * Encrypts bytes into a prefixed text and recovers them only if their authentication tag matches.
 * Seal lays out nonce, encrypted bytes and tag in one array, and Open splits it by the same sizes,
 * so the two must change together. A wrong key length throws in both, while a text that cannot be
 * opened gives an absent array.
 */
#include "framework/io/codec/Sealer.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/io/codec/Base64.h"

namespace ardel::stage::util {
namespace {

constexpr int32_t kNonce = 12, kTag = 16;
constexpr char16_t kPrefix[] = u"s1:";
constexpr size_t kPrefixLength = 3;

// Lets the unique_ptr free the cipher context on every way out, the throw in Seal included.
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

void CheckKey(const ByteArray& key) {
  if (key.IsNull() || key.Length() != Sealer::KEY_BYTES)
    throw ArgumentException("the sealing key must be " + std::to_string(Sealer::KEY_BYTES) + " bytes");
}

}  // namespace

ByteArray Sealer::RandomBytes(int32_t count) {
  ByteArray out(count);
  if (count > 0 && RAND_bytes(out.data(), count) != 1)
    throw InvalidOperationException("the system's random source failed");
  return out;
}

bool Sealer::LooksSealed(const String& text) {
  return !text.IsNull() && text.view().substr(0, kPrefixLength) == std::u16string_view(kPrefix, kPrefixLength);
}

String Sealer::Seal(const ByteArray& plain, const ByteArray& key) {
  CheckKey(key);
  if (plain.IsNull()) throw ArgumentNullException("the bytes to seal are absent");
  // GCM loses its protection if a nonce is used twice under one key, so it must never be fixed or
  // cached.
  const ByteArray nonce = RandomBytes(kNonce);
  // GCM output is as long as its input: 5 plain bytes give 33, with the nonce at 0-11, the
  // encrypted bytes at 12-16 and the tag at 17-32.
  ByteArray out(kNonce + plain.Length() + kTag);
  for (int32_t i = 0; i < kNonce; ++i) out[i] = nonce[i];
  Cipher c(EVP_CIPHER_CTX_new());
  int len = 0, tail = 0;
  static const unsigned char kNothing = 0;
  if (!c || EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
      EVP_EncryptUpdate(c.get(), out.data() + kNonce, &len, plain.Length() ? plain.data() : &kNothing,
                        plain.Length()) != 1 ||
      EVP_EncryptFinal_ex(c.get(), out.data() + kNonce + len, &tail) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, kTag, out.data() + kNonce + plain.Length()) != 1) {
    throw InvalidOperationException("sealing failed");
  }
  return String(kPrefix) + Base64::Encode(out);
}

ByteArray Sealer::Open(const String& sealed, const ByteArray& key) {
  CheckKey(key);
  if (!LooksSealed(sealed)) return ByteArray();
  const ByteArray bytes = Base64::Decode(String(sealed.view().substr(kPrefixLength)));
  // 28 bytes is the seal of empty data; anything shorter would make the length below negative.
  if (bytes.IsNull() || bytes.Length() < kNonce + kTag) return ByteArray();
  const int32_t n = bytes.Length() - kNonce - kTag;
  ByteArray plain(n);
  ByteArray tag(kTag);
  for (int32_t i = 0; i < kTag; ++i) tag[i] = bytes[kNonce + n + i];
  Cipher c(EVP_CIPHER_CTX_new());
  int len = 0, tail = 0;
  unsigned char scratch = 0;
  // The tag has to be set before the final call, which compares it. The update has already written
  // decrypted bytes by then, so they are returned only when that last step succeeds. With no data,
  // scratch gives a real output address, as OpenSSL takes a null one to mean associated data.
  if (!c || EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes.data()) != 1 ||
      EVP_DecryptUpdate(c.get(), n ? plain.data() : &scratch, &len, bytes.data() + kNonce, n) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(c.get(), n ? plain.data() + len : &scratch, &tail) != 1) {
    return ByteArray();
  }
  return plain;
}

}  // namespace ardel::stage::util
