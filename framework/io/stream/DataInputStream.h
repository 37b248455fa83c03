// Typed big-endian reads over another input stream, with no read-ahead: the
// typed reads and the inherited Read() may be mixed and see the bytes in
// order, and Available, Skip, Mark, Reset and MarkSupported act on the
// underlying stream. Names ending in LE read little-endian.
//
// Every typed read is exact: data that ends early fails with EOFException,
// never with zeros in place of the missing bytes.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::java::io {

class DataInputStream : public InputStream {
 public:
  // Reads from `stream`, which must outlive this one.
  explicit DataInputStream(InputStream& stream);

  // True when the byte is not 0.
  bool ReadBoolean();
  int8_t ReadByte();
  int32_t ReadUnsignedByte();
  char16_t ReadChar();
  int16_t ReadShort();
  int32_t ReadUnsignedShort();
  int32_t ReadInt();
  int32_t ReadIntLE();
  int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();
  // An unsigned 16-bit byte count, then that many bytes of UTF-8; with the
  // build's SAVEDATA_LOCALIZE the text passes through StreamUtil::ReadTranslate.
  String ReadUTF();
  // Skip(n); answers the number of bytes skipped.
  int32_t SkipBytes(int32_t n);
  // Fills `b` (or b[off .. off + len - 1]) completely; EOFException when the
  // data ends first.
  void ReadFully(const ByteArray& b);
  void ReadFully(const ByteArray& b, int32_t off, int32_t len);
  // Closes the underlying stream.
  void Close() override;

  // Reverses `data` in place.
  static void Reverse(const ByteArray& data);

 private:
  // Exactly `len` bytes into `b`, or EOFException.
  void ReadExact(uint8_t* b, int32_t len);
  uint64_t ReadBigEndian(int32_t width);
};

}  // namespace ardel::java::io
