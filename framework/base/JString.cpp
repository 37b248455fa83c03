/*
 * Makes texts from bytes and from plain values. The byte overloads pick a decoder: UTF-8, a
 * platform encoding, or GetSJIS for the name Shift_JIS, and the range overloads check their bounds
 * before touching the data. GetSJIS does not search the code table for each character; on first
 * use it expands GetUnicode's answers into flat lookup tables, which later calls share read-only.
 */
#include "framework/base/JString.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringEx.h"
#include "framework/base/TextEncoding.h"
#include "framework/base/Utf.h"

namespace ardel::java::lang {

namespace {

constexpr char16_t kShiftJis[] = u"Shift_JIS";

void CheckRange(int32_t length, int32_t off, int32_t count) {
  // Comparing with length - count avoids the overflow that off + count could have. With length 10,
  // off 8 and count 3 throws (8 > 7), while off 10 and count 0 is a valid empty range.
  if (off < 0 || count < 0 || off > length - count) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
}

bool HasUtf8Mark(const ByteArray& bytes) {
  return bytes.Length() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA); }

}  // namespace

String JString::New() { return String::Empty(); }

String JString::New(const ByteArray& bytes) {
  int32_t skip = HasUtf8Mark(bytes) ? 3 : 0;
  return String(Utf8ToUtf16(bytes.data() + skip, static_cast<std::size_t>(bytes.Length() - skip)));
}

String JString::New(const ByteArray& bytes, int32_t off, int32_t len) {
  CheckRange(bytes.Length(), off, len);
  return String(Utf8ToUtf16(bytes.data() + off, static_cast<std::size_t>(len)));
}

String JString::New(const ByteArray& bytes, const String& enc) {
  // Tested before the mark is looked for, so a leading EF BB BF is decoded as Shift_JIS codes
  // here.
  if (StringEx::EqualsIgnoreCase(enc, kShiftJis)) return GetSJIS(bytes, 0, bytes.Length());
  int32_t skip = HasUtf8Mark(bytes) ? 3 : 0;
  return String(DecodeText(bytes.data() + skip, static_cast<std::size_t>(bytes.Length() - skip), enc));
}

String JString::New(const ByteArray& bytes, int32_t off, int32_t len, const String& enc) {
  if (StringEx::EqualsIgnoreCase(enc, kShiftJis)) return GetSJIS(bytes, off, len);
  CheckRange(bytes.Length(), off, len);
  return String(DecodeText(bytes.data() + off, static_cast<std::size_t>(len), enc));
}

String JString::New(const String& value) { return String(value.str()); }

String JString::ValueOf(bool b) { return b ? u"True" : u"False"; }

String JString::ValueOf(char16_t c) { return String(c); }

String JString::ValueOf(const Array<char16_t>& data) {
  return String(data.data(), static_cast<std::size_t>(data.Length()));
}

String JString::ValueOf(const Array<char16_t>& data, int32_t offset, int32_t count) {
  CheckRange(data.Length(), offset, count);
  return String(data.data() + offset, static_cast<std::size_t>(count));
}

String JString::ValueOf(int32_t i) { return FormatInt(i); }

String JString::ValueOf(int64_t l) { return FormatInt(l); }

String JString::ValueOf(float f) { return FormatFloat(f); }

String JString::ValueOf(double d) { return FormatDouble(d); }

String JString::ValueOf(const String& obj) { return obj.IsNull() ? String(u"null") : obj; }

String JString::GetSJIS(const ByteArray& sjis_bytes, int32_t offset, int32_t length) {
  CheckRange(sjis_bytes.Length(), offset, length);
  // Every code looked up once in flat tables made from GetUnicode at first
  // use: one for single bytes, one row of 256 per lead byte.
  struct Tables {
    std::array<char16_t, 256> single{};
    std::array<int16_t, 256> row{};  // lead byte -> row, -1 for a single byte
    std::vector<char16_t> pairs;
    bool asciiSame = true;  // bytes below 0x80 stand for themselves
    Tables() {
      int16_t rows = 0;
      for (int b = 0; b < 256; ++b) {
        // Lead bytes get consecutive rows across the gap between their two ranges: 0x81 is row 0,
        // 0x9F row 30, 0xE0 row 31 and 0xEA row 41.
        row[static_cast<std::size_t>(b)] = IsLeadByte(static_cast<uint8_t>(b)) ? rows++ : int16_t{-1};
        single[static_cast<std::size_t>(b)] = static_cast<char16_t>(GetUnicode(static_cast<uint16_t>(b)));
        if (b < 0x80 && single[static_cast<std::size_t>(b)] != b) asciiSame = false;
      }
      // Sized only now because the first loop had to count the lead bytes: 42 rows of 256 units.
      pairs.resize(static_cast<std::size_t>(rows) * 256);
      for (int b = 0; b < 256; ++b) {
        if (row[static_cast<std::size_t>(b)] < 0) continue;
        for (int t = 0; t < 256; ++t) {
          pairs[static_cast<std::size_t>(row[static_cast<std::size_t>(b)]) * 256 + static_cast<std::size_t>(t)] =
              static_cast<char16_t>(GetUnicode(static_cast<uint16_t>(b * 256 + t)));
        }
      }
    }
  };
  // A function-local static is built once even when several threads arrive together; the others
  // wait for it.
  static const Tables tables;
  const uint8_t* b = sjis_bytes.data() + offset;
  const std::size_t n = static_cast<std::size_t>(length);
  // Each code takes one or two bytes and gives one unit, so n units are enough; the unused tail is
  // cut off at the end.
  std::u16string out(n, u'\0');
  char16_t* o = out.data();
  std::size_t i = 0;
  while (i < n) {
    if (tables.asciiSame) {
      // A run of ASCII, eight bytes at a time.
      while (i + 8 <= n) {
        uint64_t w;
        // memcpy reads the word without requiring b + i to be aligned.
        std::memcpy(&w, b + i, 8);
        // The mask tests the top bit of all eight bytes at once, whatever the byte order. A hit
        // leaves the block to the code-by-code path below, and the run is tried again after each
        // code.
        if ((w & 0x8080808080808080ULL) != 0) break;
        for (std::size_t k = 0; k < 8; ++k) o[k] = b[i + k];
        o += 8;
        i += 8;
      }
      // The run may have used up the input, and b[i] would then lie past the end.
      if (i >= n) break;
    }
    const uint8_t c = b[i];
    // For the bytes 82 A0, r is 1 and the index is 1 * 256 + 160 = 416, which holds
    // GetUnicode(0x82A0). The trail byte is not checked: a pair the table lacks becomes a 0 unit
    // and still uses up both bytes.
    const int16_t r = tables.row[c];
    if (r < 0) {
      *o++ = tables.single[c];
      ++i;
      continue;
    }
    if (i + 1 >= n) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    *o++ = tables.pairs[static_cast<std::size_t>(r) * 256 + b[i + 1]];
    i += 2;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return String(std::move(out));
}

uint16_t JString::GetUnicode(uint16_t sjis) {
  // The rows are ascending and do not overlap, so the only row that can hold
  // the code is the last one that starts at or before it.
  auto row = std::upper_bound(SJIS_UNICODE.begin(), SJIS_UNICODE.end(), sjis,
                              [](uint16_t code, const std::span<const uint16_t>& r) { return code < r[0]; });
  // No row starts at or before the code, so stepping back would leave the table.
  if (row == SJIS_UNICODE.begin()) return 0;
  --row;
  const std::span<const uint16_t>& r = *row;
  // The code falls in the gap after this row.
  if (sjis > r[1]) return 0;
  // The first two slots hold the row's bounds, so in a row starting at 0x20 the code 0x21 is read
  // from r[3].
  return r[2 + (sjis - r[0])];
}

}  // namespace ardel::java::lang
