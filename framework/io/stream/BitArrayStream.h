// Bit-by-bit reading and writing over bytes, least significant bit first:
// the first bit of a byte is its bit 0.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/io/stream/ByteListOutputStream.h"

namespace ardel::stage::io {

class BitArrayInputStream {
 public:
  explicit BitArrayInputStream(const ByteArray& buf) : BitArrayInputStream(buf, 0) {}
  // Starts at bit 0 of byte `offset`.
  BitArrayInputStream(const ByteArray& buf, int32_t offset) : buf_(buf), index_(offset) {}

  // The next bit (0 or 1), or -1 at or past the end; after Close():
  // NullReferenceException.
  int32_t Read();
  // Reads up to `n` bits; answers the number read.
  int64_t Skip(int64_t n);
  void Close() { buf_ = ByteArray(); }

 private:
  ByteArray buf_;
  int32_t index_ = 0;
  int32_t bit_ = 0;
};

class BitArrayOutputStream {
 public:
  BitArrayOutputStream() : blos_(std::make_unique<ByteListOutputStream>()) {}

  // Appends the lowest bit of `b`; every 8 bits make one byte.
  void Write(int32_t b);
  // Completed bytes.
  int32_t Size() const { return blos_->Size(); }
  // The bytes written; pending bits (fewer than 8) first become one more
  // byte with its higher bits 0. Without pending bits nothing is added, so a
  // second call answers the same bytes.
  ByteArray ToByteArray();
  ByteArray ToByteArray(int32_t index, int32_t length);
  ByteArray ToByteArray(int32_t index, int32_t length, const ByteArray& dst);
  // Drops the completed bytes; pending bits stay.
  void Reset();
  // Drops the byte list; the stream must not be used afterwards.
  void Close();
  void Flush() {}
  // Bits in the stream: those written (with the zero bits that completed a
  // pending byte in ToByteArray), less the completed bytes dropped by Reset.
  int32_t BitCount() const { return count_; }

 private:
  void MovePending();

  std::unique_ptr<ByteListOutputStream> blos_;
  int32_t buf_ = 0;
  int32_t len_ = 0;
  int32_t count_ = 0;
};

}  // namespace ardel::stage::io
