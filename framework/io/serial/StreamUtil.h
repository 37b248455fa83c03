// The one binary encoding of the system: static operations that write values
// to an OutputStream and read them back from an InputStream. Save records,
// Property containers, record files, the resource archive, the value types
// and the online payloads all go through it, so its byte forms are stored
// data. Numbers are big-endian except for the reads whose names end in LE.
//
// Beside the encodings: the optional version header ("VER" and an int32) that
// pushes a data version on the input stream while a record is read, the queue
// of callbacks that run once a whole load has finished, and the save-text
// translation of texts read from saved data (switched by the build's
// SAVEDATA_LOCALIZE flag, off in this build).
//
// Reading stored bytes is safe against damaged input: every read is exact
// (data that ends early fails with EOFException "request[n] read[m]"), a
// stored count or length beyond the bytes left fails with EOFException
// before anything is allocated for it, and objects nested deeper than
// MAX_NESTING fail the same way.
//
// The typed forms (a value, an array, an element chosen by its type, and the
// described fields of a value type) are one walk that writing and reading
// share: Transfer and TransferFields take a direction (Writer or Reader) and
// each value by reference, and every primitive's write and read sit side by
// side in one table (stream_detail::Leaf), so a form cannot be written one
// way and read another. TypeDesc (framework/io/reflect) describes a type at
// run time for callers that only know it then. The templates are declared
// here and defined in StreamUtilTyped.h.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "framework/base/Array.h"
#include "framework/base/EnumInfo.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/m3d/Vector3D.h"
#include "framework/base/type/Circle.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/FixedFloat.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/base/type/Size.h"
#include "framework/io/serial/ISerializable.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::util {

class TypeDesc;

class StreamUtil {
 public:
  StreamUtil() = delete;

  using FinalDeserialize = std::function<void()>;

  // Keeps a stream's data version pushed while a versioned record is read;
  // Dispose (or the destructor) pops it once. The stream must outlive it.
  class VersionObject {
   public:
    VersionObject() = default;
    explicit VersionObject(java::io::InputStream* stream) : stream_(stream) {}
    VersionObject(VersionObject&& o) noexcept : stream_(std::exchange(o.stream_, nullptr)) {}
    VersionObject& operator=(VersionObject&& o) noexcept;
    ~VersionObject() { Dispose(); }
    void Dispose();

   private:
    java::io::InputStream* stream_ = nullptr;
  };

  static constexpr std::array<uint8_t, 3> VersionCodeMark = {0x56, 0x45, 0x52};  // "VER"
  // Headers with a version above this are not headers.
  static constexpr int32_t MAX_VERSION = 1000;
  // Objects and containers nested deeper than this in stored data are refused.
  static constexpr int32_t MAX_NESTING = 64;

  // ---- Byte blocks ----
  // size -1: absent; otherwise exactly `size` bytes (0 gives an empty array).
  // A size below -1: OverflowException.
  static ByteArray Read(java::io::InputStream& stream, int32_t size);
  // size -1: absent; otherwise exactly `size` bytes into buf[0 .. size - 1]
  // (`buf` too short: ArgumentOutOfRangeException); answers `buf`.
  static ByteArray Read(java::io::InputStream& stream, const ByteArray& buf, int32_t size);
  // true: an int32 count, then that block; false: the rest of the stream.
  static ByteArray Read(java::io::InputStream& stream, bool size);
  // The rest of the stream (possibly empty).
  static ByteArray Read(java::io::InputStream& stream);
  // The bytes alone; `data` must be present (NullReferenceException).
  static void Write(java::io::OutputStream& os, const ByteArray& data);
  // size true: the int32 count (-1 for absent) and the bytes; false: as above.
  static void Write(java::io::OutputStream& os, const ByteArray& data, bool size);

  // ---- Numbers ----
  static void WriteByte(java::io::OutputStream& os, int8_t data) { PutNumber(os, static_cast<uint8_t>(data), 1); }
  static void WriteByte(java::io::OutputStream& os, uint8_t data) { PutNumber(os, data, 1); }
  static int8_t ReadByte(java::io::InputStream& stream) { return static_cast<int8_t>(GetNumber(stream, 1)); }
  static uint8_t ReadUnsignedByte(java::io::InputStream& stream) { return static_cast<uint8_t>(GetNumber(stream, 1)); }
  static void WriteBoolean(java::io::OutputStream& os, bool data) { PutNumber(os, data ? 1 : 0, 1); }
  // True only for the byte 1.
  static bool ReadBoolean(java::io::InputStream& stream) { return GetNumber(stream, 1) == 1; }
  static void WriteShort(java::io::OutputStream& os, int16_t data) { PutNumber(os, static_cast<uint16_t>(data), 2); }
  static void WriteShort(java::io::OutputStream& os, uint16_t data) { PutNumber(os, data, 2); }
  static int16_t ReadShort(java::io::InputStream& stream) { return static_cast<int16_t>(GetNumber(stream, 2)); }
  static uint16_t ReadUnsignedShort(java::io::InputStream& stream) {
    return static_cast<uint16_t>(GetNumber(stream, 2));
  }
  static int16_t ReadShortLE(java::io::InputStream& stream);
  static void WriteInt(java::io::OutputStream& os, int32_t data) { PutNumber(os, static_cast<uint32_t>(data), 4); }
  static void WriteInt(java::io::OutputStream& os, uint32_t data) { PutNumber(os, data, 4); }
  static int32_t ReadInt(java::io::InputStream& stream) { return static_cast<int32_t>(GetNumber(stream, 4)); }
  static uint32_t ReadUnsignedInt(java::io::InputStream& stream) { return static_cast<uint32_t>(GetNumber(stream, 4)); }
  static int32_t ReadIntLE(java::io::InputStream& stream);
  static void WriteLong(java::io::OutputStream& os, int64_t data) { PutNumber(os, static_cast<uint64_t>(data), 8); }
  static void WriteLong(java::io::OutputStream& os, uint64_t data) { PutNumber(os, data, 8); }
  static int64_t ReadLong(java::io::InputStream& stream) { return static_cast<int64_t>(GetNumber(stream, 8)); }
  static uint64_t ReadUnsignedLong(java::io::InputStream& stream) { return GetNumber(stream, 8); }
  static int64_t ReadLongLE(java::io::InputStream& stream);
  static void WriteFloat(java::io::OutputStream& os, float data) { PutNumber(os, std::bit_cast<uint32_t>(data), 4); }
  static float ReadFloat(java::io::InputStream& stream) {
    return std::bit_cast<float>(static_cast<uint32_t>(GetNumber(stream, 4)));
  }
  static void WriteDouble(java::io::OutputStream& os, double data) { PutNumber(os, std::bit_cast<uint64_t>(data), 8); }
  static double ReadDouble(java::io::InputStream& stream) { return std::bit_cast<double>(GetNumber(stream, 8)); }
  // The next `bytes` bytes of a stream reading straight from memory that
  // holds them, not yet read (SkipRun reads them; MemorySystemStream::LoadBig
  // takes a number from them), or none: the caller then reads them one by one.
  static const uint8_t* PeekRun(java::io::InputStream& stream, int64_t bytes) {
    java::io::MemorySystemStream* direct = stream.Direct();
    return direct == nullptr ? nullptr : direct->Peek(bytes);
  }
  static void SkipRun(java::io::InputStream& stream, int64_t bytes) { stream.Direct()->Skip(bytes); }
  static void WriteFixedFloat(java::io::OutputStream& os, const type::FixedFloat& data);
  static type::FixedFloat ReadFixedFloat(java::io::InputStream& stream);
  // The older stored float: an int32 divided by 10000 in single precision.
  static float ReadFloat_iOS_OLD(java::io::InputStream& stream);
  static void WriteVector3D(java::io::OutputStream& os, const m3d4::util3d::Vector3D& value);
  static m3d4::util3d::Vector3D ReadVector3D(java::io::InputStream& stream);
  static m3d4::util3d::Vector3D ReadVector3D_iOS_OLD(java::io::InputStream& stream);

  // ---- Geometry values: the fields whatever the empty flag says; the
  // values read are non-empty ----
  static void WritePoint(java::io::OutputStream& os, const type::Point& data);
  static type::Point ReadPoint(java::io::InputStream& stream);
  static void WritePointF(java::io::OutputStream& os, const type::PointF& data);
  static type::PointF ReadPointF(java::io::InputStream& stream);
  static void WriteLocation(java::io::OutputStream& os, const type::Location& data);
  static type::Location ReadLocation(java::io::InputStream& stream);
  static void WriteCircle(java::io::OutputStream& os, const type::Circle& data);
  static type::Circle ReadCircle(java::io::InputStream& stream);
  static void WriteCircleF(java::io::OutputStream& os, const type::CircleF& data);
  static type::CircleF ReadCircleF(java::io::InputStream& stream);
  static void WriteCylinder(java::io::OutputStream& os, const type::Cylinder& data);
  static type::Cylinder ReadCylinder(java::io::InputStream& stream);
  static void WriteCylinderF(java::io::OutputStream& os, const type::CylinderF& data);
  static type::CylinderF ReadCylinderF(java::io::InputStream& stream);
  static void WriteRect(java::io::OutputStream& os, const type::Rect& data);
  static type::Rect ReadRect(java::io::InputStream& stream);
  static void WriteRectF(java::io::OutputStream& os, const type::RectF& data);
  static type::RectF ReadRectF(java::io::InputStream& stream);
  static void WriteSize(java::io::OutputStream& os, const type::Size& data);
  static type::Size ReadSize(java::io::InputStream& stream);
  static void WriteSizeF(java::io::OutputStream& os, const type::SizeF& data);
  static type::SizeF ReadSizeF(java::io::InputStream& stream);

  // ---- Strings and enums ----
  // An int32 UTF-8 byte count (-1 for absent), then the bytes.
  static void WriteString(java::io::OutputStream& os, const String& data);
  // Decoded with GetStoredString (StoredText.h: well-formed UTF-8, a U+FFFD in
  // it included, as written; else as GetString: UTF-8, else Shift_JIS).
  static String ReadString(java::io::InputStream& stream);
  // The member's name text (a value without a member: its number in decimal).
  template <DescribedEnum T>
  static void WriteEnum(java::io::OutputStream& os, T data);
  // A text that names no member: ArgumentException; absent: ArgumentNullException.
  template <DescribedEnum T>
  static T ReadEnum(java::io::InputStream& stream);

  // ---- Serialisable objects: a presence byte (1 present, 0 none), then the
  // object's own form ----
  template <SelfSerializable T>
  static void WriteObject(java::io::OutputStream& os, const T* obj);
  template <SelfSerializable T>
  static void WriteObject(java::io::OutputStream& os, const std::shared_ptr<T>& obj) {
    WriteObject(os, static_cast<const T*>(obj.get()));
  }
  // A value is always present.
  template <SelfSerializable T>
  static void WriteObject(java::io::OutputStream& os, const T& obj) {
    WriteObject(os, &obj);
  }
  // T is a shared_ptr to a serialisable type (none: nullptr) or a
  // serialisable value type (none: its default value). Present: a new
  // object made without arguments, then its Deserialize.
  template <class T>
  static T ReadObject(java::io::InputStream& stream);
  // Into `obj` when bytes are available: answers `obj`, or nullptr when the
  // presence byte says none. With nothing available: `obj`, nothing read.
  template <SelfSerializable T>
  static T* ReadObject(java::io::InputStream& stream, T* obj);

  // ---- Object ids: int32, the id the application's common control gives the
  // object (-1 for none) ----
  template <class T>
  static void WriteId(java::io::OutputStream& os, const T& data);
  template <class T>
  static T ReadId(java::io::InputStream& stream);

  // ---- Typed values: the form chosen by the type (arrays with a presence
  // byte and width 4, numbers, texts, FixedFloat, enums as int32,
  // serialisable objects with a presence byte) ----
  // False, writing nothing, for a type without a form.
  template <class T>
  static bool WriteValue(java::io::OutputStream& os, const T& obj);
  // A type without a form: ArgumentException "StreamUtil.ReadArray :
  // unsupported by " + the type's full name.
  template <class T>
  static T ReadValue(java::io::InputStream& stream);
  // The same for a type known at run time; the object is a java::util::Object
  // holding a value of that type (null for none).
  static bool WriteObject(java::io::OutputStream& os, const java::util::Object& obj, const TypeDesc& type);
  static java::util::Object ReadObject(java::io::InputStream& stream, const TypeDesc& type);

  // ---- Arrays: the length in 1, 2, 4 or 8 bytes (any other width means 4;
  // -1 for absent), then the elements ----
  // A length beyond the width (127, 32767, 2147483647): ArgumentException
  // "StreamUtil.WriteArray : out of range <length> >= <limit>", nothing written.
  template <class E>
  static void WriteArray(java::io::OutputStream& os, const Array<E>& array, int32_t arrayLengthBytes);
  // A is an array type. Nothing available: absent, nothing read.
  template <class A>
  static A ReadArray(java::io::InputStream& stream, int32_t arrayLengthBytes);
  // Into `dst` (which must be present): the first min(stored, dst) elements;
  // the rest of `dst` keeps its values. Stored absent: answers absent and
  // leaves `dst` as it was. Nothing available: `dst`, nothing read.
  template <class E>
  static Array<E> ReadArray(java::io::InputStream& stream, const Array<E>& dst, int32_t arrayLengthBytes);
  static java::util::Object ReadArray(java::io::InputStream& stream, const TypeDesc& type, int32_t arrayLengthBytes);
  // Absent: the byte 1. Otherwise 0, the row count, and each row as its
  // length and its ints (all int32). Rows must be present.
  static void WriteDoubleIntArray(java::io::OutputStream& os, const Array<Array<int32_t>>& data);

  // ---- The one walk of the typed forms ----
  // A direction of the walk: the writer hands each value to its stream, the
  // reader fills each value from its stream. Both streams must outlive it.
  struct Writer {
    static constexpr bool kReading = false;
    java::io::OutputStream& os;
  };
  struct Reader {
    static constexpr bool kReading = true;
    java::io::InputStream& stream;
  };
  // The typed value form of `value` in direction `io` (V is const for the
  // writer); false, moving nothing, for a type without a form.
  template <class Io, class V>
  static bool Transfer(Io& io, V& value);
  // The described fields of `obj` (framework/base/FieldList.h), in order,
  // less those marked not saved: a field of a described type as its fields
  // in turn (no presence byte, length or empty flag), any other field in its
  // typed value form (so a number or text as itself, an enum as int32, an
  // array or serialisable object after a presence byte).
  template <class Io, class C>
  static void TransferFields(Io& io, C& obj);

  // ---- Version header ----
  // "VER" and `code` as int32; the answer holds no stream.
  static VersionObject WriteVersion(java::io::OutputStream& stream, int32_t code);
  // Reads an optional header (only with at least 7 bytes available) and
  // pushes its version (0 without one) on the stream until the answer is
  // disposed.
  static VersionObject ReadVersion(java::io::InputStream& stream);

  // ---- Post-load callbacks ----
  static void AddFinalDeserialize(FinalDeserialize method);
  // Runs the current list in order, callbacks added meanwhile included, then
  // empties it.
  static void ExecuteFinalDeserialize();
  static void ClearFinalDeserialize();
  // Saves the current list and starts an empty one.
  static void PushFinalDeserialize();
  // Runs the current list, then brings the saved one back (nothing when none
  // is saved).
  static void PopFinalDeserialize();

  // ---- Save-text translation ----
  // Off around writes whose texts must be neither collected nor translated.
  static inline std::atomic<bool> TranslateEnable{true};
  // A text read from saved data in the display language through the table
  // "translate_table.txt" (loaded once, on the UI thread, on first need);
  // texts that the table lacks, and texts that are no candidates (absent,
  // longer than 127 units, digits only, addresses, "GPA." order numbers),
  // come back as they are.
  static String ReadTranslate(const String& s);
  // In the engine's editor (STAGE_EDITOR): collects a candidate text not yet
  // known into the table and rewrites the table file; a failure to write it
  // reaches the caller.
  static void WriteTranslate(const String& s);
  // The source of the packaged table: answers the bytes of
  // "translate_table.txt" from the packaged resources, or absent when there
  // is none. The storage layer installs it; until then no table is found.
  // Absent restores that default.
  using TranslateTableReader = std::function<ByteArray()>;
  static void SetTranslateTableReader(TranslateTableReader reader);
  // Forgets the loaded table and the file path (for tests).
  static void ResetTranslateTable();

  // ---- Internals shared with the readers of this area ----
  // Exactly `len` bytes into `b`, or EOFException "request[len] read[m]".
  static void ReadExact(java::io::InputStream& stream, uint8_t* b, int32_t len);
  // Fails with EOFException when the stream knows that fewer than `bytes`
  // are left.
  static void CheckRemaining(java::io::InputStream& stream, int64_t bytes);
  // Counts one level of nesting of stored objects for its lifetime; beyond
  // MAX_NESTING levels on this thread: EOFException.
  class NestingGuard {
   public:
    NestingGuard();
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
  };
  // ArgumentException `op` + `typeName`, for a type without a form.
  [[noreturn]] static void Unsupported(const char* op, const String& typeName);

 private:
  // A number of `width` bytes, most significant first: stored in place when
  // the stream writes straight into memory with the room (every number of a
  // save goes this way), else through the stream's block write.
  [[gnu::always_inline]] static void PutNumber(java::io::OutputStream& os, uint64_t bits, int32_t width) {
    if (java::io::MemorySystemStream* direct = os.Direct(); direct && direct->TryAppendBigEndian(bits, width)) return;
    PutNumberSlow(os, bits, width);
  }
  static void PutNumberSlow(java::io::OutputStream& os, uint64_t bits, int32_t width);
  // A number of `width` bytes, most significant first: taken in place from
  // a stream reading straight from memory that holds it, else through the
  // stream's block read (which fails at the end as every read does).
  [[gnu::always_inline]] static uint64_t GetNumber(java::io::InputStream& stream, int32_t width) {
    uint64_t v = 0;
    if (java::io::MemorySystemStream* direct = stream.Direct(); direct && direct->TryReadBigEndian(width, v)) return v;
    return GetNumberSlow(stream, width);
  }
  static uint64_t GetNumberSlow(java::io::InputStream& stream, int32_t width);
  template <class Io, class V>
  static void TransferElement(Io& io, V& e, int32_t width);
  template <class E>
  static int64_t MinElementBytes(int32_t width);
  template <class A>
  static A ReadNewArray(java::io::InputStream& stream, int64_t length, int32_t width);
  static void WriteArrayLength(java::io::OutputStream& os, int64_t length, int32_t width);
  static int64_t ReadArrayLength(java::io::InputStream& stream, int32_t width);
};

}  // namespace ardel::stage::util

#include "framework/io/serial/StreamUtilTyped.h"
