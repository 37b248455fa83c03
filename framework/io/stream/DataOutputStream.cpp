/*
 * Turns typed values into bytes on another stream. Multi-byte numbers and the length prefix of a
 * text go through WriteBigEndian, which hands over each value as one block; single bytes go
 * directly to Write. Values are not buffered here between calls.
 */
#include "framework/io/stream/DataOutputStream.h"

#include <algorithm>
#include <bit>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/WrappedSystemStream.h"

namespace ardel::java::io {

DataOutputStream::DataOutputStream(OutputStream& stream)
    : OutputStream(std::make_unique<WrappedSystemStream>(&stream)) {}

void DataOutputStream::WriteBigEndian(uint64_t bits, int32_t width) {
  uint8_t buf[8];
  // Takes the highest byte first: 0x1234 with width 2 shifts by 8, then 0, and gives 12 34. Bits
  // above the width are dropped, so -2 as a short becomes FF FE.
  for (int32_t i = 0; i < width; ++i) buf[i] = static_cast<uint8_t>(bits >> (8 * (width - 1 - i)));
  WriteBlock(buf, width);
}

void DataOutputStream::WriteBoolean(bool v) { Write(v ? 1 : 0); }
void DataOutputStream::WriteByte(int32_t v) { Write(v); }
void DataOutputStream::WriteChar(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 2); }
void DataOutputStream::WriteShort(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 2); }
void DataOutputStream::WriteUnsignedShort(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 2); }
void DataOutputStream::WriteInt(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 4); }
void DataOutputStream::WriteLong(int64_t v) { WriteBigEndian(static_cast<uint64_t>(v), 8); }
// Keeps the exact bit pattern instead of converting the number, so ReadFloat restores the same
// bits.
void DataOutputStream::WriteFloat(float v) { WriteBigEndian(std::bit_cast<uint32_t>(v), 4); }
void DataOutputStream::WriteDouble(double v) { WriteBigEndian(std::bit_cast<uint64_t>(v), 8); }

void DataOutputStream::WriteUTF(const String& str) {
  if (stage::Config::SAVEDATA_LOCALIZE) stage::util::StreamUtil::WriteTranslate(str);
  // Measured before the first write, so a text that is too long leaves the target stream
  // unchanged. The limit is the largest value the two-byte prefix can hold, and it counts encoded
  // bytes, not UTF-16 units.
  std::size_t length = Utf8Length(str.view());
  if (length > 65535) {
    throw IOException("encoded string too long: " + std::to_string(length) + " bytes");
  }
  std::string bytes = Utf16ToUtf8(str.view());
  WriteBigEndian(length, 2);
  WriteBlock(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(length));
}

void DataOutputStream::Close() { OutputStream::Close(); }

void DataOutputStream::Reverse(const ByteArray& data) { std::reverse(data.begin(), data.end()); }

}  // namespace ardel::java::io
