// The base of the saved game objects and their one serializer: an object's
// saved fields, as its DescribeFields lists them (its own class first, then
// the non-private fields of each base), are written one after another and
// read back in the same order. Master records are written as their ids.
//
// Field forms by C++ type (every number big-endian):
//   bool, int32_t, enum (int32), int64_t, float     the value, no presence byte
//   String, std::shared_ptr<record or object>,
//   a value struct with Serialize/Deserialize        presence byte (1/0), then the value
//   Array<E> (E not an array)                        the array form
//   Array<Array<E>>                                  int32 rows (absent: 0), each row's array form
//   std::vector<E> or ArenaList<E> (a list)          byte 1, then the array form
//   std::vector<Array<E>> (a list of arrays)         byte 1, int32 n, each entry's array form
//   std::array<E, N> (a fixed-length array)          the array form; reading refuses an absent
//                                                    entry or any count but N (IOException)
//   std::vector<std::array<E, N>>                    as a list of arrays
// The array form: byte 0 when absent or empty; else byte 1, int32 n, n
// presence bytes, then each present element's value. A nested object's value
// is the output of its declared class's Serialize (not the run-time class's),
// so both directions walk the same fields. Any other number type (double,
// short ...) writes nothing and logs "[ERR] Write Save Type Unimplemented.".
//
// Reading mirrors writing: an absent value leaves the field as the
// constructor left it; lists are appended to, never cleared; a master id that
// the table no longer holds reads back as none. Damaged or truncated data
// fails with EOFException (counts beyond the bytes left are refused before
// anything is allocated); each field's failure is logged as "[ERR] <field>"
// and "[ERR] <message>" and thrown on.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/base/AddressChecked.h"
#include "framework/base/Array.h"
#include "framework/base/ArrayBlock.h"
#include "framework/base/Exceptions.h"
#include "framework/base/FieldList.h"
#include "framework/base/ListArena.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/ISerializable.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/BaseData.h"
#include "game/data/Data.h"
#include "game/state/BlockPool.h"
#include "game/state/SaveOut.h"

namespace ardel::game {

class AppData;

namespace save_detail {

// A record read from a save. A small one, as the many entries of a town's
// lists are, comes from its kind's blocks (BlockPool.h): a load then makes
// one heap block for a few hundred of them, and a town loaded again reuses
// their room. A larger one, of which a town has few, comes from the heap,
// so that a kind read once never holds a block of many.
inline constexpr std::size_t BLOCK_RECORD_BYTES = 256;
template <class G>
std::shared_ptr<G> MakeReadRecord() {
  if constexpr (sizeof(G) <= BLOCK_RECORD_BYTES) {
    return std::allocate_shared<G>(BlockPoolAllocator<G>());
  } else {
    return std::make_shared<G>();
  }
}

// The block that the arrays of numbers of the list being read are cut from
// (ArrayBlock.h), or none: a list read cuts the many small arrays of its
// records from a few blocks, rather than asking the heap for each. A block
// lives until the last array cut from it goes, so the arrays of one load
// share the room of a few blocks (each at most ArrayBlock::MAX_BLOCK) while
// any of them is held. Under the address checker every array comes from
// the heap, so that a read past one is still caught.
inline ArrayBlock*& ReadArrayBlock() noexcept {
  thread_local ArrayBlock* block = nullptr;
  return block;
}
// While it lives, the arrays of numbers read on this thread are cut from a
// block of its own, and the room of the records' lists (ArenaList, from
// ListArena.h) from an arena of its own: a load of many records with small
// lists then makes a few blocks, not one heap call for each list.
class ArraysFromBlock {
 public:
  ArraysFromBlock() noexcept : outer_(ReadArrayBlock()) {
    if (!kAddressChecked) {
      ReadArrayBlock() = &block_;
      lists_.emplace();
    }
  }
  ~ArraysFromBlock() { ReadArrayBlock() = outer_; }
  ArraysFromBlock(const ArraysFromBlock&) = delete;
  ArraysFromBlock& operator=(const ArraysFromBlock&) = delete;

 private:
  ArrayBlock block_;
  ArrayBlock* outer_;
  std::optional<ListArena> lists_;
};

// Numbers an array holds as flags and values of one width, always present:
// written and read in one run through a memory stream.
template <class E>
inline constexpr bool kRunNumber = std::is_same_v<E, int32_t> || std::is_same_v<E, int64_t> ||
                                   std::is_same_v<E, float> || (std::is_enum_v<E> && sizeof(E) == 4);
template <class T>
inline constexpr bool kIsVector = false;
template <class E, class A>
inline constexpr bool kIsVector<std::vector<E, A>> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class E>
inline constexpr bool kIsArray<Array<E>> = true;
template <class T>
inline constexpr bool kIsFixedArray = false;
template <class E, size_t N>
inline constexpr bool kIsFixedArray<std::array<E, N>> = true;
// Any array form: an Array or a fixed-length array.
template <class T>
inline constexpr bool kIsAnyArray = kIsArray<T> || kIsFixedArray<T>;
template <class T>
inline constexpr bool kIsPtr = false;
template <class G>
inline constexpr bool kIsPtr<std::shared_ptr<G>> = true;

template <class T>
struct Pointee {
  using type = void;
};
template <class G>
struct Pointee<std::shared_ptr<G>> {
  using type = G;
};

template <class T>
struct ElementOf {
  using type = void;
};
template <class E, class A>
struct ElementOf<std::vector<E, A>> {
  using type = E;
};
template <class E>
struct ElementOf<Array<E>> {
  using type = E;
};
template <class E, size_t N>
struct ElementOf<std::array<E, N>> {
  using type = E;
};

// A master record held by a field: written as its id.
template <class T>
concept MasterRef = kIsPtr<T> && std::is_base_of_v<BaseData, typename Pointee<T>::type>;
// A nested game object held by a field.
template <class T>
concept ObjectRef = kIsPtr<T> && !MasterRef<T> && stage::util::SelfSerializable<typename Pointee<T>::type>;
// A value struct that writes itself.
template <class T>
concept ValueStruct = std::is_class_v<T> && !kIsPtr<T> && !kIsVector<T> && !kIsAnyArray<T> &&
                      !std::is_same_v<T, String> && stage::util::SelfSerializable<T>;
// The values written without a presence byte.
template <class T>
concept Plain = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> ||(std::is_enum_v<T> && sizeof(T) == 4);
// A number kind the save form does not cover.
template <class T>
concept Unsupported = std::is_arithmetic_v<T> && !Plain<T>;
// A value written after a presence byte.
template <class T>
concept Nullable = std::is_same_v<T, String> || MasterRef<T> || ObjectRef<T> || ValueStruct<T>;

// A game object whose saved form is its fields, by ARDEL_SAVED_GAME_OBJECT
// of its own class (a class that writes a form of its own is not one, even
// when a base is).
template <class G>
constexpr bool SavesItsFields() {
  if constexpr (requires { typename G::ArdelSavedByFields_; }) {
    return std::is_same_v<typename G::ArdelSavedByFields_, G>;
  } else {
    return false;
  }
}
template <class G>
concept SavedByFields = SavesItsFields<G>();

// The table of the registry whose record class is exactly R; nullptr when no
// table holds R.
template <class R>
const MasterTable<R>* TableOf() {
#define ARDEL_SAVE_TABLE_OF(n, Class, accessor, file) \
  if constexpr (std::is_same_v<R, Class>) return &Data::GetInstance().accessor();
  ARDEL_MASTER_TABLES(ARDEL_SAVE_TABLE_OF)
#undef ARDEL_SAVE_TABLE_OF
  return nullptr;
}

void LogUnimplemented(bool writing);
void LogFieldFailure(const char16_t* name, const std::exception& e);
// Fails with EOFException for a negative count or one beyond the bytes left
// (each counted entry takes at least `minBytes`).
void CheckCount(java::io::InputStream& stream, int32_t n, int64_t minBytes);
// The memory a read may take for each byte left in its stream, above a
// fixed allowance: a count whose entries would take more once read (an
// absent entry costs one byte and a whole entry in memory) is refused.
inline constexpr int64_t MEMORY_PER_BYTE_LEFT = 16;
inline constexpr int64_t MEMORY_ALLOWANCE = int64_t{1} << 20;
// CheckCount, and the entries' memory (`entryBytes` each) charged against
// the bytes left.
void CheckCount(java::io::InputStream& stream, int32_t n, int64_t minBytes, int64_t entryBytes);

}  // namespace save_detail

class BaseGame : public stage::util::ISerializable {
 public:
  BaseGame();
  ~BaseGame() override = default;
  BaseGame(const BaseGame&) = default;
  BaseGame& operator=(const BaseGame&) = default;

  // The game state every game object reaches.
  static AppData& apdat_();

  // Every saved field of `instance` in order.
  template <class C>
  static void OutputStream(java::io::OutputStream& os, const C& instance);
  // Reads them back into `instance` (just made by its constructor).
  template <class C>
  static void InputStream(java::io::InputStream& stream, C& instance);

  // The translated text with its tab-separated arguments filled in.
  static String LT(const String& text, const String& arg);

  // A list blob's objects: the int32 count, then each object's form (its
  // declared class's, as reading makes it).
  template <class T>
  static void WriteList(java::io::OutputStream& os, const std::vector<std::shared_ptr<T>>& list);

  // ---- One value, one array (the private steps, public for the list blobs) ----
  template <class T>
  static void WriteField(java::io::OutputStream& os, const T& value);
  template <class T>
  static void ReadField(java::io::InputStream& stream, T& value);
  template <class T>
  static void WriteValue(java::io::OutputStream& os, const T& value);
  template <class T>
  static T ReadValue(java::io::InputStream& stream);
  template <class E, class L>
  static void WriteArrayForm(java::io::OutputStream& os, const L& list);
  // Reads an array form straight into `out` (a std::vector<E>, appended
  // to, or an Array<E>, replaced), reserved once; false (and `out` as it
  // was) when the form holds no array (byte 0).
  template <class E, class Out>
  static bool ReadArrayForm(java::io::InputStream& stream, Out& out);
  // The array form of exactly N entries, read in place.
  template <class E, size_t N>
  static void ReadFixedArrayForm(java::io::InputStream& stream, std::array<E, N>& out);

 private:
  // The writing steps over either way to the stream (SaveOut.h).
  template <class Own, class Out>
  struct FieldWriter;
  template <class Own>
  struct FieldReader;
  template <class C, class Out>
  static void PutFields(Out& out, const C& instance);
  template <class G, class Out>
  static void PutObject(Out& out, const G& declared);
  template <class Out, class T>
  static void PutField(Out& out, const T& value);
  template <class Out, class T>
  static void PutValue(Out& out, const T& value);
  template <class E, class Out, class L>
  static void PutArrayForm(Out& out, const L& list);
};

// Declares Serialize and Deserialize of a saved class C through the
// serializer, and marks C as one whose form is its fields (the serializer
// then walks a nested C itself instead of calling its Serialize).
#define ARDEL_SAVED_GAME_OBJECT(C)                                                                \
  using ArdelSavedByFields_ = C;                                                                  \
  void Serialize(::ardel::java::io::OutputStream& os) const override { OutputStream(os, *this); } \
  void Deserialize(::ardel::java::io::InputStream& stream) override { InputStream(stream, *this); }

// ---- Definitions ----

template <class Own, class Out>
struct BaseGame::FieldWriter {
  Out& out;
  const Own& obj;
  template <class D, class T>
  void operator()(const char16_t* name, T D::*member, const MemberFlags& flags = {}) {
    if (!flags.saved) return;
    if (flags.isPrivate && !std::is_same_v<D, Own>) return;
    try {
      PutField(out, obj.*member);
    } catch (const std::exception& e) {
      save_detail::LogFieldFailure(name, e);
      throw;
    }
  }
  // Static fields are never saved.
  template <class T>
  void operator()(const char16_t*, T*, const MemberFlags& = {}) {}
};

template <class Own>
struct BaseGame::FieldReader {
  java::io::InputStream& stream;
  Own& obj;
  template <class D, class T>
  void operator()(const char16_t* name, T D::*member, const MemberFlags& flags = {}) {
    if (!flags.saved) return;
    if (flags.isPrivate && !std::is_same_v<D, Own>) return;
    try {
      ReadField(stream, obj.*member);
    } catch (const std::exception& e) {
      save_detail::LogFieldFailure(name, e);
      throw;
    }
  }
  template <class T>
  void operator()(const char16_t*, T*, const MemberFlags& = {}) {}
};

template <class C>
void BaseGame::OutputStream(java::io::OutputStream& os, const C& instance) {
  save_detail::ToSaveOut(os, [&](auto& out) { PutFields(out, instance); });
}

template <class T>
void BaseGame::WriteList(java::io::OutputStream& os, const std::vector<std::shared_ptr<T>>& list) {
  save_detail::ToSaveOut(os, [&](auto& out) {
    out.Int(static_cast<int32_t>(list.size()));
    for (const auto& obj : list) PutObject<T>(out, *obj);
  });
}

template <class C, class Out>
void BaseGame::PutFields(Out& out, const C& instance) {
  FieldWriter<C, Out> w{out, instance};
  C::DescribeFields(w);
}

template <class G, class Out>
void BaseGame::PutObject(Out& out, const G& declared) {
  if constexpr (save_detail::SavedByFields<G>) {
    PutFields(out, declared);
  } else {
    declared.G::Serialize(out.Pause());
    out.Resume();
  }
}

template <class C>
void BaseGame::InputStream(java::io::InputStream& stream, C& instance) {
  stage::util::StreamUtil::NestingGuard guard;
  FieldReader<C> r{stream, instance};
  C::DescribeFields(r);
}

template <class T>
void BaseGame::WriteValue(java::io::OutputStream& os, const T& value) {
  save_detail::ToSaveOut(os, [&](auto& out) { PutValue(out, value); });
}

template <class Out, class T>
void BaseGame::PutValue(Out& out, const T& value) {
  if constexpr (save_detail::MasterRef<T>) {
    out.Int(value ? value->id_ : -1);
  } else if constexpr (save_detail::ObjectRef<T>) {
    // The declared class's form, which is what reading makes.
    PutObject<typename save_detail::Pointee<T>::type>(out, *value);
  } else if constexpr (save_detail::ValueStruct<T>) {
    value.Serialize(out.Pause());
    out.Resume();
  } else if constexpr (std::is_same_v<T, String>) {
    out.Text(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    out.Int(value);
  } else if constexpr (std::is_enum_v<T> && sizeof(T) == 4) {
    out.Int(static_cast<int32_t>(value));
  } else if constexpr (std::is_same_v<T, int64_t>) {
    out.Long(value);
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(value);
  } else {
    static_assert(save_detail::Unsupported<T>, "not a saved value type");
    save_detail::LogUnimplemented(true);
  }
}

template <class T>
T BaseGame::ReadValue(java::io::InputStream& stream) {
  using stage::util::StreamUtil;
  if constexpr (save_detail::MasterRef<T>) {
    using R = typename save_detail::Pointee<T>::type;
    const int32_t id = StreamUtil::ReadInt(stream);
    if (id == -1) return nullptr;
    const MasterTable<R>* table = save_detail::TableOf<R>();
    if (!table) return nullptr;
    return table->FindPtr(id);
  } else if constexpr (save_detail::ObjectRef<T>) {
    using G = typename save_detail::Pointee<T>::type;
    auto obj = save_detail::MakeReadRecord<G>();
    obj->G::Deserialize(stream);
    return obj;
  } else if constexpr (save_detail::ValueStruct<T>) {
    T v{};
    v.Deserialize(stream);
    return v;
  } else if constexpr (std::is_same_v<T, String>) {
    return StreamUtil::ReadString(stream);
  } else if constexpr (std::is_same_v<T, bool>) {
    return StreamUtil::ReadBoolean(stream);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return StreamUtil::ReadInt(stream);
  } else if constexpr (std::is_enum_v<T> && sizeof(T) == 4) {
    return static_cast<T>(StreamUtil::ReadInt(stream));
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return StreamUtil::ReadLong(stream);
  } else if constexpr (std::is_same_v<T, float>) {
    return StreamUtil::ReadFloat(stream);
  } else {
    static_assert(save_detail::Unsupported<T>, "not a saved value type");
    save_detail::LogUnimplemented(false);
    return T{};
  }
}

namespace save_detail {
template <class E>
bool IsPresent(const E& e) {
  if constexpr (kIsPtr<E>) {
    return e != nullptr;
  } else if constexpr (std::is_same_v<E, String>) {
    return !e.IsNull();
  } else {
    return true;
  }
}
// Calls `f(i)` for each i below n whose flag is the byte 1, in order; eight
// zero flags are passed over at once.
template <class F>
void ForEachPresent(const uint8_t* flags, int32_t n, F&& f) {
  for (int32_t first = 0; first < n; first += 8) {
    const int32_t end = std::min(n, first + 8);
    if (end - first == 8) {
      uint64_t word;
      std::memcpy(&word, flags + first, sizeof word);
      if (word == 0) continue;
    }
    for (int32_t i = first; i < end; ++i) {
      if (flags[i] == 1) f(i);
    }
  }
}
}  // namespace save_detail

template <class E, class L>
void BaseGame::WriteArrayForm(java::io::OutputStream& os, const L& list) {
  save_detail::ToSaveOut(os, [&](auto& out) { PutArrayForm<E>(out, list); });
}

template <class E, class Out, class L>
void BaseGame::PutArrayForm(Out& out, const L& list) {
  int32_t n = 0;
  if constexpr (save_detail::kIsArray<L>) {
    n = list.IsNull() ? 0 : list.Length();
  } else {
    n = static_cast<int32_t>(list.size());
  }
  if (n == 0) {
    out.Bool(false);
    return;
  }
  if constexpr (save_detail::kRunNumber<E> && Out::kInMemory) {
    // Numbers are always present: the form goes in one run.
    out.Numbers(list.data(), n);
  } else {
    out.Bool(true);
    out.Int(n);
    for (const auto& e : list) out.Bool(save_detail::IsPresent<E>(e));
    for (const auto& e : list) {
      if (save_detail::IsPresent<E>(e)) PutValue<Out, E>(out, e);
    }
  }
}

template <class E, class Out>
bool BaseGame::ReadArrayForm(java::io::InputStream& stream, Out& out) {
  using stage::util::StreamUtil;
  if (!StreamUtil::ReadBoolean(stream)) return false;
  const int32_t n = StreamUtil::ReadInt(stream);
  save_detail::CheckCount(stream, n, 1, static_cast<int64_t>(sizeof(E)));
  if constexpr (save_detail::kRunNumber<E>) {
    // Numbers written by a save are all present: with every flag set and
    // the values there, they are read in one run, as one by one.
    const int64_t bytes = int64_t{n} * static_cast<int64_t>(1 + sizeof(E));
    const uint8_t* p = StreamUtil::PeekRun(stream, bytes);
    if (p != nullptr && std::all_of(p, p + n, [](uint8_t f) { return f == 1; })) {
      using Bits = std::conditional_t<sizeof(E) == 8, uint64_t, uint32_t>;
      const uint8_t* v = p + n;
      const auto value = [&v] {
        const Bits bits = java::io::MemorySystemStream::LoadBig<Bits>(v);
        v += sizeof(E);
        if constexpr (std::is_same_v<E, float>) {
          return std::bit_cast<float>(bits);
        } else {
          return static_cast<E>(static_cast<std::make_signed_t<Bits>>(bits));
        }
      };
      if constexpr (save_detail::kIsArray<Out>) {
        Out read = [n] {
          if constexpr (std::is_arithmetic_v<E>) {
            if (ArrayBlock* block = save_detail::ReadArrayBlock()) return block->Cut<E>(n);
            return Out::ForOverwrite(n);  // every entry is set below
          } else {
            return Out(n);
          }
        }();
        for (E& e : read) e = value();
        out = std::move(read);
      } else {
        out.reserve(out.size() + static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) out.push_back(value());
      }
      StreamUtil::SkipRun(stream, bytes);
      return true;
    }
  }
  // The presence flags come first (a flag is set only by the byte 1): read
  // where the stream holds them, else copied here a byte each (growing as
  // they come, so that a damaged count fails before its room is taken).
  const uint8_t* flags = StreamUtil::PeekRun(stream, n);
  std::vector<uint8_t> copied;
  if (flags != nullptr) {
    StreamUtil::SkipRun(stream, n);
  } else {
    for (int32_t i = 0; i < n; ++i) copied.push_back(StreamUtil::ReadBoolean(stream) ? 1 : 0);
    flags = copied.data();
  }
  // Only the present entries are read, found eight flags at a time (a saved
  // array is mostly absent entries or mostly present ones); the absent ones
  // are made in runs.
  if constexpr (save_detail::kIsArray<Out>) {
    Out read(n);
    save_detail::ForEachPresent(flags, n, [&](int32_t i) { read.data()[i] = ReadValue<E>(stream); });
    out = std::move(read);
  } else {
    // Each run of absent entries is appended at once, each present one as
    // it is read, so that a failed entry leaves those before it.
    const size_t old = out.size();
    out.reserve(old + static_cast<size_t>(n));
    save_detail::ForEachPresent(flags, n, [&](int32_t i) {
      out.resize(old + static_cast<size_t>(i));
      out.push_back(ReadValue<E>(stream));
    });
    out.resize(old + static_cast<size_t>(n));
  }
  return true;
}

template <class E, size_t N>
void BaseGame::ReadFixedArrayForm(java::io::InputStream& stream, std::array<E, N>& out) {
  using stage::util::StreamUtil;
  const int32_t n = StreamUtil::ReadBoolean(stream) ? StreamUtil::ReadInt(stream) : 0;
  if (n != static_cast<int32_t>(N)) {
    throw IOException("saved array of " + std::to_string(n) + " entries where " + std::to_string(N) + " are kept");
  }
  std::array<bool, N> present{};
  for (size_t i = 0; i < N; ++i) present[i] = StreamUtil::ReadBoolean(stream);
  for (size_t i = 0; i < N; ++i) out[i] = present[i] ? ReadValue<E>(stream) : E{};
}

template <class T>
void BaseGame::WriteField(java::io::OutputStream& os, const T& value) {
  save_detail::ToSaveOut(os, [&](auto& out) { PutField(out, value); });
}

template <class Out, class T>
void BaseGame::PutField(Out& out, const T& value) {
  if constexpr (save_detail::kIsVector<T>) {
    using E = typename save_detail::ElementOf<T>::type;
    out.Bool(true);
    if constexpr (save_detail::kIsAnyArray<E>) {
      using Inner = typename save_detail::ElementOf<E>::type;
      out.Int(static_cast<int32_t>(value.size()));
      for (const E& a : value) PutArrayForm<Inner>(out, a);
    } else {
      PutArrayForm<E>(out, value);
    }
  } else if constexpr (save_detail::kIsArray<T>) {
    using E = typename save_detail::ElementOf<T>::type;
    if constexpr (save_detail::kIsArray<E>) {
      using Inner = typename save_detail::ElementOf<E>::type;
      const int32_t n = value.IsNull() ? 0 : value.Length();
      out.Int(n);
      for (int32_t i = 0; i < n; ++i) PutArrayForm<Inner>(out, value.data()[i]);
    } else {
      PutArrayForm<E>(out, value);
    }
  } else if constexpr (save_detail::kIsFixedArray<T>) {
    PutArrayForm<typename save_detail::ElementOf<T>::type>(out, value);
  } else if constexpr (save_detail::Nullable<T>) {
    const bool present = save_detail::IsPresent<T>(value);
    out.Bool(present);
    if (present) PutValue(out, value);
  } else {
    PutValue(out, value);
  }
}

template <class T>
void BaseGame::ReadField(java::io::InputStream& stream, T& value) {
  using stage::util::StreamUtil;
  if constexpr (save_detail::kIsVector<T>) {
    using E = typename save_detail::ElementOf<T>::type;
    if (!StreamUtil::ReadBoolean(stream)) return;
    if constexpr (save_detail::kIsArray<E>) {
      using Inner = typename save_detail::ElementOf<E>::type;
      const int32_t n = StreamUtil::ReadInt(stream);
      save_detail::CheckCount(stream, n, 1, static_cast<int64_t>(sizeof(E)));
      value.reserve(value.size() + static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) ReadArrayForm<Inner>(stream, value.emplace_back());
    } else if constexpr (save_detail::kIsFixedArray<E>) {
      const int32_t n = StreamUtil::ReadInt(stream);
      save_detail::CheckCount(stream, n, 1, static_cast<int64_t>(sizeof(E)));
      value.reserve(value.size() + static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) ReadFixedArrayForm(stream, value.emplace_back());
    } else {
      ReadArrayForm<E>(stream, value);
    }
  } else if constexpr (save_detail::kIsArray<T>) {
    using E = typename save_detail::ElementOf<T>::type;
    if constexpr (save_detail::kIsArray<E>) {
      using Inner = typename save_detail::ElementOf<E>::type;
      const int32_t n = StreamUtil::ReadInt(stream);
      if (n == 0) return;
      save_detail::CheckCount(stream, n, 1, static_cast<int64_t>(sizeof(E)));
      T rows(n);
      for (int32_t i = 0; i < n; ++i) ReadArrayForm<Inner>(stream, rows[i]);
      value = std::move(rows);
    } else {
      ReadArrayForm<E>(stream, value);
    }
  } else if constexpr (save_detail::kIsFixedArray<T>) {
    ReadFixedArrayForm(stream, value);
  } else if constexpr (save_detail::Nullable<T>) {
    if (StreamUtil::ReadBoolean(stream)) value = ReadValue<T>(stream);
  } else {
    value = ReadValue<T>(stream);
  }
}

}  // namespace ardel::game
