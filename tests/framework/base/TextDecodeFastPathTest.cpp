// The UTF-8 and Shift_JIS decoders' fast paths (ASCII runs a word at a time,
// whole three-byte sequences, flat code tables) against plain one-unit-at-a-
// time readings, on random bytes with ASCII runs at every alignment.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JString.h"
#include "framework/base/Utf.h"

using namespace ardel;
using ardel::java::lang::JString;

namespace {

// UTF-8 to UTF-16 byte by byte: an ill-formed sequence's maximal valid
// prefix becomes one U+FFFD.
std::u16string PlainUtf8(const std::vector<uint8_t>& b) {
  std::u16string out;
  std::size_t i = 0;
  while (i < b.size()) {
    const uint8_t c = b[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int need = 0;
    uint32_t cp = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2, cp = c & 0x0F;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3, cp = c & 0x07;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      const uint8_t min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
      if (j >= b.size() || b[j] < min || b[j] > max) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b[j] & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
    i = j;
  }
  return out;
}

// Random text: ASCII runs of every length between pieces drawn from `pieces`.
std::vector<uint8_t> Mixed(std::mt19937& random, const std::vector<std::vector<uint8_t>>& pieces, int count) {
  std::vector<uint8_t> out;
  for (int k = 0; k < count; ++k) {
    const int run = static_cast<int>(random() % 40);
    for (int i = 0; i < run; ++i) out.push_back(static_cast<uint8_t>(0x20 + random() % 0x5F));
    const auto& p = pieces[random() % pieces.size()];
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

}  // namespace

TEST(TextDecodeFastPathTest, Utf8AgreesWithAPlainReading) {
  std::mt19937 random(41);
  // Well-formed sequences of every length, and broken or truncated ones.
  // clang-format off
  const std::vector<std::vector<uint8_t>> pieces = {
      {0xC3, 0xA9}, {0xE3, 0x81, 0x82}, {0xE0, 0xA0, 0x80}, {0xED, 0x9F, 0xBF}, {0xED, 0xA0, 0x80}, {0xEF, 0xBF, 0xBF},
      {0xF0, 0x9F, 0x98, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}, {0xF4, 0x90, 0x80, 0x80}, {0xE3, 0x81}, {0xE3}, {0x80},
      {0xC0, 0xAF}, {0xFF}, {0xE1, 0x80, 0x41}, {0xE1, 0x41, 0x80}, {0xF0, 0x90}, {0x00}, {0x7F}, {0xEF, 0xBF, 0xBD},
      // Runs of three-byte sequences, one of them broken or narrowed.
      {0xE3, 0x81, 0x82, 0xE3, 0x81, 0x84, 0xE6, 0x97, 0xA5, 0xE3, 0x81, 0x86},
      {0xE3, 0x81, 0x82, 0xE3, 0x80, 0xE3, 0x81, 0x84}, {0xE3, 0x81, 0x82, 0xE0, 0x9F, 0x80, 0xE3, 0x81, 0x82},
      {0xE3, 0x81, 0x82, 0xED, 0xA0, 0x80, 0xEF, 0xBF, 0xBD, 0xC3, 0xA9}};
  // clang-format on
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = Mixed(random, pieces, 1 + round % 12);
    // Sometimes cut anywhere, so sequences end at the text's end.
    if (round % 3 == 0 && !bytes.empty()) bytes.resize(random() % bytes.size());
    const std::u16string plain = PlainUtf8(bytes);
    ASSERT_EQ(Utf8ToUtf16(bytes.data(), bytes.size()), plain) << round;
    // The form that also tells whether a U+FFFD was written.
    std::u16string units(bytes.size(), u'\0');
    bool replaced = true;
    units.resize(
        static_cast<std::size_t>(Utf8ToUtf16(bytes.data(), bytes.size(), units.data(), replaced) - units.data()));
    ASSERT_EQ(units, plain) << round;
    ASSERT_EQ(replaced, plain.find(u'\uFFFD') != std::u16string::npos) << round;
  }
  // Every offset of a long ASCII run followed by a multi-byte sequence.
  for (std::size_t lead = 0; lead < 40; ++lead) {
    std::vector<uint8_t> bytes(lead, 'a');
    bytes.insert(bytes.end(), {0xE3, 0x81, 0x82, 'b', 0xC3});
    ASSERT_EQ(Utf8ToUtf16(bytes.data(), bytes.size()), PlainUtf8(bytes)) << lead;
  }
}

// Long runs of three-byte sequences (Japanese text), read eight at a time
// where the processor allows: one sequence that the run cannot take (narrowed,
// broken, cut, two- or four-byte, ASCII, or U+FFFD itself) at every place of
// a block, and runs cut at every length.
TEST(TextDecodeFastPathTest, Utf8ThreeByteRunsAgreeWithAPlainReading) {
  const std::vector<std::vector<uint8_t>> odd = {{0xE0, 0xA0, 0x80}, {0xED, 0x9F, 0xBF},       {0xED, 0xA0, 0x80},
                                                 {0xE3, 0x41, 0x82}, {0xE3, 0x81, 0xC2},       {0xE3, 0x81},
                                                 {0xC3, 0xA9},       {0xF0, 0x9F, 0x98, 0x80}, {0x41},
                                                 {0xEF, 0xBF, 0xBD}, {0xEF, 0xBF, 0xBF},       {0xE1, 0x80, 0x80},
                                                 {0xF3, 0x81, 0x82}, {0x80, 0x81, 0x82}};
  auto check = [](const std::vector<uint8_t>& bytes, const std::string& what) {
    const std::u16string plain = PlainUtf8(bytes);
    ASSERT_EQ(Utf8ToUtf16(bytes.data(), bytes.size()), plain) << what;
    std::u16string units(bytes.size() + 1, u'\0');
    bool replaced = true;
    units.resize(
        static_cast<std::size_t>(Utf8ToUtf16(bytes.data(), bytes.size(), units.data(), replaced) - units.data()));
    ASSERT_EQ(units, plain) << what;
    ASSERT_EQ(replaced, plain.find(u'\uFFFD') != std::u16string::npos) << what;
  };
  std::mt19937 random(47);
  auto kana = [&random](std::vector<uint8_t>& out, int count) {
    for (int k = 0; k < count; ++k) {
      const uint32_t cp = 0x1000 + random() % (0xD000 - 0x1000);  // E1..EC leads, and some EE..EF below
      const uint32_t unit = random() % 4 == 0 ? 0xE000 + random() % 0x1FFD : cp;
      out.insert(out.end(), {static_cast<uint8_t>(0xE0 | unit >> 12), static_cast<uint8_t>(0x80 | ((unit >> 6) & 0x3F)),
                             static_cast<uint8_t>(0x80 | (unit & 0x3F))});
    }
  };
  for (const auto& piece : odd) {
    for (int before = 0; before < 20; ++before) {
      std::vector<uint8_t> bytes;
      kana(bytes, before);
      bytes.insert(bytes.end(), piece.begin(), piece.end());
      kana(bytes, 20);
      check(bytes, std::to_string(piece[0]) + " after " + std::to_string(before));
    }
  }
  // Runs of every length up to five blocks, alone and cut within their last sequence.
  for (int count = 0; count <= 40; ++count) {
    std::vector<uint8_t> bytes;
    kana(bytes, count);
    check(bytes, "run of " + std::to_string(count));
    for (int cut = 1; cut <= 2 && cut <= static_cast<int>(bytes.size()); ++cut) {
      check(std::vector<uint8_t>(bytes.begin(), bytes.end() - cut), "run of " + std::to_string(count) + " cut");
    }
  }
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes;
    const int pieces = 1 + round % 5;
    for (int p = 0; p < pieces; ++p) {
      kana(bytes, static_cast<int>(random() % 40));
      if (random() % 2) {
        const auto& piece = odd[random() % odd.size()];
        bytes.insert(bytes.end(), piece.begin(), piece.end());
      }
    }
    if (round % 2 == 0 && !bytes.empty()) bytes.resize(random() % bytes.size());
    check(bytes, "round " + std::to_string(round));
  }
}

TEST(TextDecodeFastPathTest, ShiftJisAgreesWithTheCodeTable) {
  auto plain = [](const std::vector<uint8_t>& b) {
    std::u16string out;
    for (std::size_t i = 0; i < b.size(); ++i) {
      uint16_t code = b[i];
      if ((b[i] >= 0x81 && b[i] <= 0x9F) || (b[i] >= 0xE0 && b[i] <= 0xEA))
        code = static_cast<uint16_t>(code * 256 + b[++i]);
      out.push_back(static_cast<char16_t>(JString::GetUnicode(code)));
    }
    return out;
  };
  // Every two-byte code, once each.
  std::vector<uint8_t> all;
  for (int lead = 0x81; lead <= 0xEA; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0; trail < 256; ++trail)
      all.insert(all.end(), {static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)});
  }
  for (int b = 0; b < 256; ++b) {
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA)) continue;
    all.push_back(static_cast<uint8_t>(b));
  }
  const ByteArray allBytes = ByteArray::FromVector(all);
  EXPECT_EQ(JString::GetSJIS(allBytes, 0, allBytes.Length()).str(), plain(all));

  std::mt19937 random(43);
  const std::vector<std::vector<uint8_t>> pieces = {{0x82, 0xA0}, {0x93, 0x87}, {0xE0, 0x40}, {0x81, 0x5C}, {0xA0},
                                                    {0xDF},       {0xFD},       {0x5C},       {0x7E},       {0x80}};
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes = Mixed(random, pieces, 1 + round % 10);
    bytes.push_back('z');  // a start inside a code never leaves a lead byte last
    const ByteArray array = ByteArray::FromVector(bytes);
    // From every start within the first 9 bytes (the text may begin with a
    // trail byte, which then reads as a single byte).
    for (int32_t start = 0; start < 9 && start <= array.Length(); ++start) {
      const std::vector<uint8_t> part(bytes.begin() + start, bytes.end());
      ASSERT_EQ(JString::GetSJIS(array, start, array.Length() - start).str(), plain(part)) << round << " " << start;
    }
  }
  // A lead byte as the last byte is still an index error.
  const ByteArray cut = ByteArray::FromVector(std::vector<uint8_t>(17, 'a'));
  cut[16] = 0x82;
  EXPECT_THROW(JString::GetSJIS(cut, 0, 17), IndexOutOfRangeException);
}
