#include "framework/io/reflect/ClassRegistry.h"

#include <mutex>

#include "framework/base/NumberText.h"

namespace ardel::stage::util {
namespace {

// The object to reach for a member: nullptr for a static member; for an
// instance member a present target of the declaring class.
void* TargetOf(const ReflectedType& declaring, bool isStatic, const ObjectRef& target, const String& member) {
  if (isStatic) return nullptr;
  if (target.IsNull()) {
    throw ArgumentNullException(String(u"the instance member ") + declaring.FullName() + u"." + member +
                                u" needs an object");
  }
  if (target.Type() != declaring.CppType()) {
    throw ArgumentException(String(u"the object is not of the class ") + declaring.FullName() + u" of " + member);
  }
  return target.Get();
}

void CheckValue(const TypeDesc& type, const Object& value, const String& member) {
  if (!value.IsNull() && !type.IsInstance(value)) {
    throw InvalidCastException(String(u"a value of another type cannot be stored in ") + member + u" of type " +
                               type.Name());
  }
}

}  // namespace

Object ReflectedField::GetValue(const ObjectRef& target) const {
  return get_(TargetOf(*declaring_, static_, target, name_));
}

void ReflectedField::SetValue(const ObjectRef& target, const Object& value) const {
  void* object = TargetOf(*declaring_, static_, target, name_);
  if (flags_.constant || !set_) {
    throw InvalidOperationException(String(u"the constant field ") + declaring_->FullName() + u"." + name_ +
                                    u" cannot be written");
  }
  CheckValue(*type_, value, name_);
  set_(object, value);
}

Object ReflectedProperty::GetValue(const ObjectRef& target) const {
  void* object = TargetOf(*declaring_, static_, target, name_);
  if (!get_) {
    throw InvalidOperationException(String(u"the property ") + declaring_->FullName() + u"." + name_ +
                                    u" cannot be read");
  }
  return get_(object);
}

void ReflectedProperty::SetValue(const ObjectRef& target, const Object& value) const {
  void* object = TargetOf(*declaring_, static_, target, name_);
  if (!set_) {
    throw InvalidOperationException(String(u"the property ") + declaring_->FullName() + u"." + name_ +
                                    u" cannot be written");
  }
  CheckValue(*type_, value, name_);
  set_(object, value);
}

bool ReflectedMethod::Accepts(const Array<Object>& args) const {
  const std::size_t count = args.IsNull() ? 0 : static_cast<std::size_t>(args.Length());
  if (count != parameters_.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!parameters_[i]->IsInstance(args[static_cast<int32_t>(i)])) return false;
  }
  return true;
}

Object ReflectedMethod::Invoke(const ObjectRef& target, const Array<Object>& args) const {
  void* object = TargetOf(*declaring_, static_, target, name_);
  const std::size_t count = args.IsNull() ? 0 : static_cast<std::size_t>(args.Length());
  if (count != parameters_.size()) {
    throw ArgumentException(String(u"the method ") + declaring_->FullName() + u"." + name_ + u" takes " +
                            FormatInt(static_cast<int64_t>(parameters_.size())) + u" arguments, not " +
                            FormatInt(static_cast<int64_t>(count)));
  }
  return invoke_(object, args);  // with no parameters the arguments are not read
}

ReflectedType::ReflectedType(String module, String fullName, std::type_index cppType)
    : module_(std::move(module)), fullName_(std::move(fullName)), cppType_(cppType) {
  const std::u16string& full = fullName_.str();
  const std::size_t cut = full.find_last_of(u".+");
  name_ = cut == std::u16string::npos ? fullName_ : String(std::u16string_view(full).substr(cut + 1));
}

const ReflectedField* ReflectedType::FindField(const String& name, bool isStatic, bool publicOnly) const {
  for (const auto& f : fields_) {
    if (f->Name() == name && f->IsStatic() == isStatic && (!publicOnly || f->IsPublic())) return f.get();
  }
  return nullptr;
}

const ReflectedProperty* ReflectedType::FindProperty(const String& name, bool isStatic, bool publicOnly) const {
  for (const auto& p : properties_) {
    if (p->Name() == name && p->IsStatic() == isStatic && (!publicOnly || p->IsPublic())) return p.get();
  }
  return nullptr;
}

Object ReflectedType::ToEnum(int64_t value) const {
  if (!toEnum_) throw ArgumentException(String(u"the class ") + fullName_ + u" is not an enumeration");
  return toEnum_(value);
}

ClassRegistry& ClassRegistry::Instance() {
  static ClassRegistry registry;
  return registry;
}

const ReflectedType& ClassRegistry::Register(std::shared_ptr<ReflectedType> type) {
  if (!type) throw ArgumentNullException("type");
  std::unique_lock<std::shared_mutex> hold(lock_);
  for (const auto& t : types_) {
    if (t->Module() == type->Module() && t->FullName() == type->FullName()) {
      throw ArgumentException(String(u"the class ") + type->FullName() + u" is already registered in " +
                              type->Module());
    }
    if (type->CppType() != typeid(void) && t->CppType() == type->CppType()) {
      throw ArgumentException(String(u"the C++ type of ") + type->FullName() + u" is already registered as " +
                              t->FullName());
    }
  }
  types_.push_back(std::move(type));
  return *types_.back();
}

String ClassRegistry::ResolveModule(const String& module) const {
  std::shared_lock<std::shared_mutex> hold(lock_);
  auto it = moduleAliases_.find(module);
  return it == moduleAliases_.end() ? module : it->second;
}

bool ClassRegistry::HasModule(const String& module) const {
  const String resolved = ResolveModule(module);
  std::shared_lock<std::shared_mutex> hold(lock_);
  for (const auto& t : types_) {
    if (t->Module() == resolved) return true;
  }
  return false;
}

String ClassRegistry::ModuleOverride(const String& typeFullName) const {
  std::shared_lock<std::shared_mutex> hold(lock_);
  auto it = typeModules_.find(typeFullName);
  return it == typeModules_.end() ? String() : it->second;
}

const ReflectedType* ClassRegistry::Find(const String& module, const String& fullName) const {
  std::shared_lock<std::shared_mutex> hold(lock_);
  for (const auto& t : types_) {
    if (t->Module() == module && t->FullName() == fullName) return t.get();
  }
  return nullptr;
}

const ReflectedType* ClassRegistry::FindByCppType(std::type_index type) const {
  if (type == typeid(void)) return nullptr;
  std::shared_lock<std::shared_mutex> hold(lock_);
  for (const auto& t : types_) {
    if (t->CppType() == type) return t.get();
  }
  return nullptr;
}

std::vector<const ReflectedType*> ClassRegistry::TypesOf(const String& module) const {
  std::shared_lock<std::shared_mutex> hold(lock_);
  std::vector<const ReflectedType*> out;
  for (const auto& t : types_) {
    if (t->Module() == module) out.push_back(t.get());
  }
  return out;
}

void ClassRegistry::MapModule(const String& alias, const String& module) {
  std::unique_lock<std::shared_mutex> hold(lock_);
  moduleAliases_[alias] = module;
}

void ClassRegistry::MapTypeModule(const String& typeFullName, const String& module) {
  std::unique_lock<std::shared_mutex> hold(lock_);
  typeModules_[typeFullName] = module;
}

}  // namespace ardel::stage::util
