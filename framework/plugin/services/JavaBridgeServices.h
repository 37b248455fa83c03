// The host's Java bridge, as the plugin bridge calls it: class handles by
// class name, new objects, static and instance method calls, static and
// instance field reads, a static field write, and the release of an object.
// Values cross it as JavaValue (a Java int, long, boolean, float, string,
// string array, byte array, int array, long array, an object, or nothing). A failure on the Java
// side (a class, method or field that does not exist, or an exception the
// Java code raised) is a JavaException that the bridge hands back unchanged.
//
// The desktop layer (platform/plugin) installs its bridge, which answers the
// companion plugin's and the runtime's classes from the desktop. Without an
// installed bridge there is no Java at all: the plugin bridge then takes its
// off-device answers and never calls this default, which knows no class.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::native {

// A failure raised on the Java side.
ARDEL_EXCEPTION_KIND(JavaException, Exception)

// A Java object or class handle made by the bridge. What it holds is the
// bridge's own.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
};
using JavaRef = std::shared_ptr<JavaObject>;

// One value crossing the bridge.
class JavaValue {
 public:
  using Holder = std::variant<std::monostate, bool, int32_t, int64_t, float, String, Array<String>, ByteArray, JavaRef,
                              Array<int32_t>, Array<int64_t>>;
  JavaValue() = default;
  JavaValue(bool v) : v_(v) {}
  JavaValue(int32_t v) : v_(v) {}
  JavaValue(int64_t v) : v_(v) {}
  JavaValue(float v) : v_(v) {}
  JavaValue(String v) : v_(std::move(v)) {}
  JavaValue(const char16_t* v) : v_(String(v)) {}
  JavaValue(Array<String> v) : v_(std::move(v)) {}
  JavaValue(ByteArray v) : v_(std::move(v)) {}
  JavaValue(JavaRef v) : v_(std::move(v)) {}
  JavaValue(Array<int32_t> v) : v_(std::move(v)) {}
  JavaValue(Array<int64_t> v) : v_(std::move(v)) {}

  bool IsNull() const {
    if (std::holds_alternative<std::monostate>(v_)) return true;
    if (auto* s = std::get_if<String>(&v_)) return s->IsNull();
    if (auto* r = std::get_if<JavaRef>(&v_)) return *r == nullptr;
    return false;
  }
  const Holder& Get() const { return v_; }

  // The value as T: a Java string, string array, byte array or object may
  // be null (nothing converts to them as null); any other mismatch is a
  // JavaException, as a wrong return type is on the Java side.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, String> || std::is_same_v<T, JavaRef> || std::is_same_v<T, Array<String>> ||
                  std::is_same_v<T, ByteArray> || std::is_same_v<T, Array<int32_t>> ||
                  std::is_same_v<T, Array<int64_t>>) {
      if (std::holds_alternative<std::monostate>(v_)) return T();
    }
    if (const T* t = std::get_if<T>(&v_)) return *t;
    throw JavaException("the Java value is of another type than asked for");
  }

 private:
  Holder v_;
};

using JavaArgs = std::vector<JavaValue>;

class JavaBridgeServices {
 public:
  virtual ~JavaBridgeServices() = default;

  // A class handle for the class named `name` ("ardel.android.plugin.Utility").
  virtual JavaRef FindClass(const String& name) {
    ARDEL_DEFAULT_SERVED();
    return NoClass(name);
  }
  // A new object of the class named `name`.
  virtual JavaRef New(const String& name, const JavaArgs& args) {
    ARDEL_DEFAULT_SERVED();
    (void)args;
    return NoClass(name);
  }
  virtual JavaValue CallStatic(const JavaRef& cls, const String& method, const JavaArgs& args) {
    ARDEL_DEFAULT_SERVED();
    (void)cls, (void)args;
    return NoMember(method);
  }
  virtual JavaValue Call(const JavaRef& object, const String& method, const JavaArgs& args) {
    ARDEL_DEFAULT_SERVED();
    (void)object, (void)args;
    return NoMember(method);
  }
  virtual JavaValue GetStatic(const JavaRef& cls, const String& field) {
    ARDEL_DEFAULT_SERVED();
    (void)cls;
    return NoMember(field);
  }
  virtual void SetStatic(const JavaRef& cls, const String& field, const JavaValue& value) {
    ARDEL_DEFAULT_SERVED();
    (void)cls, (void)value;
    NoMember(field);
  }
  virtual JavaValue Get(const JavaRef& object, const String& field) {
    ARDEL_DEFAULT_SERVED();
    (void)object;
    return NoMember(field);
  }
  // Lets go of an object (or class handle) the caller no longer needs.
  virtual void Release(const JavaRef& object) {
    ARDEL_DEFAULT_SERVED();
    (void)object;
  }

 private:
  [[noreturn]] static JavaRef NoClass(const String& name) {
    throw JavaException(String(u"java.lang.ClassNotFoundException: ") + name.OrEmpty());
  }
  [[noreturn]] static JavaValue NoMember(const String& name) {
    throw JavaException(String(u"java.lang.NoSuchMethodError: ") + name.OrEmpty());
  }
};

}  // namespace ardel::stage::native
