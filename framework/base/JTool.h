// Builds multi-dimensional jagged arrays: MakeArray<Array<Array<int32_t>>>({2, 3})
// gives two arrays of three zeros.
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"

namespace ardel::java::lang {

class JTool {
 public:
  // T is an array type of at least counts.Length() levels; the top level has
  // counts[0] elements, each an array of counts[1] elements, and so on; the
  // elements of the last level named by `counts` are default values (0,
  // false or absent). Empty or absent counts: an absent result. More counts
  // than T has levels: argument error. A negative count: overflow error.
  template <class T>
  static T MakeArray(const Array<int32_t>& counts) {
    if (counts.IsNull() || counts.Length() == 0) return T();
    return MakeArrayRecursive<T>(counts, 0);
  }

  // One level: an array of counts[index] elements; when `index` is not the
  // last position, each element is the next inner level.
  template <class T>
  static T MakeArrayRecursive(const Array<int32_t>& counts, int32_t index) {
    static_assert(IsArray<T>::value, "MakeArray needs an array type");
    T level(counts[index]);
    if (index + 1 < counts.Length()) {
      using Inner = typename IsArray<T>::Element;
      if constexpr (IsArray<Inner>::value) {
        for (int32_t i = 0; i < level.Length(); ++i) level[i] = MakeArrayRecursive<Inner>(counts, index + 1);
      } else {
        throw ArgumentException("More counts than array levels.");
      }
    }
    return level;
  }

 private:
  template <class T>
  struct IsArray : std::false_type {};
  template <class E>
  struct IsArray<Array<E>> : std::true_type {
    using Element = E;
  };
};

}  // namespace ardel::java::lang
