// A run-time description of a type for the serializer's typed forms
// (StreamUtil::WriteObject / ReadObject / ReadArray with a type), for code
// that learns a value's type only at run time, such as a writer walking a
// table of fields. StreamType::Of<T>() describes the C++ type T; the value
// travels as a java::util::Object holding a T.
//
// Serialisable classes that are looked up by name register themselves with
// Register<T>(name): Find(name) then answers the description, whose reading
// makes a new T (the type's constructor without arguments) and fills it.
// Names looked up are names written in code: the binary forms carry no type
// names, and a name taken from stored data must never choose a type here.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/serial/TypeName.h"

namespace ardel::stage::util {

class StreamType {
 public:
  template <class T>
  static const StreamType& Of() {
    static const StreamType type(typeid(T), stream_detail::ArrayOf<T>::value, &WriteOp<T>, &ReadOp<T>,
                                 &ReadArrayOp<T>);
    return type;
  }

  // Names T `fullName` and makes it known to Find. A record class (derived
  // from ISerializable) is described as a shared reference to it.
  template <class T>
  static void Register(const String& fullName) {
    using D = std::conditional_t<std::is_base_of_v<ISerializable, T>, std::shared_ptr<T>, T>;
    RegisterTypeName(typeid(T), fullName);
    RegisterType(Of<D>(), fullName);
  }
  // The description registered under `fullName`, or nullptr.
  static const StreamType* Find(const String& fullName);

  String FullName() const { return TypeFullName(type_); }
  bool IsArray() const { return array_; }
  const std::type_info& Type() const { return type_; }

  StreamType(const StreamType&) = delete;
  StreamType& operator=(const StreamType&) = delete;

 private:
  friend class StreamUtil;
  using WriteFn = bool (*)(java::io::OutputStream&, const java::util::Object&);
  using ReadFn = java::util::Object (*)(java::io::InputStream&);
  using ReadArrayFn = java::util::Object (*)(java::io::InputStream&, int32_t);

  StreamType(const std::type_info& type, bool array, WriteFn write, ReadFn read, ReadArrayFn readArray)
      : type_(type), array_(array), write_(write), read_(read), readArray_(readArray) {}

  static void RegisterType(const StreamType& type, const String& fullName);

  template <class T>
  static bool WriteOp(java::io::OutputStream& os, const java::util::Object& obj) {
    if constexpr (!stream_detail::HasForm<T>()) {
      (void)os;
      (void)obj;
      return false;
    } else {
      if constexpr (stream_detail::SerializableValue<T>) {
        // A missing value of a serialisable value type is written as none.
        if (obj.IsNull()) {
          StreamUtil::WriteBoolean(os, false);
          return true;
        }
      }
      return StreamUtil::WriteValue(os, obj.Cast<T>());
    }
  }

  template <class T>
  static java::util::Object ReadOp(java::io::InputStream& stream) {
    if constexpr (!stream_detail::HasForm<T>()) {
      (void)stream;
      StreamUtil::Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<T>());
    } else {
      return java::util::Object(StreamUtil::ReadValue<T>(stream));
    }
  }

  template <class T>
  static java::util::Object ReadArrayOp(java::io::InputStream& stream, int32_t width) {
    if constexpr (stream_detail::ArrayOf<T>::value) {
      return java::util::Object(StreamUtil::ReadArray<T>(stream, width));
    } else {
      (void)stream;
      (void)width;
      StreamUtil::Unsupported("StreamUtil.ReadArray : unsupported by ", TypeFullName<T>());
    }
  }

  const std::type_info& type_;
  bool array_;
  WriteFn write_;
  ReadFn read_;
  ReadArrayFn readArray_;
};

}  // namespace ardel::stage::util
