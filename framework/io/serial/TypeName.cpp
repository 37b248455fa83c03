/*
 * Finds a type's name by asking the class registry first, then a map filled by RegisterTypeName,
 * and last by demangling. The map and its mutex are function-local statics built on first use, so
 * names can be registered during static initialisation too.
 */
#include "framework/io/serial/TypeName.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "framework/io/reflect/ClassRegistry.h"

namespace ardel::stage::util {
namespace {

std::mutex& NamesLock() {
  static std::mutex lock;
  return lock;
}

std::map<std::type_index, String>& Names() {
  static std::map<std::type_index, String> names;
  return names;
}

}  // namespace

String TypeFullName(const std::type_info& type) {
  // A registry entry wins even when RegisterTypeName gave the same type another name.
  if (const ReflectedType* reflected = ClassRegistry::Instance().FindByCppType(std::type_index(type))) {
    return reflected->FullName();
  }
  {
    std::lock_guard<std::mutex> hold(NamesLock());
    auto it = Names().find(std::type_index(type));
    if (it != Names().end()) return it->second;
  }
  return String::FromUtf8(DemangledTypeName(type));
}

void RegisterTypeName(const std::type_info& type, const String& name) {
  std::lock_guard<std::mutex> hold(NamesLock());
  Names()[std::type_index(type)] = name;
}

}  // namespace ardel::stage::util
