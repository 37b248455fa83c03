// A fixed-size array with one element for each value of an enumeration,
// indexed by the enumeration value or by its integer. The enumeration
// describes its members through EnumInfo (framework/base/EnumInfo.h); its
// length is 1 + the largest member value, or 0 when no member is 0 or more
// (gaps between member values are slots all the same).
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/EnumInfo.h"
#include "framework/base/Exceptions.h"

namespace ardel::stage::util {

// The array length of the enumeration T.
template <DescribedEnum T>
constexpr int32_t EnumArrayLength() {
  int64_t largest = -1;
  for (const auto& m : EnumInfo<T>::members) largest = std::max(largest, EnumValue(m.value));
  return static_cast<int32_t>(largest + 1);
}

template <DescribedEnum T, class U>
class EnumArray {
 public:
  static int32_t GetLength() { return EnumArrayLength<T>(); }

  // Every element U's default value (0, or absent for texts).
  EnumArray() : ary_(GetLength()) {}
  // As (), then element i = values[i] for every i below both lengths.
  explicit EnumArray(const Array<U>& values) : EnumArray() {
    const int32_t n = std::min(ary_.Length(), values.Length());
    std::copy(values.begin(), values.begin() + n, ary_.begin());
  }
  // An array over the caller's array itself (shared; its length may differ
  // from the enumeration's).
  static EnumArray Adopt(const Array<U>& values) {
    EnumArray a;
    a.ary_ = values;
    return a;
  }
  virtual ~EnumArray() = default;

  // Outside the array: IndexOutOfRangeException.
  U& operator[](int32_t index) const { return ary_[index]; }
  U& operator[](T key) const { return ary_[GetIndex(key)]; }
  int32_t GetIndex(T key) const { return static_cast<int32_t>(EnumValue(key)); }

  int32_t Length() const { return ary_.Length(); }
  int32_t Count() const { return ary_.Length(); }

  // A new array of the enumeration's length holding this one's elements; an
  // adopted array longer than that: IndexOutOfRangeException.
  EnumArray Clone() const {
    EnumArray copy;
    for (int32_t i = 0; i < ary_.Length(); ++i) copy.ary_[i] = ary_[i];
    return copy;
  }
  // Every element into `array` from position `index`; outside it:
  // IndexOutOfRangeException.
  void CopyTo(const Array<U>& array, int32_t index) const {
    for (int32_t i = 0; i < ary_.Length(); ++i) array[index + i] = ary_[i];
  }
  void Clear() { std::fill(ary_.begin(), ary_.end(), U()); }
  void Init(const U& value) { std::fill(ary_.begin(), ary_.end(), value); }

  // The elements in index order.
  U* begin() const { return ary_.begin(); }
  U* end() const { return ary_.end(); }
  const Array<U>& SyncRoot() const { return ary_; }
  bool IsSynchronized() const { return false; }

 protected:
  Array<U> ary_;
};

}  // namespace ardel::stage::util
