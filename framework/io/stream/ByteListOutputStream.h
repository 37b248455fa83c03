// An output stream that keeps its bytes in a list of 256-byte chunks: it grows
// by one chunk at a time and never copies written bytes while it grows (only
// the list of chunk references is copied); ToByteArray copies them once.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::io {

class ByteListOutputStream : public java::io::OutputStream {
 public:
  static constexpr int32_t BUFFER_SIZE = 256;

  // One chunk.
  ByteListOutputStream();
  // Room for `size` bytes ((size + 255) / 256 chunks); `size` below 1:
  // ArgumentOutOfRangeException.
  explicit ByteListOutputStream(int32_t size);

  using OutputStream::Write;
  void Write(int32_t b) override;
  void WriteBlock(const uint8_t* b, int32_t len) override;
  void Flush() override {}
  // Drops every chunk; the stream must not be written afterwards (writing
  // fails with NullReferenceException).
  void Close() override;

  int32_t Size() const { return count_; }
  // A new array of the bytes written, in order.
  ByteArray ToByteArray() const;
  // `length` bytes of chunk space from stream byte `index` on, into dst[0..]
  // (a new array of `length` when `dst` is absent); stops early when the
  // chunks run out. Chunk space past Size() holds whatever it held before
  // (zeros, or bytes written before a Reset). A negative index or length:
  // ArgumentOutOfRangeException; `dst` shorter than `length`:
  // IndexOutOfRangeException.
  ByteArray ToByteArray(int32_t index, int32_t length, ByteArray dst) const;
  ByteArray ToByteArray(int32_t index, int32_t length) const { return ToByteArray(index, length, ByteArray()); }
  // Keeps only the first chunk (its old bytes stay as unwritten space).
  void Reset();

  // The chunk list (for inspection).
  const Array<ByteArray>& List() const { return list_; }
  int32_t CurrentChunk() const { return clst_; }
  int32_t ChunkIndex() const { return cidx_; }

 private:
  void _init(int32_t listNum);
  void _expand();
  // Moves to the next chunk when the current one is full.
  void NextChunkIfFull();

  Array<ByteArray> list_;
  int32_t count_ = 0;
  int32_t clst_ = 0;
  int32_t cidx_ = 0;
};

}  // namespace ardel::stage::io
