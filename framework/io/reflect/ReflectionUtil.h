// Reaching classes, fields, properties and methods by name through the class
// registry (ClassRegistry.h), with the framework's fixed fallbacks and error
// texts. Used where the member needed differs between engine versions or
// exists only in some builds.
//
// Names passed here are names written in the program's code. Never pass a
// name taken from downloaded or stored data: only what code registered can be
// reached, but data must not choose among it.
//
// A class name is "Namespace.Class" or "[Module] Namespace.Class"; a nested
// class may be written with "." in place of the "+" before its name.
// Every failed lookup raises MissingMemberException with the texts below.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/reflect/ClassRegistry.h"

namespace ardel::stage::util {

class ReflectionUtil {
 public:
  ReflectionUtil() = delete;

  // The module of a class name: the one in brackets, else the module set
  // for that class (ClassRegistry::MapTypeModule), else the text before the
  // first "."; an alias stands for its module. Unknown:
  // "DLLが見つかりません:" + module name.
  static String GetAssembly(const String& typeFullName);
  // The class of that name in its module; when there is none, the last "."
  // still in the name becomes "+" and the lookup is repeated until a class is
  // found or no "." is left. A class part without any "." is never found.
  // Failure: "クラスが見つかりません:" + the class name (without the module).
  static const ReflectedType& GetType(const String& typeFullName);

  // A public static field of that name, else a public instance field.
  // Failure: "フィールド名が見つかりません:" + full name + "." + name.
  static const ReflectedField& GetField(const String& typeFullName, const String& name);
  static const ReflectedField& GetField(const ReflectedType& type, const String& name);
  // The same for properties: "プロパティ名が見つかりません:" + full name + "." + name.
  static const ReflectedProperty& GetProperty(const String& typeFullName, const String& name);
  static const ReflectedProperty& GetProperty(const ReflectedType& type, const String& name);
  // The name is cut before its last "(", so a signature may be written. With
  // arguments: the public method whose parameter types are exactly their
  // run-time types (a null argument: argument error); without (null): a
  // public static method of that name, else a public instance one.
  // Failure: "メソッド名が見つかりません:" + full name + "." + name.
  static const ReflectedMethod& GetMethod(const String& typeFullName, const String& name,
                                          const Array<Object>& args = nullptr);
  static const ReflectedMethod& GetMethod(const ReflectedType& type, const String& name,
                                          const Array<Object>& args = nullptr);

  // The class registered for the object's run-time type ("クラスが見つかりません:"
  // + the C++ type's name when there is none; a null object: argument error).
  static const ReflectedType& TypeOfObject(const ObjectRef& obj);

  // Calls the static method (typed: the result as T, a cast error for
  // another type; a null result gives T's null).
  template <class T = Object>
  static T Invoke(const String& typeFullName, const String& name, const Array<Object>& args = nullptr) {
    return InvokeStatic(typeFullName, name, args).template Cast<T>();
  }
  // Calls the method of the object's run-time class on it.
  template <class T = Object>
  static T Invoke(const ObjectRef& obj, const String& name, const Array<Object>& args = nullptr) {
    return InvokeOn(obj, name, args).template Cast<T>();
  }

  // The static field's value; when looking up or reading the field fails in
  // any way, the property's (whose failure is raised when it fails too).
  template <class T = Object>
  static T GetValue(const String& typeFullName, const String& name) {
    return ReadStatic(typeFullName, name).template Cast<T>();
  }
  // The same for a member of the object's run-time class.
  template <class T = Object>
  static T GetValue(const ObjectRef& obj, const String& name) {
    return ReadMember(obj, name).template Cast<T>();
  }
  // Writes the field; when that fails in any way, the property.
  static void SetValue(const String& typeFullName, const String& name, const Object& value);
  static void SetValue(const ObjectRef& obj, const String& name, const Object& value);

  // The enumeration's value of that number.
  template <class T = Object>
  static T GetEnum(const String& typeFullName, int64_t value) {
    return GetType(typeFullName).ToEnum(value).template Cast<T>();
  }

 private:
  static Object InvokeStatic(const String& typeFullName, const String& name, const Array<Object>& args);
  static Object InvokeOn(const ObjectRef& obj, const String& name, const Array<Object>& args);
  static Object ReadStatic(const String& typeFullName, const String& name);
  static Object ReadMember(const ObjectRef& obj, const String& name);
};

}  // namespace ardel::stage::util
