#include "framework/io/reflect/FieldInitializer.h"

#include <optional>
#include <string>

#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"
#include "framework/io/reflect/ReflectionUtil.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/ResourceManager.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::util {
namespace {

bool Eligible(const ReflectedField& f, bool isStatic) {
  return f.IsStatic() == isStatic && !f.IsReadOnly() && !f.IsConstant();
}

String GameModule() { return ui::ApplicationCalls::GetEntryAssembly().name; }

// One line of a change: type and name padded, then the values.
String ChangeLine(const ReflectedField& f, const Object& current, const Object& saved) {
  const TypeDesc& type = f.FieldType();
  String line = StringUtil::FormatString(type.Name(), 15, u' ', true) + u" : " +
                StringUtil::FormatString(f.Name(), 20, u' ', true);
  if (type.IsListed() && type.IsArray()) {
    line += String(u" ( ") + type.ValueText(saved) + u" )";
  } else if (type.IsListed()) {
    line += String(u" ( ") + type.ValueText(current) + u" ⇒ " + type.ValueText(saved) + u" )";
  }
  return line;
}

}  // namespace

std::vector<FieldInitializer::Data> FieldInitializer::Take(const ReflectedType& type, const ObjectRef& target,
                                                           bool isStatic) {
  std::vector<Data> out;
  for (const auto& f : type.Fields()) {
    if (!Eligible(*f, isStatic)) continue;
    const TypeDesc& t = f->FieldType();
    Object value = f->GetValue(target);
    if (!t.IsListed() && !value.IsNull()) continue;
    out.push_back(Data{f->Name(), &t, t.CopyValue(value)});
  }
  return out;
}

void FieldInitializer::Restore(const ReflectedType& type, const ObjectRef& target, bool isStatic,
                               const std::vector<Data>& saved) {
  std::u16string lines;
  int32_t changes = 0;
  for (const auto& f : type.Fields()) {
    if (!Eligible(*f, isStatic)) continue;
    const TypeDesc& t = f->FieldType();
    for (const Data& d : saved) {
      if (d.name_ != f->Name() || d.type_ != &t) continue;
      const Object current = f->GetValue(target);
      if (t.SameValue(current, d.value_)) continue;
      if (changes > 0) lines += u'\n';
      lines += ChangeLine(*f, current, d.value_).OrEmpty();
      ++changes;
      if (d.value_.IsNull() && t.CppType() == typeid(std::shared_ptr<ui::ResourceManager>)) {
        if (auto pack = current.Cast<std::shared_ptr<ui::ResourceManager>>()) pack->Dispose();
      }
      f->SetValue(target, t.CopyValue(d.value_));
    }
  }
  if (changes > 0) {
    Log::Info(String(u"[RESTORE FIELDS]  ") + type.Name() + u" (" + FormatInt(changes) + u")\n" + String(lines));
  }
}

void FieldInitializer::Execute(const ObjectRef& obj) {
  if (obj.IsNull()) return;
  if (IsBackupFields(obj)) {
    RestoreFields(obj);
  } else {
    BackupFields(obj);
  }
}

bool FieldInitializer::IsBackupFields(const ObjectRef& obj) {
  if (obj.IsNull()) return false;
  std::lock_guard<std::mutex> hold(lock_);
  return instanceFields_.count(obj.Get()) != 0;
}

void FieldInitializer::BackupFields(const ObjectRef& obj) {
  if (obj.IsNull()) return;
  std::vector<Data> data = Take(ReflectionUtil::TypeOfObject(obj), obj, false);
  std::lock_guard<std::mutex> hold(lock_);
  instanceFields_[obj.Get()] = Saved{obj, std::move(data)};
}

void FieldInitializer::RestoreFields(const ObjectRef& obj) {
  if (obj.IsNull()) return;
  std::optional<std::vector<Data>> saved;
  {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = instanceFields_.find(obj.Get());
    if (it != instanceFields_.end()) saved = it->second.fields;
  }
  if (saved) Restore(ReflectionUtil::TypeOfObject(obj), obj, false, *saved);
}

void FieldInitializer::Execute(const ReflectedType& type) {
  if (IsBackupFields(type)) {
    RestoreFields(type);
  } else {
    BackupFields(type);
  }
}

bool FieldInitializer::IsBackupFields(const ReflectedType& type) {
  std::lock_guard<std::mutex> hold(lock_);
  return staticFields_.count(&type) != 0;
}

void FieldInitializer::BackupFields(const ReflectedType& type) {
  std::vector<Data> data = Take(type, ObjectRef(), true);
  std::lock_guard<std::mutex> hold(lock_);
  staticFields_[&type] = std::move(data);
}

void FieldInitializer::RestoreFields(const ReflectedType& type) {
  std::optional<std::vector<Data>> saved;
  {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = staticFields_.find(&type);
    if (it != staticFields_.end()) saved = it->second;
  }
  if (saved) Restore(type, ObjectRef(), true, *saved);
}

void FieldInitializer::ExecuteAll() {
  if (backupAssembly_.load()) {
    RestoreAllFields();
  } else {
    BackupAllFields();
  }
}

void FieldInitializer::BackupAllFields() {
  for (const ReflectedType* type : ClassRegistry::Instance().TypesOf(GameModule())) BackupFields(*type);
  backupAssembly_.store(true);
}

void FieldInitializer::RestoreAllFields() {
  for (const ReflectedType* type : ClassRegistry::Instance().TypesOf(GameModule())) RestoreFields(*type);
}

}  // namespace ardel::stage::util
