// The UTF-8 encoder's fast paths (the length eight units at a time, ASCII
// runs narrowed eight at a time, runs of three-byte units) against a plain
// one-unit-at-a-time encoding, on random units with surrogates, lone or
// paired, at every alignment.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/StringEx.h"
#include "framework/base/Utf.h"

using namespace ardel;
using ardel::java::lang::StringEx;

namespace {

// UTF-16 to UTF-8 unit by unit: a pair makes four bytes, a lone surrogate
// EF BF BD.
std::string PlainUtf8(const std::u16string& u) {
  std::string out;
  auto put = [&out](uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  };
  for (std::size_t i = 0; i < u.size(); ++i) {
    const uint32_t c = u[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
      put(0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00));
      ++i;
    } else {
      put(c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
    }
  }
  return out;
}

void ExpectEncodedLikePlain(const std::u16string& units, int round) {
  const std::string plain = PlainUtf8(units);
  ASSERT_EQ(Utf8Length(units), plain.size()) << round;
  ASSERT_EQ(Utf16ToUtf8(units), plain) << round;
  const ByteArray bytes = StringEx::GetBytes(String(units));
  ASSERT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(bytes.Length())), plain)
      << round;
}

}  // namespace

TEST(TextEncodeFastPathTest, Utf8AgreesWithAPlainEncoding) {
  std::mt19937 random(58);
  // Units of every width, both ends of each range, surrogates paired, lone,
  // reversed and at the text's end.
  // (Surrogates are written as unit values: a literal cannot hold one alone.)
  const std::vector<std::u16string> pieces = {{0x00E9}, {0x07FF}, {0x0800},         u"島",
                                              {0xD7FF}, {0xE000}, {0xFFFF},         u"\U0001F600",
                                              {0xD800}, {0xDC00}, {0xDBFF, 0xDFFF}, {0xDC00, 0xD800},
                                              {0x0000}, {0x007F}, {0x0080},         u"島の町に新しい住民",
                                              u"ｱ"};
  for (int round = 0; round < 4000; ++round) {
    std::u16string units;
    const int count = 1 + round % 14;
    for (int k = 0; k < count; ++k) {
      const int run = static_cast<int>(random() % 40);
      for (int i = 0; i < run; ++i) units += static_cast<char16_t>(0x20 + random() % 0x5F);
      units += pieces[random() % pieces.size()];
    }
    // Sometimes cut anywhere, so a pair may lose its second unit.
    if (round % 3 == 0) units.resize(random() % (units.size() + 1));
    ExpectEncodedLikePlain(units, round);
  }
  // Every offset of an ASCII run before a pair and a three-byte run, so the
  // eight-unit blocks meet each of them at every position.
  for (int lead = 0; lead < 24; ++lead) {
    const std::u16string run(static_cast<std::size_t>(lead), u'a');
    ExpectEncodedLikePlain(run + std::u16string{0xD83D, 0xDE00, u'島', u'町', u'b', 0x00E9, 0xD800}, lead);
    ExpectEncodedLikePlain(run + std::u16string{0xD83D}, lead);
    ExpectEncodedLikePlain(run + u"島町" + run + u"島", lead);
  }
  ExpectEncodedLikePlain(u"", 0);
}

// Runs of units that take three bytes, encoded eight at a time where the
// processor allows: one unit of another width at every place of a block, and
// runs of every length up to five blocks.
TEST(TextEncodeFastPathTest, Utf8ThreeByteRunsAgreeWithAPlainEncoding) {
  std::mt19937 random(59);
  auto kanji = [&random](std::u16string& out, int count) {
    for (int k = 0; k < count; ++k) {
      const uint32_t unit = random() % 2 ? 0x0800 + random() % (0xD800 - 0x0800) : 0xE000 + random() % 0x2000;
      out += static_cast<char16_t>(unit);
    }
  };
  const std::vector<std::u16string> odd = {{0x07FF}, {0x0041}, {0xD83D, 0xDE00}, {0xD800},
                                           {0xDFFF}, {0x0000}, {0x0080}};
  for (const auto& piece : odd) {
    for (int before = 0; before < 17; ++before) {
      std::u16string units;
      kanji(units, before);
      units += piece;
      kanji(units, 17);
      ExpectEncodedLikePlain(units, before);
    }
  }
  std::u16string edges = {0x0800, 0xD7FF, 0xE000, 0xFFFF, 0x0FFF, 0x1000, 0xFFFD, 0x7FFF};
  ExpectEncodedLikePlain(edges, -1);
  for (int count = 0; count <= 40; ++count) {
    std::u16string units;
    kanji(units, count);
    ExpectEncodedLikePlain(units, count);
  }
}

// Blocks that mix units of one, two and three bytes (and now and then a
// surrogate): every pattern of widths over four units, in either half of a
// block and at every offset, and random mixes; the bytes written stop at the
// text's length (the guard bytes after it stay as they were).
TEST(TextEncodeFastPathTest, Utf8MixedWidthBlocksAgreeWithAPlainEncoding) {
  std::mt19937 random(60);
  auto unitOfWidth = [&random](int width) -> char16_t {
    switch (width) {
      case 0:
        return static_cast<char16_t>(random() % 0x80);
      case 1:
        return static_cast<char16_t>(0x80 + random() % (0x800 - 0x80));
      default:
        return static_cast<char16_t>(random() % 2 ? 0x0800 + random() % (0xD800 - 0x0800) : 0xE000 + random() % 0x2000);
    }
  };
  auto expectInPlace = [](const std::u16string& units, int round) {
    const std::string plain = PlainUtf8(units);
    std::string out(plain.size() + 32, '\x5A');
    char* end = Utf16ToUtf8(units, out.data());
    ASSERT_EQ(static_cast<std::size_t>(end - out.data()), plain.size()) << round;
    ASSERT_EQ(out.substr(0, plain.size()), plain) << round;
    ASSERT_EQ(out.substr(plain.size()), std::string(32, '\x5A')) << round;
    ExpectEncodedLikePlain(units, round);
  };
  for (int pattern = 0; pattern < 81; ++pattern) {
    for (int lead = 0; lead < 8; ++lead) {
      std::u16string units;
      for (int k = 0; k < lead; ++k) units += unitOfWidth(2);
      for (int k = 0, p = pattern; k < 4; ++k, p /= 3) units += unitOfWidth(p % 3);
      for (int k = 0, p = 80 - pattern; k < 4; ++k, p /= 3) units += unitOfWidth(p % 3);
      for (int k = 0; k < 30; ++k) units += unitOfWidth(static_cast<int>(random() % 3));
      expectInPlace(units, pattern * 8 + lead);
    }
  }
  const std::vector<std::u16string> surrogates = {{0xD83D, 0xDE00}, {0xD800}, {0xDC00}, {0xDBFF, 0xDFFF}};
  for (int round = 0; round < 3000; ++round) {
    std::u16string units;
    const int length = static_cast<int>(random() % 120);
    const int ascii = static_cast<int>(random() % 4), two = static_cast<int>(random() % 3);
    for (int k = 0; k < length; ++k) {
      const int roll = static_cast<int>(random() % 16);
      if (roll == 0 && round % 4 == 0) {
        units += surrogates[random() % surrogates.size()];
      } else {
        units += unitOfWidth(roll < ascii * 2 ? 0 : roll < ascii * 2 + two ? 1 : 2);
      }
    }
    expectInPlace(units, round);
  }
}
