#include "framework/io/codec/CRC64.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ardel::stage::util {
namespace {

// The usual CRC-32 slicing tables, derived from the check value's table:
// entry i of the first is entry (i XOR 0xFF) of crcTable_.
template <class Table, class SliceTables>
constexpr SliceTables MakeSliceTables(const Table& table) {
  SliceTables s{};
  for (std::size_t i = 0; i < 256; ++i) s[0][i] = static_cast<uint32_t>(table[i ^ 0xFF]);
  for (std::size_t k = 1; k < s.size(); ++k) {
    for (std::size_t i = 0; i < 256; ++i) s[k][i] = (s[k - 1][i] >> 8) ^ s[0][s[k - 1][i] & 0xFF];
  }
  return s;
}

#if defined(__x86_64__)
// Carry-less multiply folding of the usual CRC-32 (reflected 0xEDB88320)
// over whole 16-byte blocks of complemented data, 64 bytes per step; at
// least 64 bytes, a multiple of 16. Answers the running value after them.
#define ARDEL_CLMUL __attribute__((target("pclmul,sse4.1")))

// A block of 16 complemented bytes.
ARDEL_CLMUL inline __m128i LoadComplemented(const uint8_t* at) {
  return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _mm_set1_epi32(-1));
}

// x folded over 128 bits by the constant pair k, then the next block added.
ARDEL_CLMUL inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

ARDEL_CLMUL uint32_t FoldComplemented(uint32_t v, const uint8_t* p, std::size_t len) {
  const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
  const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
  const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);
  const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
  __m128i x1 = _mm_xor_si128(LoadComplemented(p), _mm_cvtsi32_si128(static_cast<int>(v)));
  __m128i x2 = LoadComplemented(p + 16);
  __m128i x3 = LoadComplemented(p + 32);
  __m128i x4 = LoadComplemented(p + 48);
  p += 64;
  len -= 64;
  for (; len >= 64; len -= 64, p += 64) {
    x1 = Fold(x1, k1k2, LoadComplemented(p));
    x2 = Fold(x2, k1k2, LoadComplemented(p + 16));
    x3 = Fold(x3, k1k2, LoadComplemented(p + 32));
    x4 = Fold(x4, k1k2, LoadComplemented(p + 48));
  }
  x1 = Fold(x1, k3k4, x2);
  x1 = Fold(x1, k3k4, x3);
  x1 = Fold(x1, k3k4, x4);
  for (; len >= 16; len -= 16, p += 16) x1 = Fold(x1, k3k4, LoadComplemented(p));
  // 128 bits to 64, then 64 to 32 by Barrett reduction.
  __m128i t = _mm_clmulepi64_si128(x1, k3k4, 0x10);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), t);
  t = _mm_srli_si128(x1, 4);
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k5, 0x00), t);
  t = x1;
  x1 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
  x1 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x00);
  return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

bool HasCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return has;
}
#endif

uint32_t Load32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

constexpr CRC64::Table CRC64::MakeCrcTable() {
  Table table{};
  for (int64_t i = 0; i < 256; ++i) {
    int64_t a = i;
    for (int k = 0; k < 8; ++k) a = (a & 1) != 0 ? (a >> 1) : ((a >> 1) ^ 0xEDB88320);
    table[static_cast<std::size_t>(i)] = a;
  }
  return table;
}

// Both tables are built by the compiler, so there is no first-use race.
constinit const CRC64::Table CRC64::crcTable_ = MakeCrcTable();
constinit const CRC64::SliceTables CRC64::sliceTables_ = MakeSliceTables<Table, SliceTables>(MakeCrcTable());

int64_t CRC64::GetValue(const ByteArray& buf) { return Update(0xFFFFFFFFLL, buf, buf.Length()) ^ 0xFFFFFFFFLL; }

int64_t CRC64::Update(int64_t crc, const ByteArray& buf, int32_t len) {
  const uint8_t* p = buf.data();
  uint32_t v = static_cast<uint32_t>(crc);
  // Sixteen bytes per step. One step with crcTable_ on byte b is one step of
  // the usual CRC-32 on ~b, so the words are complemented and the usual
  // slicing tables apply.
  const SliceTables& t = sliceTables_;
#if defined(__x86_64__)
  if (len >= 64 && HasCarrylessMultiply()) {
    const int32_t folded = len & ~15;
    v = FoldComplemented(v, p, static_cast<std::size_t>(folded));
    p += folded;
    len -= folded;
  }
#endif
  for (; len >= 16; len -= 16, p += 16) {
    const uint32_t w0 = ~Load32(p) ^ v;
    const uint32_t w1 = ~Load32(p + 4);
    const uint32_t w2 = ~Load32(p + 8);
    const uint32_t w3 = ~Load32(p + 12);
    v = t[15][w0 & 0xFF] ^ t[14][(w0 >> 8) & 0xFF] ^ t[13][(w0 >> 16) & 0xFF] ^ t[12][w0 >> 24] ^ t[11][w1 & 0xFF] ^
        t[10][(w1 >> 8) & 0xFF] ^ t[9][(w1 >> 16) & 0xFF] ^ t[8][w1 >> 24] ^ t[7][w2 & 0xFF] ^ t[6][(w2 >> 8) & 0xFF] ^
        t[5][(w2 >> 16) & 0xFF] ^ t[4][w2 >> 24] ^ t[3][w3 & 0xFF] ^ t[2][(w3 >> 8) & 0xFF] ^ t[1][(w3 >> 16) & 0xFF] ^
        t[0][w3 >> 24];
  }
  for (; len > 0; --len, ++p) {
    v = static_cast<uint32_t>(crcTable_[(v ^ *p) & 0xFF]) ^ (v >> 8);
  }
  return static_cast<int64_t>(v);
}

}  // namespace ardel::stage::util
