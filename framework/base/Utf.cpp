#include "framework/base/Utf.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "framework/base/CpuFeatures.h"
#include "framework/base/StoredText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define ARDEL_UTF_SSSE3 1
#endif

namespace ardel {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

#if defined(ARDEL_UTF_SSSE3)
// Runs of three-byte sequences eight at a time (24 bytes into 8 units) where
// the processor can shuffle bytes: a block is taken only when all eight are
// sequences the one-at-a-time run takes (lead E1 to EF but ED, two
// continuation bytes); the first block that is not is left to it. Advances
// `i` and `o`; `replaced` gains whether a unit written is U+FFFD.
__attribute__((target("ssse3"))) void ThreeByteBlocks(const uint8_t* b, std::size_t n, std::size_t& i, char16_t*& o,
                                                      bool& replaced) {
  // 16-bit lanes: leads and first continuation bytes (lead high), and the
  // second continuation bytes; units 0 to 3 from the first load, 4 to 7 from
  // the second, 8 bytes on (so the block's 24 bytes are all it reads).
  const __m128i leadLo = _mm_setr_epi8(1, 0, 4, 3, 7, 6, 10, 9, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i leadHi = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 5, 4, 8, 7, 11, 10, 14, 13);
  const __m128i lastLo = _mm_setr_epi8(2, -1, 5, -1, 8, -1, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i lastHi = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 6, -1, 9, -1, 12, -1, 15, -1);
  const __m128i shapeMask = _mm_set1_epi16(static_cast<short>(0xF0C0)),
                shape = _mm_set1_epi16(static_cast<short>(0xE080));
  const __m128i contMask = _mm_set1_epi16(0x00C0), cont = _mm_set1_epi16(0x0080);
  const __m128i nibble = _mm_set1_epi16(0x0F00), low6 = _mm_set1_epi16(0x003F);
  const __m128i leadE0 = _mm_setzero_si128(), leadED = _mm_set1_epi16(0x0D00);
  const __m128i mark = _mm_set1_epi16(static_cast<short>(kReplacement));
  __m128i marks = _mm_setzero_si128();
  while (i + 24 <= n) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8));
    const __m128i lead = _mm_or_si128(_mm_shuffle_epi8(v0, leadLo), _mm_shuffle_epi8(v1, leadHi));
    const __m128i last = _mm_or_si128(_mm_shuffle_epi8(v0, lastLo), _mm_shuffle_epi8(v1, lastHi));
    const __m128i high = _mm_and_si128(lead, nibble);
    const __m128i good = _mm_and_si128(_mm_cmpeq_epi16(_mm_and_si128(lead, shapeMask), shape),
                                       _mm_cmpeq_epi16(_mm_and_si128(last, contMask), cont));
    const __m128i narrowed = _mm_or_si128(_mm_cmpeq_epi16(high, leadE0), _mm_cmpeq_epi16(high, leadED));
    if (_mm_movemask_epi8(_mm_andnot_si128(narrowed, good)) != 0xFFFF) break;
    const __m128i units = _mm_or_si128(
        _mm_or_si128(_mm_slli_epi16(high, 4), _mm_slli_epi16(_mm_and_si128(lead, low6), 6)), _mm_and_si128(last, low6));
    marks = _mm_or_si128(marks, _mm_cmpeq_epi16(units, mark));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), units);
    o += 8;
    i += 24;
  }
  replaced |= _mm_movemask_epi8(marks) != 0;
}

// Runs of units that take three bytes (U+0800 to U+FFFF but surrogates)
// eight at a time (8 units into 24 bytes); the first block holding another
// unit is left to the one-at-a-time run. Advances `i` and `p`.
__attribute__((target("ssse3"))) void ThreeByteUnits(const char16_t* u, std::size_t n, std::size_t& i, char*& p) {
  // Output byte j is byte j % 3 of unit j / 3: the first two from the lanes
  // of lead and middle bytes, the last from the narrowed last bytes.
  const __m128i firstTwo = _mm_setr_epi8(0, 1, -1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10);
  const __m128i firstLast = _mm_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1);
  const __m128i restTwo = _mm_setr_epi8(11, -1, 12, 13, -1, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i restLast = _mm_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i top5 = _mm_set1_epi16(static_cast<short>(0xF800)),
                surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  const __m128i low6 = _mm_set1_epi16(0x3F), cont = _mm_set1_epi16(0x80), lead = _mm_set1_epi16(0xE0);
  while (i + 8 <= n) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
    const __m128i high = _mm_and_si128(v, top5);
    const __m128i other = _mm_or_si128(_mm_cmpeq_epi16(high, _mm_setzero_si128()), _mm_cmpeq_epi16(high, surrogate));
    if (_mm_movemask_epi8(other) != 0) break;
    const __m128i first = _mm_or_si128(_mm_srli_epi16(v, 12), lead);
    const __m128i middle = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 6), low6), cont);
    const __m128i last = _mm_or_si128(_mm_and_si128(v, low6), cont);
    const __m128i two = _mm_or_si128(first, _mm_slli_epi16(middle, 8));
    const __m128i lasts = _mm_packus_epi16(last, last);
    const __m128i out0 = _mm_or_si128(_mm_shuffle_epi8(two, firstTwo), _mm_shuffle_epi8(lasts, firstLast));
    const __m128i out1 = _mm_or_si128(_mm_shuffle_epi8(two, restTwo), _mm_shuffle_epi8(lasts, restLast));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out0);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), out1);
    p += 24;
    i += 8;
  }
}

// The byte shuffles that pack four units, each spread over a 32-bit lane as
// its lead byte, then its second and third (as far as it has them), into
// their UTF-8 bytes back to back. Indexed by the units that are ASCII (bits
// 0 to 3) and those below U+0800 (bits 4 to 7); `length` is the bytes kept.
struct PackShuffle {
  alignas(16) uint8_t shuffle[16];
  uint8_t length;
};

struct PackShuffles {
  PackShuffle entry[256];
};

constexpr PackShuffles MakePackShuffles() {
  PackShuffles t{};
  for (uint32_t index = 0; index < 256; ++index) {
    PackShuffle& e = t.entry[index];
    uint32_t at = 0;
    for (uint32_t k = 0; k < 4; ++k) {
      const uint32_t bytes = (index >> k & 1u) ? 1 : (index >> (k + 4) & 1u) ? 2 : 3;
      for (uint32_t b = 0; b < bytes; ++b) e.shuffle[at++] = static_cast<uint8_t>(4 * k + b);
    }
    e.length = static_cast<uint8_t>(at);
    for (; at < 16; ++at) e.shuffle[at] = 0x80;
  }
  return t;
}

constexpr PackShuffles kPackShuffles = MakePackShuffles();

// The UTF-8 bytes of u[i] (and of its low surrogate, when it is a high one
// followed by one) at `p`; answers the units taken.
inline std::size_t EncodeUnit(const char16_t* u, std::size_t n, std::size_t i, char*& p) {
  uint32_t c = u[i];
  std::size_t taken = 1;
  if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
    c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00u);
    taken = 2;
  } else if (c >= 0xD800 && c <= 0xDFFF) {
    c = 0xFFFD;
  }
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return taken;
}

// Any text eight units at a time: a block of ASCII narrowed, a block of
// three-byte units shuffled into 24 bytes, a block of one-, two- and
// three-byte units mixed packed four units at a time through
// kPackShuffles, and a block with a surrogate one unit at a time. A packed
// half stores 16 bytes of which it keeps at most 12; the last 24 units are
// left to the caller, so every store stays within the bytes the text's
// remaining units make (one at least each). Advances `i` and `p`.
__attribute__((target("ssse3"))) void MixedUnits(const char16_t* u, std::size_t n, std::size_t& i, char*& p) {
  const __m128i firstTwo = _mm_setr_epi8(0, 1, -1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10);
  const __m128i firstLast = _mm_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1);
  const __m128i restTwo = _mm_setr_epi8(11, -1, 12, 13, -1, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i restLast = _mm_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i top9 = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i top5 = _mm_set1_epi16(static_cast<short>(0xF800)),
                surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  const __m128i low6 = _mm_set1_epi16(0x3F), cont = _mm_set1_epi16(0x80);
  const __m128i lead2 = _mm_set1_epi16(0xC0), lead3 = _mm_set1_epi16(0xE0);
  const __m128i zero = _mm_setzero_si128();
  while (i + 24 <= n) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
    const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, top9), zero);
    if (_mm_movemask_epi8(ascii) == 0xFFFF) {
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
      p += 8;
      i += 8;
      continue;
    }
    const __m128i high = _mm_and_si128(v, top5);
    const __m128i small = _mm_cmpeq_epi16(high, zero);
    const __m128i paired = _mm_cmpeq_epi16(high, surrogate);
    const __m128i middle = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 6), low6), cont);
    const __m128i last = _mm_or_si128(_mm_and_si128(v, low6), cont);
    if (_mm_movemask_epi8(_mm_or_si128(small, paired)) == 0) {
      const __m128i first = _mm_or_si128(_mm_srli_epi16(v, 12), lead3);
      const __m128i two = _mm_or_si128(first, _mm_slli_epi16(middle, 8));
      const __m128i lasts = _mm_packus_epi16(last, last);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                       _mm_or_si128(_mm_shuffle_epi8(two, firstTwo), _mm_shuffle_epi8(lasts, firstLast)));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16),
                       _mm_or_si128(_mm_shuffle_epi8(two, restTwo), _mm_shuffle_epi8(lasts, restLast)));
      p += 24;
      i += 8;
      continue;
    }
    if (_mm_movemask_epi8(paired) != 0) {
      const std::size_t end = i + 8;
      while (i < end) i += EncodeUnit(u, n, i, p);
      continue;
    }
    // The lead byte: the unit itself, or 110 and its top five bits, or 1110
    // and its top four; then the middle or the last bits, and the last.
    const __m128i first = _mm_or_si128(
        _mm_or_si128(_mm_and_si128(ascii, v),
                     _mm_andnot_si128(ascii, _mm_and_si128(small, _mm_or_si128(_mm_srli_epi16(v, 6), lead2)))),
        _mm_andnot_si128(small, _mm_or_si128(_mm_srli_epi16(v, 12), lead3)));
    const __m128i second = _mm_or_si128(_mm_and_si128(small, last), _mm_andnot_si128(small, middle));
    const __m128i two = _mm_or_si128(first, _mm_slli_epi16(second, 8));
    const __m128i third = _mm_andnot_si128(small, last);
    const uint32_t ones = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(ascii, ascii))) & 0xFFu;
    const uint32_t below = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(small, small))) & 0xFFu;
    const PackShuffle& lo = kPackShuffles.entry[(ones & 0xFu) | (below & 0xFu) << 4];
    const PackShuffle& hi = kPackShuffles.entry[ones >> 4 | (below >> 4) << 4];
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(p),
        _mm_shuffle_epi8(_mm_unpacklo_epi16(two, third), _mm_load_si128(reinterpret_cast<const __m128i*>(lo.shuffle))));
    p += lo.length;
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(p),
        _mm_shuffle_epi8(_mm_unpackhi_epi16(two, third), _mm_load_si128(reinterpret_cast<const __m128i*>(hi.shuffle))));
    p += hi.length;
    i += 8;
  }
}
#endif

}  // namespace

std::u16string Utf8ToUtf16(const uint8_t* b, std::size_t n) {
  // No byte makes more than one unit (four bytes make two), so the text is
  // sized once and filled through a pointer.
  std::u16string out(n, u'\0');
  out.resize(static_cast<std::size_t>(Utf8ToUtf16(b, n, out.data()) - out.data()));
  return out;
}

namespace {

// The decoder of both forms; `Track`: also notes in `replacedOut` whether a
// unit written is U+FFFD (no ASCII byte makes one). The note is kept in a
// local until the end: a flag in memory could be one of the bytes read, so
// every store to it would have to reach memory before the next read.
template <bool Track>
char16_t* DecodeUtf8(const uint8_t* b, std::size_t n, char16_t* o, bool& replacedOut) {
  bool replaced = false;
  // Runs of ASCII go eight bytes at a time.
  std::size_t i = 0;
  while (i < n) {
    uint8_t c = b[i];
    if (c < 0x80) {
      *o++ = c;
      ++i;
      if (i >= n || b[i] >= 0x80) continue;  // a lone ASCII byte
#if defined(__SSE2__)
      while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        if (_mm_movemask_epi8(v) != 0) break;
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v, zero));
        o += 16;
        i += 16;
      }
#endif
      while (i + 8 <= n) {
        uint64_t w;
        std::memcpy(&w, b + i, 8);
        if ((w & 0x8080808080808080ULL) != 0) break;
        for (int k = 0; k < 8; ++k) o[k] = static_cast<char16_t>(b[i + static_cast<std::size_t>(k)]);
        o += 8;
        i += 8;
      }
      while (i < n && b[i] < 0x80) *o++ = b[i++];
      continue;
    }
    // A run of three-byte sequences without a narrowed second byte (most of
    // Japanese text), four bytes looked at together.
    if (c >= 0xE1 && c != 0xED && c <= 0xEF && i + 4 <= n) {
      const std::size_t start = i;
#if defined(ARDEL_UTF_SSSE3)
      if (i + 24 <= n && HasSsse3()) ThreeByteBlocks(b, n, i, o, replaced);
#endif
      while (i + 4 <= n) {
        uint32_t w;
        std::memcpy(&w, b + i, 4);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
        const uint32_t lead = w & 0xFF;
        if ((w & 0x00C0C0F0) != 0x008080E0 || lead == 0xE0 || lead == 0xED) break;
        const auto unit = static_cast<char16_t>((w & 0x0F) << 12 | (w & 0x3F00) >> 2 | ((w >> 16) & 0x3F));
        if constexpr (Track) replaced |= unit == kReplacement;
        *o++ = unit;
        i += 3;
      }
      if (i != start) continue;
    }
    int need;
    uint32_t cp;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      cp = c & 0x0F;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      cp = c & 0x07;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      if constexpr (Track) replaced = true;
      *o++ = kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      const uint8_t min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
      if (j >= n || b[j] < min || b[j] > max) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b[j] & 0x3F);
    }
    if (!ok) {
      if constexpr (Track) replaced = true;
      *o++ = kReplacement;  // the maximal valid prefix becomes one U+FFFD
    } else if (cp < 0x10000) {
      if constexpr (Track) replaced |= cp == kReplacement;
      *o++ = static_cast<char16_t>(cp);
    } else {
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    i = j;
  }
  if constexpr (Track) replacedOut = replaced;
  return o;
}

}  // namespace

char16_t* Utf8ToUtf16(const uint8_t* b, std::size_t n, char16_t* o) {
  bool unused = false;
  return DecodeUtf8<false>(b, n, o, unused);
}

char16_t* Utf8ToUtf16(const uint8_t* b, std::size_t n, char16_t* o, bool& replaced) {
  return DecodeUtf8<true>(b, n, o, replaced);
}

bool IsWellFormedUtf8(const uint8_t* b, std::size_t n) noexcept {
  for (std::size_t i = 0; i < n;) {
    const uint8_t c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int need;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (n - i <= static_cast<std::size_t>(need)) return false;
    for (int k = 1; k <= need; ++k) {
      const uint8_t min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
      if (b[i + k] < min || b[i + k] > max) return false;
    }
    i += static_cast<std::size_t>(need) + 1;
  }
  return true;
}

namespace {

// Utf8Length one unit at a time from `i`, until at least `stop`; answers
// where it stopped (past `stop` when a surrogate pair straddles it).
std::size_t CountUnits(std::u16string_view u, std::size_t i, std::size_t stop, std::size_t& len) noexcept {
  for (; i < stop; ++i) {
    const char16_t c = u[i];
    if (c < 0x80)
      len += 1;
    else if (c < 0x800)
      len += 2;
    else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
      len += 4;
      ++i;
    } else
      len += 3;
  }
  return i;
}

}  // namespace

std::size_t Utf8Length(std::u16string_view u) noexcept {
  std::size_t len = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Eight units at a time: each is three bytes, less one below U+0800 and one
  // more below U+0080 (the lanes of `less` count those down). A block with a
  // surrogate unit is counted one by one.
  const __m128i zero = _mm_setzero_si128();
  const __m128i below80 = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i below800 = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
  const __m128i ones = _mm_set1_epi16(1);
  auto drain = [&](__m128i& less) {
    const __m128i sums = _mm_madd_epi16(less, ones);  // four lanes of 32 bits
    alignas(16) int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), sums);
    len -= static_cast<std::size_t>(-(static_cast<int64_t>(lanes[0]) + lanes[1] + lanes[2] + lanes[3]));
    less = _mm_setzero_si128();
  };
  __m128i less = _mm_setzero_si128();
  int blocks = 0;
  while (i + 8 <= u.size()) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u.data() + i));
    const __m128i high = _mm_and_si128(v, below800);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, surrogate)) != 0) {
      i = CountUnits(u, i, i + 8, len);
      continue;
    }
    // Each lane goes down by at most 2 a block: drained before it could wrap.
    less = _mm_add_epi16(less,
                         _mm_add_epi16(_mm_cmpeq_epi16(_mm_and_si128(v, below80), zero), _mm_cmpeq_epi16(high, zero)));
    len += 24;
    i += 8;
    if (++blocks == 8192) {
      drain(less);
      blocks = 0;
    }
  }
  drain(less);
#endif
  CountUnits(u, i, u.size(), len);
  return len;
}

std::string Utf16ToUtf8(std::u16string_view u) {
  // Sized once, then filled through a raw pointer: this runs for every string
  // of every save record.
  std::string out(Utf8Length(u), '\0');
  Utf16ToUtf8(u, out.data());
  return out;
}

char* Utf16ToUtf8(std::u16string_view u, char* p) {
  const std::size_t n = u.size();
  std::size_t i = 0;
#if defined(ARDEL_UTF_SSSE3)
  if (n >= 24 && HasSsse3()) MixedUnits(u.data(), n, i, p);
#endif
  for (; i < n; ++i) {
    uint32_t c = u[i];
    if (c < 0x80) {
#if defined(__SSE2__)
      // A run of ASCII goes eight units at a time, narrowed to bytes.
      const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
      while (i + 8 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u.data() + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF) break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
        p += 8;
        i += 8;
      }
      if (i >= n) break;
      c = u[i];
      if (c < 0x80) {
        *p++ = static_cast<char>(c);
        continue;
      }
#else
      *p++ = static_cast<char>(c);
      continue;
#endif
    }
    // A run of three-byte units (most of Japanese text) without the checks
    // of the general case below.
    if constexpr (std::endian::native == std::endian::little) {
#if defined(ARDEL_UTF_SSSE3)
      if (i + 8 <= n && c >= 0x800 && (c < 0xD800 || c > 0xDFFF) && HasSsse3()) {
        ThreeByteUnits(u.data(), n, i, p);
        if (i >= n) return p;
        c = u[i];
      }
#endif
      // Four bytes stored for three while another unit follows: it writes at
      // least the fourth again.
      while (i + 1 < n && c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
        const uint32_t w = (0xE0 | (c >> 12)) | (0x80 | ((c >> 6) & 0x3F)) << 8 | (0x80 | (c & 0x3F)) << 16;
        std::memcpy(p, &w, 4);
        p += 3;
        c = u[++i];
      }
    }
    while (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
      p[0] = static_cast<char>(0xE0 | (c >> 12));
      p[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      p[2] = static_cast<char>(0x80 | (c & 0x3F));
      p += 3;
      if (++i >= n) return p;
      c = u[i];
    }
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return p;
}

}  // namespace ardel
