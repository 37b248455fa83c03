// The Base64 coder against a small reference coder written here, and its
// strict decoding: anything that is not a canonical Base64 text is absent.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/codec/Base64.h"

using namespace ardel;
using ardel::stage::util::Base64;

namespace {

// RFC 4648 encoding, written out bit by bit.
std::string ReferenceEncode(const std::vector<uint8_t>& data) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (uint8_t byte : data) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += alphabet[(buffer >> bits) & 0x3F];
    }
  }
  if (bits > 0) out += alphabet[(buffer << (6 - bits)) & 0x3F];
  while (out.size() % 4 != 0) out += '=';
  return out;
}

String Text(const std::string& ascii) { return String(std::u16string(ascii.begin(), ascii.end())); }

std::vector<uint8_t> RandomBytes(std::mt19937& rng, std::size_t n) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

TEST(Base64Test, EncodeAndDecodeAgreeWithTheReferenceForEveryLength) {
  std::mt19937 rng(7);
  for (std::size_t n = 0; n < 70; ++n) {
    const std::vector<uint8_t> data = RandomBytes(rng, n);
    const String expected = Text(ReferenceEncode(data));
    EXPECT_EQ(Base64::Encode(ByteArray::FromVector(data)), expected) << n;
    const ByteArray back = Base64::Decode(expected);
    ASSERT_FALSE(back.IsNull()) << n;
    EXPECT_EQ(back.ToVector(), data) << n;
  }
}

// Long inputs go sixteen characters at a time: every byte value in each of
// the three places of a group, and lengths around the block steps.
TEST(Base64Test, LongInputsAgreeWithTheReference) {
  for (std::size_t shift = 0; shift < 3; ++shift) {
    std::vector<uint8_t> data(shift);
    for (int round = 0; round < 3; ++round) {
      for (int v = 0; v < 256; ++v) data.push_back(static_cast<uint8_t>(v * 7 + round));
    }
    for (const std::size_t n : {data.size(), data.size() - 1, data.size() - 2, std::size_t{16}, std::size_t{27},
                                std::size_t{28}, std::size_t{29}, std::size_t{40}}) {
      const std::vector<uint8_t> part(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_EQ(Base64::Encode(ByteArray::FromVector(part)), Text(ReferenceEncode(part))) << shift << ":" << n;
    }
  }
}

TEST(Base64Test, KnownTexts) {
  EXPECT_EQ(Base64::Encode(u"foobar"), u"Zm9vYmFy");
  EXPECT_EQ(Base64::Encode(u"fooba"), u"Zm9vYmE=");
  EXPECT_EQ(Base64::Encode(u"foob"), u"Zm9vYg==");
  EXPECT_EQ(Base64::Encode(String::Empty()), u"");
  EXPECT_EQ(Base64::Encode(ByteArray{0xFB, 0xFF}), u"+/8=");
}

TEST(Base64Test, ATextIsEncodedAsItsUtf8Bytes) {
  const String japanese = u"島の町づくり";
  const std::string utf8 = japanese.ToUtf8();
  EXPECT_EQ(Base64::Encode(japanese), Base64::Encode(ByteArray::FromRange(utf8.begin(), utf8.end())));
  EXPECT_EQ(Base64::Encode(japanese), Text(ReferenceEncode(std::vector<uint8_t>(utf8.begin(), utf8.end()))));
}

TEST(Base64Test, DecodeOfBytesReadsThemAsText) {
  const std::string text = "Zm9vYmE=";
  EXPECT_EQ(Base64::Decode(ByteArray::FromRange(text.begin(), text.end())).ToVector(),
            (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a'}));
  EXPECT_TRUE(Base64::Decode(ByteArray()).IsNull());
}

TEST(Base64Test, InvalidTextsAreAbsentAndNothingIsRaised) {
  const char16_t* invalid[] = {
      u"Zm9vYmE",        // not whole groups
      u"Zm9v YmFy",      // a blank
      u"Zm9vYm\u00E9=",  // a letter outside the alphabet
      u"Zm9v\u3042mFy",  // a non-ASCII unit
      u"Zm=vYmFy",       // padding inside
      u"Zm9vY===",       // three padding characters
      u"====",           // padding alone
      u"Zm9vYmF=",       // unused bits not zero
      u"Zm9vYh==",       // unused bits not zero
      u"Zm9v-_Fy",       // the URL alphabet
  };
  for (const char16_t* text : invalid) {
    ByteArray out;
    EXPECT_NO_THROW(out = Base64::Decode(String(text))) << String(text).ToUtf8();
    EXPECT_TRUE(out.IsNull()) << String(text).ToUtf8();
  }
  EXPECT_TRUE(Base64::Decode(String()).IsNull());
  const ByteArray empty = Base64::Decode(String::Empty());
  ASSERT_FALSE(empty.IsNull());
  EXPECT_EQ(empty.Length(), 0);
}

TEST(Base64Test, EncodingAbsentInputIsAnArgumentError) {
  EXPECT_THROW(Base64::Encode(ByteArray()), ArgumentNullException);
  EXPECT_THROW(Base64::Encode(String()), ArgumentNullException);
}

}  // namespace

// The strict reading written out plainly: whole groups of four, "=" only as
// the last one or two characters, unused bits 0; absent (nullopt) otherwise.
static std::optional<std::vector<uint8_t>> ReferenceDecode(const std::u16string& text) {
  static const std::u16string alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  while (pad < text.size() && pad < 2 && text[text.size() - 1 - pad] == u'=') ++pad;
  std::vector<uint8_t> out;
  uint32_t buffer = 0;
  int bits = 0;
  for (std::size_t i = 0; i + pad < text.size(); ++i) {
    const std::size_t v = alphabet.find(text[i]);
    if (v == std::u16string::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(buffer >> bits));
    }
  }
  if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

// Random valid texts with one unit changed at every position, to units in
// and out of the alphabet (also wide units whose low byte is a letter).
TEST(Base64Test, DecodeAgreesWithAPlainStrictReading) {
  std::mt19937 rng(31);
  const char16_t replacements[] = {u'A', u'z', u'+', u'/', u'=', u' ', u'-', u'\0', 0x0141, 0x3042, 0xFF41};
  for (std::size_t n = 0; n < 40; ++n) {
    const std::string encoded = ReferenceEncode(RandomBytes(rng, n));
    const std::u16string text(encoded.begin(), encoded.end());
    for (std::size_t at = 0; at < text.size(); ++at) {
      for (char16_t r : replacements) {
        std::u16string changed = text;
        changed[at] = r;
        const ByteArray got = Base64::Decode(String(changed));
        const auto expected = ReferenceDecode(changed);
        ASSERT_EQ(got.IsNull(), !expected.has_value()) << n << " " << at << " " << static_cast<int>(r);
        if (expected) {
          ASSERT_EQ(got.ToVector(), *expected);
        }
      }
    }
  }
}
