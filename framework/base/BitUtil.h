// Flag masks and the halves of 16-, 32- and 64-bit integers.
//
// Each Split form fills and returns one array of its own (split_tmpB,
// split_tmpS, split_tmpI), which the next call of the same form overwrites: a
// caller that needs both halves later copies them first. The arrays are kept
// per thread, so splits on different threads never disturb each other.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::stage::util {

class BitUtil {
 public:
  static thread_local Array<int8_t> split_tmpB;
  static thread_local Array<int16_t> split_tmpS;
  static thread_local Array<int32_t> split_tmpI;

  // True when any bit of `bit` is set in `v`.
  static bool Check(int64_t v, int64_t bit) noexcept { return (v & bit) != 0; }
  static bool Check(int32_t v, int32_t bit) noexcept { return (v & bit) != 0; }
  // True when every bit of `bit` is set in `v` (an empty mask: true).
  static bool CheckAll(int64_t v, int64_t bit) noexcept { return (v & bit) == bit; }
  static bool CheckAll(int32_t v, int32_t bit) noexcept { return (v & bit) == bit; }

  static int64_t On(int64_t v, int64_t bit) noexcept { return v | bit; }
  static int32_t On(int32_t v, int32_t bit) noexcept { return v | bit; }
  static int16_t On(int16_t v, int16_t bit) noexcept { return static_cast<int16_t>(v | bit); }
  // Two bytes give an int from 0 to 255.
  static int32_t On(uint8_t v, uint8_t bit) noexcept { return v | bit; }
  // Two signed bytes give an int from -128 to 127 (the 8-bit result sign-extended).
  static int32_t On(int8_t v, int8_t bit) noexcept { return static_cast<int8_t>(v | bit); }

  static int64_t Off(int64_t v, int64_t bit) noexcept { return v & ~bit; }
  static int32_t Off(int32_t v, int32_t bit) noexcept { return v & ~bit; }
  static int16_t Off(int16_t v, int16_t bit) noexcept { return static_cast<int16_t>(v & ~bit); }
  static uint8_t Off(uint8_t v, uint8_t bit) noexcept { return static_cast<uint8_t>(v & ~bit); }
  static int8_t Off(int8_t v, int8_t bit) noexcept { return static_cast<int8_t>(v & ~bit); }

  // high × 256 + low as a 16-bit two's-complement value (a high byte of 0x80
  // or more gives a negative short).
  static int16_t Join(uint8_t high, uint8_t low) noexcept {
    return static_cast<int16_t>(static_cast<uint16_t>(high << 8 | low));
  }
  static int16_t Join(int8_t high, int8_t low) noexcept {
    return Join(static_cast<uint8_t>(high), static_cast<uint8_t>(low));
  }
  static int32_t Join(int16_t high, int16_t low) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16 | static_cast<uint16_t>(low));
  }
  static int64_t Join(int32_t high, int32_t low) noexcept {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low));
  }

  // [value >> 8 (arithmetic), the low 8 bits as a signed byte] in split_tmpB.
  static Array<int8_t> Split(int16_t value);
  // [value >> 16, the low 16 bits] in split_tmpS.
  static Array<int16_t> Split(int32_t value);
  // [value >> 32, the low 32 bits] in split_tmpI.
  static Array<int32_t> Split(int64_t value);

  // Always 0, whatever the values.
  static int32_t EncodeInt(const Array<int32_t>& values) noexcept {
    (void)values;
    return 0;
  }
};

}  // namespace ardel::stage::util
