#include "framework/base/Utf.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ardel {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

std::u16string Utf8ToUtf16(const uint8_t* b, std::size_t n) {
  // No byte makes more than one unit (four bytes make two), so the text is
  // sized once and filled through a pointer; runs of ASCII go eight bytes
  // at a time.
  std::u16string out(n, u'\0');
  char16_t* o = out.data();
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
      while (i + 4 <= n) {
        uint32_t w;
        std::memcpy(&w, b + i, 4);
        if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
        const uint32_t lead = w & 0xFF;
        if ((w & 0x00C0C0F0) != 0x008080E0 || lead == 0xE0 || lead == 0xED) break;
        *o++ = static_cast<char16_t>((w & 0x0F) << 12 | (w & 0x3F00) >> 2 | ((w >> 16) & 0x3F));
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
      *o++ = kReplacement;  // the maximal valid prefix becomes one U+FFFD
    } else if (cp < 0x10000) {
      *o++ = static_cast<char16_t>(cp);
    } else {
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    i = j;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::size_t Utf8Length(std::u16string_view u) noexcept {
  std::size_t len = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    char16_t c = u[i];
    if (c < 0x80) len += 1;
    else if (c < 0x800) len += 2;
    else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
      len += 4;
      ++i;
    } else len += 3;
  }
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
  for (std::size_t i = 0; i < n; ++i) {
    uint32_t c = u[i];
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
