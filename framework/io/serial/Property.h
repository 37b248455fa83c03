// The framework's typed record container, the form of every save record:
// five public sections (pros, ints, lngs, strs, bins) read and written
// directly by index. See PropertySections.h for the binary form and the
// merge rules of Load.
//
// A container owns its arrays: the constructors and SetData copy what they
// are given. It has no lock: it must not be loaded or written while another
// thread changes it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/io/serial/PropertySections.h"

namespace ardel::stage::util {

class Property final : public PropertySections<Property> {
 public:
  // All sections absent.
  Property() = default;
  // Copies of the arrays, set in the order int, lng, str, bin, pro.
  Property(const Array<std::shared_ptr<Property>>& pros, const Array<int32_t>& ints, const Array<int64_t>& lngs,
           const Array<String>& strs, const Array<ByteArray>& bins);
  // A copy of `property`; absent: all sections absent.
  explicit Property(const Property* property);
  Property(const Property& property) = default;
  Property(Property&&) noexcept = default;
  Property& operator=(const Property&) = default;
  Property& operator=(Property&&) noexcept = default;

  // The tolerant loader of the older stored form: a form cut off at a
  // section boundary loads what is there and reports nothing.
  void Load_iOS_OLD(const ByteArray& data);
  void Load_iOS_OLD(java::io::InputStream& stream);

  // A copy.
  Property ToProperty() const override { return Property(*this); }

 private:
  friend class PropertySections<Property>;
};

}  // namespace ardel::stage::util
