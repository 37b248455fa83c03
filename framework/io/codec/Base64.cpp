#include "framework/io/codec/Base64.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/base/CpuFeatures.h"
#include "framework/base/Exceptions.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define ARDEL_BASE64_SSSE3 1
#endif

namespace ardel::stage::util {
namespace {

// The 6-bit value of an alphabet character, -1 for any other unit.
constexpr int SextetOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}

// The 6-bit value of a unit by table: -1 outside the alphabet.
constexpr std::array<int8_t, 128> MakeSextets() {
  std::array<int8_t, 128> t{};
  for (int c = 0; c < 128; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<int8_t>(SextetOf(static_cast<char16_t>(c)));
  return t;
}
constexpr std::array<int8_t, 128> kSextets = MakeSextets();

// A unit's sextet already at its place in a group of four (`slot` 0 is the
// first character): the group is the OR of its four entries. A unit outside
// the alphabet sets bits above the group's 24, so one test checks all four.
constexpr std::array<uint32_t, 256> MakeShifted(int slot) {
  std::array<uint32_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const int v = SextetOf(static_cast<char16_t>(c));
    t[static_cast<std::size_t>(c)] = v < 0 ? 0x01000000u : static_cast<uint32_t>(v) << (18 - 6 * slot);
  }
  return t;
}
constexpr std::array<uint32_t, 256> kShifted0 = MakeShifted(0), kShifted1 = MakeShifted(1), kShifted2 = MakeShifted(2),
                                    kShifted3 = MakeShifted(3);

// The group of four units at `c`, or a value above 0xFFFFFF when one of them
// is outside the alphabet.
inline uint32_t GroupOf(const char16_t* c) {
  if ((c[0] | c[1] | c[2] | c[3]) > 0xFF) return 0x01000000u;
  return kShifted0[c[0]] | kShifted1[c[1]] | kShifted2[c[2]] | kShifted3[c[3]];
}

inline int32_t SextetValue(char16_t c) { return c < 128 ? kSextets[c] : -1; }

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every twelve bits, the first in the low half (the
// first in memory order on a little-endian machine, as the encoder stores
// them one at a time anyway).
constexpr std::array<uint32_t, 4096> MakeBase64Pairs() {
  std::array<uint32_t, 4096> t{};
  for (uint32_t v = 0; v < 4096; ++v) {
    t[v] = static_cast<uint32_t>(static_cast<uint8_t>(kBase64Alphabet[v >> 6])) |
           static_cast<uint32_t>(static_cast<uint8_t>(kBase64Alphabet[v & 0x3F])) << 16;
  }
  return t;
}
constexpr std::array<uint32_t, 4096> kBase64Pairs = MakeBase64Pairs();

#if defined(ARDEL_BASE64_SSSE3)
// Twelve bytes into sixteen characters at a time where the processor
// shuffles bytes: the four sextets of each group of three spread into the
// bytes of a 32-bit lane, then mapped to their characters by range (A-Z,
// a-z, 0-9, + and /) with one shuffled table of offsets. Each step reads
// sixteen bytes, so it stops while fewer remain; advances `i` and `o`.
__attribute__((target("ssse3"))) void EncodeBase64Blocks(const uint8_t* b, std::size_t n, std::size_t& i,
                                                         char16_t*& o) {
  const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
  const __m128i highMask = _mm_set1_epi32(0x0FC0FC00), highMul = _mm_set1_epi32(0x04000040);
  const __m128i lowMask = _mm_set1_epi32(0x003F03F0), lowMul = _mm_set1_epi32(0x01000010);
  const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                        '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= n; i += 12, o += 16) {
    const __m128i in = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), spread);
    const __m128i high = _mm_mulhi_epu16(_mm_and_si128(in, highMask), highMul);
    const __m128i low = _mm_mullo_epi16(_mm_and_si128(in, lowMask), lowMul);
    const __m128i sextets = _mm_or_si128(high, low);
    // 0..51 -> 0, 52..61 -> 1..10, 62 -> 11, 63 -> 12; then 0..25 -> 13.
    __m128i range = _mm_subs_epu8(sextets, _mm_set1_epi8(51));
    range = _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), sextets), _mm_set1_epi8(13)));
    const __m128i chars = _mm_add_epi8(_mm_shuffle_epi8(offsets, range), sextets);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(chars, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(chars, zero));
  }
}
#endif

}  // namespace

String Base64::Encode(const ByteArray& bytes) {
  if (bytes.IsNull()) throw ArgumentNullException("Base64.Encode: the bytes are absent");
  const int32_t n = bytes.Length();
  if (n == 0) return String::Empty();
  // Four characters per started group of three bytes, written in place.
  std::u16string out(static_cast<std::size_t>((n + 2) / 3) * 4, u'\0');
  const uint8_t* b = bytes.data();
  char16_t* o = out.data();
  std::size_t i = 0;
  const std::size_t size = static_cast<std::size_t>(n);
#if defined(ARDEL_BASE64_SSSE3)
  if (size >= 16 && HasSsse3()) EncodeBase64Blocks(b, size, i, o);
#endif
  // The rest two characters at a time from the table of twelve bits.
  for (; i + 3 <= size; i += 3, o += 4) {
    const uint32_t v = static_cast<uint32_t>(b[i]) << 16 | static_cast<uint32_t>(b[i + 1]) << 8 | b[i + 2];
    const uint32_t hi = kBase64Pairs[v >> 12], lo = kBase64Pairs[v & 0xFFF];
    o[0] = static_cast<char16_t>(hi);
    o[1] = static_cast<char16_t>(hi >> 16);
    o[2] = static_cast<char16_t>(lo);
    o[3] = static_cast<char16_t>(lo >> 16);
  }
  if (i < size) {
    // The last group of one or two bytes, padded.
    const uint32_t v = static_cast<uint32_t>(b[i]) << 16 | (i + 1 < size ? static_cast<uint32_t>(b[i + 1]) << 8 : 0u);
    o[0] = static_cast<char16_t>(kBase64Alphabet[v >> 18]);
    o[1] = static_cast<char16_t>(kBase64Alphabet[(v >> 12) & 0x3F]);
    o[2] = i + 1 < size ? static_cast<char16_t>(kBase64Alphabet[(v >> 6) & 0x3F]) : u'=';
    o[3] = u'=';
  }
  return String(std::move(out));
}

String Base64::Encode(const String& str) {
  if (str.IsNull()) throw ArgumentNullException("Base64.Encode: the text is absent");
  const std::string utf8 = str.ToUtf8();
  return Encode(ByteArray::FromRange(utf8.begin(), utf8.end()));
}

ByteArray Base64::Decode(const String& str) {
  if (str.IsNull()) return ByteArray();
  const std::u16string_view text = str.view();
  // One pass that checks the canonical form (see the header) and decodes it.
  const std::size_t n = text.size();
  if (n % 4 != 0) return ByteArray();
  if (n == 0) return ByteArray(0);
  const int padding = text[n - 1] != u'=' ? 0 : (text[n - 2] == u'=' ? 2 : 1);
  const std::size_t dataChars = n - static_cast<std::size_t>(padding);
  const std::size_t quads = dataChars / 4;
  if ((n / 4) * 3 - static_cast<std::size_t>(padding) > static_cast<std::size_t>(INT32_MAX)) return ByteArray();
  // Every byte is written below before the array is handed out; a text that
  // fails answers a fresh absent array instead.
  ByteArray out = ByteArray::ForOverwrite(static_cast<int32_t>((n / 4) * 3 - static_cast<std::size_t>(padding)));
  uint8_t* o = out.data();
  const char16_t* c = text.data();
  // Every group but the last has a byte of room after its three: it is
  // stored as four bytes at once (the fourth is the next group's first).
  std::size_t q = 0;
  for (; q + 1 < quads; ++q, c += 4, o += 3) {
    const uint32_t v = GroupOf(c);
    if (v > 0xFFFFFF) return ByteArray();
    uint32_t bytes = v << 8;  // the three bytes first in memory order
    if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap32(bytes);
    std::memcpy(o, &bytes, 4);
  }
  for (; q < quads; ++q, c += 4, o += 3) {
    const uint32_t v = GroupOf(c);
    if (v > 0xFFFFFF) return ByteArray();
    o[0] = static_cast<uint8_t>(v >> 16);
    o[1] = static_cast<uint8_t>(v >> 8);
    o[2] = static_cast<uint8_t>(v);
  }
  if (padding > 0) {
    // The last group: two data characters (one byte, 4 unused low bits) or
    // three (two bytes, 2 unused low bits); the unused bits must be 0.
    const int32_t a = SextetValue(c[0]);
    const int32_t b = SextetValue(c[1]);
    const int32_t d = padding == 1 ? SextetValue(c[2]) : 0;
    if ((a | b | d) < 0) return ByteArray();
    if (padding == 2) {
      if ((b & 0x0F) != 0) return ByteArray();
      o[0] = static_cast<uint8_t>(a << 2 | b >> 4);
    } else {
      if ((d & 0x03) != 0) return ByteArray();
      o[0] = static_cast<uint8_t>(a << 2 | b >> 4);
      o[1] = static_cast<uint8_t>((b & 0x0F) << 4 | d >> 2);
    }
  }
  return out;
}

ByteArray Base64::Decode(const ByteArray& bytes) {
  if (bytes.IsNull()) return ByteArray();
  return Decode(String::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(bytes.Length()))));
}

}  // namespace ardel::stage::util
