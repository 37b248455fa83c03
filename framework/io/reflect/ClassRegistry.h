// The registry of the program's classes that code reaches by name: for each
// class its full name ("Namespace.Class", a nested class as "Outer+Inner"),
// its module, and its fields, properties and methods by name, each with its
// type, whether it is static, public, read-only or constant, any marks on a
// field, and a way to read, write or call it. Enumerations are classes whose
// values are made from their numbers.
//
// The registry holds only what code registers (ClassBuilder, EnumBuilder in
// ClassBuilder.h); nothing is discovered. Callers pass names written in the
// program's own code. A name taken from downloaded or stored data must never
// be looked up here: the registry would then let that data choose which of
// the registered members is read, written or called.
//
// Registration happens at start-up (or once per test binary); afterwards the
// registry is read from any thread. A registered class and its members live
// until the process ends, so references to them stay valid.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <typeindex>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/FieldList.h"
#include "framework/base/String.h"
#include "framework/io/reflect/ObjectRef.h"
#include "framework/io/reflect/TypeDesc.h"

namespace ardel::stage::util {

// A failed lookup of a module, class, field, property or method by name.
ARDEL_EXCEPTION_KIND(MissingMemberException, Exception)

class ReflectedType;

// The marks and flags of fields are those of the field lists
// (framework/base/FieldList.h).
using ardel::FieldMark;
using ardel::MemberFlags;

class ReflectedField {
 public:
  // The object's most-derived address, nullptr for a static field.
  using Getter = std::function<Object(void*)>;
  using Setter = std::function<void(void*, const Object&)>;

  ReflectedField(const ReflectedType* declaring, String name, const TypeDesc& type, bool isStatic, MemberFlags flags,
                 Getter get, Setter set)
      : declaring_(declaring),
        name_(std::move(name)),
        type_(&type),
        static_(isStatic),
        flags_(std::move(flags)),
        get_(std::move(get)),
        set_(std::move(set)) {}

  const String& Name() const noexcept { return name_; }
  const TypeDesc& FieldType() const noexcept { return *type_; }
  const ReflectedType& DeclaringType() const noexcept { return *declaring_; }
  bool IsStatic() const noexcept { return static_; }
  bool IsPublic() const noexcept { return flags_.isPublic; }
  bool IsReadOnly() const noexcept { return flags_.readOnly; }
  bool IsConstant() const noexcept { return flags_.constant; }
  // Part of the object's saved form (MemberFlags::NotSaved).
  bool IsSaved() const noexcept { return flags_.saved; }
  const MemberFlags& Flags() const noexcept { return flags_; }

  // The first mark of kind M, or nullptr.
  template <class M>
  const M* GetMark() const {
    for (const auto& m : flags_.marks) {
      if (auto* hit = dynamic_cast<const M*>(m.get())) return hit;
    }
    return nullptr;
  }

  // The value in `target` (ignored for a static field). An instance field
  // needs a target of its declaring class: else an argument error.
  Object GetValue(const ObjectRef& target) const;
  // Writes `value`, which must be of the field's type (else a cast error);
  // a constant field cannot be written (invalid operation).
  void SetValue(const ObjectRef& target, const Object& value) const;

 private:
  const ReflectedType* declaring_;
  String name_;
  const TypeDesc* type_;
  bool static_;
  MemberFlags flags_;
  Getter get_;
  Setter set_;
};

class ReflectedProperty {
 public:
  using Getter = std::function<Object(void*)>;
  using Setter = std::function<void(void*, const Object&)>;

  ReflectedProperty(const ReflectedType* declaring, String name, const TypeDesc& type, bool isStatic, bool isPublic,
                    Getter get, Setter set)
      : declaring_(declaring),
        name_(std::move(name)),
        type_(&type),
        static_(isStatic),
        public_(isPublic),
        get_(std::move(get)),
        set_(std::move(set)) {}

  const String& Name() const noexcept { return name_; }
  const TypeDesc& PropertyType() const noexcept { return *type_; }
  const ReflectedType& DeclaringType() const noexcept { return *declaring_; }
  bool IsStatic() const noexcept { return static_; }
  bool IsPublic() const noexcept { return public_; }
  bool CanRead() const noexcept { return static_cast<bool>(get_); }
  bool CanWrite() const noexcept { return static_cast<bool>(set_); }

  // As the field's: a property without a getter (setter) cannot be read
  // (written): invalid operation.
  Object GetValue(const ObjectRef& target) const;
  void SetValue(const ObjectRef& target, const Object& value) const;

 private:
  const ReflectedType* declaring_;
  String name_;
  const TypeDesc* type_;
  bool static_;
  bool public_;
  Getter get_;
  Setter set_;
};

class ReflectedMethod {
 public:
  // The object's address (nullptr for static) and the checked arguments.
  using Invoker = std::function<Object(void*, const Array<Object>&)>;

  ReflectedMethod(const ReflectedType* declaring, String name, bool isStatic, bool isPublic,
                  std::vector<const TypeDesc*> parameters, Invoker invoke)
      : declaring_(declaring),
        name_(std::move(name)),
        static_(isStatic),
        public_(isPublic),
        parameters_(std::move(parameters)),
        invoke_(std::move(invoke)) {}

  const String& Name() const noexcept { return name_; }
  const ReflectedType& DeclaringType() const noexcept { return *declaring_; }
  bool IsStatic() const noexcept { return static_; }
  bool IsPublic() const noexcept { return public_; }
  const std::vector<const TypeDesc*>& Parameters() const noexcept { return parameters_; }

  // Whether the arguments' run-time types are exactly the parameter types
  // (every argument present).
  bool Accepts(const Array<Object>& args) const;
  // Calls the method (target ignored for a static one) and answers its result
  // (null for none). No arguments (null) counts as an empty list; a count
  // other than the parameters' is an argument error, an argument of another
  // type a cast error.
  Object Invoke(const ObjectRef& target, const Array<Object>& args) const;

 private:
  const ReflectedType* declaring_;
  String name_;
  bool static_;
  bool public_;
  std::vector<const TypeDesc*> parameters_;
  Invoker invoke_;
};

class ReflectedType {
 public:
  ReflectedType(String module, String fullName, std::type_index cppType);

  const String& Module() const noexcept { return module_; }
  // "Namespace.Class", nested classes joined by "+".
  const String& FullName() const noexcept { return fullName_; }
  // The name without namespace or outer classes.
  const String& Name() const noexcept { return name_; }
  // The C++ type objects of this class have (typeid(void) for a class that
  // is described by its static members only).
  std::type_index CppType() const noexcept { return cppType_; }

  // Members in declaration (registration) order.
  const std::vector<std::unique_ptr<ReflectedField>>& Fields() const noexcept { return fields_; }
  const std::vector<std::unique_ptr<ReflectedProperty>>& Properties() const noexcept { return properties_; }
  const std::vector<std::unique_ptr<ReflectedMethod>>& Methods() const noexcept { return methods_; }

  // The first field (property) of that name that is static or not as asked
  // and, when `publicOnly`, public; nullptr when there is none.
  const ReflectedField* FindField(const String& name, bool isStatic, bool publicOnly) const;
  const ReflectedProperty* FindProperty(const String& name, bool isStatic, bool publicOnly) const;

  bool IsEnum() const noexcept { return static_cast<bool>(toEnum_); }
  // The enumeration's value of number `value` (any number, as a cast does);
  // a class that is no enumeration: argument error.
  Object ToEnum(int64_t value) const;

 private:
  template <class C>
  friend class ClassBuilder;
  template <class E>
  friend class EnumBuilder;

  String module_;
  String fullName_;
  String name_;
  std::type_index cppType_;
  std::vector<std::unique_ptr<ReflectedField>> fields_;
  std::vector<std::unique_ptr<ReflectedProperty>> properties_;
  std::vector<std::unique_ptr<ReflectedMethod>> methods_;
  std::function<Object(int64_t)> toEnum_;
};

class ClassRegistry {
 public:
  // The program's registry.
  static ClassRegistry& Instance();

  // Adds a class. A class of the same full name in the same module, or a
  // second class for the same C++ type, is an argument error.
  const ReflectedType& Register(std::shared_ptr<ReflectedType> type);

  // Whether any class was registered in module `module` (or the module an
  // alias names).
  bool HasModule(const String& module) const;
  // The module that a module name stands for: itself, or what MapModule set.
  String ResolveModule(const String& module) const;
  // The module a class of that full name is taken from instead of the one its
  // name gives (MapTypeModule); absent when none is set.
  String ModuleOverride(const String& typeFullName) const;
  // The class of that full name in that module, or nullptr.
  const ReflectedType* Find(const String& module, const String& fullName) const;
  // The class registered for a C++ type, or nullptr.
  const ReflectedType* FindByCppType(std::type_index type) const;
  // The classes of a module in registration order.
  std::vector<const ReflectedType*> TypesOf(const String& module) const;

  // Lets the module name `alias` stand for `module` (the engine's core module
  // name for the module of its application class).
  void MapModule(const String& alias, const String& module);
  // Takes the class `typeFullName` from `module` whatever its name says.
  void MapTypeModule(const String& typeFullName, const String& module);

 private:
  mutable std::shared_mutex lock_;
  std::vector<std::shared_ptr<ReflectedType>> types_;
  std::map<String, String> moduleAliases_;
  std::map<String, String> typeModules_;
};

}  // namespace ardel::stage::util
