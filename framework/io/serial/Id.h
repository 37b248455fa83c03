// Named event and task ids: a value, the class that declared it, a readable
// name (the declaring class's static field that holds it) and an interned
// key text. Equality is by value; an id also compares with a plain int.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::stage::ui {

class Id;

// A class that declares ids: its full name and its static id fields in
// field order (what the name of an id is looked up in).
class IdType {
 public:
  using FieldList = std::vector<std::pair<String, const Id*>>;
  IdType(String fullName, std::function<FieldList()> fields)
      : fullName_(std::move(fullName)), fields_(std::move(fields)) {}
  const String& FullName() const noexcept { return fullName_; }
  FieldList Fields() const { return fields_ ? fields_() : FieldList{}; }

 private:
  String fullName_;
  std::function<FieldList()> fields_;
};

class Id : public java::lang::JObject {
 public:
  // Value -1, declared by Id itself.
  Id();
  // No declaring class is known: the key is the bare value.
  explicit Id(int32_t id) : Id(id, nullptr) {}
  Id(int32_t id, const IdType* type);

  // The id with value -1, no type and an empty key.
  static const Id& Empty();
  // Id's own declaring class.
  static const IdType& OwnType();

  int32_t Value() const noexcept { return value_; }
  void SetValue(int32_t v) noexcept { value_ = v; }
  const String& Type() const noexcept { return typeName_; }
  void SetType(const String& t) { typeName_ = t.IsNull() ? String::Empty() : t; }
  // The interned key ("type.value", the bare value without a type, empty
  // for -1); equal keys are one shared text.
  const String& Key() const;
  const std::shared_ptr<const String>& KeyRef() const noexcept { return key_; }
  void SetKey(const String& k) { key_ = Regist(k); }
  // The field of the declaring class that holds this id (an id copied from
  // a field is named by it too), else "Unknown"; worked out on first read.
  const String& Name() const;

  operator int32_t() const noexcept { return value_; }  // NOLINT: an id is its value
  friend bool operator==(const Id& a, const Id& b) noexcept { return a.value_ == b.value_; }
  friend bool operator==(const Id& a, int32_t b) noexcept { return a.value_ == b; }

  // A boxed int compares with the value, another id by value, anything else
  // only as the same object.
  bool Equals(const java::lang::JObject* o) const override;
  int32_t GetHashCode() const override { return value_; }
  String ToString() const override;

  // Name, type text, key and value (strings with their byte count, a
  // big-endian int); reading restores all four, without the declaring class.
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);

  // Interns a text: the stored equal text, or this one stored; absent gives
  // none.
  static std::shared_ptr<const String> Regist(const String& s);

 private:
  const IdType* type_ = nullptr;
  int32_t value_ = -1;
  String typeName_ = String::Empty();
  std::shared_ptr<const String> key_;
  mutable String name_;
};

}  // namespace ardel::stage::ui
