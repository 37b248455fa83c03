#include "framework/io/reflect/TypeDesc.h"

#include "framework/io/serial/TypeName.h"

namespace ardel::stage::util {

String ShortTypeName(const std::type_info& type) {
  std::string name = DemangledTypeName(type);
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return String::FromUtf8(name);
}

namespace detail {

const char16_t* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Byte: return u"byte";
    case ValueKind::SByte: return u"sbyte";
    case ValueKind::Bool: return u"bool";
    case ValueKind::Int16: return u"short";
    case ValueKind::UInt16: return u"ushort";
    case ValueKind::Int32: return u"int";
    case ValueKind::UInt32: return u"uint";
    case ValueKind::Int64: return u"long";
    case ValueKind::UInt64: return u"ulong";
    case ValueKind::Float: return u"float";
    case ValueKind::Double: return u"double";
    case ValueKind::String: return u"string";
    case ValueKind::Other: break;
  }
  return u"object";
}

}  // namespace detail
}  // namespace ardel::stage::util
