/*
 * Collects written bytes in fixed-size chunks and joins them on request. The write position is the
 * pair clst_ and cidx_, while count_ holds the total; the write methods must advance them
 * together. Both write paths call NextChunkIfFull before they touch memory, which keeps cidx_
 * inside the current chunk.
 */
#include "framework/io/stream/ByteListOutputStream.h"

#include <algorithm>
#include <cstring>

#include "framework/base/Exceptions.h"

namespace ardel::stage::io {

ByteListOutputStream::ByteListOutputStream() { _init(1); }

ByteListOutputStream::ByteListOutputStream(int32_t size) {
  if (size < 1) throw ArgumentOutOfRangeException("ByteListOutputStream: size must be at least 1");
  // Rounds up to whole chunks: 256 gives 1 and 257 gives 2. The sum is 64-bit because a size near
  // the int32_t maximum would overflow.
  _init(static_cast<int32_t>((static_cast<int64_t>(size) + BUFFER_SIZE - 1) / BUFFER_SIZE));
}

void ByteListOutputStream::_init(int32_t listNum) {
  list_ = Array<ByteArray>(listNum);
  for (ByteArray& chunk : list_) chunk = ByteArray(BUFFER_SIZE);
  count_ = 0;
  clst_ = 0;
  cidx_ = 0;
}

void ByteListOutputStream::_expand() {
  Array<ByteArray> longer(list_.Length() + 1);
  std::copy(list_.begin(), list_.end(), longer.begin());
  longer[list_.Length()] = ByteArray(BUFFER_SIZE);
  list_ = longer;
}

void ByteListOutputStream::NextChunkIfFull() {
  // A full chunk stays current until another byte arrives, so exactly 256 bytes in a one-chunk
  // list allocate no second chunk.
  if (cidx_ < BUFFER_SIZE) return;
  ++clst_;
  cidx_ = 0;
  if (clst_ >= list_.Length()) _expand();
}

void ByteListOutputStream::Write(int32_t b) {
  if (list_.IsNull()) throw NullReferenceException("ByteListOutputStream: the stream is closed");
  NextChunkIfFull();
  list_[clst_].data()[cidx_] = static_cast<uint8_t>(b);
  ++cidx_;
  ++count_;
}

void ByteListOutputStream::WriteBlock(const uint8_t* b, int32_t len) {
  // This test precedes the closed check, so an empty block is accepted even after Close().
  if (len < 1) return;
  if (list_.IsNull()) throw NullReferenceException("ByteListOutputStream: the stream is closed");
  while (len > 0) {
    NextChunkIfFull();
    // Copies no further than the chunk's end: 20 bytes at cidx_ 250 go as 6, then 14 into the next
    // chunk.
    int32_t n = std::min(len, BUFFER_SIZE - cidx_);
    std::memcpy(list_[clst_].data() + cidx_, b, static_cast<std::size_t>(n));
    b += n;
    len -= n;
    cidx_ += n;
    count_ += n;
  }
}

void ByteListOutputStream::Close() { list_ = Array<ByteArray>(); }

ByteArray ByteListOutputStream::ToByteArray() const { return ToByteArray(0, count_); }

ByteArray ByteListOutputStream::ToByteArray(int32_t index, int32_t length, ByteArray dst) const {
  if (index < 0 || length < 0) throw ArgumentOutOfRangeException("ByteListOutputStream: negative range");
  if (dst.IsNull()) dst = ByteArray(length);
  if (dst.Length() < length) throw IndexOutOfRangeException("ByteListOutputStream: destination too short");
  if (list_.IsNull()) throw NullReferenceException("ByteListOutputStream: the stream is closed");
  // Index 300 starts at chunk 1, offset 44.
  int32_t chunk = index / BUFFER_SIZE;
  int32_t offset = index % BUFFER_SIZE;
  int32_t done = 0;
  while (done < length && chunk < list_.Length()) {
    int32_t n = std::min(length - done, BUFFER_SIZE - offset);
    std::memcpy(dst.data() + done, list_[chunk].data() + offset, static_cast<std::size_t>(n));
    done += n;
    ++chunk;
    // Only the first chunk copied can start part-way; later ones start at their first byte.
    offset = 0;
  }
  return dst;
}

void ByteListOutputStream::Reset() {
  if (list_.IsNull()) throw NullReferenceException("ByteListOutputStream: the stream is closed");
  ByteArray first = list_[0];
  list_ = Array<ByteArray>{first};
  count_ = 0;
  clst_ = 0;
  cidx_ = 0;
}

}  // namespace ardel::stage::io
