// Generic algorithms over arrays and random-access lists (Array, Vector,
// FastVector, std::vector, or a pointer to one, see ListAccess.h): a stable
// merge sort and an iterative quick sort with the caller's comparison (and a
// keyed form of it that steps over runs already in order) and an
// optional exchange callback, linear search, shuffling, copying and resizing
// of arrays, filling, minimum and maximum of int arrays, and the bounding
// rectangle of the non-empty cells of a grid.
//
// A change callback given to Sort or QuickSort is called with the two indices
// in place of the exchange, and the sort writes nothing itself: the callback
// must exchange the two elements (and whatever it keeps in parallel), since
// the following comparisons read the list again.
//
// The quick sort's range stack is kept per thread and reused: once it has
// grown to the depth the data needs, sorting allocates nothing. A comparison
// or change callback may itself sort; the inner sort works above the outer
// one's ranges.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ElementEquality.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JTool.h"
#include "framework/base/ListAccess.h"
#include "framework/base/StableSort.h"
#include "framework/base/String.h"
#include "framework/base/type/Rect.h"

namespace ardel::stage::util {

namespace detail {

template <class T>
concept HasCompareTo = requires(const T& a, const T& b) {
  { a.CompareTo(b) } -> std::convertible_to<int64_t>;
};

// Numbers by value, values with their own CompareTo, and references to
// objects with one; texts have a comparer of their own.
template <class T>
struct NaturalOrder : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || HasCompareTo<T>> {};
template <class X>
struct NaturalOrder<std::shared_ptr<X>> : std::bool_constant<HasCompareTo<X>> {};

}  // namespace detail

class ArrayUtil {
 public:
  ArrayUtil() = delete;

  // Negative: x orders before y; 0: equal; positive: x orders after y.
  template <class T>
  using CompareMethod = std::function<int64_t(const T&, const T&)>;
  // True when the element x matches the key y.
  template <class T, class K>
  using EqualsMethod = std::function<bool(const T&, const K&)>;
  // Exchanges the elements at the two indices.
  using ChangeMethod = std::function<void(int32_t, int32_t)>;
  // True when the cell (xi, yi) is empty and may be trimmed away.
  using CheckTrimMethod = std::function<bool(int32_t, int32_t)>;

  // --- Sorting -----------------------------------------------------------
  //
  // Ranges: a length of -1 means "to the end of the list"; an absent list or
  // a length of 0 or less does nothing; a range outside the list is an
  // IndexOutOfRangeException before anything is compared. Without a
  // comparison the built-in one of GetCompareMethod is taken.

  template <class L>
  static void Sort(L&& list, const CompareMethod<ElementOf<L>>& compare, const ChangeMethod& change) {
    if (AccessOf<L>::IsNull(list)) return;
    Sort(list, 0, AccessOf<L>::Count(list), compare, change);
  }

  // Stable sort: an element moves before an earlier one only when the
  // comparison of the earlier with it is greater than 0, so equal elements
  // keep their order. A merge sort of n log n comparisons; the list is
  // written only once the order is known (a failing comparison leaves it as
  // it was). With a change callback the order is reached by at most
  // length - 1 calls change(i, j), i < j, each expecting the two elements
  // exchanged.
  template <class L>
  static void Sort(L&& list, int32_t index, int32_t length, const CompareMethod<ElementOf<L>>& compare,
                   const ChangeMethod& change) {
    using A = AccessOf<L>;
    using E = ElementOf<L>;
    if (!Range(list, index, length)) return;
    CompareMethod<E> builtin;
    const CompareMethod<E>& cmp = Choose(list, compare, builtin);
    if constexpr (!std::is_same_v<E, String> && !std::is_arithmetic_v<E> && !std::is_enum_v<E>) {
      // The built-in order asks an absent element for its order whenever it
      // is the first operand, which an exchange sort reaches for every
      // position but the last: that fails before anything moves. An absent
      // last element orders first.
      if (!compare) {
        for (int32_t i = index; i < index + length - 1; ++i) {
          if (IsNullElement(A::Get(list, i))) {
            throw NullReferenceException("Object reference not set to an instance of an object.");
          }
        }
        if (IsNullElement(A::Get(list, index + length - 1))) {
          const CompareMethod<E> lastFirst = [&cmp](const E& x, const E& y) -> int64_t {
            return IsNullElement(x) ? -1 : cmp(x, y);
          };
          return SortWith(list, index, length, lastFirst, change);
        }
      }
    }
    SortWith(list, index, length, cmp, change);
  }

 private:
  template <class L>
  static void SortWith(L& list, int32_t index, int32_t length, const CompareMethod<ElementOf<L>>& cmp,
                       const ChangeMethod& change) {
    using A = AccessOf<L>;
    using E = ElementOf<L>;
    const std::size_t n = static_cast<std::size_t>(length);
    if (!change) {
      std::vector<E> items;
      items.reserve(n);
      for (int32_t i = 0; i < length; ++i) items.push_back(A::Get(list, index + i));
      detail::StableMergeSort(items, [&cmp](const E& x, const E& y) { return cmp(x, y) > 0; });
      for (int32_t i = 0; i < length; ++i) A::Set(list, index + i, std::move(items[static_cast<std::size_t>(i)]));
      return;
    }
    // The order as the original positions, then applied by exchanges.
    std::vector<int32_t> order(n);
    for (int32_t i = 0; i < length; ++i) order[static_cast<std::size_t>(i)] = i;
    detail::StableMergeSort(order, [&cmp, &list, index](int32_t x, int32_t y) {
      return cmp(A::Get(list, index + x), A::Get(list, index + y)) > 0;
    });
    std::vector<int32_t> where(n);  // original position -> current position
    std::vector<int32_t> at(n);     // current position -> original position
    for (int32_t i = 0; i < length; ++i) where[static_cast<std::size_t>(i)] = at[static_cast<std::size_t>(i)] = i;
    for (int32_t k = 0; k < length; ++k) {
      const int32_t wanted = order[static_cast<std::size_t>(k)];
      const int32_t from = where[static_cast<std::size_t>(wanted)];
      if (from == k) continue;
      change(index + k, index + from);
      const int32_t displaced = at[static_cast<std::size_t>(k)];
      where[static_cast<std::size_t>(displaced)] = from;
      at[static_cast<std::size_t>(from)] = displaced;
      where[static_cast<std::size_t>(wanted)] = k;
      at[static_cast<std::size_t>(k)] = wanted;
    }
  }

 public:
  template <class L>
  static void QuickSort(L&& list, const CompareMethod<ElementOf<L>>& compare, const ChangeMethod& change) {
    if (AccessOf<L>::IsNull(list)) return;
    QuickSort(list, 0, AccessOf<L>::Count(list), compare, change);
  }

  // Iterative quick sort, not stable. The pivot is the greater of the range's
  // first element and the first one that differs from it. A comparison that
  // contradicts itself so that a split leaves one side empty fails with
  // InvalidOperationException instead of running forever.
  template <class L>
  static void QuickSort(L&& list, int32_t index, int32_t length, const CompareMethod<ElementOf<L>>& compare,
                        const ChangeMethod& change) {
    using A = AccessOf<L>;
    using E = ElementOf<L>;
    if (!Range(list, index, length)) return;
    CompareMethod<E> builtin;
    const CompareMethod<E>& cmp = Choose(list, compare, builtin);
    RangeStack stack;
    stack.Push(index, index + length - 1);
    int32_t low = 0, high = 0;
    while (stack.Pop(low, high)) {
      if (low == high) continue;
      int32_t k = low + 1;
      while (k <= high && cmp(A::Get(list, low), A::Get(list, k)) == 0) ++k;
      if (k > high) continue;  // the whole range is equal
      const E pivot = cmp(A::Get(list, low), A::Get(list, k)) < 0 ? E(A::Get(list, k)) : E(A::Get(list, low));
      int32_t l = low;
      int32_t r = high;
      do {
        while (l <= high && cmp(A::Get(list, l), pivot) < 0) ++l;
        while (r >= low && cmp(A::Get(list, r), pivot) >= 0) --r;
        if (l > r) break;
        Exchange(list, l, r, change);
        ++l;
        --r;
      } while (l <= r);
      if (l == low || l > high) InconsistentComparison();
      stack.Push(l, high);
      stack.Push(low, l - 1);
    }
  }

  // The room QuickSortByKey works in, kept by its caller: a sort of a list
  // no longer than the room readied allocates nothing.
  struct KeyedSortRoom {
    std::vector<int64_t> keys, least;
    void Ready(std::size_t n) {
      keys.reserve(n);
      least.reserve(n);
    }
  };

  // The order QuickSort leaves `list` in with the comparison key(x) - key(y)
  // (`key` gives an element's int64 key; only the sign of the difference
  // counts), element for element, equal keys included, in fewer steps. On a
  // range QuickSort splits off the first run of equal keys, without an
  // exchange, whenever the next run's key is above it and the least of the
  // rest: a range in order takes it a pass a run. Here such runs are stepped
  // over in one pass over the range, and only the split that exchanges is
  // made as QuickSort makes it; a list in order but for a few elements (a
  // height map after a placement) takes a few passes instead of thousands.
  template <class T, class Key>
  static void QuickSortByKey(std::vector<T>& list, const Key& key, KeyedSortRoom& room) {
    const auto n = static_cast<int32_t>(list.size());
    if (n <= 1) return;
    std::vector<int64_t>& keys = room.keys;
    std::vector<int64_t>& least = room.least;
    keys.resize(static_cast<std::size_t>(n));
    least.resize(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) keys[static_cast<std::size_t>(i)] = key(list[static_cast<std::size_t>(i)]);
    auto at = [&keys](int32_t i) { return keys[static_cast<std::size_t>(i)]; };
    RangeStack stack;
    stack.Push(0, n - 1);
    int32_t low = 0, high = 0;
    while (stack.Pop(low, high)) {
      if (low == high) continue;
      // The least key from each place of the range to its end.
      least[static_cast<std::size_t>(high)] = at(high);
      for (int32_t i = high - 1; i >= low; --i)
        least[static_cast<std::size_t>(i)] = std::min(at(i), least[static_cast<std::size_t>(i + 1)]);
      // The runs QuickSort would split off one by one without an exchange.
      int32_t k = low + 1;
      for (;;) {
        while (k <= high && at(k) == at(low)) ++k;
        if (k > high || at(k) < at(low) || at(k) != least[static_cast<std::size_t>(k)]) break;
        low = k++;
      }
      if (k > high) continue;  // the rest of the range is equal
      const int64_t pivot = at(low) < at(k) ? at(k) : at(low);
      int32_t l = low;
      int32_t r = high;
      do {
        while (l <= high && at(l) < pivot) ++l;
        while (r >= low && at(r) >= pivot) --r;
        if (l > r) break;
        std::swap(list[static_cast<std::size_t>(l)], list[static_cast<std::size_t>(r)]);
        std::swap(keys[static_cast<std::size_t>(l)], keys[static_cast<std::size_t>(r)]);
        ++l;
        --r;
      } while (l <= r);
      stack.Push(l, high);
      stack.Push(low, l - 1);
    }
  }

  // The built-in comparison for the list's element type: for texts, absent
  // before present and otherwise the culture's collation; for numbers,
  // values with a CompareTo and references to such objects, their natural
  // order. An empty list, an absent first element or an element type without
  // a natural order: InvalidOperationException "比較メソッドを指定してください。".
  // Only the first element is inspected: a later absent element fails with
  // NullReferenceException when it is compared as the first operand.
  template <class L>
  static CompareMethod<ElementOf<L>> GetCompareMethod(const L& list) {
    using E = ElementOf<L>;
    using A = AccessOf<L>;
    if constexpr (std::is_same_v<E, String>) {
      static const CompareMethod<E> text = &CompareText;
      return text;
    } else if constexpr (!detail::NaturalOrder<E>::value) {
      NoComparer();
    } else {
      if (A::Count(list) == 0 || IsNullElement(A::Get(list, 0))) NoComparer();
      static const CompareMethod<E> natural = &CompareNatural<E>;
      return natural;
    }
  }

  // --- Searching ---------------------------------------------------------

  // The first index whose element compares equal (0) to the key, as
  // compare(element, key); -1 when none does or the list is absent.
  template <class L>
  static int32_t Search(const L& list, const ElementOf<L>& key, const CompareMethod<ElementOf<L>>& compare) {
    if (AccessOf<L>::IsNull(list)) return -1;
    return Search(list, key, 0, AccessOf<L>::Count(list), compare);
  }
  template <class L>
  static int32_t Search(const L& list, const ElementOf<L>& key, int32_t index, int32_t length,
                        const CompareMethod<ElementOf<L>>& compare) {
    using A = AccessOf<L>;
    if (!Range(list, index, length)) return -1;
    CompareMethod<ElementOf<L>> builtin;
    const CompareMethod<ElementOf<L>>& cmp = Choose(list, compare, builtin);
    for (int32_t i = index; i < index + length; ++i) {
      if (cmp(A::Get(list, i), key) == 0) return i;
    }
    return -1;
  }

  // The first index for which equals(element, key) is true; -1 when none is
  // or the list is absent. `equals` is any callable answering bool (an
  // EqualsMethod among them); an empty EqualsMethod: NullReferenceException.
  template <class L, class K, class F>
  requires std::same_as < std::invoke_result_t < const F&, const ElementOf<L>
  &, const K& >, bool > static int32_t Search(const L& list, const K& key, const F& equals) {
    if (AccessOf<L>::IsNull(list)) return -1;
    return Search(list, key, 0, AccessOf<L>::Count(list), equals);
  }
  template <class L, class K, class F>
  requires std::same_as < std::invoke_result_t < const F&, const ElementOf<L>
  &, const K& >,
      bool > static int32_t Search(const L& list, const K& key, int32_t index, int32_t length, const F& equals) {
    using A = AccessOf<L>;
    if (!Range(list, index, length)) return -1;
    for (int32_t i = index; i < index + length; ++i) {
      if (Call(equals, A::Get(list, i), key)) return i;
    }
    return -1;
  }

  // --- Editing -----------------------------------------------------------

  // Exchanges every position with a random position of the list (itself
  // included), from a generator seeded by the clock: not reproducible.
  template <class L>
  static void Shuffle(L&& list) {
    using A = AccessOf<L>;
    auto next = ShuffleSource();
    for (int32_t i = 0; i < A::Count(list); ++i) {
      const int32_t count = A::Count(list);
      const int32_t r = next();
      const int32_t j = r % count;
      Exchange(list, i, j, nullptr);
    }
  }

  // Exchanges two elements through the list's own element access.
  template <class L>
  static void Change(L&& list, int32_t index1, int32_t index2) {
    Exchange(list, index1, index2, nullptr);
  }

  // Sets every element, reading the count again at each step.
  template <class L>
  static void Init(L&& list, const ElementOf<L>& value) {
    using A = AccessOf<L>;
    for (int32_t i = 0; i < A::Count(list); ++i) A::Set(list, i, value);
  }

  // --- New arrays --------------------------------------------------------

  // The same elements in a new array; absent for absent.
  template <class T>
  static Array<T> Copy(const Array<T>& array) {
    return array.Clone();
  }

  // The same array or two absent ones: true; one absent or different
  // lengths: false; else every pair equal by the element's own equality (a
  // not-a-number float equals itself). An absent element of `a` has no
  // equality to ask: NullReferenceException.
  template <class T>
  static bool Equals(const Array<T>& a, const Array<T>& b) {
    if (a.SameAs(b)) return true;
    if (a.IsNull() || b.IsNull()) return false;
    if (a.Length() != b.Length()) return false;
    for (int32_t i = 0; i < a.Length(); ++i) {
      if (!ElementEqual(a[i], b[i])) return false;
    }
    return true;
  }

  // A new array of `newLength` with the first elements (the rest default).
  // An absent array: NullReferenceException.
  template <class T>
  static Array<T> Expand(const Array<T>& array, int32_t newLength) {
    const int32_t n = array.Length();
    Array<T> out(newLength);
    for (int32_t i = 0; i < n && i < newLength; ++i) out[i] = array[i];
    return out;
  }

  // A new array one longer with `item` at `index` (0 to length); absent for
  // absent. Another index: IndexOutOfRangeException.
  template <class T>
  static Array<T> Insert(const Array<T>& array, int32_t index, const T& item) {
    if (array.IsNull()) return Array<T>();
    const int32_t n = array.Length();
    if (index < 0 || index > n) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    Array<T> out(n + 1);
    for (int32_t i = 0; i < index; ++i) out[i] = array[i];
    out[index] = item;
    for (int32_t i = index; i < n; ++i) out[i + 1] = array[i];
    return out;
  }
  template <class T>
  static Array<T> Add(const Array<T>& array, const T& item) {
    if (array.IsNull()) return Array<T>();
    return Insert(array, array.Length(), item);
  }
  // A new array one shorter, without the element at `index`; absent for
  // absent. An index outside the array: IndexOutOfRangeException.
  template <class T>
  static Array<T> Remove(const Array<T>& array, int32_t index) {
    if (array.IsNull()) return Array<T>();
    const int32_t n = array.Length();
    if (index < 0 || index >= n) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    Array<T> out(n - 1);
    for (int32_t i = 0; i < index; ++i) out[i] = array[i];
    for (int32_t i = index + 1; i < n; ++i) out[i - 1] = array[i];
    return out;
  }

  // The nested array of java::lang::JTool::MakeArray for these counts.
  template <class T>
  static T MakeArray(const Array<int32_t>& counts) {
    return java::lang::JTool::MakeArray<T>(counts);
  }

  // --- Int arrays --------------------------------------------------------

  // The largest element; -2147483648 for an empty array.
  static int32_t GetHigh(const Array<int32_t>& array);
  // The smallest element; 2147483647 for an empty array.
  static int32_t GetLow(const Array<int32_t>& array);
  // The first index of the largest / smallest element; -1 when empty.
  static int32_t GetHighIndex(const Array<int32_t>& array);
  static int32_t GetLowIndex(const Array<int32_t>& array);
  // Every index of the largest / smallest element, ascending.
  static Array<int32_t> GetHighIndices(const Array<int32_t>& array);
  static Array<int32_t> GetLowIndices(const Array<int32_t>& array);

  // The rectangle bounding the cells of a width × height grid for which
  // `check` is false; (-1, -1, 1, 1) when there is none.
  static type::Rect GetTrimArea(int32_t width, int32_t height, const CheckTrimMethod& check);

 private:
  // The per-thread range stack of QuickSort. A sort works above the depth it
  // found and puts the depth back when it ends, also by an exception.
  class RangeStack {
   public:
    RangeStack() : base_(quickBufferSize_) {}
    ~RangeStack() { quickBufferSize_ = base_; }
    RangeStack(const RangeStack&) = delete;
    RangeStack& operator=(const RangeStack&) = delete;

    void Push(int32_t low, int32_t high) {
      if (static_cast<std::size_t>(quickBufferSize_) == quickBuffer_.size()) quickBuffer_.emplace_back();
      quickBuffer_[static_cast<std::size_t>(quickBufferSize_)] = {low, high};
      ++quickBufferSize_;
    }
    bool Pop(int32_t& low, int32_t& high) {
      if (quickBufferSize_ == base_) return false;
      --quickBufferSize_;
      std::tie(low, high) = quickBuffer_[static_cast<std::size_t>(quickBufferSize_)];
      return true;
    }

   private:
    int32_t base_;
  };

  static thread_local std::vector<std::pair<int32_t, int32_t>> quickBuffer_;
  static thread_local int32_t quickBufferSize_;

  // Replaces a length of -1 by the rest of the list; false when there is
  // nothing to do; a range outside the list: IndexOutOfRangeException.
  template <class L>
  static bool Range(const L& list, int32_t index, int32_t& length) {
    using A = AccessOf<L>;
    if (A::IsNull(list)) return false;
    const int32_t count = A::Count(list);
    if (length == -1) length = count - index;
    if (length <= 0) return false;
    if (index < 0 || static_cast<int64_t>(index) + length > count) {
      throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return true;
  }

  // The caller's comparison, or the built-in one kept in `builtin`.
  template <class L>
  static const CompareMethod<ElementOf<L>>& Choose(const L& list, const CompareMethod<ElementOf<L>>& compare,
                                                   CompareMethod<ElementOf<L>>& builtin) {
    if (compare) return compare;
    builtin = GetCompareMethod(list);
    return builtin;
  }

  template <class L>
  static void Exchange(L& list, int32_t i, int32_t j, const ChangeMethod& change) {
    using A = AccessOf<L>;
    if (change) {
      change(i, j);
      return;
    }
    ElementOf<L> saved = A::Get(list, j);
    A::Set(list, j, A::Get(list, i));
    A::Set(list, i, saved);
  }

  template <class F, class E, class K>
  static bool Call(const F& f, const E& e, const K& k) {
    if constexpr (requires { static_cast<bool>(f); }) {
      if (!static_cast<bool>(f)) throw NullReferenceException("Object reference not set to an instance of an object.");
    }
    return f(e, k);
  }

  template <class E>
  static int64_t CompareNatural(const E& x, const E& y) {
    if constexpr (std::is_floating_point_v<E>) {
      // As the runtime orders numbers: not-a-number first, equal to itself.
      if (x < y) return -1;
      if (x > y) return 1;
      if (x == y) return 0;
      if (x != x) return y != y ? 0 : -1;
      return 1;
    } else if constexpr (std::is_arithmetic_v<E> || std::is_enum_v<E>) {
      return x < y ? -1 : (y < x ? 1 : 0);
    } else if constexpr (detail::HasCompareTo<E>) {
      return x.CompareTo(y);
    } else {
      if (!x) throw NullReferenceException("Object reference not set to an instance of an object.");
      if (!y) return 1;
      return x->CompareTo(*y);
    }
  }

  template <class T>
  static bool ElementEqual(const T& x, const T& y) {
    if constexpr (std::is_floating_point_v<T>) {
      return x == y || (x != x && y != y);
    } else {
      if (IsNullElement(x)) throw NullReferenceException("Object reference not set to an instance of an object.");
      return ElementEquals(x, y);
    }
  }

  static int64_t CompareText(const String& x, const String& y);
  // Non-negative 31-bit numbers from a generator seeded by the clock.
  static std::function<int32_t()> ShuffleSource();
  [[noreturn]] static void NoComparer();
  [[noreturn]] static void InconsistentComparison();
};

}  // namespace ardel::stage::util
