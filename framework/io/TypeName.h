// Readable names of C++ types for log lines: the demangled name of a type
// ("ardel::EOFException", "Log::Write(...)::{lambda()#1}").
#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace ardel::stage::util {

inline std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace ardel::stage::util
