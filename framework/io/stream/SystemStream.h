// The platform's abstract byte stream, under the stream family of java::io:
// block and single-byte read and write, flush, close, a 64-bit position and
// length, seeking, and whether the stream reads, writes and seeks.
//
// A block read answers the number of bytes it delivered, 0 at the end of the
// data; a single-byte read answers 0..255, or -1 at the end. An operation the
// stream does not offer fails with NotSupportedException; any use after
// Close() fails with InvalidOperationException.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "framework/base/Array.h"

namespace ardel::java::io {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

class SystemStream {
 public:
  virtual ~SystemStream() = default;
  SystemStream(const SystemStream&) = delete;
  SystemStream& operator=(const SystemStream&) = delete;

  virtual bool CanRead() const = 0;
  virtual bool CanWrite() const = 0;
  virtual bool CanSeek() const = 0;

  virtual int64_t Length() const = 0;
  virtual void SetLength(int64_t value) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t value) = 0;
  // Moves to `offset` from `origin`; answers the position afterwards.
  virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;

  // Up to `count` bytes into `buffer`; the number delivered, 0 at the end.
  // The caller guarantees room for `count` bytes.
  virtual int32_t Read(uint8_t* buffer, int32_t count) = 0;
  virtual int32_t ReadByte() = 0;
  virtual void Write(const uint8_t* buffer, int32_t count) = 0;
  virtual void WriteByte(uint8_t value) = 0;
  virtual void Flush() = 0;
  virtual void Close() = 0;

  // The checked forms over a framework array: `offset` and `count` must lie
  // inside `buffer` (ArgumentOutOfRangeException otherwise).
  int32_t Read(const ByteArray& buffer, int32_t offset, int32_t count);
  void Write(const ByteArray& buffer, int32_t offset, int32_t count);

 protected:
  SystemStream() = default;
};

// Throws ArgumentOutOfRangeException unless [offset, offset + count) lies in
// an array of `length` elements (absent arrays fail with NullReferenceException).
void CheckRange(int32_t length, int32_t offset, int32_t count);

// The in-memory kind: a byte buffer that can seek. Made empty it grows as it
// is written; laid over a caller's array it reads and writes that array in
// place (nothing copied) and cannot grow beyond it.
class MemorySystemStream final : public SystemStream {
 public:
  // Empty and growable, with room for `capacity` bytes reserved.
  explicit MemorySystemStream(int32_t capacity = 0);
  // Over data[offset] .. data[offset + count - 1]; positions count from
  // `offset` as 0.
  MemorySystemStream(const ByteArray& data, int32_t offset, int32_t count);

  bool CanRead() const override { return open_; }
  bool CanWrite() const override { return open_; }
  bool CanSeek() const override { return open_; }

  int64_t Length() const override;
  void SetLength(int64_t value) override;
  int64_t Position() const override;
  void SetPosition(int64_t value) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;

  int32_t Read(uint8_t* buffer, int32_t count) override;
  int32_t ReadByte() override;
  void Write(const uint8_t* buffer, int32_t count) override;
  void WriteByte(uint8_t value) override;
  void Flush() override {}
  void Close() override { open_ = false; }

  using SystemStream::Read;
  using SystemStream::Write;

  // Write of `count` bytes, inline where a growable stream is written at its
  // end and has the room (every number of a save record goes this way); any
  // other case is Write's.
  void Append(const uint8_t* buffer, int32_t count) {
    if (open_ && growable_ && position_ == length_ && count > 0 && capacity_ - position_ >= count) {
      std::memcpy(own_.get() + position_, buffer, static_cast<std::size_t>(count));
      position_ += count;
      length_ = position_;
      return;
    }
    Write(buffer, count);
  }
  // The free room after the end of a growable stream written at its end,
  // [first, last), of `count` bytes at least (grown as a write would grow
  // it), for a writer that stores into it and then says with EndAt where its
  // bytes end; false (nothing changed) for any other stream.
  bool RoomAfterEnd(int64_t count, uint8_t*& first, uint8_t*& last) {
    if (!(open_ && growable_ && position_ == length_) || count < 0) return false;
    if (count > capacity_ - position_) EnsureLength(position_ + count);
    first = own_.get() + position_;
    last = own_.get() + capacity_;
    return true;
  }
  // The stream's bytes end at `end`, within the room RoomAfterEnd gave.
  void EndAt(const uint8_t* end) noexcept { position_ = length_ = end - own_.get(); }
  // A number of `width` bytes (1, 2, 4 or 8), most significant first,
  // stored at once when the stream is a growable one written at its end
  // with the room for it; false (nothing written) otherwise.
  [[gnu::always_inline]] bool TryAppendBigEndian(uint64_t bits, int32_t width) {
    if (!(open_ && growable_ && position_ == length_ && capacity_ - position_ >= width)) return false;
    uint8_t* o = own_.get() + position_;
    switch (width) {
      case 1:
        *o = static_cast<uint8_t>(bits);
        break;
      case 2:
        StoreBig(o, static_cast<uint16_t>(bits));
        break;
      case 4:
        StoreBig(o, static_cast<uint32_t>(bits));
        break;
      default:
        StoreBig(o, bits);
        break;
    }
    position_ += width;
    length_ = position_;
    return true;
  }
  // The next `width` bytes (1 to 8) as a number, most significant first,
  // when the stream is open and holds them; false (nothing read) otherwise.
  [[gnu::always_inline]] bool TryReadBigEndian(int32_t width, uint64_t& value) {
    if (!open_ || length_ - position_ < width) return false;
    const uint8_t* p = (growable_ ? own_.get() : view_.data() + origin_) + position_;
    switch (width) {
      case 1:
        value = *p;
        break;
      case 2:
        value = LoadBig<uint16_t>(p);
        break;
      case 4:
        value = LoadBig<uint32_t>(p);
        break;
      case 8:
        value = LoadBig<uint64_t>(p);
        break;
      default: {
        uint64_t v = 0;
        for (int32_t i = 0; i < width; ++i) v = (v << 8) | p[i];
        value = v;
      }
    }
    position_ += width;
    return true;
  }
  // The next `count` bytes when the stream is open and holds them, without
  // reading them (Skip moves past them); none otherwise.
  const uint8_t* Peek(int64_t count) const {
    if (!open_ || count < 0 || length_ - position_ < count) return nullptr;
    return (growable_ ? own_.get() : view_.data() + origin_) + position_;
  }
  // Moves past `count` bytes that Peek gave.
  void Skip(int64_t count) { position_ += count; }
  // A number of `width` bytes (1, 2, 4 or 8), most significant first.
  void AppendBigEndian(uint64_t bits, int32_t width) {
    if (TryAppendBigEndian(bits, width)) return;
    uint8_t buf[8];
    for (int32_t i = 0; i < width; ++i) buf[i] = static_cast<uint8_t>(bits >> (8 * (width - 1 - i)));
    Write(buf, width);
  }
  void AppendByte(uint8_t value) {
    if (open_ && growable_ && position_ == length_ && position_ < capacity_) {
      own_[static_cast<std::size_t>(position_++)] = value;
      length_ = position_;
      return;
    }
    WriteByte(value);
  }

  // `v` at `o`, most significant byte first; the byte after it.
  template <class U>
  static uint8_t* StoreBig(uint8_t* o, U v) {
    const U big = ToBig(v);
    std::memcpy(o, &big, sizeof(U));
    return o + sizeof(U);
  }
  // The number of type U at `p`, most significant byte first.
  template <class U>
  static U LoadBig(const uint8_t* p) {
    U big;
    std::memcpy(&big, p, sizeof(U));
    return ToBig(big);
  }
  // `v` with its bytes in big-endian order (and back again): one byte swap
  // on a little-endian machine.
  template <class U>
  static U ToBig(U v) {
    static_assert(std::is_unsigned_v<U> && (sizeof(U) == 1 || sizeof(U) == 2 || sizeof(U) == 4 || sizeof(U) == 8));
    if constexpr (std::endian::native == std::endian::big || sizeof(U) == 1) {
      return v;
    } else if constexpr (sizeof(U) == 2) {
      return __builtin_bswap16(v);
    } else if constexpr (sizeof(U) == 4) {
      return __builtin_bswap32(v);
    } else {
      return __builtin_bswap64(v);
    }
  }

  // Bytes left after the position (0 when the position is past the end).
  int64_t Remaining() const;
  // A copy of every byte of the stream (not only those after the position).
  ByteArray ToArray() const;
  // Every byte of a growable stream as an array, which takes over the
  // stream's room when little of it is left unused (else a copy); the stream
  // is empty after. Any other stream: ToArray().
  ByteArray TakeArray();
  // A growable stream emptied to write from now on into `room`, a buffer of
  // `capacity` bytes its caller keeps too (it grows out of it as it would
  // out of its own); the buffer it had goes. Any other stream:
  // NotSupportedException.
  void WriteInto(std::shared_ptr<uint8_t[]> room, int32_t capacity);
  // The buffer a growable stream writes into (the room it was given, or the
  // one it grew into) and its size in `capacity`; the stream is empty after,
  // with no buffer. Any other stream: none, of no size.
  std::shared_ptr<uint8_t[]> ReleaseRoom(int32_t& capacity);

 private:
  void CheckOpen() const;
  uint8_t* Base();
  const uint8_t* Base() const;
  // Makes room for `end` bytes; a stream over a caller's array cannot grow.
  void EnsureLength(int64_t end);

  bool growable_;
  std::shared_ptr<uint8_t[]> own_;  // growable kind: room for capacity_ bytes
  ByteArray view_;                  // over a caller's array
  int32_t origin_ = 0;              // offset of byte 0 in view_
  int64_t capacity_ = 0;            // bytes usable (of own_, or of view_ from origin_)
  int64_t length_ = 0;
  int64_t position_ = 0;
  bool open_ = true;
};

}  // namespace ardel::java::io
