/*
 * Reads an archive in one forward pass through a JarCursor: the counts, the entry table, then a
 * copy of the data block. Read keeps each entry's offset and size as stored, without testing them
 * against the block. Content and ContentLength check an offset only when an entry is fetched.
 */
#include "framework/io/archive/JarArchive.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"

namespace ardel::stage::util {

JarArchive JarArchive::Read(const ByteArray& bytes) {
  if (bytes.IsNull()) throw NullReferenceException("archive bytes are null");
  JarCursor in(bytes);
  JarArchive archive;
  archive.Header = in.ReadInt();
  const int32_t dataSize = in.ReadInt();
  const int32_t count = in.ReadInt();
  if (count < 0) Damaged();

  // Every entry takes at least 13 bytes of table (name length, offset, size,
  // flag), so the entries read are bounded by the bytes there are.
  archive.Entries.reserve(static_cast<std::size_t>(std::min(count, in.Remaining() / 13)));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t length = in.ReadInt();
    if (length < 0) Damaged();
    // As JString::New reads a name: UTF-8, a leading byte order mark skipped.
    const uint8_t* name = in.Take(length);
    // The length test comes first so that a shorter name is not read past its end. A stored length
    // of 8 with the mark leaves 5 bytes of text.
    const int32_t skip = length >= 3 && name[0] == 0xEF && name[1] == 0xBB && name[2] == 0xBF ? 3 : 0;
    JarFileInfo info;
    info.Name = String(Utf8ToUtf16(name + skip, static_cast<std::size_t>(length - skip)));
    archive.Entries.push_back(std::move(info));
  }
  // The table is stored by column, so these loops cannot be merged: two entries lie as offset,
  // offset, size, size, flag, flag.
  for (JarFileInfo& info : archive.Entries) info.Offset = in.ReadInt();
  for (JarFileInfo& info : archive.Entries) info.Size = in.ReadInt();
  for (JarFileInfo& info : archive.Entries) info.Flag = in.ReadByte();
  // Need lets a negative count through, so it must be refused before ReadBytes. Testing it here
  // means that a table cut short is reported first, as an EOFException.
  if (dataSize < 0) Damaged();
  archive.Data = in.ReadBytes(dataSize);
  return archive;
}

void JarArchive::Damaged() { throw IOException(String(DAMAGED)); }

void JarCursor::Short(int32_t n) const {
  throw EOFException("request[" + std::to_string(n) + "] read[" + std::to_string(Remaining()) + "]");
}

ByteArray JarCursor::ReadBytes(int32_t n) {
  Need(n);
  // Every byte is copied in below, so the block starts unset.
  ByteArray out = ByteArray::ForOverwrite(n);
  if (n > 0) std::memcpy(out.data(), bytes_.data() + position_, static_cast<std::size_t>(n));
  position_ += n;
  return out;
}

int32_t JarArchive::ContentLength(const ByteArray& data, int32_t offset) {
  const int64_t size = data.Length();
  // The sums are made in 64 bits because an offset near the int32 limit would overflow when 4 is
  // added.
  if (offset < 0 || static_cast<int64_t>(offset) + 4 > size) Damaged();
  const uint8_t* p = data.data() + offset;
  const int32_t n = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                                         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]));
  // In a block of 10 bytes, offset 2 with a prefix of 4 ends exactly at 10 and passes; a prefix of
  // 5 is refused.
  if (n < 0 || static_cast<int64_t>(offset) + 4 + n > size) Damaged();
  return n;
}

ByteArray JarArchive::Content(const ByteArray& data, int32_t offset) {
  // The length comes from the prefix in the block, not from the table's Size. Once checked, offset
  // + 4 below cannot overflow.
  const int32_t n = ContentLength(data, offset);
  ByteArray out = ByteArray::ForOverwrite(n);
  if (n > 0) std::memcpy(out.data(), data.data() + offset + 4, static_cast<std::size_t>(n));
  return out;
}

}  // namespace ardel::stage::util
