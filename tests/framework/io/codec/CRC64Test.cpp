// The record check value: known values, its stored form, and agreement with
// two independent computations over many lengths and alignments.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/EncodeUtil.h"

using namespace ardel;
using ardel::stage::util::CRC64;
using ardel::stage::util::EncodeUtil;

namespace {

ByteArray Ascii(const char* text) {
  return ByteArray::FromRange(reinterpret_cast<const uint8_t*>(text),
                              reinterpret_cast<const uint8_t*>(text) + std::strlen(text));
}

// Byte by byte with the check value's own table (clear lowest bit selects the XOR).
int64_t TableReference(const std::vector<uint8_t>& bytes) {
  int64_t table[256];
  for (int64_t i = 0; i < 256; ++i) {
    int64_t a = i;
    for (int k = 0; k < 8; ++k) a = (a & 1) ? (a >> 1) : ((a >> 1) ^ 0xEDB88320);
    table[i] = a;
  }
  int64_t v = 0xFFFFFFFF;
  for (uint8_t b : bytes) v = table[(v ^ b) & 0xFF] ^ (v >> 8);
  return v ^ 0xFFFFFFFF;
}

// The usual bitwise CRC-32 (zip, gzip) of the complemented bytes.
int64_t ComplementedCrc32(const std::vector<uint8_t>& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (uint8_t b : bytes) {
    crc ^= static_cast<uint8_t>(~b);
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return static_cast<int64_t>(crc ^ 0xFFFFFFFF);
}

}  // namespace

TEST(CRC64Test, KnownValues) {
  EXPECT_EQ(CRC64::GetValue(ByteArray(0)), 0);
  EXPECT_EQ(CRC64::GetValue(Ascii("abc")), 0x359A67D0);
  EXPECT_EQ(CRC64::GetValue(Ascii("123456789")), 0xC6DD3518);
  // Differs from the usual CRC-32 of "abc" (0x352441C2).
  EXPECT_NE(CRC64::GetValue(Ascii("abc")), 0x352441C2);
  EXPECT_EQ(CRC64::SIZE, 8);
}

TEST(CRC64Test, StoredFormIsEightBigEndianBytesWithFourZerosFirst) {
  const ByteArray stored = EncodeUtil::LongToByteAry(CRC64::GetValue(Ascii("abc")), true);
  EXPECT_EQ(stored.Length(), CRC64::SIZE);
  EXPECT_EQ(stored.ToVector(), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x35, 0x9A, 0x67, 0xD0}));
}

// Every length from 0 to 200 (all remainders of the sixteen-byte steps) and
// starts within a word, plus a large block: the value equals both references
// and stays within 0 to 0xFFFFFFFF.
TEST(CRC64Test, AgreesWithIndependentComputations) {
  std::mt19937 random(77);
  std::vector<uint8_t> pool(4096 + 8);
  for (auto& b : pool) b = static_cast<uint8_t>(random());
  std::vector<std::pair<int, int>> slices;  // start, length
  for (int length = 0; length <= 200; ++length) slices.emplace_back(length % 8, length);
  slices.emplace_back(3, 4096);
  for (auto [start, length] : slices) {
    const std::vector<uint8_t> bytes(pool.begin() + start, pool.begin() + start + length);
    const int64_t value = CRC64::GetValue(ByteArray::FromVector(bytes));
    EXPECT_EQ(value, TableReference(bytes)) << "length " << length;
    EXPECT_EQ(value, ComplementedCrc32(bytes)) << "length " << length;
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 0xFFFFFFFF);
  }
  // All bytes 0xFF: the complemented input is all zeros.
  EXPECT_EQ(CRC64::GetValue(ByteArray{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
            ComplementedCrc32(std::vector<uint8_t>(9, 0xFF)));
}

TEST(CRC64Test, AbsentArrayFails) { EXPECT_THROW(CRC64::GetValue(ByteArray()), NullReferenceException); }

// Long records go through the folding path in 64-byte steps with 16-byte and
// single-byte tails: random lengths up to 20 KB (some all 0xFF) agree with
// the byte-by-byte table.
TEST(CRC64Test, LongRecordsAgreeWithTheTable) {
  std::mt19937 random(23);
  for (int round = 0; round < 200; ++round) {
    const int length = round < 100 ? 48 + round : static_cast<int>(random() % 20000);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    for (auto& b : bytes) b = static_cast<uint8_t>(round % 7 == 0 ? 0xFF : random());
    const ByteArray array = ByteArray::FromVector(bytes);
    const int64_t expected = TableReference(bytes);
    ASSERT_EQ(CRC64::GetValue(array), expected) << "length " << length;
  }
}
