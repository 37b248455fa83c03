// App-to-app payloads: the packed form (check value, compressed bytes, intent
// key, Base64), round trips, and the refusal of damaged or foreign payloads.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/codec/IntentUtil.h"
#include "framework/io/runtime/Config.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::util::Base64;
using ardel::stage::util::Compressor;
using ardel::stage::util::CRC64;
using ardel::stage::util::IntentUtil;

namespace {

// Checks app-to-app payloads by packing and unpacking them, and by taking them apart and
// rebuilding them by hand. Unscrambled undoes the Base64 and key layers so that the check value
// and compressed bytes can be inspected, while PayloadOf goes the other way and gives arbitrary
// bytes a matching check value, which lets malformed bodies get past that check. The key comes
// from the process-wide Config, so the fixture restores the defaults around each test. Both
// helpers use the built-in key and hold only while that default is installed.
class IntentUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::ResetToDefaults(); }
  // The last test leaves an empty key behind; without this reset later tests in the process would
  // inherit it.
  void TearDown() override { Config::ResetToDefaults(); }
};

std::vector<uint8_t> Unscrambled(const String& payload) {
  std::vector<uint8_t> bytes = Base64::Decode(payload).ToVector();
  // XOR is its own inverse, so the loop that scrambles also unscrambles. The index restarts at 0
  // for each payload and wraps after 44 key bytes.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= IntentUtil::DEFAULT_INTENT_KEY[i % 44];
  return bytes;
}

// The payload text of `rest` behind its own (correct) check value.
String PayloadOf(const std::vector<uint8_t>& rest) {
  // The check value covers only the bytes behind it, not itself.
  const uint64_t crc = static_cast<uint64_t>(CRC64::GetValue(ByteArray::FromVector(rest)));
  std::vector<uint8_t> bytes;
  for (int i = 7; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  // The key runs over the check value and the body as one stretch, so the first body byte meets
  // key byte 8.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= IntentUtil::DEFAULT_INTENT_KEY[i % 44];
  return Base64::Encode(ByteArray::FromVector(bytes));
}

std::vector<std::vector<uint8_t>> VariedInputs() {
  std::vector<std::vector<uint8_t>> inputs = {{0x61}, {0x00}, {0x61, 0x62, 0x63}, std::vector<uint8_t>(5000, 0x7F)};
  // Every byte value once, so none can be lost or treated as special.
  std::vector<uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
  inputs.push_back(all);
  std::mt19937 rng(11);
  for (std::size_t n : {2u, 7u, 43u, 44u, 45u, 1000u}) {
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = static_cast<uint8_t>(rng() % 5);  // few values: real compression
    inputs.push_back(v);
  }
  const std::string text = "島の町に住民が引っ越してきた。\tOK\n";
  inputs.emplace_back(text.begin(), text.end());
  return inputs;
}

TEST_F(IntentUtilTest, UnpackGivesBackWhatWasPacked) {
  for (const auto& x : VariedInputs()) {
    const String payload = IntentUtil::PackSendData(ByteArray::FromVector(x));
    EXPECT_EQ(IntentUtil::UnpackReceivedData(payload).ToVector(), x) << x.size();
  }
}

TEST_F(IntentUtilTest, ThePayloadIsTheCheckValueAndTheCompressedBytesUnderTheKey) {
  const std::vector<uint8_t> x = {'t', 'o', 'w', 'n', 't', 'o', 'w', 'n'};
  const std::vector<uint8_t> bytes = Unscrambled(IntentUtil::PackSendData(ByteArray::FromVector(x)));
  const std::vector<uint8_t> compressed = Compressor::Compress(ByteArray::FromVector(x)).ToVector();
  ASSERT_EQ(bytes.size(), compressed.size() + 8);
  // This relies on Compress giving the same bytes for the same input on each call.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.end()), compressed);
  const uint64_t crc = static_cast<uint64_t>(CRC64::GetValue(ByteArray::FromVector(compressed)));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], static_cast<uint8_t>(crc >> (8 * (7 - i)))) << i;
  // Eight bytes are written, yet the upper four are zero: the check value here fits in 32 bits.
  EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
}

TEST_F(IntentUtilTest, AnEmptyInputIsEightScrambledZeroBytes) {
  const String payload = IntentUtil::PackSendData(ByteArray(0));
  const auto& key = IntentUtil::DEFAULT_INTENT_KEY;
  // Zero XOR a key byte is that key byte, so the payload is the Base64 of the key's first eight
  // bytes.
  EXPECT_EQ(payload, Base64::Encode(ByteArray::FromRange(key.begin(), key.begin() + 8)));
  const ByteArray back = IntentUtil::UnpackReceivedData(payload);
  // Empty input must come back as an empty array, not a null one.
  ASSERT_FALSE(back.IsNull());
  EXPECT_EQ(back.Length(), 0);
}

TEST_F(IntentUtilTest, ChangingAnyOneCharacterIsRefused) {
  const std::string text = "住民データ: 42";
  const String payload = IntentUtil::PackSendData(ByteArray::FromRange(text.begin(), text.end()));
  const std::u16string original = payload.str();
  for (std::size_t i = 0; i < original.size(); ++i) {
    for (char16_t replacement : {u'A', u'z', u'+', u'='}) {
      // Putting in the same character would leave a valid payload, which unpacks without an
      // exception.
      if (original[i] == replacement) continue;
      std::u16string changed = original;
      changed[i] = replacement;
      EXPECT_THROW(IntentUtil::UnpackReceivedData(String(changed)), Exception) << i << " " << char(replacement);
    }
  }
}

TEST_F(IntentUtilTest, AMismatchedCheckValueIsAnErrorWithoutMessage) {
  std::vector<uint8_t> bytes = Unscrambled(IntentUtil::PackSendData(ByteArray{1, 2, 3}));
  // The flip is made on unscrambled bytes, which are then scrambled and encoded again. The text
  // stays well-formed Base64 of the right length, so only the check value can disagree.
  bytes.back() ^= 0x01;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= IntentUtil::DEFAULT_INTENT_KEY[i % 44];
  try {
    IntentUtil::UnpackReceivedData(Base64::Encode(ByteArray::FromVector(bytes)));
    FAIL() << "accepted a damaged payload";
  } catch (const Exception& e) {
    // KindName is compared exactly, so a more specific exception type would fail here.
    EXPECT_STREQ(e.KindName(), "Exception");
    EXPECT_EQ(e.Message(), u"");
  }
}

TEST_F(IntentUtilTest, TextsThatAreNoPayloadAreRefusedWithAReason) {
  const String notPayloads[] = {
      String(),                                   // absent
      u"not base64!",                             // not Base64
      Base64::Encode(ByteArray{1, 2, 3, 4, 5}),   // shorter than the check value
      PayloadOf({1, 2, 3}),                       // a matching check value, too short to expand
      PayloadOf({0x00, 0x00, 0x10, 0x00, 0x86}),  // a matching check value, more bits claimed than present
  };
  for (const String& text : notPayloads) {
    try {
      IntentUtil::UnpackReceivedData(text);
      FAIL() << text.ToUtf8();
    } catch (const Exception& e) {
      EXPECT_STREQ(e.KindName(), "Exception") << text.ToUtf8();
      // A non-empty message sets these refusals apart from a check value mismatch, whose message
      // is empty.
      EXPECT_NE(e.Message(), u"") << text.ToUtf8();
    }
  }
}

TEST_F(IntentUtilTest, TheKeyIsASettingWithTheBuiltInDefault) {
  // ASSERT stops the test here, since the loop below reads 44 entries.
  ASSERT_EQ(Config::INTENT_KEY.Length(), IntentUtil::INTENT_KEY_LENGTH);
  for (int32_t i = 0; i < 44; ++i) EXPECT_EQ(Config::INTENT_KEY[i], IntentUtil::DEFAULT_INTENT_KEY[i]) << i;
  // Each word gives its bytes lowest first.
  EXPECT_EQ(IntentUtil::DEFAULT_INTENT_KEY[0], IntentUtil::DEFAULT_INTENT_KEY_WORDS[0] & 0xFF);
  EXPECT_EQ(IntentUtil::DEFAULT_INTENT_KEY[3], IntentUtil::DEFAULT_INTENT_KEY_WORDS[0] >> 24);
  // Byte 43 is 4 * 10 + 3, the highest byte of word 10; eleven words of four bytes make the 44.
  EXPECT_EQ(IntentUtil::DEFAULT_INTENT_KEY[43], IntentUtil::DEFAULT_INTENT_KEY_WORDS[10] >> 24);

  const ByteArray data{9, 8, 7, 6, 5};
  const String byDefaultKey = IntentUtil::PackSendData(data);
  // A key of another length is accepted and repeats every three bytes.
  Config::INTENT_KEY = ByteArray{0x5A, 0xA5, 0x3C};
  const String byOtherKey = IntentUtil::PackSendData(data);
  EXPECT_NE(byOtherKey, byDefaultKey);
  EXPECT_EQ(IntentUtil::UnpackReceivedData(byOtherKey).ToVector(), data.ToVector());
  // A payload opens only under the key it was packed with.
  EXPECT_THROW(IntentUtil::UnpackReceivedData(byDefaultKey), Exception);

  Config::INTENT_KEY = ByteArray(0);
  EXPECT_THROW(IntentUtil::PackSendData(data), InvalidOperationException);
  // The key is still empty here, so a null argument is reported ahead of the empty key.
  EXPECT_THROW(IntentUtil::PackSendData(ByteArray()), ArgumentNullException);
}

}  // namespace
