// The two ways the saved form of game objects reaches its stream, with the
// same bytes. MemorySaveOut stores the values big-endian straight into the
// room at the end of a stream that writes into memory (a
// ByteArrayOutputStream, as every record blob is), asking the room once for
// each value or run of numbers and growing it as the stream would;
// StreamSaveOut hands each value to the stream's own writes, for any other
// stream. BaseGame's serializer writes through either.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "framework/base/ByteOrder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"
#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/stream/SystemStream.h"

namespace ardel::game::save_detail {

class MemorySaveOut {
 public:
  static constexpr bool kInMemory = true;

  // Over `memory`, the buffer `os` writes into; Open() says whether the
  // stream is written at its end (else StreamSaveOut is the way).
  MemorySaveOut(java::io::OutputStream& os, java::io::MemorySystemStream& memory) noexcept : os_(os), memory_(memory) {}
  bool Open() { return open_ = memory_.RoomAfterEnd(0, at_, end_); }
  // The stream ends after the bytes written, a failure on the way included
  // (as when each value went through the stream).
  ~MemorySaveOut() {
    if (open_) memory_.EndAt(at_);
  }
  MemorySaveOut(const MemorySaveOut&) = delete;
  MemorySaveOut& operator=(const MemorySaveOut&) = delete;

  void Bool(bool v) {
    Room(1);
    *at_++ = v ? 1 : 0;
  }
  void Int(int32_t v) {
    Room(4);
    at_ = java::io::MemorySystemStream::StoreBig(at_, static_cast<uint32_t>(v));
  }
  void Long(int64_t v) {
    Room(8);
    at_ = java::io::MemorySystemStream::StoreBig(at_, static_cast<uint64_t>(v));
  }
  void Float(float v) { Int(static_cast<int32_t>(std::bit_cast<uint32_t>(v))); }
  // A text's form: its UTF-8 length, then the bytes, encoded in place. An
  // absent text, a very long one and a text the editor collects go through
  // the stream's own text write.
  void Text(const String& v) {
    const std::u16string_view units = v.view();
    if (v.IsNull() || stage::Config::SAVEDATA_LOCALIZE || units.size() > kLongestInPlace) {
      stage::util::StreamUtil::WriteString(Pause(), v);
      Resume();
      return;
    }
    Room(4 + 3 * units.size());  // no unit makes more than three bytes
    char* const first = reinterpret_cast<char*>(at_ + 4);
    char* const last = Utf16ToUtf8(units, first);
    java::io::MemorySystemStream::StoreBig(at_, static_cast<uint32_t>(last - first));
    at_ = reinterpret_cast<uint8_t*>(last);
  }
  // The array form of `n` numbers (n > 0) held one after another at `values`,
  // every one present: the flag 1, the count, n flags of 1, then the numbers.
  template <class E>
  void Numbers(const E* values, int32_t n) {
    static_assert(sizeof(E) == 4 || sizeof(E) == 8);
    const std::size_t count = static_cast<std::size_t>(n);
    Room(5 + count * (1 + sizeof(E)));
    *at_ = 1;
    java::io::MemorySystemStream::StoreBig(at_ + 1, static_cast<uint32_t>(n));
    std::memset(at_ + 5, 1, count);
    CopyBigEndian(values, at_ + 5 + count, count, sizeof(E));
    at_ += 5 + count * (1 + sizeof(E));
  }
  // The stream, with every byte written so far in it, for a value that
  // writes itself; Resume() before the next value.
  // (While paused the stream keeps what the value writes, a failure
  // included.)
  java::io::OutputStream& Pause() noexcept {
    memory_.EndAt(at_);
    open_ = false;
    return os_;
  }
  void Resume() {
    if (!Open()) throw IOException("the save's stream was moved while it was written");
  }

 private:
  static constexpr std::size_t kLongestInPlace = (INT32_MAX - 4) / 3;

  void Room(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) [[unlikely]]
      Grow(bytes);
  }
  [[gnu::noinline]] void Grow(std::size_t bytes) {
    memory_.EndAt(at_);
    if (bytes > static_cast<std::size_t>(INT32_MAX)) throw IOException("Stream was too long.");
    memory_.RoomAfterEnd(static_cast<int64_t>(bytes), at_, end_);
  }

  java::io::OutputStream& os_;
  java::io::MemorySystemStream& memory_;
  uint8_t* at_ = nullptr;
  uint8_t* end_ = nullptr;
  bool open_ = false;
};

class StreamSaveOut {
 public:
  static constexpr bool kInMemory = false;

  explicit StreamSaveOut(java::io::OutputStream& os) noexcept : os_(os) {}

  void Bool(bool v) { stage::util::StreamUtil::WriteBoolean(os_, v); }
  void Int(int32_t v) { stage::util::StreamUtil::WriteInt(os_, v); }
  void Long(int64_t v) { stage::util::StreamUtil::WriteLong(os_, v); }
  void Float(float v) { stage::util::StreamUtil::WriteFloat(os_, v); }
  void Text(const String& v) { stage::util::StreamUtil::WriteString(os_, v); }
  java::io::OutputStream& Pause() noexcept { return os_; }
  void Resume() noexcept {}

 private:
  java::io::OutputStream& os_;
};

// Runs `write(out)` with the way that suits `os`.
template <class F>
void ToSaveOut(java::io::OutputStream& os, F&& write) {
  if (java::io::MemorySystemStream* memory = os.Direct()) {
    MemorySaveOut out(os, *memory);
    if (out.Open()) {
      write(out);
      return;
    }
  }
  StreamSaveOut out(os);
  write(out);
}

}  // namespace ardel::game::save_detail
