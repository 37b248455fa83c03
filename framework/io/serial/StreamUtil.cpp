/*
 * Moves values between streams and their stored bytes, for the cases too long or too rare for the
 * inline number calls. Reads end in ReadExact, or in a loop of the same shape, which turns a short
 * stream into an EOFException. Lengths are written before the data they count, so each reader has
 * to take items in the order of its writer. Two pieces of state live outside the streams: a
 * nesting count for each thread, and one callback queue, under a lock, for the whole process. A
 * load nested in another calls PushFinalDeserialize before it and PopFinalDeserialize after it.
 */
#include "framework/io/serial/StreamUtil.h"

#include <bit>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/StoredText.h"
#include "framework/base/StringUtil.h"
#include "framework/base/Utf.h"
#include "framework/io/reflect/TypeDesc.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::util {

using java::io::InputStream;
using java::io::OutputStream;

namespace {

// Reads of unknown length grow in steps of this size.
constexpr int32_t kReadStep = 1 << 16;

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// Takes the first byte as the highest: bytes 12 34 (hex) give 0x12, then 0x1234. The buffer limits
// width to 8.
uint64_t GetBigEndian(InputStream& stream, int32_t width) {
  uint8_t buf[8];
  StreamUtil::ReadExact(stream, buf, width);
  uint64_t v = 0;
  for (int32_t i = 0; i < width; ++i) v = (v << 8) | buf[i];
  return v;
}

// Walks the buffer from its end, so the last byte read is the highest: bytes 34 12 (hex) give
// 0x12, then 0x1234.
uint64_t GetLittleEndian(InputStream& stream, int32_t width) {
  uint8_t buf[8];
  StreamUtil::ReadExact(stream, buf, width);
  uint64_t v = 0;
  for (int32_t i = width - 1; i >= 0; --i) v = (v << 8) | buf[i];
  return v;
}

// Kept per thread, so loads running on different threads do not use up each other's nesting limit.
thread_local int32_t nestingDepth = 0;

// The queue of post-load callbacks and the saved lists of nested loads.
struct FinalDeserializeQueue {
  // Guards both lists below; it is not recursive, so it must not be held while a callback runs.
  std::mutex lock;
  std::vector<StreamUtil::FinalDeserialize> current;
  // The list saved last is at the back and is the first to be restored.
  std::vector<std::vector<StreamUtil::FinalDeserialize>> stack;
};

// Built on first use, so it is ready even for a call made while other static objects are being set
// up.
FinalDeserializeQueue& Queue() {
  static FinalDeserializeQueue queue;
  return queue;
}

}  // namespace

// ---- Internals ----

void StreamUtil::ReadExact(InputStream& stream, uint8_t* b, int32_t len) {
  int32_t done = 0;
  while (done < len) {
    // A block read may deliver fewer bytes than asked for, so the loop goes on from where it
    // stopped; only a result below 1 counts as the end.
    int32_t n = stream.ReadBlock(b + done, len - done);
    if (n < 1) throw java::io::EOFException(u"request[" + Decimal(len) + u"] read[" + Decimal(done) + u"]");
    done += n;
  }
}

void StreamUtil::CheckRemaining(InputStream& stream, int64_t bytes) {
  int64_t left = stream.KnownRemaining();
  // A negative count means that the stream cannot tell what is left; the check then passes, and a
  // shortage shows up only during the read.
  if (left >= 0 && bytes > left) {
    throw java::io::EOFException(u"request[" + Decimal(bytes) + u"] read[" + Decimal(left) + u"]");
  }
}

// The test comes before the increment because a constructor that throws gets no destructor call;
// the count would otherwise stay one too high. With a limit of 64, the 65th guard alive on a
// thread throws.
StreamUtil::NestingGuard::NestingGuard() {
  if (nestingDepth >= MAX_NESTING) {
    throw java::io::EOFException(u"stored objects nested deeper than " + Decimal(MAX_NESTING));
  }
  ++nestingDepth;
}

StreamUtil::NestingGuard::~NestingGuard() { --nestingDepth; }

void StreamUtil::Unsupported(const char* op, const String& typeName) {
  throw ArgumentException(String::FromUtf8(op) + typeName);
}

// ---- Byte blocks ----

ByteArray StreamUtil::Read(InputStream& stream, int32_t size) {
  if (size == -1) return ByteArray();
  if (size < -1) throw OverflowException("Arithmetic operation resulted in an overflow.");
  CheckRemaining(stream, size);
  // One allocation of the full size is made only when the bytes are known to be there or the size
  // is small. Otherwise a damaged count could claim a huge block before a single byte has arrived.
  if (stream.KnownRemaining() >= 0 || size <= kReadStep) {
    ByteArray result = ByteArray::ForOverwrite(size);  // filled whole, or the read fails
    ReadExact(stream, result.data(), size);
    return result;
  }
  // The stream cannot tell what is left: take the bytes as they arrive.
  std::vector<uint8_t> bytes;
  int32_t done = 0;
  while (done < size) {
    // For a size of 100000 the steps are 65536 and then 34464, if each read delivers in full;
    // after a short read the next step starts at the bytes really received.
    int32_t step = std::min(kReadStep, size - done);
    bytes.resize(static_cast<std::size_t>(done) + static_cast<std::size_t>(step));
    int32_t n = stream.ReadBlock(bytes.data() + done, step);
    if (n < 1) throw java::io::EOFException(u"request[" + Decimal(size) + u"] read[" + Decimal(done) + u"]");
    done += n;
  }
  return ByteArray::FromRange(bytes.begin(), bytes.begin() + done);
}

// Size -1 leaves the buffer untouched and answers an absent array, not the buffer. The range check
// precedes the read, so a buffer that is too short costs the stream nothing.
ByteArray StreamUtil::Read(InputStream& stream, const ByteArray& buf, int32_t size) {
  if (size == -1) return ByteArray();
  java::io::CheckRange(buf.Length(), 0, size);
  ReadExact(stream, buf.data(), size);
  return buf;
}

ByteArray StreamUtil::Read(InputStream& stream, bool size) {
  // The int32 result selects the overload that takes a size, so a stored -1 comes back as absent
  // and 0 as an empty array.
  if (size) return Read(stream, ReadInt(stream));
  return Read(stream);
}

ByteArray StreamUtil::Read(InputStream& stream) {
  std::vector<uint8_t> bytes;
  int64_t known = stream.KnownRemaining();
  // Only saves regrowing: the known count sizes the reservation, while the loop below still reads
  // until the stream ends.
  if (known > 0) bytes.reserve(static_cast<std::size_t>(std::min<int64_t>(known, INT32_MAX)));
  std::size_t done = 0;
  for (;;) {
    bytes.resize(done + 1024);
    int32_t n = stream.ReadBlock(bytes.data() + done, 1024);
    if (n < 1) break;
    done += static_cast<std::size_t>(n);
    // Array lengths are int32, so a longer total has to fail here, before the conversion.
    if (done > static_cast<std::size_t>(INT32_MAX)) throw IOException("Stream was too long.");
  }
  return ByteArray::FromRange(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(done));
}

void StreamUtil::Write(OutputStream& os, const ByteArray& data) { os.Write(data); }

void StreamUtil::Write(OutputStream& os, const ByteArray& data, bool size) {
  if (!size) {
    Write(os, data);
    return;
  }
  // The count -1 keeps an absent array distinct from an empty one, which is stored as 0 with no
  // bytes after it.
  WriteInt(os, data.IsNull() ? -1 : data.Length());
  if (data.IsNull()) return;
  if (data.Length() > 0) os.Write(data, 0, data.Length());
}

// ---- Numbers ----

// A number the in-place read could not take.
uint64_t StreamUtil::GetNumberSlow(InputStream& stream, int32_t width) { return GetBigEndian(stream, width); }

// A number the in-place store could not take: appended to the stream's
// buffer (which grows), or in one block write (a stream without a sink
// still takes them one at a time through Write(int)).
void StreamUtil::PutNumberSlow(OutputStream& os, uint64_t bits, int32_t width) {
  if (java::io::MemorySystemStream* direct = os.Direct()) {
    direct->AppendBigEndian(bits, width);
    return;
  }
  uint8_t buf[8];
  // The shift starts at the top byte: for width 2, 0x1234 is shifted by 8 to give 0x12, then by 0
  // to give 0x34.
  for (int32_t i = 0; i < width; ++i) buf[i] = static_cast<uint8_t>(bits >> (8 * (width - 1 - i)));
  os.WriteBlock(buf, width);
}

int16_t StreamUtil::ReadShortLE(InputStream& stream) { return static_cast<int16_t>(GetLittleEndian(stream, 2)); }
int32_t StreamUtil::ReadIntLE(InputStream& stream) { return static_cast<int32_t>(GetLittleEndian(stream, 4)); }
int64_t StreamUtil::ReadLongLE(InputStream& stream) { return static_cast<int64_t>(GetLittleEndian(stream, 8)); }

void StreamUtil::WriteFixedFloat(OutputStream& os, const type::FixedFloat& data) { data.Serialize(os); }

type::FixedFloat StreamUtil::ReadFixedFloat(InputStream& stream) {
  type::FixedFloat value;
  value.Deserialize(stream);
  return value;
}

// A stored 12345 comes back as about 1.2345.
float StreamUtil::ReadFloat_iOS_OLD(InputStream& stream) { return static_cast<float>(ReadInt(stream)) / 10000.0f; }

// The value types' fields through the one walk; the values read are
// non-empty (a default-made value is).
namespace {

template <class T>
void WriteFields(OutputStream& os, const T& value) {
  StreamUtil::Writer io{os};
  StreamUtil::TransferFields(io, value);
}

template <class T>
T ReadFields(InputStream& stream) {
  StreamUtil::Reader io{stream};
  T value;
  StreamUtil::TransferFields(io, value);
  return value;
}

}  // namespace

void StreamUtil::WriteVector3D(OutputStream& os, const m3d4::util3d::Vector3D& value) { WriteFields(os, value); }
m3d4::util3d::Vector3D StreamUtil::ReadVector3D(InputStream& stream) {
  return ReadFields<m3d4::util3d::Vector3D>(stream);
}

m3d4::util3d::Vector3D StreamUtil::ReadVector3D_iOS_OLD(InputStream& stream) {
  // Read in separate statements because C++ leaves the evaluation order of function arguments
  // open; calls placed inside the constructor's parentheses could swap the coordinates.
  float x = ReadFloat_iOS_OLD(stream);
  float y = ReadFloat_iOS_OLD(stream);
  float z = ReadFloat_iOS_OLD(stream);
  return m3d4::util3d::Vector3D(x, y, z);
}

// ---- Geometry values ----

void StreamUtil::WritePoint(OutputStream& os, const type::Point& data) { WriteFields(os, data); }
type::Point StreamUtil::ReadPoint(InputStream& stream) { return ReadFields<type::Point>(stream); }
void StreamUtil::WritePointF(OutputStream& os, const type::PointF& data) { WriteFields(os, data); }
type::PointF StreamUtil::ReadPointF(InputStream& stream) { return ReadFields<type::PointF>(stream); }
void StreamUtil::WriteLocation(OutputStream& os, const type::Location& data) { WriteFields(os, data); }
type::Location StreamUtil::ReadLocation(InputStream& stream) { return ReadFields<type::Location>(stream); }
void StreamUtil::WriteCircle(OutputStream& os, const type::Circle& data) { WriteFields(os, data); }
type::Circle StreamUtil::ReadCircle(InputStream& stream) { return ReadFields<type::Circle>(stream); }
void StreamUtil::WriteCircleF(OutputStream& os, const type::CircleF& data) { WriteFields(os, data); }
type::CircleF StreamUtil::ReadCircleF(InputStream& stream) { return ReadFields<type::CircleF>(stream); }
void StreamUtil::WriteCylinder(OutputStream& os, const type::Cylinder& data) { WriteFields(os, data); }
type::Cylinder StreamUtil::ReadCylinder(InputStream& stream) { return ReadFields<type::Cylinder>(stream); }
void StreamUtil::WriteCylinderF(OutputStream& os, const type::CylinderF& data) { WriteFields(os, data); }
type::CylinderF StreamUtil::ReadCylinderF(InputStream& stream) { return ReadFields<type::CylinderF>(stream); }
void StreamUtil::WriteRect(OutputStream& os, const type::Rect& data) { WriteFields(os, data); }
type::Rect StreamUtil::ReadRect(InputStream& stream) { return ReadFields<type::Rect>(stream); }
void StreamUtil::WriteRectF(OutputStream& os, const type::RectF& data) { WriteFields(os, data); }
type::RectF StreamUtil::ReadRectF(InputStream& stream) { return ReadFields<type::RectF>(stream); }
void StreamUtil::WriteSize(OutputStream& os, const type::Size& data) { WriteFields(os, data); }
type::Size StreamUtil::ReadSize(InputStream& stream) { return ReadFields<type::Size>(stream); }
void StreamUtil::WriteSizeF(OutputStream& os, const type::SizeF& data) { WriteFields(os, data); }
type::SizeF StreamUtil::ReadSizeF(InputStream& stream) { return ReadFields<type::SizeF>(stream); }

// ---- Strings ----

void StreamUtil::WriteString(OutputStream& os, const String& data) {
  // Runs ahead of the null test, so absent texts are passed on too; the text stored below is still
  // the untranslated one.
  if (Config::SAVEDATA_LOCALIZE) WriteTranslate(data);
  if (data.IsNull()) {
    WriteInt(os, -1);
    return;
  }
  // The stored count is in UTF-8 bytes, not UTF-16 units: a lone "é" is one unit but is stored
  // with count 2.
  std::string bytes = Utf16ToUtf8(data.view());
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
    throw ArgumentException("StreamUtil.WriteString: text too long");
  WriteInt(os, static_cast<int32_t>(bytes.size()));
  os.WriteBlock(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()));
}

String StreamUtil::ReadString(InputStream& stream) {
  const int32_t size = ReadInt(stream);
  String text;
  // A negative size, or a run that the stream cannot show in memory, goes to the block read below,
  // which answers absent for -1 and throws for smaller sizes or missing bytes.
  if (const uint8_t* run = size >= 0 ? PeekRun(stream, size) : nullptr) {
    // Decoded where the stream holds the bytes.
    text = GetStoredString(run, size);
    // Peeking does not advance the stream, so the bytes are skipped here, once the text has been
    // decoded from them.
    SkipRun(stream, size);
  } else {
    ByteArray bytes = Read(stream, size);
    if (bytes.IsNull()) return String();
    text = GetStoredString(bytes);
  }
  return Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

// ---- Typed values and arrays known at run time ----

bool StreamUtil::WriteObject(OutputStream& os, const java::util::Object& obj, const TypeDesc& type) {
  return type.ops_.write(os, obj);
}

java::util::Object StreamUtil::ReadObject(InputStream& stream, const TypeDesc& type) { return type.ops_.read(stream); }

java::util::Object StreamUtil::ReadArray(InputStream& stream, const TypeDesc& type, int32_t arrayLengthBytes) {
  return type.ops_.readArray(stream, arrayLengthBytes);
}

void StreamUtil::WriteArrayLength(OutputStream& os, int64_t length, int32_t width) {
  // The limit itself is refused: with width 1 a length of 126 passes and 127 throws. Width 8 gets
  // 0, which turns the check off, and -1 for an absent array passes at every width.
  int64_t limit = width == 1 ? 127 : width == 2 ? 32767 : width == 8 ? 0 : 2147483647;
  if (limit > 0 && length >= limit) {
    throw ArgumentException(u"StreamUtil.WriteArray : out of range " + Decimal(length) + u" >= " + Decimal(limit));
  }
  switch (width) {
    case 1:
      WriteByte(os, static_cast<int8_t>(length));
      break;
    case 2:
      WriteShort(os, static_cast<int16_t>(length));
      break;
    case 8:
      WriteLong(os, length);
      break;
    default:
      WriteInt(os, static_cast<int32_t>(length));
      break;
  }
}

// The signed reads matter: a one-byte length of FF (hex) has to come back as -1, the mark for
// absent, and not as 255.
int64_t StreamUtil::ReadArrayLength(InputStream& stream, int32_t width) {
  switch (width) {
    case 1:
      return ReadByte(stream);
    case 2:
      return ReadShort(stream);
    case 8:
      return ReadLong(stream);
    default:
      return ReadInt(stream);
  }
}

void StreamUtil::WriteDoubleIntArray(OutputStream& os, const Array<Array<int32_t>>& data) {
  if (data.IsNull()) {
    // The flag runs opposite to the presence byte of stored objects: here 1 means absent and 0
    // means that data follows.
    WriteByte(os, uint8_t{1});
    return;
  }
  WriteByte(os, uint8_t{0});
  WriteInt(os, data.Length());
  for (const Array<int32_t>& row : data) {
    // Rows carry their own lengths and may differ. For {{1, 2}, {}} the output is the flag, 2,
    // then 2, 1, 2, then 0: 21 bytes in all.
    WriteInt(os, row.Length());
    for (int32_t v : row) WriteInt(os, v);
  }
}

// ---- Version header ----

StreamUtil::VersionObject& StreamUtil::VersionObject::operator=(VersionObject&& o) noexcept {
  if (this != &o) {
    // The version already held is popped before the other object's stream is taken over, or it
    // would stay pushed for good. The self test keeps an object assigned to itself from losing its
    // own version.
    Dispose();
    stream_ = std::exchange(o.stream_, nullptr);
  }
  return *this;
}

void StreamUtil::VersionObject::Dispose() {
  // The pointer is cleared as part of the call, so a second Dispose, or the destructor after it,
  // does not pop again.
  if (stream_) std::exchange(stream_, nullptr)->PopVersion();
}

// Writes seven bytes; code 3 gives 56 45 52 00 00 00 03 (hex). ReadVersion accepts only codes from
// 0 to MAX_VERSION as a header.
StreamUtil::VersionObject StreamUtil::WriteVersion(OutputStream& stream, int32_t code) {
  for (uint8_t b : VersionCodeMark) stream.Write(b);
  WriteInt(stream, code);
  return VersionObject();
}

StreamUtil::VersionObject StreamUtil::ReadVersion(InputStream& stream) {
  int32_t version = 0;
  // Seven is the three mark bytes plus the int32; with fewer available nothing is read and the
  // version is 0.
  if (stream.Available() >= 7) {
    stream.Mark(3);
    uint8_t mark[3];
    ReadExact(stream, mark, 3);
    bool header = false;
    if (mark[0] == VersionCodeMark[0] && mark[1] == VersionCodeMark[1] && mark[2] == VersionCodeMark[2]) {
      int32_t v = ReadInt(stream);
      // A second test besides the mark, since ordinary data may begin with the same three bytes:
      // 1000 is still taken as a version, 1001 is not.
      if (v >= 0 && v <= MAX_VERSION) {
        version = v;
        header = true;
      }
    }
    if (!header) stream.Reset();
  }
  // Done with or without a header, so that the pop in the returned object always has a matching
  // push. The caller must keep that object for as long as it reads the record.
  stream.PushVersion(version);
  return VersionObject(&stream);
}

// ---- Post-load callbacks ----

void StreamUtil::AddFinalDeserialize(FinalDeserialize method) {
  std::lock_guard<std::mutex> hold(Queue().lock);
  Queue().current.push_back(std::move(method));
}

void StreamUtil::ExecuteFinalDeserialize() {
  FinalDeserializeQueue& queue = Queue();
  // Goes by index and looks up the size anew each time, because a callback may append to the list
  // and move its storage.
  for (std::size_t i = 0;; ++i) {
    FinalDeserialize method;
    {
      std::lock_guard<std::mutex> hold(queue.lock);
      // The end test and the clearing share one lock, so no callback added by another thread can
      // fall between them and be dropped without running.
      if (i >= queue.current.size()) {
        queue.current.clear();
        return;
      }
      // Copied out so that the lock is free during the call; a callback can then use
      // AddFinalDeserialize without blocking on itself.
      method = queue.current[i];
    }
    // An empty function is skipped, since calling one would throw.
    if (method) method();
  }
}

void StreamUtil::ClearFinalDeserialize() {
  std::lock_guard<std::mutex> hold(Queue().lock);
  Queue().current.clear();
}

void StreamUtil::PushFinalDeserialize() {
  std::lock_guard<std::mutex> hold(Queue().lock);
  Queue().stack.push_back(std::move(Queue().current));
  // A moved-from vector is not guaranteed to be empty, so it is cleared explicitly.
  Queue().current.clear();
}

void StreamUtil::PopFinalDeserialize() {
  {
    std::lock_guard<std::mutex> hold(Queue().lock);
    // Without a saved list the current callbacks are not run either; they stay queued.
    if (Queue().stack.empty()) return;
  }
  // Called with the lock released, because it takes the same lock itself. The inner load's
  // callbacks thus finish before the outer list returns.
  ExecuteFinalDeserialize();
  std::lock_guard<std::mutex> hold(Queue().lock);
  Queue().current = std::move(Queue().stack.back());
  Queue().stack.pop_back();
}

}  // namespace ardel::stage::util
