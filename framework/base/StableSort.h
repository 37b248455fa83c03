// A stable merge sort that takes an element before an earlier one only when
// `after(earlier, later)` holds: n log n calls, and it ends with a
// permutation of its input whatever the comparison answers.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ardel::stage::util::detail {

// Sorts the n elements at `data` in place; `after(x, y)` is true when x must
// follow y. Longer inputs merge through `scratch`, which grows to n and keeps
// its room, so a caller that sorts every frame can keep one and allocate
// nothing once it is large enough.
template <class T, class After>
void StableMergeSort(T* data, std::size_t n, std::vector<T>& scratch, const After& after) {
  if (n < 2) return;
  // Short runs by insertion, each element moved down past the ones it must
  // precede; equal ones are never passed.
  constexpr std::size_t kRun = 24;
  for (std::size_t lo = 0; lo < n; lo += kRun) {
    const std::size_t hi = lo + kRun < n ? lo + kRun : n;
    for (std::size_t i = lo + 1; i < hi; ++i) {
      if (!after(data[i - 1], data[i])) continue;
      T x = std::move(data[i]);
      std::size_t k = i;
      do {
        data[k] = std::move(data[k - 1]);
        --k;
      } while (k > lo && after(data[k - 1], x));
      data[k] = std::move(x);
    }
  }
  if (n <= kRun) return;
  if (scratch.size() < n) scratch.resize(n);
  T* from = data;
  T* to = scratch.data();
  for (std::size_t width = kRun; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = lo + width < n ? lo + width : n;
      const std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
      std::size_t a = lo, b = mid, o = lo;
      // Two runs already in order are copied as they stand.
      if (mid < hi && after(from[mid - 1], from[mid])) {
        while (a < mid && b < hi) {
          if (after(from[a], from[b])) {
            to[o++] = std::move(from[b++]);
          } else {
            to[o++] = std::move(from[a++]);
          }
        }
      }
      while (a < mid) to[o++] = std::move(from[a++]);
      while (b < hi) to[o++] = std::move(from[b++]);
    }
    std::swap(from, to);
  }
  if (from != data) {
    for (std::size_t i = 0; i < n; ++i) data[i] = std::move(from[i]);
  }
  // The scratch keeps its room but holds nothing of the input.
  for (std::size_t i = 0; i < n; ++i) scratch[i] = T();
}

// Sorts `v` in place; `after(x, y)` is true when x must follow y.
template <class T, class After>
void StableMergeSort(std::vector<T>& v, const After& after) {
  std::vector<T> scratch;
  StableMergeSort(v.data(), v.size(), scratch, after);
}

}  // namespace ardel::stage::util::detail
