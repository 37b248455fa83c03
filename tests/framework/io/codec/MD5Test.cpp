// The MD5 digest text against the test suite of RFC 1321 and digests made by
// another implementation.
#include <gtest/gtest.h>

#include <string>

#include "framework/base/Exceptions.h"
#include "framework/io/codec/MD5.h"

using namespace ardel;
using ardel::stage::util::MD5;

namespace {

// Feeds byte arrays to MD5::GetValue and compares the returned text with known lowercase hex
// digests. Bytes copies a string's bytes unchanged, and an empty string gives an array of length
// zero that still has a digest.
ByteArray Bytes(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }

TEST(MD5Test, DigestsAgreeWithTheReferenceSuite) {
  struct Case {
    std::string input;
    const char16_t* digest;
  };
  // clang-format off
  const Case cases[] = {
      {"", u"d41d8cd98f00b204e9800998ecf8427e"},
      {"a", u"0cc175b9c0f1b6a831c399e269772661"},
      {"abc", u"900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", u"f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", u"c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", u"d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       u"57edf4a22be3c955ac49da2e2107b67a"},
      // Digests whose first bytes are below 16 keep their leading zeros.
      {"168", u"006f52e9102a8d3be2fe5614f42ba989"},
      {"27", u"02e74f10e0327ad868d138f2b4fdd6f0"},
      {"町づくり", u"1697496c93bf94ce5f8ff2cf5fa7355c"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const String digest = MD5::GetValue(Bytes(c.input));
    EXPECT_EQ(digest, c.digest) << c.input;
    // Sixteen digest bytes at two hex digits each give 32 characters. A byte of 0x00 printed as
    // one digit, possible in the "168" case, would shorten the text.
    EXPECT_EQ(digest.Length(), 32);
  }
}

TEST(MD5Test, EveryByteValueIsDigested) {
  // 256 bytes fill four 64-byte blocks exactly, so padding and length go into a fifth.
  ByteArray all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(MD5::GetValue(all), u"e2c865db4162bed963bfaa9ef6ac18f0");
}

// ByteArray() is null, not empty, so it throws where the empty input is digested.
TEST(MD5Test, AnAbsentArrayIsAnArgumentError) { EXPECT_THROW(MD5::GetValue(ByteArray()), ArgumentException); }

}  // namespace
