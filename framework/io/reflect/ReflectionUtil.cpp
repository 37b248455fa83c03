/*
 * Turns written names into registered classes and members, then reads, writes or calls them. A
 * class name is split by Parse, given its module by ModuleOf and searched for by GetType; member
 * lookups then work on the class found. Calls that start from a class name pass a null ObjectRef
 * as the target, while calls that start from an object take the class from its run-time type. All
 * state is in ClassRegistry, so a class must be registered before it is looked up. Lookups answer
 * references and report a miss by exception.
 */
#include "framework/io/reflect/ReflectionUtil.h"

#include <optional>

#include "framework/io/codec/Regex16.h"
#include "framework/io/serial/TypeName.h"

namespace ardel::stage::util {
namespace {

struct ClassName {
  String module;  // absent when the name gives none
  String name;
};

// "[Core] Game.Player" gives module "Core" and name "Game.Player". Text that does not match the
// bracket form becomes the name unchanged, with a null module, which ModuleOf takes as the sign to
// work the module out.
ClassName Parse(const String& typeFullName) {
  if (typeFullName.IsNull()) throw ArgumentNullException("typeFullName");
  static const Regex16 bracketed(u"\\[([a-zA-Z0-9_.]+)\\]\\s*([a-zA-Z0-9_.]+)");
  if (auto m = bracketed.Match(typeFullName)) return ClassName{(*m)[1], (*m)[2]};
  return ClassName{String(), typeFullName};
}

String ModuleOf(const ClassName& parsed) {
  ClassRegistry& registry = ClassRegistry::Instance();
  String module = parsed.module;
  // The override goes by the name as written, before GetType replaces any "." with "+".
  if (module.IsNull()) module = registry.ModuleOverride(parsed.name);
  if (module.IsNull()) {
    const std::size_t dot = parsed.name.str().find(u'.');
    // "Game.Ui.Panel" gives "Game"; a name without a dot stands for the module itself.
    module = dot == std::u16string::npos ? parsed.name : String(parsed.name.view().substr(0, dot));
  }
  if (!registry.HasModule(module)) throw MissingMemberException(String(u"DLLが見つかりません:") + module);
  return registry.ResolveModule(module);
}

// "Play(Int32)" gives "Play". A blank before the parenthesis stays in the name, and a null name is
// passed back as it is.
String CutSignature(const String& name) {
  if (name.IsNull()) return name;
  const std::size_t paren = name.str().rfind(u'(');
  return paren == std::u16string::npos ? name : String(name.view().substr(0, paren));
}

}  // namespace

String ReflectionUtil::GetAssembly(const String& typeFullName) { return ModuleOf(Parse(typeFullName)); }

const ReflectedType& ReflectionUtil::GetType(const String& typeFullName) {
  const ClassName parsed = Parse(typeFullName);
  // Checked before ModuleOf, so a name without a dot is reported as a missing class and not as a
  // missing module.
  if (parsed.name.str().find(u'.') == std::u16string::npos) {
    throw MissingMemberException(String(u"クラスが見つかりません:") + parsed.name);
  }
  const String module = ModuleOf(parsed);
  std::u16string name = parsed.name.str();
  // "Game.Outer.Inner" is tried as written, then as "Game.Outer+Inner", then as
  // "Game+Outer+Inner". Each round uses up one dot, so the loop ends. The module was fixed
  // beforehand and does not change with the name.
  for (;;) {
    if (const ReflectedType* t = ClassRegistry::Instance().Find(module, String(name))) return *t;
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string::npos) break;
    name[dot] = u'+';
  }
  // Reports parsed.name because the local copy has had its dots replaced by now.
  throw MissingMemberException(String(u"クラスが見つかりません:") + parsed.name);
}

const ReflectedField& ReflectionUtil::GetField(const String& typeFullName, const String& name) {
  return GetField(GetType(typeFullName), name);
}

const ReflectedField& ReflectionUtil::GetField(const ReflectedType& type, const String& name) {
  // The static field is tried first, so it hides an instance field of the same name.
  if (const ReflectedField* f = type.FindField(name, true, true)) return *f;
  if (const ReflectedField* f = type.FindField(name, false, true)) return *f;
  throw MissingMemberException(String(u"フィールド名が見つかりません:") + type.FullName() + u"." + name);
}

const ReflectedProperty& ReflectionUtil::GetProperty(const String& typeFullName, const String& name) {
  return GetProperty(GetType(typeFullName), name);
}

const ReflectedProperty& ReflectionUtil::GetProperty(const ReflectedType& type, const String& name) {
  if (const ReflectedProperty* p = type.FindProperty(name, true, true)) return *p;
  if (const ReflectedProperty* p = type.FindProperty(name, false, true)) return *p;
  throw MissingMemberException(String(u"プロパティ名が見つかりません:") + type.FullName() + u"." + name);
}

const ReflectedMethod& ReflectionUtil::GetMethod(const String& typeFullName, const String& name,
                                                 const Array<Object>& args) {
  return GetMethod(GetType(typeFullName), name, args);
}

const ReflectedMethod& ReflectionUtil::GetMethod(const ReflectedType& type, const String& name,
                                                 const Array<Object>& args) {
  const String plain = CutSignature(name);
  // A null array and an empty one differ: null matches by name alone, whatever the parameters,
  // while an empty array must still pass Accepts.
  if (!args.IsNull()) {
    for (const Object& a : args) {
      // A null argument has no run-time type to compare with a parameter, so it is refused before
      // any method is tried.
      if (a.IsNull()) throw ArgumentNullException(String(u"an argument for ") + type.FullName() + u"." + plain);
    }
    for (const auto& m : type.Methods()) {
      if (m->IsPublic() && m->Name() == plain && m->Accepts(args)) return *m;
    }
  } else {
    // Static is the outer loop, so a static method wins even over an instance method that comes
    // earlier in Methods(). Among overloads of the same kind, the first in the list is taken.
    for (bool isStatic : {true, false}) {
      for (const auto& m : type.Methods()) {
        if (m->IsPublic() && m->IsStatic() == isStatic && m->Name() == plain) return *m;
      }
    }
  }
  throw MissingMemberException(String(u"メソッド名が見つかりません:") + type.FullName() + u"." + plain);
}

// For a polymorphic class, ObjectRef records the most-derived type, so an object passed through a
// base pointer is still looked up by its own class.
const ReflectedType& ReflectionUtil::TypeOfObject(const ObjectRef& obj) {
  if (obj.IsNull()) throw ArgumentNullException("obj");
  if (const ReflectedType* t = ClassRegistry::Instance().FindByCppType(obj.Type())) return *t;
  throw MissingMemberException(String(u"クラスが見つかりません:") +
                               String::FromUtf8(DemangledTypeName(obj.TypeInfo())));
}

Object ReflectionUtil::InvokeStatic(const String& typeFullName, const String& name, const Array<Object>& args) {
  return GetMethod(typeFullName, name, args).Invoke(ObjectRef(), args);
}

// The same arguments choose the overload and are then passed to the call.
Object ReflectionUtil::InvokeOn(const ObjectRef& obj, const String& name, const Array<Object>& args) {
  return GetMethod(TypeOfObject(obj), name, args).Invoke(obj, args);
}

Object ReflectionUtil::ReadStatic(const String& typeFullName, const String& name) {
  // Outside the try, so an unknown class is reported at once and not looked up again as the owner
  // of a property.
  const ReflectedType& type = GetType(typeFullName);
  try {
    return GetField(type, name).GetValue(ObjectRef());
  } catch (const Exception&) {
    return GetProperty(type, name).GetValue(ObjectRef());
  }
}

Object ReflectionUtil::ReadMember(const ObjectRef& obj, const String& name) {
  // A null object or an unregistered class raises here, before the fallback from field to property
  // begins.
  const ReflectedType& type = TypeOfObject(obj);
  try {
    return GetField(type, name).GetValue(obj);
  } catch (const Exception&) {
    return GetProperty(type, name).GetValue(obj);
  }
}

void ReflectionUtil::SetValue(const String& typeFullName, const String& name, const Object& value) {
  const ReflectedType& type = GetType(typeFullName);
  try {
    GetField(type, name).SetValue(ObjectRef(), value);
  } catch (const Exception&) {
    GetProperty(type, name).SetValue(ObjectRef(), value);
  }
}

// Works like the overload for class names, but on the class of the object itself, which is also
// the target of the write.
void ReflectionUtil::SetValue(const ObjectRef& obj, const String& name, const Object& value) {
  const ReflectedType& type = TypeOfObject(obj);
  try {
    GetField(type, name).SetValue(obj, value);
  } catch (const Exception&) {
    GetProperty(type, name).SetValue(obj, value);
  }
}

}  // namespace ardel::stage::util
