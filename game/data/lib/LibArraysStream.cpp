// The stream and byte-block forms of the helper library's arrays: elements
// move in blocks through a small buffer, so a long array costs one
// allocation and one pass.
#include <array>
#include <cstring>

#include "framework/base/Exceptions.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/lib/LibArrays.h"

namespace ardel::RuDoviRediro {

using stage::util::StreamUtil;

namespace {

// Divisible by every element size used here (1, 2, 4 and 8 bytes), so no entry is ever split
// between two blocks.
constexpr int32_t kBlock = 4096;
constexpr uint8_t kPresent = 0, kMissing = 1;

// Writes the highest byte first, whatever the machine's own byte order. Shifting the unsigned form
// keeps the bit pattern of negative values: the int16_t -2 becomes FF FE.
template <class T>
void Encode(uint8_t* out, T v) {
  using U = std::make_unsigned_t<T>;
  U u = static_cast<U>(v);
  for (size_t b = 0; b < sizeof(T); ++b) out[b] = static_cast<uint8_t>(u >> (8 * (sizeof(T) - 1 - b)));
}

// The reverse of Encode: each byte pushes the earlier ones up by eight bits, so 01 00 read as
// int16_t gives 256.
template <class T>
T Decode(const uint8_t* in) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (size_t b = 0; b < sizeof(T); ++b) u = static_cast<U>((u << 8) | in[b]);
  return static_cast<T>(u);
}

// The entries, big-endian, in blocks.
template <class T>
void WriteElements(java::io::OutputStream& os, const T* data, int32_t count) {
  std::array<uint8_t, kBlock> buf;
  constexpr int32_t per = kBlock / static_cast<int32_t>(sizeof(T));
  for (int32_t done = 0; done < count;) {
    // The last block may be short: 2500 ints go out as 1024, 1024 and 452 entries.
    int32_t n = std::min(per, count - done);
    for (int32_t i = 0; i < n; ++i) Encode<T>(buf.data() + i * sizeof(T), data[done + i]);
    os.WriteBlock(buf.data(), n * static_cast<int32_t>(sizeof(T)));
    done += n;
  }
}

// A presence byte (any non-zero byte: missing) and a count. A negative count
// fails where the array is made; a count beyond what the stream holds fails
// here, before anything is allocated.
bool ReadPresent(java::io::InputStream& in) { return StreamUtil::ReadUnsignedByte(in) == kPresent; }

// The product is taken in 64 bits, so a huge count cannot wrap into a small byte total and pass
// the check. A negative count is handed back as it is for the caller to deal with.
int32_t ReadCount(java::io::InputStream& in, int64_t minBytesEach) {
  int32_t count = StreamUtil::ReadInt(in);
  if (count > 0) StreamUtil::CheckRemaining(in, int64_t{count} * minBytesEach);
  return count;
}

// Expects a count that has been through ReadCount, and takes exactly that many entries, leaving
// the fields that follow unread in the stream.
template <class T>
Array<T> ReadElements(java::io::InputStream& in, int32_t count) {
  // A negative count takes this branch even when the stream's length is unknown, because making
  // the array is what raises the error. The growing loop below would run zero times and answer an
  // empty array.
  if (count < 0 || in.KnownRemaining() >= 0) {
    Array<T> out(count);
    std::array<uint8_t, kBlock> buf;
    constexpr int32_t per = kBlock / static_cast<int32_t>(sizeof(T));
    for (int32_t done = 0; done < count;) {
      int32_t n = std::min(per, count - done);
      StreamUtil::ReadExact(in, buf.data(), n * static_cast<int32_t>(sizeof(T)));
      for (int32_t i = 0; i < n; ++i) out.data()[done + i] = Decode<T>(buf.data() + i * sizeof(T));
      done += n;
    }
    return out;
  }
  // The stream cannot tell what is left: the entries grow as they arrive.
  std::vector<T> grown;
  std::array<uint8_t, kBlock> buf;
  constexpr int32_t per = kBlock / static_cast<int32_t>(sizeof(T));
  // Memory grows with the bytes that really arrived: a count of a million ints on a stream of 8192
  // bytes fails at the third block, with only 2048 entries held.
  for (int32_t done = 0; done < count;) {
    int32_t n = std::min(per, count - done);
    StreamUtil::ReadExact(in, buf.data(), n * static_cast<int32_t>(sizeof(T)));
    for (int32_t i = 0; i < n; ++i) grown.push_back(Decode<T>(buf.data() + i * sizeof(T)));
    done += n;
  }
  return Array<T>::FromVector(grown);
}

// Missing and empty stay distinct: a missing array is the single byte 1, an empty one is the byte
// 0 followed by a zero count. The one-entry int array {7} takes nine bytes: presence, count,
// entry.
template <class T>
void WriteArray(java::io::OutputStream& os, const Array<T>& data) {
  if (data.IsNull()) {
    StreamUtil::WriteByte(os, kMissing);
    return;
  }
  StreamUtil::WriteByte(os, kPresent);
  StreamUtil::WriteInt(os, data.Length());
  WriteElements(os, data.data(), data.Length());
}

template <class T>
Array<T> ReadArray(java::io::InputStream& in) {
  if (!ReadPresent(in)) return Array<T>();
  // The byte check depends on the element size, so the count must be read with the same type the
  // entries are decoded as.
  return ReadElements<T>(in, ReadCount(in, sizeof(T)));
}

// Each row goes out as a complete array with its own presence byte and count, so rows may differ
// in length or be missing.
template <class T>
void WriteArray2(java::io::OutputStream& os, const Array<Array<T>>& data) {
  if (data.IsNull()) {
    StreamUtil::WriteByte(os, kMissing);
    return;
  }
  StreamUtil::WriteByte(os, kPresent);
  StreamUtil::WriteInt(os, data.Length());
  for (const Array<T>& row : data) WriteArray(os, row);
}

template <class T>
Array<Array<T>> ReadArray2(java::io::InputStream& in) {
  if (!ReadPresent(in)) return Array<Array<T>>();
  // Every row takes at least its presence byte.
  Array<Array<T>> rows(ReadCount(in, 1));
  // Rows are read strictly in order, since a row's start is known only once the one before it has
  // been consumed.
  for (Array<T>& row : rows) row = ReadArray<T>(in);
  return rows;
}

}  // namespace

void LibArrays::WriteIntArray(OutputStream& os, const Array<int32_t>& data) { WriteArray(os, data); }
Array<int32_t> LibArrays::ReadIntArray(InputStream& in) { return ReadArray<int32_t>(in); }

// Produces the same layout as WriteIntArray, so a list written here can be read back as an array
// and the other way round.
void LibArrays::WriteIntList(OutputStream& os, const std::vector<int32_t>* list) {
  if (list == nullptr) {
    StreamUtil::WriteByte(os, kMissing);
    return;
  }
  StreamUtil::WriteByte(os, kPresent);
  StreamUtil::WriteInt(os, static_cast<int32_t>(list->size()));
  WriteElements(os, list->data(), static_cast<int32_t>(list->size()));
}

// Goes through an array and copies it into the vector. A stored empty list comes back as an empty
// vector, not as nullptr.
std::unique_ptr<std::vector<int32_t>> LibArrays::ReadIntList(InputStream& in) {
  Array<int32_t> a = ReadArray<int32_t>(in);
  if (a.IsNull()) return nullptr;
  return std::make_unique<std::vector<int32_t>>(a.begin(), a.end());
}

void LibArrays::WriteIntDoubleArray(OutputStream& os, const Array2<int32_t>& data) { WriteArray2(os, data); }
LibArrays::Array2<int32_t> LibArrays::ReadIntDoubleArray(InputStream& in) { return ReadArray2<int32_t>(in); }
void LibArrays::WriteLongArray(OutputStream& os, const Array<int64_t>& data) { WriteArray(os, data); }
Array<int64_t> LibArrays::ReadLongArray(InputStream& in) { return ReadArray<int64_t>(in); }
void LibArrays::WriteLongDoubleArray(OutputStream& os, const Array2<int64_t>& data) { WriteArray2(os, data); }
LibArrays::Array2<int64_t> LibArrays::ReadLongDoubleArray(InputStream& in) { return ReadArray2<int64_t>(in); }
void LibArrays::WriteByteArray(OutputStream& os, const Array<int8_t>& data) { WriteArray(os, data); }
Array<int8_t> LibArrays::ReadByteArray(InputStream& in) { return ReadArray<int8_t>(in); }
void LibArrays::WriteByteDoubleArray(OutputStream& os, const Array2<int8_t>& data) { WriteArray2(os, data); }
LibArrays::Array2<int8_t> LibArrays::ReadByteDoubleArray(InputStream& in) { return ReadArray2<int8_t>(in); }
void LibArrays::WriteShortArray(OutputStream& os, const Array<int16_t>& data) { WriteArray(os, data); }
Array<int16_t> LibArrays::ReadShortArray(InputStream& in) { return ReadArray<int16_t>(in); }

Array<int32_t> LibArrays::ReadIntArrayLength(InputStream& in, const Array<int32_t>& def) {
  if (!ReadPresent(in)) return Array<int32_t>();
  int32_t count = ReadCount(in, 4);
  if (count < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
  // A clone, so the caller's defaults are not overwritten by the stored entries.
  Array<int32_t> out = def.Clone();
  int32_t stored = std::min(count, out.Length());
  Array<int32_t> head = ReadElements<int32_t>(in, stored);
  // Stored {1,2} over the default {9,9,9} gives {1,2,9}.
  std::copy(head.begin(), head.end(), out.begin());
  // Stored values beyond the default's length stay in the stream.
  return out;
}

// ---- byte blocks ----

ByteArray LibArrays::BooleanToByteArray(const Array<bool>& src) {
  // Four bytes of big-endian count, then one byte per entry: {true,false} becomes 0 0 0 2 1 0.
  ByteArray out(4 + src.Length());
  Encode<int32_t>(out.data(), src.Length());
  for (int32_t i = 0; i < src.Length(); ++i) out.data()[4 + i] = src.data()[i] ? 1 : 0;
  return out;
}

ByteArray LibArrays::IntToByteArray(const Array<int32_t>& src) {
  ByteArray out(4 + 4 * src.Length());
  Encode<int32_t>(out.data(), src.Length());
  for (int32_t i = 0; i < src.Length(); ++i) Encode<int32_t>(out.data() + 4 + 4 * i, src.data()[i]);
  return out;
}

namespace {

// The stored count of a block, checked against the bytes that follow it.
int32_t BlockCount(const ByteArray& src, int32_t each) {
  if (src.Length() < 4) throw EOFException("byte block: no count");
  int32_t count = Decode<int32_t>(src.data());
  if (count < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
  // Compared in 64 bits, because a count of 2^30 times 4 would wrap to 0 in 32 bits and pass. A
  // 12-byte block holds at most two ints after its count.
  if (int64_t{count} * each > src.Length() - 4) throw EOFException("byte block: count beyond the block");
  return count;
}

}  // namespace

Array<bool> LibArrays::SbyteArrayToBoolean(const ByteArray& src, int32_t size) {
  int32_t count = BlockCount(src, 1);
  // A `size` above the stored count leaves the tail as the new array made it; a smaller one
  // ignores the surplus entries.
  Array<bool> out(size == -1 ? count : size);
  int32_t n = std::min(count, out.Length());
  // Only the byte 1 reads as true; any other value, such as 2, reads as false.
  for (int32_t i = 0; i < n; ++i) out.data()[i] = src.data()[4 + i] == 1;
  return out;
}

Array<int32_t> LibArrays::SbyteArrayToInt(const ByteArray& src, int32_t size) {
  int32_t count = BlockCount(src, 4);
  Array<int32_t> out(size == -1 ? count : size);
  int32_t n = std::min(count, out.Length());
  // Entry i starts at byte 4 + 4 * i, past the count, so entry 2 is decoded from bytes 12 to 15.
  for (int32_t i = 0; i < n; ++i) out.data()[i] = Decode<int32_t>(src.data() + 4 + 4 * i);
  return out;
}

}  // namespace ardel::RuDoviRediro
