// A table of named fields: looking static fields up by name at run time.
// Each entry holds a field's name, its type (TypeDesc), its flags and the
// address of the variable, so code can walk a class's settings in
// declaration order, find a field by name and copy values between fields of
// the same type. A class that lists its fields (framework/base/FieldList.h)
// gets its table with FieldTable::Of<C>(); a table can also be written out:
//
//   static bool DEBUG = true;
//   static int32_t PID = 25;
//   const FieldTable table{{u"DEBUG", &DEBUG}, {u"PID", &PID}};
//
// The variables must outlive the table (they are usually statics).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/FieldList.h"
#include "framework/base/String.h"
#include "framework/io/reflect/TypeDesc.h"

namespace ardel {

using java::util::Object;
using stage::util::TypeDesc;
using stage::util::TypeOf;

class FieldEntry {
 public:
  template <class T>
  FieldEntry(String name, T* address, bool isPublic = true)
      : FieldEntry(std::move(name), address, isPublic ? MemberFlags() : MemberFlags().NonPublic()) {}
  template <class T>
  FieldEntry(String name, T* address, MemberFlags flags)
      : name_(std::move(name)),
        type_(&TypeOf<std::remove_const_t<T>>()),
        address_(const_cast<std::remove_const_t<T>*>(address)),
        flags_(std::move(flags)) {
    if constexpr (std::is_const_v<T>) flags_.readOnly = true;
  }

  const String& Name() const noexcept { return name_; }
  const TypeDesc& Type() const noexcept { return *type_; }
  // Whether the field is part of the class's public face (bookkeeping fields
  // of a class may be listed without being public).
  bool IsPublic() const noexcept { return flags_.isPublic; }
  const MemberFlags& Flags() const noexcept { return flags_; }

  // The variable itself; asking for another type than the field's is an
  // invalid-cast error.
  template <class T>
  T& Value() const {
    if (TypeOf<T>() != *type_) {
      throw InvalidCastException(String(u"field ") + name_ + u" is of type " + type_->Name() + u", not " +
                                 TypeOf<T>().Name());
    }
    return *static_cast<T*>(address_);
  }

  // The value as an Object, and an Object of the field's type stored into it.
  Object Get() const { return type_->LoadFrom(address_); }
  void Set(const Object& value) const { type_->StoreTo(address_, value); }

  // Copies the value of `source` into this field (arrays by reference). The
  // two fields must have the same type, else an argument error and nothing
  // changes.
  void CopyFrom(const FieldEntry& source) const {
    if (*source.type_ != *type_) {
      throw ArgumentException(String(u"field ") + source.name_ + u" of type " + source.type_->Name() +
                              u" cannot be set to field " + name_ + u" of type " + type_->Name());
    }
    Set(source.Get());
  }

 private:
  String name_;
  const TypeDesc* type_;
  void* address_;
  MemberFlags flags_;
};

class FieldTable {
 public:
  FieldTable() = default;
  FieldTable(std::initializer_list<FieldEntry> entries) : entries_(entries) {}
  explicit FieldTable(std::vector<FieldEntry> entries) : entries_(std::move(entries)) {}

  // The static fields that C lists (C::DescribeFields), in its order.
  template <class C>
  static FieldTable Of() {
    std::vector<FieldEntry> entries;
    Collect collect{entries};
    VisitFields<C>(collect);
    return FieldTable(std::move(entries));
  }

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
  struct Collect {
    std::vector<FieldEntry>& entries;
    template <class T>
    void operator()(const char16_t* name, T* address, const MemberFlags& flags = {}) {
      entries.emplace_back(String(name), address, flags);
    }
    template <class M, class B>
    void operator()(const char16_t*, M B::*, const MemberFlags& = {}) {}  // instance fields have no address
  };

  std::vector<FieldEntry> entries_;
};

// The values of every field of a table, taken at one moment, to be put back
// later (arrays are copied both ways, so changes to their elements after the
// snapshot do not reach it).
class FieldSnapshot {
 public:
  explicit FieldSnapshot(const FieldTable& table) : table_(&table) {
    values_.reserve(table.Entries().size());
    for (const FieldEntry& e : table.Entries()) values_.push_back(e.Type().CopyValue(e.Get()));
  }

  // Puts every value back into its field.
  void Restore() const {
    const std::vector<FieldEntry>& entries = table_->Entries();
    for (std::size_t i = 0; i < entries.size() && i < values_.size(); ++i) {
      entries[i].Set(entries[i].Type().CopyValue(values_[i]));
    }
  }

 private:
  const FieldTable* table_;
  std::vector<Object> values_;
};

}  // namespace ardel
