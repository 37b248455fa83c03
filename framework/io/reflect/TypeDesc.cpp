/*
 * Keeps one process-wide list from registered full names to type descriptors, and derives the
 * short names that descriptors carry. RegisterType and Find share the list under one lock. List
 * and lock are statics inside functions, so they exist at first use even when a static initialiser
 * elsewhere registers a type.
 */
#include "framework/io/reflect/TypeDesc.h"

#include <mutex>
#include <utility>
#include <vector>

#include "framework/io/serial/TypeName.h"

namespace ardel::stage::util {

namespace {

std::mutex& TypesLock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::pair<String, const TypeDesc*>>& Types() {
  static std::vector<std::pair<String, const TypeDesc*>> types;
  return types;
}

}  // namespace

void TypeDesc::RegisterType(const TypeDesc& type, const String& fullName) {
  RegisterTypeName(type.Type(), fullName);
  std::lock_guard<std::mutex> hold(TypesLock());
  for (auto& entry : Types()) {
    if (entry.first == fullName) {
      // A name registered again points to the new descriptor. Only the address is kept, so the
      // descriptor must live as long as lookups do, as the static ones from TypeOf do.
      entry.second = &type;
      return;
    }
  }
  Types().emplace_back(fullName, &type);
}

const TypeDesc* TypeDesc::Find(const String& fullName) {
  std::lock_guard<std::mutex> hold(TypesLock());
  for (const auto& entry : Types()) {
    if (entry.first == fullName) return entry.second;
  }
  return nullptr;
}

String ShortTypeName(const std::type_info& type) {
  std::string name = DemangledTypeName(type);
  // Template arguments go first because they may hold "::" themselves: "a::Box<b::Item>" becomes
  // "a::Box", then "Box". The other order would give "Item>".
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return String::FromUtf8(name);
}

namespace detail {

const char16_t* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Byte:
      return u"byte";
    case ValueKind::SByte:
      return u"sbyte";
    case ValueKind::Bool:
      return u"bool";
    case ValueKind::Int16:
      return u"short";
    case ValueKind::UInt16:
      return u"ushort";
    case ValueKind::Int32:
      return u"int";
    case ValueKind::UInt32:
      return u"uint";
    case ValueKind::Int64:
      return u"long";
    case ValueKind::UInt64:
      return u"ulong";
    case ValueKind::Float:
      return u"float";
    case ValueKind::Double:
      return u"double";
    case ValueKind::String:
      return u"string";
    case ValueKind::Other:
      break;
  }
  return u"object";
}

}  // namespace detail
}  // namespace ardel::stage::util
