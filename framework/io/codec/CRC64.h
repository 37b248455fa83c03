// The check value that guards every stored record and app-to-app payload: a
// 32-bit CRC kept in a signed 64-bit integer (upper 32 bits zero) and stored
// as 8 big-endian bytes, the first four always zero.
//
// Its table is the reflected CRC-32 table (polynomial 0xEDB88320) with the
// bit test inverted: a clear lowest bit selects the XOR. Entry i equals entry
// (i XOR 0xFF) of the usual CRC-32 table, so the value of some bytes equals the
// usual CRC-32 (zip, gzip) of the same bytes complemented. Stored files depend
// on these exact values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::stage::util {

class CRC64 {
 public:
  // Bytes in which the check value is stored.
  static constexpr int32_t SIZE = 8;

  CRC64() = default;

  // Check value of the whole array, in 0 to 0xFFFFFFFF; an empty array gives 0.
  // An absent array: null-reference error.
  static int64_t GetValue(const ByteArray& buf);

 private:
  using Table = std::array<int64_t, 256>;
  // Sixteen derived tables for reading sixteen bytes per step, in the usual
  // CRC-32 form (the input bytes are complemented on the way in).
  using SliceTables = std::array<std::array<uint32_t, 256>, 16>;

  // The table: for each i, eight times: a clear lowest bit shifts right and
  // XORs 0xEDB88320, a set one only shifts right.
  static constexpr Table MakeCrcTable();

  // Folds the first `len` bytes of `buf` (0 <= len <= its length) into the
  // running value `crc`, which lies in 0 to 0xFFFFFFFF.
  static int64_t Update(int64_t crc, const ByteArray& buf, int32_t len);

  static const Table crcTable_;
  static const SliceTables sliceTables_;
};

}  // namespace ardel::stage::util
