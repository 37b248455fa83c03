/*
 * Builds a Property from separate arrays or another container by copying, names the section types,
 * and sends both older-form loads to the shared loaders with the tolerant flag set.
 */
#include "framework/io/serial/Property.h"

#include "framework/io/stream/InputStream.h"

namespace ardel::stage::util {

String PropertyBase::GetTypeTag(int32_t type) {
  switch (type) {
    case TYPE_PRO:
      return u"pro";
    case TYPE_INT:
      return u"int";
    case TYPE_LNG:
      return u"lng";
    case TYPE_STR:
      return u"str";
    case TYPE_BIN:
      return u"bin";
    default:
      return String();
  }
}

Property::Property(const Array<std::shared_ptr<Property>>& pros, const Array<int32_t>& ints, const Array<int64_t>& lngs,
                   const Array<String>& strs, const Array<ByteArray>& bins) {
  SetData(ints);
  SetData(lngs);
  SetData(strs);
  // An absent byte block raises NullReferenceException here, while an absent nested container in
  // pros becomes an empty one.
  SetData(bins);
  SetData(pros);
}

Property::Property(const Property* property) {
  if (property) *this = *property;
}

void Property::Load_iOS_OLD(const ByteArray& data) { LoadFromMemory(data, true); }

void Property::Load_iOS_OLD(java::io::InputStream& stream) { LoadStaged(stream, true); }

}  // namespace ardel::stage::util
