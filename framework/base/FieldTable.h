// A table of named fields: the stand-in for looking fields up by name at run
// time. Each entry holds a field's name, its type and the address of the
// variable, so code can walk a class's settings in declaration order, find a
// field by name and copy values between fields of the same type.
//
//   static bool DEBUG = true;
//   static int32_t PID = 25;
//   const FieldTable table{{u"DEBUG", &DEBUG}, {u"PID", &PID}};
//
// The variables must outlive the table (they are usually statics).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel {

enum class FieldType { Bool, Int32, String, StringArray, BoolArray, ByteArray };

// The field type of a C++ variable type; only the types above have one.
template <class T>
struct FieldTypeOf;
template <>
struct FieldTypeOf<bool> { static constexpr FieldType value = FieldType::Bool; };
template <>
struct FieldTypeOf<int32_t> { static constexpr FieldType value = FieldType::Int32; };
template <>
struct FieldTypeOf<String> { static constexpr FieldType value = FieldType::String; };
template <>
struct FieldTypeOf<Array<String>> { static constexpr FieldType value = FieldType::StringArray; };
template <>
struct FieldTypeOf<Array<bool>> { static constexpr FieldType value = FieldType::BoolArray; };
template <>
struct FieldTypeOf<ByteArray> { static constexpr FieldType value = FieldType::ByteArray; };

// The type's name in messages ("bool", "string[]").
inline const char16_t* FieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Bool: return u"bool";
    case FieldType::Int32: return u"int";
    case FieldType::String: return u"string";
    case FieldType::StringArray: return u"string[]";
    case FieldType::BoolArray: return u"bool[]";
    case FieldType::ByteArray: return u"byte[]";
  }
  return u"?";
}

class FieldEntry {
 public:
  template <class T>
  FieldEntry(String name, T* address, bool isPublic = true)
      : name_(std::move(name)), type_(FieldTypeOf<T>::value), address_(address), public_(isPublic) {}

  const String& Name() const noexcept { return name_; }
  FieldType Type() const noexcept { return type_; }
  // Whether the field is part of the class's public face (bookkeeping fields
  // of a class may be listed without being public).
  bool IsPublic() const noexcept { return public_; }

  // The variable itself; asking for another type than the field's is an
  // invalid-cast error.
  template <class T>
  T& Value() const {
    if (FieldTypeOf<T>::value != type_) {
      throw InvalidCastException(String(u"field ") + name_ + u" is of type " + FieldTypeName(type_) +
                                 u", not " + FieldTypeName(FieldTypeOf<T>::value));
    }
    return *static_cast<T*>(address_);
  }

  // Copies the value of `source` into this field (arrays by reference). The
  // two fields must have the same type, else an argument error and nothing
  // changes.
  void CopyFrom(const FieldEntry& source) const {
    if (source.type_ != type_) {
      throw ArgumentException(String(u"field ") + source.name_ + u" of type " + FieldTypeName(source.type_) +
                              u" cannot be set to field " + name_ + u" of type " + FieldTypeName(type_));
    }
    switch (type_) {
      case FieldType::Bool: Value<bool>() = source.Value<bool>(); break;
      case FieldType::Int32: Value<int32_t>() = source.Value<int32_t>(); break;
      case FieldType::String: Value<String>() = source.Value<String>(); break;
      case FieldType::StringArray: Value<Array<String>>() = source.Value<Array<String>>(); break;
      case FieldType::BoolArray: Value<Array<bool>>() = source.Value<Array<bool>>(); break;
      case FieldType::ByteArray: Value<ByteArray>() = source.Value<ByteArray>(); break;
    }
  }

 private:
  String name_;
  FieldType type_;
  void* address_;
  bool public_;
};

class FieldTable {
 public:
  FieldTable() = default;
  FieldTable(std::initializer_list<FieldEntry> entries) : entries_(entries) {}
  explicit FieldTable(std::vector<FieldEntry> entries) : entries_(std::move(entries)) {}

  // The entries in declaration order.
  const std::vector<FieldEntry>& Entries() const noexcept { return entries_; }
  // The first entry of that name (names compare exactly), or nullptr.
  const FieldEntry* Find(const String& name) const noexcept {
    for (const FieldEntry& e : entries_) {
      if (e.Name() == name) return &e;
    }
    return nullptr;
  }

 private:
  std::vector<FieldEntry> entries_;
};

// The values of every field of a table, taken at one moment, to be put back
// later (arrays are copied both ways, so changes to their elements after the
// snapshot do not reach it).
class FieldSnapshot {
 public:
  explicit FieldSnapshot(const FieldTable& table) : table_(&table) {
    values_.reserve(table.Entries().size());
    for (const FieldEntry& e : table.Entries()) values_.push_back(Take(e));
  }

  // Puts every value back into its field.
  void Restore() const {
    const std::vector<FieldEntry>& entries = table_->Entries();
    for (std::size_t i = 0; i < entries.size() && i < values_.size(); ++i) Put(entries[i], values_[i]);
  }

 private:
  using Value = std::variant<bool, int32_t, String, Array<String>, Array<bool>, ByteArray>;

  static Value Take(const FieldEntry& e) {
    switch (e.Type()) {
      case FieldType::Bool: return e.Value<bool>();
      case FieldType::Int32: return e.Value<int32_t>();
      case FieldType::String: return e.Value<String>();
      case FieldType::StringArray: return e.Value<Array<String>>().Clone();
      case FieldType::BoolArray: return e.Value<Array<bool>>().Clone();
      case FieldType::ByteArray: return e.Value<ByteArray>().Clone();
    }
    return false;
  }
  static void Put(const FieldEntry& e, const Value& v) {
    switch (e.Type()) {
      case FieldType::Bool: e.Value<bool>() = std::get<bool>(v); break;
      case FieldType::Int32: e.Value<int32_t>() = std::get<int32_t>(v); break;
      case FieldType::String: e.Value<String>() = std::get<String>(v); break;
      case FieldType::StringArray: e.Value<Array<String>>() = std::get<Array<String>>(v).Clone(); break;
      case FieldType::BoolArray: e.Value<Array<bool>>() = std::get<Array<bool>>(v).Clone(); break;
      case FieldType::ByteArray: e.Value<ByteArray>() = std::get<ByteArray>(v).Clone(); break;
    }
  }

  const FieldTable* table_;
  std::vector<Value> values_;
};

}  // namespace ardel
