#include "framework/io/serial/SecureProperty.h"

namespace ardel::stage::util {

SecureProperty::SecureProperty(const Array<std::shared_ptr<SecureProperty>>& pros, const Array<int32_t>& ints,
                               const Array<int64_t>& lngs, const Array<String>& strs, const Array<ByteArray>& bins) {
  SetData(ints);
  SetData(lngs);
  SetData(strs);
  SetData(bins);
  SetData(pros);
}

Property SecureProperty::Get() const {
  Property p;
  p.ints = ints.Clone();
  p.lngs = lngs.Clone();
  p.strs = strs.Clone();
  p.bins = bins.Clone();  // a new array holding the same byte blocks
  if (!pros.IsNull()) {
    p.pros = Array<std::shared_ptr<Property>>(pros.Length());
    for (int32_t i = 0; i < pros.Length(); ++i) {
      if (pros[i]) p.pros[i] = std::make_shared<Property>(pros[i]->Get());
    }
  }
  return p;
}

}  // namespace ardel::stage::util
