// Numbers to byte arrays and back, in either byte order. Every operation takes
// `endian`: true is big-endian (most significant byte first), false is
// little-endian. Integers are two's complement; float and double are IEEE 754
// single and double precision, their bits taken as they are (NaN payloads too).
//
// The conversions work on the little-endian form of a number; big-endian bytes
// pass through ConvertEndian with the number's width. The readers do that
// before taking the value, so a big-endian read of an array of exactly the
// width reverses the caller's array in place (a longer array is left as it is:
// its first bytes are reversed into a new array).
#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::stage::util {

class EncodeUtil {
 public:
  EncodeUtil() = default;

  // Numbers to a new array of the number's width.
  static ByteArray ShortToByteAry(int16_t data, bool endian);
  static ByteArray ShortToByteAry(uint16_t data, bool endian);
  static ByteArray IntToByteAry(int32_t data, bool endian);
  static ByteArray IntToByteAry(uint32_t data, bool endian);
  static ByteArray LongToByteAry(int64_t data, bool endian);
  static ByteArray LongToByteAry(uint64_t data, bool endian);
  static ByteArray FloatToByteAry(float data, bool endian);
  static ByteArray DoubleToByteAry(double data, bool endian);

  // Numbers written into `buffer` from index 0; answers `buffer`. Bytes after
  // the width stay as they were. A buffer shorter than the width: argument
  // error, buffer unchanged.
  static ByteArray ShortToByteAry(int16_t data, const ByteArray& buffer, bool endian);
  static ByteArray ShortToByteAry(uint16_t data, const ByteArray& buffer, bool endian);
  static ByteArray IntToByteAry(int32_t data, const ByteArray& buffer, bool endian);
  static ByteArray IntToByteAry(uint32_t data, const ByteArray& buffer, bool endian);
  static ByteArray LongToByteAry(int64_t data, const ByteArray& buffer, bool endian);
  static ByteArray LongToByteAry(uint64_t data, const ByteArray& buffer, bool endian);
  static ByteArray FloatToByteAry(float data, const ByteArray& buffer, bool endian);
  static ByteArray DoubleToByteAry(double data, const ByteArray& buffer, bool endian);

  // Numbers from the first width bytes of `data` (later bytes are ignored).
  // An array shorter than the width: argument error.
  static int16_t ByteAryToShort(const ByteArray& data, bool endian);
  static uint16_t ByteAryToUShort(const ByteArray& data, bool endian);
  static int32_t ByteAryToInt(const ByteArray& data, bool endian);
  static uint32_t ByteAryToUInt(const ByteArray& data, bool endian);
  static int64_t ByteAryToLong(const ByteArray& data, bool endian);
  static uint64_t ByteAryToULong(const ByteArray& data, bool endian);
  static float ByteAryToFloat(const ByteArray& data, bool endian);
  static double ByteAryToDouble(const ByteArray& data, bool endian);

  // With exactly `length` bytes, reverses `data` itself and answers it;
  // otherwise answers a new array of the first `length` bytes of `data` in
  // reverse order. `data` shorter than `length`: argument error; a negative
  // length: argument-out-of-range error.
  static ByteArray ConvertEndian(const ByteArray& data, int32_t length);
};

}  // namespace ardel::stage::util
