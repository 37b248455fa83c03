#include "framework/io/codec/EncodeUtil.h"

#include <algorithm>
#include <bit>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

// The little-endian bytes of the low `width` bytes of `bits`, turned to
// big-endian order when `endian` is set, written to `out` from index 0.
void PutBytes(uint64_t bits, int32_t width, bool endian, uint8_t* out) {
  for (int32_t i = 0; i < width; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
  if (endian) std::reverse(out, out + width);
}

ByteArray ToNewArray(uint64_t bits, int32_t width, bool endian) {
  ByteArray result(width);
  PutBytes(bits, width, endian, result.data());
  return result;
}

ByteArray ToBuffer(uint64_t bits, int32_t width, const ByteArray& buffer, bool endian) {
  if (buffer.Length() < width) {
    throw ArgumentException("buffer is shorter than the number's width");
  }
  PutBytes(bits, width, endian, buffer.data());
  return buffer;
}

// The low `width` bytes of a number read from `data`; big-endian input is
// first put into little-endian order by ConvertEndian.
uint64_t TakeBits(const ByteArray& data, int32_t width, bool endian) {
  if (data.Length() < width) {
    throw ArgumentException("data is shorter than the number's width");
  }
  const ByteArray little = endian ? EncodeUtil::ConvertEndian(data, width) : data;
  const uint8_t* p = little.data();
  uint64_t bits = 0;
  for (int32_t i = 0; i < width; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
  return bits;
}

}  // namespace

ByteArray EncodeUtil::ShortToByteAry(int16_t data, bool endian) {
  return ToNewArray(static_cast<uint16_t>(data), 2, endian);
}
ByteArray EncodeUtil::ShortToByteAry(uint16_t data, bool endian) { return ToNewArray(data, 2, endian); }
ByteArray EncodeUtil::IntToByteAry(int32_t data, bool endian) {
  return ToNewArray(static_cast<uint32_t>(data), 4, endian);
}
ByteArray EncodeUtil::IntToByteAry(uint32_t data, bool endian) { return ToNewArray(data, 4, endian); }
ByteArray EncodeUtil::LongToByteAry(int64_t data, bool endian) {
  return ToNewArray(static_cast<uint64_t>(data), 8, endian);
}
ByteArray EncodeUtil::LongToByteAry(uint64_t data, bool endian) { return ToNewArray(data, 8, endian); }
ByteArray EncodeUtil::FloatToByteAry(float data, bool endian) {
  return ToNewArray(std::bit_cast<uint32_t>(data), 4, endian);
}
ByteArray EncodeUtil::DoubleToByteAry(double data, bool endian) {
  return ToNewArray(std::bit_cast<uint64_t>(data), 8, endian);
}

ByteArray EncodeUtil::ShortToByteAry(int16_t data, const ByteArray& buffer, bool endian) {
  return ToBuffer(static_cast<uint16_t>(data), 2, buffer, endian);
}
ByteArray EncodeUtil::ShortToByteAry(uint16_t data, const ByteArray& buffer, bool endian) {
  return ToBuffer(data, 2, buffer, endian);
}
ByteArray EncodeUtil::IntToByteAry(int32_t data, const ByteArray& buffer, bool endian) {
  return ToBuffer(static_cast<uint32_t>(data), 4, buffer, endian);
}
ByteArray EncodeUtil::IntToByteAry(uint32_t data, const ByteArray& buffer, bool endian) {
  return ToBuffer(data, 4, buffer, endian);
}
ByteArray EncodeUtil::LongToByteAry(int64_t data, const ByteArray& buffer, bool endian) {
  return ToBuffer(static_cast<uint64_t>(data), 8, buffer, endian);
}
ByteArray EncodeUtil::LongToByteAry(uint64_t data, const ByteArray& buffer, bool endian) {
  return ToBuffer(data, 8, buffer, endian);
}
ByteArray EncodeUtil::FloatToByteAry(float data, const ByteArray& buffer, bool endian) {
  return ToBuffer(std::bit_cast<uint32_t>(data), 4, buffer, endian);
}
ByteArray EncodeUtil::DoubleToByteAry(double data, const ByteArray& buffer, bool endian) {
  return ToBuffer(std::bit_cast<uint64_t>(data), 8, buffer, endian);
}

int16_t EncodeUtil::ByteAryToShort(const ByteArray& data, bool endian) {
  return static_cast<int16_t>(TakeBits(data, 2, endian));
}
uint16_t EncodeUtil::ByteAryToUShort(const ByteArray& data, bool endian) {
  return static_cast<uint16_t>(TakeBits(data, 2, endian));
}
int32_t EncodeUtil::ByteAryToInt(const ByteArray& data, bool endian) {
  return static_cast<int32_t>(TakeBits(data, 4, endian));
}
uint32_t EncodeUtil::ByteAryToUInt(const ByteArray& data, bool endian) {
  return static_cast<uint32_t>(TakeBits(data, 4, endian));
}
int64_t EncodeUtil::ByteAryToLong(const ByteArray& data, bool endian) {
  return static_cast<int64_t>(TakeBits(data, 8, endian));
}
uint64_t EncodeUtil::ByteAryToULong(const ByteArray& data, bool endian) { return TakeBits(data, 8, endian); }
float EncodeUtil::ByteAryToFloat(const ByteArray& data, bool endian) {
  return std::bit_cast<float>(static_cast<uint32_t>(TakeBits(data, 4, endian)));
}
double EncodeUtil::ByteAryToDouble(const ByteArray& data, bool endian) {
  return std::bit_cast<double>(TakeBits(data, 8, endian));
}

ByteArray EncodeUtil::ConvertEndian(const ByteArray& data, int32_t length) {
  const int32_t have = data.Length();
  if (length < 0) throw ArgumentOutOfRangeException("length must not be negative");
  if (have == length) {
    std::reverse(data.begin(), data.end());
    return data;
  }
  if (have < length) throw ArgumentException("data is shorter than the length to reverse");
  ByteArray result(length);
  std::reverse_copy(data.begin(), data.begin() + length, result.begin());
  return result;
}

}  // namespace ardel::stage::util
