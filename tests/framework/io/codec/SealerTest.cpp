// Sealed secrets: what was sealed opens again under the same key, and
// nothing opens from a damaged seal, another key or a text never sealed.
#include <gtest/gtest.h>

#include <string>

#include "framework/base/Exceptions.h"
#include "framework/io/codec/Sealer.h"

using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::Sealer;

namespace sealer_test {

// Sends byte arrays through Sealer::Seal and Sealer::Open and keeps two kinds of failure apart: a
// text that cannot be opened gives a null array, while a key of the wrong length throws. Bytes,
// Text and Key build the inputs and read the results.
ByteArray Bytes(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }
std::string Text(const ByteArray& b) { return std::string(b.data(), b.data() + b.Length()); }
// The same fill gives the same key each time. Key(1) starts 1, 2, 3 and Key(2) starts 2, 3, 4, so
// the two differ in every byte.
ByteArray Key(uint8_t fill) {
  ByteArray k(Sealer::KEY_BYTES);
  for (int32_t i = 0; i < k.Length(); ++i) k[i] = static_cast<uint8_t>(fill + i);
  return k;
}

TEST(SealerTest, ASealOpensUnderItsKeyAndHidesItsText) {
  for (const std::string& plain : {std::string("4f0a9c21b7e3"), std::string(), std::string(300, 'x')}) {
    const String sealed = Sealer::Seal(Bytes(plain), Key(1));
    EXPECT_TRUE(Sealer::LooksSealed(sealed));
    // Searching for an empty text succeeds at position 0, so that case is left out.
    if (!plain.empty()) {
      EXPECT_EQ(sealed.ToUtf8().find(plain), std::string::npos) << "the text is not in the seal";
    }
    const ByteArray opened = Sealer::Open(sealed, Key(1));
    // Null means failure, so the empty text must open to an array that is empty but not null.
    ASSERT_FALSE(opened.IsNull()) << plain.size();
    EXPECT_EQ(Text(opened), plain);
  }
  // Every seal has its own nonce: the same text seals differently.
  EXPECT_FALSE(Sealer::Seal(Bytes("abc"), Key(1)) == Sealer::Seal(Bytes("abc"), Key(1)));
}

TEST(SealerTest, NothingOpensFromADamagedSealAnotherKeyOrPlainText) {
  const String sealed = Sealer::Seal(Bytes("4f0a9c21b7e3"), Key(1));
  const std::string s = sealed.ToUtf8();
  std::string flipped = s;
  // Position 10 lies behind the "s1:" prefix. Choosing between A and B guarantees a change that is
  // still a Base64 character.
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    String text;
    ByteArray key;
  } cases[] = {
      {"another key", sealed, Key(2)},
      {"a changed character", String::FromUtf8(flipped), Key(1)},
      {"cut short", String::FromUtf8(s.substr(0, s.size() - 8)), Key(1)},
      {"only the prefix", String(u"s1:"), Key(1)},
      {"not Base64", String(u"s1:!!!!"), Key(1)},
      {"plain text", String(u"4f0a9c21b7e3"), Key(1)},
      {"absent", String(), Key(1)},
  };
  for (const Case& c : cases) EXPECT_TRUE(Sealer::Open(c.text, c.key).IsNull()) << c.what;
}

TEST(SealerTest, AKeyOfAnotherLengthIsRefused) {
  EXPECT_THROW(Sealer::Seal(Bytes("a"), ByteArray(16)), ardel::ArgumentException);
  // The key is checked before the text: "s1:" under a good key gives null, here it throws.
  EXPECT_THROW(Sealer::Open(String(u"s1:"), ByteArray()), ardel::ArgumentException);
}

}  // namespace sealer_test
