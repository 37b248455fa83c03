/*
 * Holds the non-template part of ArrayUtil: the quick sort's per-thread stack storage, text
 * comparison, the shuffle's number source, and scans over int arrays and grids. The sort and
 * search templates reach CompareText through GetCompareMethod when the caller gives no comparison
 * for texts. The index lookups first find the extreme value, then walk the array again for its
 * position.
 */
#include "framework/base/ArrayUtil.h"

#include <unicode/ucol.h>

#include <chrono>
#include <random>

#include "framework/base/JSystem.h"
#include "framework/base/StringEx.h"

namespace ardel::stage::util {

// Only the first quickBufferSize_ entries are live ranges; those above are leftovers that the next
// Push overwrites, so the vector's own size is not the depth.
thread_local std::vector<std::pair<int32_t, int32_t>> ArrayUtil::quickBuffer_;
thread_local int32_t ArrayUtil::quickBufferSize_ = 0;

namespace {

// The collator of the current culture, one per thread; null when the
// platform has none, and texts then compare unit by unit.
class TextCollator {
 public:
  TextCollator() {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(java::lang::StringEx::CURRENT_CULTURE, &status);
    // U_FAILURE is true for errors only, so a warning, such as falling back to the default rules,
    // keeps the collator.
    if (U_FAILURE(status)) {
      if (collator_ != nullptr) ucol_close(collator_);
      collator_ = nullptr;
    }
  }
  ~TextCollator() {
    if (collator_ != nullptr) ucol_close(collator_);
  }
  TextCollator(const TextCollator&) = delete;
  TextCollator& operator=(const TextCollator&) = delete;

  int64_t Compare(const std::u16string& x, const std::u16string& y) const {
    // Code unit order puts "B" (0x42) before "a" (0x61).
    if (collator_ == nullptr) return x < y ? -1 : (y < x ? 1 : 0);
    // Lengths are passed explicitly, so a zero unit inside a text does not end it.
    const UCollationResult r =
        ucol_strcoll(collator_, reinterpret_cast<const UChar*>(x.data()), static_cast<int32_t>(x.size()),
                     reinterpret_cast<const UChar*>(y.data()), static_cast<int32_t>(y.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
  }

 private:
  UCollator* collator_ = nullptr;
};

}  // namespace

int64_t ArrayUtil::CompareText(const String& x, const String& y) {
  if (x.IsNull()) return y.IsNull() ? 0 : -1;
  if (y.IsNull()) return 1;
  // Opened at a thread's first comparison of two present texts and closed when that thread ends;
  // no lock is needed.
  static thread_local const TextCollator collator;
  return collator.Compare(x.str(), y.str());
}

std::function<int32_t()> ArrayUtil::ShuffleSource() {
  // A stepped run seeds from its stepped clock.
  const auto seed = java::lang::JSystem::SteppedClock()
                        ? static_cast<uint64_t>(java::lang::JSystem::CurrentTimeMillis())
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Folds the upper half into the 32-bit seed: 0x0000000500000003 gives 6. The generator lives
  // inside the closure, so a copy of the function repeats the same numbers.
  return [random = std::mt19937(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)))]() mutable {
    // Dropping one bit keeps the result at 0 to 2147483647, so Shuffle's remainder is never a
    // negative index.
    return static_cast<int32_t>(random() >> 1);
  };
}

void ArrayUtil::NoComparer() { throw InvalidOperationException(u"比較メソッドを指定してください。"); }

void ArrayUtil::InconsistentComparison() {
  throw InvalidOperationException("The comparison gives inconsistent results: the sort cannot split the range.");
}

int32_t ArrayUtil::GetHigh(const Array<int32_t>& array) {
  int32_t high = INT32_MIN;
  for (int32_t v : array) high = v > high ? v : high;
  return high;
}

int32_t ArrayUtil::GetLow(const Array<int32_t>& array) {
  int32_t low = INT32_MAX;
  for (int32_t v : array) low = v < low ? v : low;
  return low;
}

namespace {

int32_t FirstIndexOf(const Array<int32_t>& array, int32_t value) {
  for (int32_t i = 0; i < array.Length(); ++i) {
    if (array[i] == value) return i;
  }
  return -1;
}

Array<int32_t> IndicesOf(const Array<int32_t>& array, int32_t value) {
  // Counts first because the result's length is fixed at creation: for {3, 7, 7} and 7, n is 2 and
  // the result {1, 2}.
  int32_t n = 0;
  for (int32_t v : array) n += v == value ? 1 : 0;
  Array<int32_t> out(n);
  int32_t k = 0;
  for (int32_t i = 0; i < array.Length(); ++i) {
    if (array[i] == value) out[k++] = i;
  }
  return out;
}

}  // namespace

int32_t ArrayUtil::GetHighIndex(const Array<int32_t>& array) { return FirstIndexOf(array, GetHigh(array)); }

int32_t ArrayUtil::GetLowIndex(const Array<int32_t>& array) { return FirstIndexOf(array, GetLow(array)); }

Array<int32_t> ArrayUtil::GetHighIndices(const Array<int32_t>& array) { return IndicesOf(array, GetHigh(array)); }

Array<int32_t> ArrayUtil::GetLowIndices(const Array<int32_t>& array) { return IndicesOf(array, GetLow(array)); }

type::Rect ArrayUtil::GetTrimArea(int32_t width, int32_t height, const CheckTrimMethod& check) {
  // -1 means not found yet, and also ends each outer loop once its edge is set, since break leaves
  // only the inner one.
  int32_t left = -1, right = -1, top = -1, bottom = -1;
  if (width > 0 && height > 0 && !check) {
    throw NullReferenceException("Object reference not set to an instance of an object.");
  }
  for (int32_t x = 0; x < width && left == -1; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      if (!check(x, y)) {
        left = x;
        break;
      }
    }
  }
  for (int32_t x = width - 1; x >= 0 && right == -1; --x) {
    for (int32_t y = 0; y < height; ++y) {
      if (!check(x, y)) {
        right = x;
        break;
      }
    }
  }
  for (int32_t y = 0; y < height && top == -1; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (!check(x, y)) {
        top = y;
        break;
      }
    }
  }
  for (int32_t y = height - 1; y >= 0 && bottom == -1; --y) {
    for (int32_t x = 0; x < width; ++x) {
      if (!check(x, y)) {
        bottom = y;
        break;
      }
    }
  }
  // Both edges are inclusive: columns 2 to 5 give a width of 4.
  return type::Rect(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace ardel::stage::util
