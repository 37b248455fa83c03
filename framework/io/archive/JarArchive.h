// The stored form of the framework's resource archive, read from bytes.
//
//   int32   not interpreted
//   int32   dataSize: length of the data block at the end
//   int32   count: number of entries (below 0 the archive is refused)
//   count × name: int32 length L, then L bytes of UTF-8 (a leading
//           byte-order mark skipped)
//   count × int32 offset of each entry from the first byte of the data block
//   count × int32 size of each entry
//   count × byte  flag of each entry (bit 0: stored compressed)
//   dataSize bytes: the data block; an entry in it is an int32 length N at
//           its offset, then N bytes of content
//
// All integers are 32-bit signed, big-endian. Reading is safe against damaged
// bytes: every read is exact (data that ends early fails with EOFException
// "request[n] read[m]", m being the bytes that were there), a stored length
// beyond the bytes left fails that way before anything is allocated for it,
// and a negative count, name length or data size is refused as a damaged
// archive (IOException "Jarファイルが破損しています").
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

// One entry of the name table, as stored.
struct JarFileInfo {
  String Name;
  int32_t Offset = 0;
  int32_t Size = 0;
  uint8_t Flag = 0;
};

struct JarArchive {
  // The message of every refusal of damaged archive bytes.
  static constexpr const char16_t* DAMAGED = u"Jarファイルが破損しています";

  int32_t Header = 0;
  // The entries in stored order (names may repeat).
  std::vector<JarFileInfo> Entries;
  ByteArray Data;

  // Reads the whole table and the data block from `bytes`; bytes after the
  // data block are ignored. Absent bytes: NullReferenceException.
  static JarArchive Read(const ByteArray& bytes);

  // The content of the entry at `offset` of `data`: the length prefix there
  // and the bytes it counts. A prefix or content outside the data block:
  // IOException DAMAGED; nothing is read past the block.
  static ByteArray Content(const ByteArray& data, int32_t offset);
  // The length prefix of the entry at `offset` of `data`, checked as Content
  // checks it: the counted bytes lie whole inside the block.
  static int32_t ContentLength(const ByteArray& data, int32_t offset);
  // Refuses damaged archive bytes: IOException DAMAGED.
  [[noreturn]] static void Damaged();
};

// Exact big-endian reads over a byte array.
class JarCursor {
 public:
  explicit JarCursor(const ByteArray& bytes) : bytes_(bytes), length_(bytes.Length()) {}

  int32_t Remaining() const { return length_ - position_; }

  // Fails like an exact read that found only the bytes left.
  void Need(int32_t n) const {
    if (n > Remaining()) Short(n);
  }

  int32_t ReadInt() {
    Need(4);
    const uint8_t* p = bytes_.data() + position_;
    position_ += 4;
    return static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                                (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]));
  }

  uint8_t ReadByte() {
    Need(1);
    return bytes_.data()[position_++];
  }

  // The next `n` bytes (n >= 0) where they lie.
  const uint8_t* Take(int32_t n) {
    Need(n);
    const uint8_t* p = bytes_.data() + position_;
    position_ += n;
    return p;
  }

  // Exactly `n` bytes (n >= 0) as a new array.
  ByteArray ReadBytes(int32_t n);

 private:
  [[noreturn]] void Short(int32_t n) const;

  const ByteArray& bytes_;
  int32_t length_;
  int32_t position_ = 0;
};

}  // namespace ardel::stage::util
