// Readable names of C++ types: the demangled name of a type for log lines
// ("ardel::EOFException", "Log::Write(...)::{lambda()#1}"), and the full
// names that the serializer's messages and run-time type descriptions use —
// the class registry's full name of the type, else a name registered here,
// otherwise the demangled name.
#pragma once

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/base/String.h"

namespace ardel::stage::util {

inline std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

String TypeFullName(const std::type_info& type);

template <class T>
String TypeFullName() {
  return TypeFullName(typeid(T));
}

// Gives `type` the full name `name` (later registrations replace earlier ones).
void RegisterTypeName(const std::type_info& type, const String& name);

}  // namespace ardel::stage::util
