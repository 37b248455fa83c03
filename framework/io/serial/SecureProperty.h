// A record container with the sections, operations and byte-identical binary
// form of Property (see PropertySections.h), used by the online service's
// records. It holds plain values; its nested containers are SecureProperty.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/io/serial/Property.h"
#include "framework/io/serial/PropertySections.h"

namespace ardel::stage::util {

class SecureProperty final : public PropertySections<SecureProperty> {
 public:
  SecureProperty() = default;
  // Copies of the arrays, set in the order int, lng, str, bin, pro.
  SecureProperty(const Array<std::shared_ptr<SecureProperty>>& pros, const Array<int32_t>& ints,
                 const Array<int64_t>& lngs, const Array<String>& strs, const Array<ByteArray>& bins);
  SecureProperty(const SecureProperty& property) = default;
  SecureProperty(SecureProperty&&) noexcept = default;
  SecureProperty& operator=(const SecureProperty&) = default;
  SecureProperty& operator=(SecureProperty&&) noexcept = default;

  // A plain Property with the same values: new int, long and text arrays;
  // the same byte-block arrays (shared, not copied); nested containers
  // converted the same way (absent ones stay absent).
  Property Get() const;
  Property ToProperty() const override { return Get(); }

 private:
  friend class PropertySections<SecureProperty>;
};

}  // namespace ardel::stage::util
