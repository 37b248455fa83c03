// The symmetric serializer of the screen runtime: one call either writes a
// variable to a stream or reads it back, chosen by the stream (an input
// stream reads, an output stream writes), so an object lists its fields once
// in a SaveOrLoad(stream) method and saves and loads through it. The bytes
// carry no tags or type codes: the order of the calls is the layout.
//
// Encodings (big-endian, through StreamUtil): int32 4 bytes, int64 8, int16
// 2, float its IEEE bits, bool one byte (only 1 reads as true), text an int32
// UTF-8 byte count (-1 missing) then the bytes, enums and the generic value
// forms as int32. Containers are a count and their elements; dictionaries a
// count and key/value pairs (keys as int32); objects by class name are only
// the registered name of their run-time class (SerialClassRegistry).
//
// Reading is safe against damaged bytes: a stream that ends early fails with
// EOFException "request[n] read[m]"; a count that the bytes left cannot hold
// fails before anything is allocated for it; elements that carry no bytes of
// their own (default-made list entries) are refused beyond
// MAX_BARE_ELEMENTS. A negative count reads nothing, and where a new array of
// that size would be needed the read fails (OverflowException). Failures are
// not rolled back.
//
// The generic value forms take int32 and enumerations over 32 bits; other
// types are refused when compiling.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"
#include "framework/base/Vector.h"
#include "framework/base/m3d/Vector3D.h"
#include "framework/io/serial/StreamUtil.h"
#include "game/forms/templates/SerialClassRegistry.h"
#include "game/forms/templates/SerialStream.h"

namespace ardel::RuDoviRediro {

// The 2D vectors the serializer exchanges (x, then y).
struct Vec2Int {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Vec2Int&, const Vec2Int&) = default;
};
struct Vec2Float {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2Float&, const Vec2Float&) = default;
};

namespace serial_detail {

template <class T>
constexpr bool IsInt32Enum() {
  if constexpr (std::is_enum_v<T>) {
    return sizeof(std::underlying_type_t<T>) == 4;
  } else {
    return false;
  }
}

template <class T>
struct SharedOf : std::false_type {};
template <class U>
struct SharedOf<std::shared_ptr<U>> : std::true_type {
  using Element = U;
};

}  // namespace serial_detail

// The types of the generic value forms: int32 and enumerations over 32 bits.
template <class T>
concept Int32Like = std::is_same_v<T, int32_t> || serial_detail::IsInt32Enum<T>();

// Elements of the generic list form that travel as int32: enumerations and
// the built-in integral and boolean types.
template <class T>
concept ListNumber = std::is_enum_v<T> || std::is_integral_v<T>;

class SaveOrLoad {
 public:
  SaveOrLoad() = default;

  // Default-made elements carry no bytes, so the bytes left cannot bound
  // their count; more than this many are refused.
  static constexpr int32_t MAX_BARE_ELEMENTS = 65536;

  // ---- Scalars (in-out) ----
  static void Set(SerialStream stream, int32_t& value);
  static void Set(SerialStream stream, int64_t& value);
  static void Set(SerialStream stream, int16_t& value);
  static void Set(SerialStream stream, float& value);
  static void Set(SerialStream stream, bool& value);
  static void Set(SerialStream stream, String& value);
  static void Set(SerialStream stream, stage::m3d4::util3d::Vector3D& value);
  static void Set(SerialStream stream, Vec2Int& vec);
  static void Set(SerialStream stream, Vec2Float& vec);

  // ---- Scalars (returning: writing answers the argument, reading the value read) ----
  static int64_t Set(SerialStream stream, const int64_t& value);
  static float Set(SerialStream stream, const float& value);
  static bool Set(SerialStream stream, const bool& flag);
  static String Set(SerialStream stream, const String& value);

  // ---- The generic value form: the value as an int32 ----
  template <Int32Like T>
  static void Set(SerialStream stream, T& value) {
    int32_t v = static_cast<int32_t>(value);
    Set(stream, v);
    if (stream.IsReading()) value = static_cast<T>(v);
  }
  template <Int32Like T>
  static T Set(SerialStream stream, const T& value) {
    T v = value;
    Set(stream, v);
    return v;
  }

  // ---- Arrays: the count, then the elements. Reading replaces a missing
  // target, or one shorter than the count, by a new array of exactly count
  // elements; a longer target keeps its further elements ----
  // A missing array writes count 0.
  static void Set(SerialStream stream, Array<int32_t>& array);
  static Array<int32_t> Set(SerialStream stream, const Array<int32_t>& array);
  // A missing array writes count 0; a count of 0 or less reads as missing.
  static void Set(SerialStream stream, Array<int64_t>& array);
  // Writing needs an existing array.
  static void Set(SerialStream stream, Array<bool>& array);
  // The array must exist in both directions.
  static void Set(SerialStream stream, Array<String>& array);
  // Elements as int32; writing needs an existing array.
  template <Int32Like T>
  requires(!std::is_same_v<T, int32_t>) static void Set(SerialStream stream, Array<T>& array) {
    ArrayForm(stream, array, false, false, 4, [](SerialStream s, T& e) { Set(s, e); });
  }

  // ---- Nested arrays: the row count, then each row's count and elements;
  // a missing row writes count 0 ----
  // Reading always builds a new outer array and new rows.
  static void Set(SerialStream stream, Array<Array<int32_t>>& array);
  static Array<Array<int32_t>> Set(SerialStream stream, const Array<Array<int32_t>>& array);
  // Reading keeps the outer array, which must hold at least count rows, and
  // replaces a row only when it is missing or shorter than its stored length.
  template <Int32Like T>
  requires(!std::is_same_v<T, int32_t>) static void Set(SerialStream stream, Array<Array<T>>& array);

  // ---- Lists: the count, then the elements; a missing list writes count 0.
  // Reading empties the list (which must exist) and appends. The pointer
  // forms answer the list ----
  static std::vector<int32_t>* Set(SerialStream stream, std::vector<int32_t>* list);
  static std::vector<String>* Set(SerialStream stream, std::vector<String>* list);
  static std::vector<int64_t>* Set(SerialStream stream, std::vector<int64_t>* list);
  // Enumerations and built-in integral types as int32 each; any other T
  // writes only the count and reads that many default-made elements.
  template <class T>
  requires(!std::is_same_v<T, int32_t> && !std::is_same_v<T, int64_t> &&
           !std::is_same_v<T, String>) static std::vector<T>* Set(SerialStream stream, std::vector<T>* list);
  // The same bytes whatever isEnum says.
  template <ListNumber T>
  static std::vector<T>* Set(SerialStream stream, std::vector<T>* list, bool isEnum) {
    (void)isEnum;
    return ListForm(stream, list, 4, [](SerialStream s, T& e) { MoveAsInt32(s, e); });
  }
  template <class T>
  static void Set(SerialStream stream, std::vector<T>& list) {
    Set(stream, &list);
  }
  // Only the count; reading empties the vector and appends count new elements.
  template <class T>
  static void Set(SerialStream stream, java::util::Vector<T>& vector);

  // ---- Dictionaries from an int32-like key: the count, then key and value
  // per entry. Values: bool as its byte, int64 as int64, float as float,
  // int32-like as int32. Reading inserts or replaces each entry read ----
  template <Int32Like K, class V>
  static void Set(SerialStream stream, std::map<K, V>& value);
  template <Int32Like K, class V>
  static std::map<K, V>& Set(SerialStream stream, std::map<K, V>* value) {
    if (!value) throw NullReferenceException("SaveOrLoad: the dictionary is missing");
    Set(stream, *value);
    return *value;
  }
  // An array of dictionaries: a missing array writes count 0; reading keeps
  // the array, which must hold at least count dictionaries.
  template <Int32Like K, class V>
  static void Set(SerialStream stream, Array<std::map<K, V>>& value);
  // Only the keys; reading sets each key read to a new default-made object.
  template <Int32Like K, class T2>
  static void SetInstance(SerialStream stream, std::map<K, std::shared_ptr<T2>>& value);

  // ---- Objects by class name (no field of the objects travels) ----
  // The registered name of the instance's class, the empty text for none;
  // reading the empty text makes the target missing, a name a new object.
  template <class T>
  static void SetWithClassName(SerialStream stream, std::shared_ptr<T>& instance);
  // The list of the elements' names; reading empties the list and appends a
  // new object per name.
  template <class T>
  static void SetWithClassName(SerialStream stream, std::vector<std::shared_ptr<T>>* list);
  // The names of the values (a missing text for a missing value), then the
  // keys in the generic list form.
  template <Int32Like K, class T2>
  static void SetWithClassName(SerialStream stream, std::map<K, std::shared_ptr<T2>>& dict);

 private:
  // Fails before allocating when the stream knows fewer than count × bytes
  // are left.
  static void CheckCount(SerialStream stream, int32_t count, int64_t bytesEach);
  static void CheckBareCount(int32_t count);
  [[noreturn]] static void Missing(const char* what);
  static int32_t ExchangeCount(SerialStream stream, int32_t count) {
    Set(stream, count);
    return count;
  }

  template <class T>
  static void MoveAsInt32(SerialStream stream, T& e) {
    int32_t v = static_cast<int32_t>(e);
    Set(stream, v);
    if (stream.IsReading()) e = static_cast<T>(v);
  }

  template <class V>
  static void MoveMapValue(SerialStream stream, V& v) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int64_t> || std::is_same_v<V, float>) {
      Set(stream, v);
    } else {
      static_assert(Int32Like<V>, "dictionary values are bool, int64, float or int32-like");
      MoveAsInt32(stream, v);
    }
  }

  template <class V>
  static V NewElement() {
    if constexpr (serial_detail::SharedOf<V>::value) {
      return std::make_shared<typename serial_detail::SharedOf<V>::Element>();
    } else {
      return V{};
    }
  }

  // Reads `count` elements (new ones, see NewElement) onto the end of `out`
  // one at a time, so the storage grows with the data actually read rather
  // than with what the count claims.
  template <class E, class Move>
  static void AppendRead(SerialStream stream, int32_t count, std::vector<E>& out, Move move) {
    for (int32_t i = 0; i < count; ++i) {
      E e = NewElement<E>();
      move(stream, e);
      out.push_back(std::move(e));
    }
  }

  // The one-dimensional array form (see the public forms for the flags).
  template <class E, class Move>
  static void ArrayForm(SerialStream stream, Array<E>& array, bool missingWritesZero, bool mustExistReading,
                        int64_t bytesEach, Move move) {
    if (!stream.IsReading()) {
      if (array == nullptr && !missingWritesZero) Missing("array");
      int32_t count = array == nullptr ? 0 : array.Length();
      ExchangeCount(stream, count);
      for (int32_t i = 0; i < count; ++i) move(stream, array[i]);
      return;
    }
    if (array == nullptr && mustExistReading) Missing("array");
    int32_t count = ExchangeCount(stream, 0);
    CheckCount(stream, count, bytesEach);
    if (array == nullptr || array.Length() < count) {
      std::vector<E> read;
      AppendRead(stream, count, read, move);
      if (count < 0) throw OverflowException("SaveOrLoad: negative array length");
      array = Array<E>::FromVector(read);
      return;
    }
    for (int32_t i = 0; i < count; ++i) move(stream, array[i]);
  }

  template <class E, class Move>
  static std::vector<E>* ListForm(SerialStream stream, std::vector<E>* list, int64_t bytesEach, Move move) {
    if (!stream.IsReading()) {
      int32_t count = list ? static_cast<int32_t>(list->size()) : 0;
      ExchangeCount(stream, count);
      for (int32_t i = 0; i < count; ++i) move(stream, (*list)[static_cast<size_t>(i)]);
      return list;
    }
    if (!list) Missing("list");
    int32_t count = ExchangeCount(stream, 0);
    if (bytesEach > 0)
      CheckCount(stream, count, bytesEach);
    else
      CheckBareCount(count);
    list->clear();
    AppendRead(stream, count, *list, move);
    return list;
  }
};

// ---- Template members ----

template <Int32Like T>
requires(!std::is_same_v<T, int32_t>) void SaveOrLoad::Set(SerialStream stream, Array<Array<T>>& array) {
  const bool reading = stream.IsReading();
  int32_t count = reading || array == nullptr ? 0 : array.Length();
  count = ExchangeCount(stream, count);
  if (reading && count >= 1) {
    CheckCount(stream, count, 4);
    if (array == nullptr) Missing("outer array");
    if (array.Length() < count) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  for (int32_t i = 0; i < count; ++i) {
    Array<T>& row = array[i];
    int32_t length = reading || row == nullptr ? 0 : row.Length();
    length = ExchangeCount(stream, length);
    if (reading) {
      CheckCount(stream, length, 4);
      if (row == nullptr || row.Length() < length) {
        if (length < 0) throw OverflowException("SaveOrLoad: negative array length");
        std::vector<T> read;
        AppendRead(stream, length, read, [](SerialStream s, T& e) { MoveAsInt32(s, e); });
        row = Array<T>::FromVector(read);
        continue;
      }
    }
    for (int32_t j = 0; j < length; ++j) MoveAsInt32(stream, row[j]);
  }
}

template <class T>
requires(!std::is_same_v<T, int32_t> && !std::is_same_v<T, int64_t> && !std::is_same_v<T, String>) std::vector<T>
*SaveOrLoad::Set(SerialStream stream, std::vector<T>* list) {
  if constexpr (ListNumber<T>) {
    return ListForm(stream, list, 4, [](SerialStream s, T& e) { MoveAsInt32(s, e); });
  } else {
    static_assert(std::is_default_constructible_v<T>, "list elements without a form must be default-constructible");
    return ListForm(stream, list, 0, [](SerialStream, T&) {});
  }
}

template <class T>
void SaveOrLoad::Set(SerialStream stream, java::util::Vector<T>& vector) {
  if (!stream.IsReading()) {
    ExchangeCount(stream, vector == nullptr ? 0 : vector.Size());
    return;
  }
  if (vector == nullptr) Missing("vector");
  int32_t count = ExchangeCount(stream, 0);
  CheckBareCount(count);
  vector.RemoveAllElements();
  for (int32_t i = 0; i < count; ++i) vector.AddElement(NewElement<T>());
}

template <Int32Like K, class V>
void SaveOrLoad::Set(SerialStream stream, std::map<K, V>& value) {
  if (!stream.IsReading()) {
    ExchangeCount(stream, static_cast<int32_t>(value.size()));
    for (auto& entry : value) {
      K key = entry.first;
      MoveAsInt32(stream, key);
      MoveMapValue(stream, entry.second);
    }
    return;
  }
  int32_t count = ExchangeCount(stream, 0);
  CheckCount(stream, count, 5);
  for (int32_t i = 0; i < count; ++i) {
    K key{};
    MoveAsInt32(stream, key);
    V v{};
    MoveMapValue(stream, v);
    value.insert_or_assign(key, v);
  }
}

template <Int32Like K, class V>
void SaveOrLoad::Set(SerialStream stream, Array<std::map<K, V>>& value) {
  const bool reading = stream.IsReading();
  int32_t count = reading || value == nullptr ? 0 : value.Length();
  count = ExchangeCount(stream, count);
  if (reading && count >= 1) {
    CheckCount(stream, count, 4);
    if (value == nullptr) Missing("array of dictionaries");
    if (value.Length() < count) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  for (int32_t i = 0; i < count; ++i) Set(stream, value[i]);
}

template <Int32Like K, class T2>
void SaveOrLoad::SetInstance(SerialStream stream, std::map<K, std::shared_ptr<T2>>& value) {
  if (!stream.IsReading()) {
    ExchangeCount(stream, static_cast<int32_t>(value.size()));
    for (auto& entry : value) {
      K key = entry.first;
      MoveAsInt32(stream, key);
    }
    return;
  }
  int32_t count = ExchangeCount(stream, 0);
  CheckCount(stream, count, 4);
  for (int32_t i = 0; i < count; ++i) {
    K key{};
    MoveAsInt32(stream, key);
    value.insert_or_assign(key, std::make_shared<T2>());
  }
}

template <class T>
void SaveOrLoad::SetWithClassName(SerialStream stream, std::shared_ptr<T>& instance) {
  static_assert(std::is_polymorphic_v<T>, "objects by class name need a polymorphic type");
  String name = String::Empty();
  if (!stream.IsReading() && instance) name = SerialClassRegistry::NameOf(typeid(*instance));
  Set(stream, name);
  if (!stream.IsReading()) return;
  if (!name.IsNull() && name.Length() == 0) {
    instance = nullptr;
    return;
  }
  instance = SerialClassRegistry::Create<T>(name);
}

template <class T>
void SaveOrLoad::SetWithClassName(SerialStream stream, std::vector<std::shared_ptr<T>>* list) {
  static_assert(std::is_polymorphic_v<T>, "objects by class name need a polymorphic type");
  std::vector<String> names;
  if (!stream.IsReading() && list) {
    for (const auto& e : *list) {
      if (!e) Missing("list element");
      names.push_back(SerialClassRegistry::NameOf(typeid(*e)));
    }
  }
  Set(stream, &names);
  if (!stream.IsReading()) return;
  if (!list) Missing("list");
  list->clear();
  for (const String& name : names) list->push_back(SerialClassRegistry::Create<T>(name));
}

template <Int32Like K, class T2>
void SaveOrLoad::SetWithClassName(SerialStream stream, std::map<K, std::shared_ptr<T2>>& dict) {
  static_assert(std::is_polymorphic_v<T2>, "objects by class name need a polymorphic type");
  std::vector<String> names;
  std::vector<K> keys;
  if (!stream.IsReading()) {
    for (const auto& entry : dict) {
      names.push_back(entry.second ? SerialClassRegistry::NameOf(typeid(*entry.second)) : String());
      keys.push_back(entry.first);
    }
  }
  Set(stream, &names);
  if constexpr (std::is_same_v<K, int32_t>) {
    Set(stream, &keys);
  } else {
    Set(stream, &keys, true);
  }
  if (!stream.IsReading()) return;
  if (keys.size() < names.size()) throw ArgumentOutOfRangeException("SaveOrLoad: fewer keys than class names");
  dict.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    const String& name = names[i];
    if (name.IsNull() || name.Length() == 0)
      dict.insert_or_assign(keys[i], nullptr);
    else
      dict.insert_or_assign(keys[i], SerialClassRegistry::Create<T2>(name));
  }
}

}  // namespace ardel::RuDoviRediro
