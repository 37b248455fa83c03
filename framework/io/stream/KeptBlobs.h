// The blobs of a record that is written again and again (a save's lists,
// at every save), written without allocating: each blob's slot keeps two
// buffers, the one its last blob lies in and a free one. A blob is written
// by one kept stream straight into its slot's free buffer and is then that
// buffer's first bytes (no copy); the blob it replaces keeps its own buffer
// until it goes, and a failure part-way leaves it as it was. A buffer is
// free when nothing but the slot holds it any more: a copy of a blob kept
// elsewhere keeps its buffer from being written over, and the slot then
// takes a new one.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/stream/SystemStream.h"

namespace ardel::java::io {

class KeptBlobs {
 public:
  // `write(os)` writes the blob of slot `id` (not negative) into `os`, an
  // empty ByteArrayOutputStream; `blob` becomes the bytes written. When
  // `write` fails, `blob` stays as it was and the failure passes on.
  template <class F>
  void Pack(int32_t id, ByteArray& blob, F&& write) {
    Room& room = FreeRoom(id);
    MemorySystemStream& memory = *os_.Direct();
    memory.WriteInto(room.block, room.capacity);
    int32_t capacity = 0;
    try {
      write(static_cast<ByteArrayOutputStream&>(os_));
    } catch (...) {
      (void)memory.ReleaseRoom(capacity);
      throw;
    }
    const auto length = static_cast<int32_t>(memory.Length());
    std::shared_ptr<uint8_t[]> block = memory.ReleaseRoom(capacity);
    if (block == nullptr) {
      blob = ByteArray(0);
      return;
    }
    room.block = block;
    room.capacity = capacity;
    uint8_t* first = block.get();
    blob = ByteArray(std::move(block), first, length);
  }

  // Gives both buffers of slot `id` room for a blob of `length` bytes and
  // some more, where they have less and are free: the next two blobs of
  // about that size are written without allocating.
  void Ready(int32_t id, int32_t length) {
    if (id < 0 || length < 0) throw ArgumentOutOfRangeException("slot and length must not be negative");
    if (static_cast<size_t>(id) >= rooms_.size()) rooms_.resize(static_cast<size_t>(id) + 1);
    const int64_t wanted = static_cast<int64_t>(length) + length / 8 + kSlack;
    const auto capacity = static_cast<int32_t>(std::min<int64_t>(wanted, INT32_MAX));
    for (Room& room : rooms_[static_cast<size_t>(id)]) {
      if (room.capacity >= capacity || room.block.use_count() > 1) continue;
      room.block = std::make_shared_for_overwrite<uint8_t[]>(static_cast<size_t>(capacity));
      room.capacity = capacity;
    }
  }

 private:
  static constexpr int32_t kSlack = 64;

  struct Room {
    std::shared_ptr<uint8_t[]> block;
    int32_t capacity = 0;
  };

  // A buffer of the slot that nothing else holds; when a copy of a blob
  // holds each, the first is let go (to its holders) and starts empty.
  Room& FreeRoom(int32_t id) {
    if (id < 0) throw ArgumentOutOfRangeException("slot must not be negative");
    if (static_cast<size_t>(id) >= rooms_.size()) rooms_.resize(static_cast<size_t>(id) + 1);
    std::array<Room, 2>& pair = rooms_[static_cast<size_t>(id)];
    for (Room& room : pair) {
      if (room.block.use_count() <= 1) return room;
    }
    pair[0] = Room();
    return pair[0];
  }

  std::vector<std::array<Room, 2>> rooms_;
  ByteArrayOutputStream os_;
};

}  // namespace ardel::java::io
