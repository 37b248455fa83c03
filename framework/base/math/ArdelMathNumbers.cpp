// ArdelMath: integer power and square root, cube root, and the two sorts.
#include <cmath>
#include <utility>

#include "framework/base/Arith.h"
#include "framework/base/JMath.h"
#include "framework/base/math/ArdelMath.h"

namespace ardel::stage::math {

namespace {

// ⌈√c⌉ for c >= 1, exactly: the double root corrected to the integer root,
// then one up unless c is a square.
int64_t CeilSqrt(int64_t c) {
  using U128 = unsigned __int128;
  const U128 target = static_cast<U128>(c);
  uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(c)));
  while (static_cast<U128>(r) * r > target) --r;
  while (static_cast<U128>(r + 1) * (r + 1) <= target) ++r;
  return static_cast<U128>(r) * r == target ? static_cast<int64_t>(r) : static_cast<int64_t>(r + 1);
}

}  // namespace

int32_t ArdelMath::Pow(int32_t x, int32_t y) {
  if (y < 1) return 1;
  // Squaring gives the same product modulo 2^32 as y plain factors.
  uint32_t result = 1;
  uint32_t base = static_cast<uint32_t>(x);
  for (uint32_t n = static_cast<uint32_t>(y); n != 0; n >>= 1) {
    if (n & 1) result *= base;
    base *= base;
  }
  return static_cast<int32_t>(result);
}

int64_t ArdelMath::Sqrt(int64_t c) {
  if (c == 0) return 0;
  // The smallest positive a with a × a >= c: 1 for a negative c.
  int64_t a = c > 0 ? CeilSqrt(c) : 1;
  for (int n = 0; n < 10; ++n) a = Div(a + Div(c, a), static_cast<int64_t>(2));
  return a;
}

float ArdelMath::Cbrt(float c) {
  if (std::isnan(c) || std::isinf(c)) return c;
  double before = std::nan("");
  double a = 1.0;
  // The steps settle for almost every value. Large values end up alternating
  // between two neighbouring doubles, and -2 steps onto 0 and on to infinity;
  // those take the library's cube root. The round limit lies far beyond the
  // longest run of any float.
  for (int round = 0; round < 1000; ++round) {
    const double r = (a + a + c / (a * a)) / 3.0;
    if (java::lang::JMath::Abs(r - a) <= 1e-11) return static_cast<float>(r);
    if (!std::isfinite(r) || r == before) break;
    before = a;
    a = r;
  }
  return static_cast<float>(std::cbrt(static_cast<double>(c)));
}

void ArdelMath::Sort(const Array<int32_t>& list) {
  const int32_t n = list.Length();
  int32_t* v = list.data();
  for (int32_t i = 0; i < n - 1; ++i) {
    for (int32_t j = n - 1; j > i; --j) {
      if (v[j - 1] > v[j]) std::swap(v[j - 1], v[j]);
    }
  }
}

Array<Array<int32_t>> ArdelMath::QSort(const Array<Array<int32_t>>& data, int32_t target, bool upOrDown) {
  QuickSort(data, 0, data.Length() - 1, target);
  if (upOrDown) return data;
  const int32_t n = data.Length();
  Array<Array<int32_t>> reversed(n);
  for (int32_t i = 0; i < n; ++i) reversed[i] = data[n - 1 - i];
  return reversed;
}

void ArdelMath::QuickSort(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t target) {
  // Each split leaves two independent parts; the smaller one is sorted by
  // the nested call and the larger one by this loop, so the nesting stays
  // below log2 of the row count whatever the data.
  while (i != j) {
    const int32_t p = Pivot(a, i, j, target);
    if (p == -1) return;
    const int32_t k = Partition(a, i, j, a[p][target], target);
    if (k - i < j - k + 1) {
      QuickSort(a, i, k - 1, target);
      i = k;
    } else {
      QuickSort(a, k, j, target);
      j = k - 1;
    }
  }
}

int32_t ArdelMath::Pivot(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t target) {
  for (int32_t k = i + 1; k <= j; ++k) {
    const int32_t first = a[i][target];
    const int32_t other = a[k][target];
    if (other != first) return first < other ? k : i;
  }
  return -1;
}

int32_t ArdelMath::Partition(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t x, int32_t target) {
  if (i > j) return i;
  int32_t l = i;
  int32_t r = j;
  while (true) {
    while (l <= j && a[l][target] < x) ++l;
    while (r >= i && a[r][target] >= x) --r;
    if (l > r) return l;
    std::swap(a[l], a[r]);
    ++l;
    --r;
    if (l > r) return l;
  }
}

}  // namespace ardel::stage::math
