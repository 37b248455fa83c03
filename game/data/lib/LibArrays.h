// The helper library's array toolkit: arrays to and from the big-endian
// streams behind a presence byte (0 present, 1 missing), byte blocks, arrays
// parsed from separated texts, and filling, swapping, copying, growing,
// shifting, searching, bounds tests, sums and the two sorts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/FastVector.h"
#include "framework/base/String.h"
#include "framework/base/Vector.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::RuDoviRediro {

class LibArrays {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  template <class T>
  using Array2 = Array<Array<T>>;
  template <class T>
  using Vector = java::util::Vector<T>;
  template <class T>
  using FastVector = stage::util::FastVector<T>;

  // ---- stream forms ----
  // A stored count beyond the bytes the stream still holds is refused
  // (EOFException) before anything is allocated; a negative count is an
  // OverflowException; a stream that ends early is an EOFException.
  static void WriteIntArray(OutputStream& os, const Array<int32_t>& data);
  static Array<int32_t> ReadIntArray(InputStream& in);
  static void WriteIntList(OutputStream& os, const std::vector<int32_t>* list);
  // Missing: nullptr.
  static std::unique_ptr<std::vector<int32_t>> ReadIntList(InputStream& in);
  static void WriteIntDoubleArray(OutputStream& os, const Array2<int32_t>& data);
  static Array2<int32_t> ReadIntDoubleArray(InputStream& in);
  static void WriteLongArray(OutputStream& os, const Array<int64_t>& data);
  static Array<int64_t> ReadLongArray(InputStream& in);
  static void WriteLongDoubleArray(OutputStream& os, const Array2<int64_t>& data);
  static Array2<int64_t> ReadLongDoubleArray(InputStream& in);
  static void WriteByteArray(OutputStream& os, const Array<int8_t>& data);
  static Array<int8_t> ReadByteArray(InputStream& in);
  static void WriteByteDoubleArray(OutputStream& os, const Array2<int8_t>& data);
  static Array2<int8_t> ReadByteDoubleArray(InputStream& in);
  static void WriteShortArray(OutputStream& os, const Array<int16_t>& data);
  static Array<int16_t> ReadShortArray(InputStream& in);
  static void WriteIntArrayLength(OutputStream& os, const Array<int32_t>& data) { WriteIntArray(os, data); }
  // An array as long as `def`: the stored entries first, `def`'s from the
  // stored count on. Stored entries beyond `def`'s length are skipped, so
  // the stream stays in step with the fields that follow. Missing: missing.
  static Array<int32_t> ReadIntArrayLength(InputStream& in, const Array<int32_t>& def);

  // ---- byte blocks (count, then the entries; no presence byte) ----
  static ByteArray BooleanToByteArray(const Array<bool>& src);
  static ByteArray IntToByteArray(const Array<int32_t>& src);
  // Into an array of `size` entries, or of the stored count for -1; at most
  // min(count, length) entries are filled. A stored count beyond the block
  // is refused (EOFException).
  static Array<bool> SbyteArrayToBoolean(const ByteArray& src, int32_t size = -1);
  static Array<int32_t> SbyteArrayToInt(const ByteArray& src, int32_t size = -1);

  // ---- separated texts ("," then "&", "@", "#"); a piece that is no number
  // is a FormatException, one out of the type's range an OverflowException ----
  static Array<int32_t> GetIntArray(const String& text);
  static Array<int16_t> GetShortArray(const String& text);
  static Array<uint8_t> GetByteArray(const String& text);
  static Array<int8_t> GetSByteArray(const String& text);
  static Array2<int32_t> GetInt2Array(const String& text);
  static Array2<int16_t> GetShort2Array(const String& text);
  static Array<Array2<int32_t>> GetInt3Array(const String& text);
  static Array<Array<Array2<int32_t>>> GetInt4Array(const String& text);

  // ---- filling, swapping, copying ----
  template <class T, class V>
  static void ArrayInit(const Array<T>& array, const V& value) {
    if (array.IsNull()) return;
    if constexpr (IsArray<T>::value) {
      for (const T& row : array) ArrayInit(row, value);
    } else {
      for (T& e : array) e = static_cast<T>(value);
    }
  }
  template <class L>
  static void ArrayChange(L& list, int32_t i, int32_t j) {
    auto t = Get(list, i);
    Set(list, i, Get(list, j));
    Set(list, j, t);
  }
  template <class L>
  static void arrayChange(L& list, int32_t i, int32_t j) {
    ArrayChange(list, i, j);
  }
  // A copy level by level: present rows copied, missing rows stay missing;
  // entries that are objects (texts) are shared.
  template <class T>
  static Array<T> ArrayCopy(const Array<T>& array) {
    if (array.IsNull()) return Array<T>();
    Array<T> copy(array.Length());
    for (int32_t i = 0; i < array.Length(); ++i) {
      if constexpr (IsArray<T>::value) {
        copy.data()[i] = ArrayCopy(array.data()[i]);
      } else {
        copy.data()[i] = array.data()[i];
      }
    }
    return copy;
  }
  static Array<int32_t> GetCopyIntArray(const Array<int32_t>& src) { return src.Clone(); }
  static Array<int32_t> ArrayRemove(const Array<int32_t>& array, int32_t index);
  static Array<int32_t> ArrayExpand(const Array<int32_t>& array, int32_t newLength);
  static Array<int32_t> ArrayExpand(const Array<int32_t>& array, int32_t newLength, int32_t value);
  static Array<int32_t> ArrayShift(const Array<int32_t>& array, bool shiftRight, int32_t value);

  // ---- searching ----
  // The position, counted from `offset`, of the first of `length` entries
  // (-1: to the end) equal to `key`; -1 when none. Texts compare by value
  // (a missing entry matches only a missing key), shared objects by identity.
  template <class T>
  static int32_t Search(const Array<T>& array, const T& key, int32_t offset = 0, int32_t length = -1) {
    if (array.IsNull() || length == 0 || length < -1 || offset < 0 || offset > array.Length()) return -1;
    int64_t end = length == -1 ? array.Length() : std::min<int64_t>(array.Length(), int64_t{offset} + length);
    for (int64_t i = offset; i < end; ++i) {
      if (array.data()[i] == key) return static_cast<int32_t>(i - offset);
    }
    return -1;
  }
  static int32_t SearchLast(const Array<int32_t>& array, int32_t key);
  static int32_t SearchInteger(const Array<int32_t>& array, int32_t key) { return Search(array, key); }
  static Array<int32_t> IntegerVectorToIntAry(const Vector<int32_t>& vector);

  // ---- sums ----
  static int64_t Sum(const Array<int64_t>& array);
  static int32_t Sum(const Array<int32_t>& array);
  static int32_t Avg(const Array<int32_t>& array);

  // ---- bounds ----
  template <class L>
  static bool CheckLength(const L& list, int32_t index) {
    if (IsAbsent(list)) return false;
    int32_t n = Count(list);
    return n > 0 && index >= 0 && index < n;
  }
  template <class T>
  static bool CheckLength(const Array2<T>& array, int32_t ix, int32_t iy) {
    if (array.IsNull() || iy < 0 || iy >= array.Length()) return false;
    const Array<T>& row = array.data()[iy];
    return !row.IsNull() && ix >= 0 && ix < row.Length();
  }

  // ---- sorting ----
  // The key of an element; the sort compares keys.
  template <class T>
  using SortJudge = std::function<double(const T&)>;
  // In place: the largest key first when `upsort`, else the smallest first.
  // Keys are asked afresh at each comparison; equal keys are not swapped.
  template <class T>
  static std::vector<T>& Sort(bool upsort, std::vector<T>& list, const SortJudge<T>& judge) {
    const int32_t n = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < n - 1; ++i) {
      for (int32_t j = n - 1; j > i; --j) {
        double a = judge(list[i]), b = judge(list[j]);
        if (upsort ? a < b : a > b) std::swap(list[i], list[j]);
      }
    }
    return list;
  }
  // The first `size` entries of `buf` ascending, the rows of `obj` (when
  // present) moved along with them.
  static void QuickSort(const Array<int64_t>& buf, int32_t size, const Array2<int32_t>& obj);

 private:
  template <class T>
  struct IsArray : std::false_type {};
  template <class T>
  struct IsArray<Array<T>> : std::true_type {};

  template <class T>
  static T Get(const Array<T>& a, int32_t i) {
    return a[i];
  }
  template <class T>
  static void Set(const Array<T>& a, int32_t i, const T& v) {
    a[i] = v;
  }
  template <class T>
  static T Get(const Vector<T>& v, int32_t i) {
    return v.ElementAt(i);
  }
  template <class T>
  static void Set(Vector<T>& v, int32_t i, const T& e) {
    v.SetElementAt(e, i);
  }
  template <class T>
  static T Get(const FastVector<T>& v, int32_t i) {
    return v.ElementAt(i);
  }
  template <class T>
  static void Set(FastVector<T>& v, int32_t i, const T& e) {
    v.SetElementAt(e, i);
  }
  template <class T>
  static T Get(const std::vector<T>& v, int32_t i) {
    return v.at(static_cast<size_t>(i));
  }
  template <class T>
  static void Set(std::vector<T>& v, int32_t i, const T& e) {
    v.at(static_cast<size_t>(i)) = e;
  }

  template <class T>
  static bool IsAbsent(const Array<T>& a) {
    return a.IsNull();
  }
  template <class T>
  static bool IsAbsent(const Vector<T>& v) {
    return v.IsNull();
  }
  template <class T>
  static bool IsAbsent(const std::vector<T>* v) {
    return v == nullptr;
  }
  template <class T>
  static bool IsAbsent(const std::vector<T>&) {
    return false;
  }
  template <class T>
  static int32_t Count(const Array<T>& a) {
    return a.Length();
  }
  template <class T>
  static int32_t Count(const Vector<T>& v) {
    return v.Size();
  }
  template <class T>
  static int32_t Count(const std::vector<T>* v) {
    return static_cast<int32_t>(v->size());
  }
  template <class T>
  static int32_t Count(const std::vector<T>& v) {
    return static_cast<int32_t>(v.size());
  }
};

}  // namespace ardel::RuDoviRediro
