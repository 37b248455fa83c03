// Typed big-endian writes onto another output stream.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::java::io {

class DataOutputStream : public OutputStream {
 public:
  // Writes to `stream`, which must outlive this one.
  explicit DataOutputStream(OutputStream& stream);

  // 1 or 0.
  void WriteBoolean(bool v);
  // The low 8 bits.
  void WriteByte(int32_t v);
  // The low 16 bits each.
  void WriteChar(int32_t v);
  void WriteShort(int32_t v);
  void WriteUnsignedShort(int32_t v);
  void WriteInt(int32_t v);
  void WriteLong(int64_t v);
  void WriteFloat(float v);
  void WriteDouble(double v);
  // The UTF-8 byte count as an unsigned 16-bit number, then the bytes. A
  // text longer than 65,535 UTF-8 bytes has no such form: IOException,
  // nothing written. An absent text: NullReferenceException. With the
  // build's SAVEDATA_LOCALIZE the text first goes to StreamUtil::WriteTranslate.
  void WriteUTF(const String& str);
  // Closes the underlying stream.
  void Close() override;

  // Reverses `data` in place.
  static void Reverse(const ByteArray& data);

 private:
  void WriteBigEndian(uint64_t bits, int32_t width);
};

}  // namespace ardel::java::io
