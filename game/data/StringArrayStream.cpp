// The master-table line reader: splitting, number parsing and counted arrays.
#include "game/data/StringArrayStream.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "framework/base/ParseChars.h"
#include "framework/base/Utf.h"
#include "game/data/DataErrors.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ardel::game {

namespace {

std::string Quoted(std::string_view text) {
  std::string s = "\"";
  s.append(text.substr(0, 40));
  if (text.size() > 40) s += "...";
  s += "\"";
  return s;
}

// A count that cannot be read as one: negative inside an array, or more
// items than the line has fields left (`at`: the count's index).
[[noreturn]] void CountFault(int32_t at, int32_t n, bool inner, int32_t remaining) {
  if (n < 0 && inner) {
    throw DataFieldException("column " + std::to_string(at + 1) +
                             " is a negative count inside an array: " + std::to_string(n));
  }
  throw DataFieldException("column " + std::to_string(at + 1) + " counts " + std::to_string(n) +
                           " items but the line has " + std::to_string(remaining) + " fields left");
}

// Whether every byte is below 0x80, eight at a time.
bool IsAscii(std::string_view f) noexcept {
  const char* p = f.data();
  size_t n = f.size();
  uint64_t high = 0;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    high |= w;
  }
  for (; n != 0; ++p, --n) high |= static_cast<unsigned char>(*p);
  return (high & 0x8080808080808080ull) == 0;
}

}  // namespace

StringArrayStream::StringArrayStream(const String& line, char16_t separator) {
  owned_ = Utf16ToUtf8(line.OrEmpty());
  // Separators outside ASCII do not occur in the tables' formats.
  Reset(owned_, static_cast<char>(separator < 0x80 ? separator : u'\t'));
}

void StringArrayStream::Reset(std::string_view line, char separator) {
  count_ = 0;
  pos_ = 0;
  separator_ = separator;
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  cur_ = line.data();
  end_ = line.data() + line.size();
  if (line.empty()) return;
  // Only the fields are counted here (a count is checked against the fields
  // left); each is found when it is read. The separators are counted sixteen
  // bytes at a time, each byte lane counting its own (a match is -1, so
  // subtracting it adds one) until the lanes are summed, before any of them
  // could pass 255.
  const char* const b = line.data();
  const size_t n = line.size();
  size_t separators = 0;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i sep = _mm_set1_epi8(separator);
  while (i + 16 <= n) {
    __m128i lanes = _mm_setzero_si128();
    for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), sep));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    separators += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
  // The bytes left (fewer than sixteen) of a line of sixteen and more: the
  // line's last sixteen bytes, the lanes counted already masked off, and
  // the matches summed as above (the build does not assume the processor's
  // instruction that counts bits: that count would be a call).
  if (i < n && n >= 16) {
    alignas(16) static constexpr unsigned char kLastLanes[32] = {
        0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLastLanes + (n - i)));
    const __m128i hits =
        _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n - 16)), sep), left);
    const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(_mm_setzero_si128(), hits), _mm_setzero_si128());
    separators += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
    i = n;
  }
#endif
  for (; i < n; ++i) separators += b[i] == separator;
  count_ = static_cast<int32_t>(separators + 1);
}

size_t StringArrayStream::NonEmptyLines(std::string_view text) noexcept {
  // A non-empty line ends at an LF after another byte, or at the text's end
  // after one; the LFs are looked at sixteen at a time against the bytes
  // before them.
  const char* const b = text.data();
  const size_t n = text.size();
  if (n == 0) return 0;
  size_t lines = b[n - 1] != '\n';
  size_t j = 1;
#if defined(__SSE2__)
  // Each byte lane counts its line ends (a match is -1, so subtracting it
  // adds one); the lanes are summed before any of them could pass 255.
  const __m128i lf = _mm_set1_epi8('\n');
  while (j + 16 <= n) {
    __m128i lanes = _mm_setzero_si128();
    for (int k = 0; k < 255 && j + 16 <= n; ++k, j += 16) {
      const __m128i at = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + j)), lf);
      const __m128i before = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + j - 1)), lf);
      lanes = _mm_sub_epi8(lanes, _mm_andnot_si128(before, at));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    lines += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; j < n; ++j) lines += b[j] == '\n' && b[j - 1] != '\n';
  return lines;
}

bool StringArrayStream::ParseDecimal(std::string_view t, int64_t min, int64_t max, int64_t& out) {
  const char* p = t.data();
  const char* e = p + t.size();
  while (p < e && IsParseBlank(static_cast<unsigned char>(*p))) ++p;
  while (e > p && IsParseBlank(static_cast<unsigned char>(e[-1]))) --e;
  bool negative = false;
  if (p < e && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == e || e - p > 19) {
    // No digits, or more than any 64-bit value has: let the careful parser
    // decide (leading zeros may still make a valid number).
    if (p == e) return false;
    int64_t v = 0;
    const char* first = negative ? p - 1 : p;
    const auto r = std::from_chars(first, e, v, 10);
    if (r.ec != std::errc() || r.ptr != e || v < min || v > max) return false;
    out = v;
    return true;
  }
  // Up to 19 digits fit in an unsigned 64-bit accumulator.
  uint64_t v = 0;
  for (; p < e; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - '0';
    if (d > 9) return false;
    v = v * 10 + d;
  }
  if (negative) {
    if (v > static_cast<uint64_t>(-(min + 1)) + 1) return false;
    out = v == 0 ? 0 : -static_cast<int64_t>(v - 1) - 1;
  } else {
    if (v > static_cast<uint64_t>(max)) return false;
    out = static_cast<int64_t>(v);
  }
  return out >= min && out <= max;
}

int64_t StringArrayStream::Number(int64_t min, int64_t max) {
  if (pos_ >= count_) {
    throw DataFieldException("column " + std::to_string(pos_ + 1) + " is missing (the line has " +
                             std::to_string(count_) + " fields)");
  }
  const char* const fieldEnd = FieldEnd();
  const std::string_view f(cur_, static_cast<size_t>(fieldEnd - cur_));
  int64_t v = 0;
  if (!ParseDecimal(f, min, max, v)) {
    throw DataFieldException("column " + std::to_string(pos_ + 1) + " is not a decimal number: " + Quoted(f));
  }
  Pass(fieldEnd);
  return v;
}

int16_t StringArrayStream::GetShort() {
  int32_t v;
  if (pos_ < count_) {
    const char* const fieldEnd = FieldEnd();
    if (ShortInt(std::string_view(cur_, static_cast<size_t>(fieldEnd - cur_)), v) && v >= INT16_MIN && v <= INT16_MAX) {
      Pass(fieldEnd);
      return static_cast<int16_t>(v);
    }
  }
  return static_cast<int16_t>(Number(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
int64_t StringArrayStream::GetLong() {
  return Number(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

std::string_view StringArrayStream::GetView() {
  if (pos_ >= count_) return {};
  const char* const fieldEnd = FieldEnd();
  const std::string_view f(cur_, static_cast<size_t>(fieldEnd - cur_));
  Pass(fieldEnd);
  return f;
}

String StringArrayStream::GetString() {
  if (pos_ >= count_) return String::Empty();
  // The field's end and whether it is all ASCII are found in one pass,
  // sixteen bytes at a time while the line has that many left; the rest by
  // the plain search and check.
  const char* const start = cur_;
  const char* p = start;
  const char* fieldEnd = nullptr;
  bool ascii = true;
#if defined(__SSE2__)
  const __m128i sep = _mm_set1_epi8(separator_);
  uint32_t high = 0;
  for (; end_ - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto hits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, sep)));
    const auto tops = static_cast<uint32_t>(_mm_movemask_epi8(v));
    if (hits != 0) {
      high |= tops & ((hits & (0u - hits)) - 1);  // the bytes before the separator
      fieldEnd = p + std::countr_zero(hits);
      break;
    }
    high |= tops;
  }
  ascii = high == 0;
#endif
  if (fieldEnd == nullptr) {
    const void* at = std::memchr(p, separator_, static_cast<size_t>(end_ - p));
    fieldEnd = at ? static_cast<const char*>(at) : end_;
    ascii = ascii && IsAscii(std::string_view(p, static_cast<size_t>(fieldEnd - p)));
  }
  const std::string_view f(start, static_cast<size_t>(fieldEnd - start));
  Pass(fieldEnd);
  // Up to seven bytes the text fits its own inline room whatever it holds.
  // Longer ones are decoded into the kept room first, so that the text is
  // taken at its exact size (a Japanese text is a third of its bytes).
  // An ASCII text (the empty one, numbers, the names of pictures, sounds
  // and scripts) is its bytes widened: made in its own room in one pass.
  if (ascii) return String(std::u16string(f.begin(), f.end()));
  if (f.size() <= 7) return String::FromUtf8(f);
  if (text_.size() < f.size()) text_.resize(std::max(f.size(), text_.size() * 2));
  const char16_t* end = Utf8ToUtf16(reinterpret_cast<const uint8_t*>(f.data()), f.size(), text_.data());
  return String(text_.data(), static_cast<size_t>(end - text_.data()));
}

int32_t StringArrayStream::Count(bool inner, int32_t slack) {
  const int32_t n = GetInt();
  if (n >= 0 && static_cast<int64_t>(n) <= static_cast<int64_t>(Remaining()) + slack) return n;
  if (n < 0 && !inner) return -1;
  CountFault(pos_ - 1, n, inner, Remaining());
}

template <class T, class Read>
Array<T> StringArrayStream::Items(int32_t count, Read read) {
  if (count < 0) return Array<T>();
  Array<T> a;
  if constexpr (std::is_arithmetic_v<T>) {
    a = block_ ? block_->Cut<T>(count) : Array<T>(count);
  } else {
    a = lists_ ? lists_->Cut<T>(count) : Array<T>(count);
  }
  T* items = a.data();  // count elements: checked above
  for (int32_t i = 0; i < count; ++i) items[i] = read();
  return a;
}

Array<int32_t> StringArrayStream::GetIntArray() {
  return Items<int32_t>(Count(false, 0), [this] { return GetInt(); });
}
Array<int16_t> StringArrayStream::GetShortArray() {
  return Items<int16_t>(Count(false, 0), [this] { return GetShort(); });
}
Array<int8_t> StringArrayStream::GetByteArray() {
  return Items<int8_t>(Count(false, 0), [this] { return GetByte(); });
}
Array<bool> StringArrayStream::GetBoolArray() {
  return Items<bool>(Count(false, 0), [this] { return GetBool(); });
}
Array<String> StringArrayStream::GetStringArray() {
  return Items<String>(Count(false, STRING_ARRAY_SLACK), [this] { return GetString(); });
}

Array<Array<int32_t>> StringArrayStream::GetIntDoubleArray() {
  return Items<Array<int32_t>>(Count(false, 0),
                               [this] { return Items<int32_t>(Count(true, 0), [this] { return GetInt(); }); });
}
Array<Array<int16_t>> StringArrayStream::GetShortDoubleArray() {
  return Items<Array<int16_t>>(Count(false, 0),
                               [this] { return Items<int16_t>(Count(true, 0), [this] { return GetShort(); }); });
}
Array<Array<int64_t>> StringArrayStream::GetLongDoubleArray() {
  return Items<Array<int64_t>>(Count(false, 0),
                               [this] { return Items<int64_t>(Count(true, 0), [this] { return GetLong(); }); });
}
Array<Array<Array<int32_t>>> StringArrayStream::GetIntTripleArray() {
  return Items<Array<Array<int32_t>>>(Count(false, 0), [this] {
    return Items<Array<int32_t>>(Count(true, 0),
                                 [this] { return Items<int32_t>(Count(true, 0), [this] { return GetInt(); }); });
  });
}

}  // namespace ardel::game
