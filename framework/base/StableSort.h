// A stable merge sort that takes an element before an earlier one only when
// `after(earlier, later)` holds: n log n calls, and it ends with a
// permutation of its input whatever the comparison answers.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ardel::stage::util::detail {

// Sorts `v` in place; `after(x, y)` is true when x must follow y.
template <class T, class After>
void StableMergeSort(std::vector<T>& v, const After& after) {
  const std::size_t n = v.size();
  if (n < 2) return;
  // Short runs by insertion, each element moved down past the ones it must
  // precede; equal ones are never passed.
  constexpr std::size_t kRun = 24;
  for (std::size_t lo = 0; lo < n; lo += kRun) {
    const std::size_t hi = lo + kRun < n ? lo + kRun : n;
    for (std::size_t i = lo + 1; i < hi; ++i) {
      if (!after(v[i - 1], v[i])) continue;
      T x = std::move(v[i]);
      std::size_t k = i;
      do {
        v[k] = std::move(v[k - 1]);
        --k;
      } while (k > lo && after(v[k - 1], x));
      v[k] = std::move(x);
    }
  }
  if (n <= kRun) return;
  std::vector<T> other(n);
  std::vector<T>* from = &v;
  std::vector<T>* to = &other;
  for (std::size_t width = kRun; width < n; width *= 2) {
    T* src = from->data();
    T* dst = to->data();
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = lo + width < n ? lo + width : n;
      const std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      std::size_t a = lo, b = mid, o = lo;
      // Two runs already in order are copied as they stand.
      if (mid < hi && after(src[mid - 1], src[mid])) {
        while (a < mid && b < hi) {
          if (after(src[a], src[b])) {
            dst[o++] = std::move(src[b++]);
          } else {
            dst[o++] = std::move(src[a++]);
          }
        }
      }
      while (a < mid) dst[o++] = std::move(src[a++]);
      while (b < hi) dst[o++] = std::move(src[b++]);
    }
    std::swap(from, to);
  }
  if (from != &v) v.swap(other);
}

}  // namespace ardel::stage::util::detail
