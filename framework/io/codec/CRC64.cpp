#include "framework/io/codec/CRC64.h"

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

int64_t CRC64::GetValue(const ByteArray& buf) {
  return Update(0xFFFFFFFFLL, buf, buf.Length()) ^ 0xFFFFFFFFLL;
}

int64_t CRC64::Update(int64_t crc, const ByteArray& buf, int32_t len) {
  const uint8_t* p = buf.data();
  uint32_t v = static_cast<uint32_t>(crc);
  // Sixteen bytes per step. One step with crcTable_ on byte b is one step of
  // the usual CRC-32 on ~b, so the words are complemented and the usual
  // slicing tables apply.
  const SliceTables& t = sliceTables_;
  for (; len >= 16; len -= 16, p += 16) {
    const uint32_t w0 = ~Load32(p) ^ v;
    const uint32_t w1 = ~Load32(p + 4);
    const uint32_t w2 = ~Load32(p + 8);
    const uint32_t w3 = ~Load32(p + 12);
    v = t[15][w0 & 0xFF] ^ t[14][(w0 >> 8) & 0xFF] ^ t[13][(w0 >> 16) & 0xFF] ^ t[12][w0 >> 24] ^
        t[11][w1 & 0xFF] ^ t[10][(w1 >> 8) & 0xFF] ^ t[9][(w1 >> 16) & 0xFF] ^ t[8][w1 >> 24] ^
        t[7][w2 & 0xFF] ^ t[6][(w2 >> 8) & 0xFF] ^ t[5][(w2 >> 16) & 0xFF] ^ t[4][w2 >> 24] ^
        t[3][w3 & 0xFF] ^ t[2][(w3 >> 8) & 0xFF] ^ t[1][(w3 >> 16) & 0xFF] ^ t[0][w3 >> 24];
  }
  for (; len > 0; --len, ++p) {
    v = static_cast<uint32_t>(crcTable_[(v ^ *p) & 0xFF]) ^ (v >> 8);
  }
  return static_cast<int64_t>(v);
}

}  // namespace ardel::stage::util
