/*
 * Builds typed values from the bytes of another stream. The numeric reads go through
 * ReadBigEndian, which takes its bytes from ReadExact, so the end-of-data check sits in one place.
 * ReadUTF and ReadFully use ReadExact as well. Nothing is buffered between calls, and a read that
 * fails part-way does not put back the bytes it has already taken.
 */
#include "framework/io/stream/DataInputStream.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/WrappedSystemStream.h"

namespace ardel::java::io {
namespace {

constexpr const char* kEndOfStream = "Unable to read beyond the end of the stream.";

}  // namespace

// The adapter lets the base constructor find the inner stream, so block reads go straight to it.
DataInputStream::DataInputStream(InputStream& stream) : InputStream(std::make_unique<WrappedSystemStream>(&stream)) {}

void DataInputStream::ReadExact(uint8_t* b, int32_t len) {
  int32_t done = 0;
  while (done < len) {
    // One block read may deliver fewer bytes than asked for, so the loop asks again for the rest.
    int32_t n = ReadBlock(b + done, len - done);
    // Covers 0 as well as -1; a result of 0 would otherwise repeat the loop without progress.
    if (n < 1) throw EOFException(kEndOfStream);
    done += n;
  }
}

// `width` must be 1 to 8, the size of the buffer. Bytes 01 02 give 0x0102, which is 258.
uint64_t DataInputStream::ReadBigEndian(int32_t width) {
  uint8_t buf[8];
  ReadExact(buf, width);
  uint64_t v = 0;
  for (int32_t i = 0; i < width; ++i) v = (v << 8) | buf[i];
  return v;
}

bool DataInputStream::ReadBoolean() { return ReadBigEndian(1) != 0; }
// The cast makes byte FF -1 here, while ReadUnsignedByte answers 255.
int8_t DataInputStream::ReadByte() { return static_cast<int8_t>(ReadBigEndian(1)); }
int32_t DataInputStream::ReadUnsignedByte() { return static_cast<int32_t>(ReadBigEndian(1)); }
char16_t DataInputStream::ReadChar() { return static_cast<char16_t>(ReadBigEndian(2)); }
int16_t DataInputStream::ReadShort() { return static_cast<int16_t>(ReadBigEndian(2)); }
int32_t DataInputStream::ReadUnsignedShort() { return static_cast<int32_t>(ReadBigEndian(2)); }
int32_t DataInputStream::ReadInt() { return static_cast<int32_t>(ReadBigEndian(4)); }
// Swaps the four bytes of a big-endian read: 01 00 00 00 arrives as 0x01000000 and becomes 1.
int32_t DataInputStream::ReadIntLE() {
  uint32_t v = static_cast<uint32_t>(ReadBigEndian(4));
  return static_cast<int32_t>((v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24));
}
int64_t DataInputStream::ReadLong() { return static_cast<int64_t>(ReadBigEndian(8)); }
float DataInputStream::ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(ReadBigEndian(4))); }
double DataInputStream::ReadDouble() { return std::bit_cast<double>(ReadBigEndian(8)); }

String DataInputStream::ReadUTF() {
  int32_t n = ReadUnsignedShort();
  std::vector<uint8_t> buf(static_cast<std::size_t>(n));
  ReadExact(buf.data(), n);
  String text(Utf8ToUtf16(buf.data(), buf.size()));
  return stage::Config::SAVEDATA_LOCALIZE ? stage::util::StreamUtil::ReadTranslate(text) : text;
}

int32_t DataInputStream::SkipBytes(int32_t n) { return static_cast<int32_t>(Skip(n)); }

void DataInputStream::ReadFully(const ByteArray& b) { ReadFully(b, 0, b.Length()); }

void DataInputStream::ReadFully(const ByteArray& b, int32_t off, int32_t len) {
  // Must come before the pointer is formed, since ReadExact has no bounds of its own.
  CheckRange(b.Length(), off, len);
  ReadExact(b.data() + off, len);
}

void DataInputStream::Close() { InputStream::Close(); }

void DataInputStream::Reverse(const ByteArray& data) { std::reverse(data.begin(), data.end()); }

}  // namespace ardel::java::io
