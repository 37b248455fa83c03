/*
 * Keeps a byte buffer with a position and a length, either in growable room of its own or in a
 * window of a caller's array. A write first secures capacity, then clears any gap between the
 * length and the position, then copies and advances. Bytes past the length may hold anything until
 * then. Handing a buffer in or out resets capacity, length and position together, since they
 * describe that one buffer.
 */
#include "framework/io/stream/SystemStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/base/Exceptions.h"

namespace ardel::java::io {

void CheckRange(int32_t length, int32_t offset, int32_t count) {
  // The order matters: once offset <= length is known, length - offset cannot be negative, and
  // subtracting avoids the overflow that offset + count could have. With length 10, offset 8 and
  // count 3, 3 > 2 throws; offset 10 with count 0 passes.
  if (offset < 0 || count < 0 || offset > length || count > length - offset) {
    throw ArgumentOutOfRangeException("offset and count lie outside the array");
  }
}

int32_t SystemStream::Read(const ByteArray& buffer, int32_t offset, int32_t count) {
  CheckRange(buffer.Length(), offset, count);
  return Read(buffer.data() + offset, count);
}

void SystemStream::Write(const ByteArray& buffer, int32_t offset, int32_t count) {
  CheckRange(buffer.Length(), offset, count);
  Write(buffer.data() + offset, count);
}

MemorySystemStream::MemorySystemStream(int32_t capacity) : growable_(true) {
  if (capacity < 0) throw ArgumentOutOfRangeException("capacity must not be negative");
  if (capacity > 0) {
    own_ = std::make_shared_for_overwrite<uint8_t[]>(static_cast<std::size_t>(capacity));
    capacity_ = capacity;
  }
}

MemorySystemStream::MemorySystemStream(const ByteArray& data, int32_t offset, int32_t count)
    : growable_(false), view_(data), origin_(offset), capacity_(count), length_(count) {
  // The initialisers only store the values, so a bad range still throws before any byte is touched
  // through them.
  CheckRange(data.Length(), offset, count);
}

void MemorySystemStream::CheckOpen() const {
  if (!open_) throw InvalidOperationException("Cannot access a closed Stream.");
}

uint8_t* MemorySystemStream::Base() { return growable_ ? own_.get() : view_.data() + origin_; }
const uint8_t* MemorySystemStream::Base() const { return growable_ ? own_.get() : view_.data() + origin_; }

int64_t MemorySystemStream::Length() const {
  CheckOpen();
  return length_;
}

void MemorySystemStream::SetLength(int64_t value) {
  CheckOpen();
  if (value < 0) throw ArgumentOutOfRangeException("length must not be negative");
  EnsureLength(value);
  // Growing from 4 to 10 clears bytes 4 to 9, which may hold leftovers from before an earlier
  // shrink. Shrinking leaves the position alone, so it can end up past the end, where reads
  // deliver nothing.
  if (value > length_) std::memset(Base() + length_, 0, static_cast<std::size_t>(value - length_));
  length_ = value;
}

int64_t MemorySystemStream::Position() const {
  CheckOpen();
  return position_;
}

void MemorySystemStream::SetPosition(int64_t value) {
  CheckOpen();
  if (value < 0) throw ArgumentOutOfRangeException("position must not be negative");
  position_ = value;
}

int64_t MemorySystemStream::Seek(int64_t offset, SeekOrigin origin) {
  CheckOpen();
  int64_t base = 0;
  switch (origin) {
    case SeekOrigin::Begin:
      base = 0;
      break;
    case SeekOrigin::Current:
      base = position_;
      break;
    case SeekOrigin::End:
      base = length_;
      break;
  }
  int64_t target = base + offset;
  // Thrown before position_ is assigned, so a failed seek does not move the stream. A target past
  // the end is accepted: with length 10, End and -3 give 7, End and 5 give 15.
  if (target < 0) throw IOException("An attempt was made to move the position before the beginning of the stream.");
  position_ = target;
  return position_;
}

int64_t MemorySystemStream::Remaining() const {
  CheckOpen();
  return position_ < length_ ? length_ - position_ : 0;
}

int32_t MemorySystemStream::Read(uint8_t* buffer, int32_t count) {
  CheckOpen();
  if (count <= 0) return 0;
  int64_t n = std::min<int64_t>(count, Remaining());
  if (n <= 0) return 0;
  std::memcpy(buffer, Base() + position_, static_cast<std::size_t>(n));
  position_ += n;
  return static_cast<int32_t>(n);
}

int32_t MemorySystemStream::ReadByte() {
  CheckOpen();
  if (position_ >= length_) return -1;
  return Base()[position_++];
}

// Takes the largest of the need, twice the old capacity and 256, capped at the int32 maximum: a
// first byte reserves 256, and needing 300 with 256 reserves 512. Growing replaces own_, so
// pointers taken from Base() or RoomAfterEnd before it must not be used for the stream afterwards.
void MemorySystemStream::EnsureLength(int64_t end) {
  if (end <= capacity_) return;
  if (!growable_) throw NotSupportedException("Memory stream is not expandable.");
  if (end > std::numeric_limits<int32_t>::max()) throw IOException("Stream was too long.");
  // Doubling keeps appends amortised; new room is not cleared (bytes past
  // the length are zeroed when a write or SetLength reaches over them).
  int64_t grown = std::min<int64_t>(std::max<int64_t>({end, capacity_ * 2, 256}), std::numeric_limits<int32_t>::max());
  std::shared_ptr<uint8_t[]> bigger = std::make_shared_for_overwrite<uint8_t[]>(static_cast<std::size_t>(grown));
  if (length_ > 0) std::memcpy(bigger.get(), own_.get(), static_cast<std::size_t>(length_));
  own_ = std::move(bigger);
  capacity_ = grown;
}

void MemorySystemStream::Write(const uint8_t* buffer, int32_t count) {
  CheckOpen();
  if (count <= 0) return;
  int64_t end = position_ + count;
  // Must come before any Base() call below, as it may swap the buffer; it also throws before
  // anything has changed.
  EnsureLength(end);
  // Writing after a seek past the end leaves zeros in the gap.
  if (position_ > length_) std::memset(Base() + length_, 0, static_cast<std::size_t>(position_ - length_));
  std::memcpy(Base() + position_, buffer, static_cast<std::size_t>(count));
  position_ = end;
  length_ = std::max(length_, end);
}

void MemorySystemStream::WriteByte(uint8_t value) {
  CheckOpen();
  // The short path needs a position with no gap before it and a byte of room; Write handles the
  // gap and the growth.
  if (position_ <= length_ && position_ < capacity_) {
    Base()[position_++] = value;
    if (position_ > length_) length_ = position_;
    return;
  }
  Write(&value, 1);
}

ByteArray MemorySystemStream::TakeArray() {
  // Here the caller's array stays attached and the stream is not emptied. For a growable stream
  // the test below allows unused room of an eighth of the length: with capacity 1024, length 911
  // hands over the buffer (113 <= 113), while 910 is copied (114 > 113).
  if (!growable_) return ToArray();
  // The room is taken over only with its bytes nearly all written: an array
  // kept holds its whole room.
  ByteArray out = length_ > 0 && capacity_ - length_ <= length_ / 8
                      ? ByteArray(own_, own_.get(), static_cast<int32_t>(length_))
                      : ToArray();
  // Dropping the buffer keeps later writes out of an array that took it over; the next write
  // allocates afresh.
  own_.reset();
  capacity_ = length_ = position_ = 0;
  return out;
}

void MemorySystemStream::WriteInto(std::shared_ptr<uint8_t[]> room, int32_t capacity) {
  CheckOpen();
  if (!growable_) throw NotSupportedException("Memory stream is not expandable.");
  if (capacity < 0 || (capacity > 0 && room == nullptr))
    throw ArgumentOutOfRangeException("room must hold its capacity");
  // The checks above run first, so a refused room leaves the old contents intact. A null room is
  // accepted with capacity 0, and the first write then allocates.
  own_ = std::move(room);
  capacity_ = own_ ? capacity : 0;
  length_ = position_ = 0;
}

std::shared_ptr<uint8_t[]> MemorySystemStream::ReleaseRoom(int32_t& capacity) {
  capacity = 0;
  if (!growable_) return nullptr;
  capacity = static_cast<int32_t>(capacity_);
  capacity_ = length_ = position_ = 0;
  // The move leaves own_ null, in step with the zero capacity. The length is already gone here, so
  // a caller that needs it must ask before releasing.
  return std::move(own_);
}

ByteArray MemorySystemStream::ToArray() const {
  ByteArray out = ByteArray::ForOverwrite(static_cast<int32_t>(length_));  // every byte copied below
  if (length_ > 0) std::memcpy(out.data(), Base(), static_cast<std::size_t>(length_));
  return out;
}

}  // namespace ardel::java::io
