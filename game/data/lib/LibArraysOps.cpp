// The helper library's arrays parsed from separated texts, and its array
// operations and sorts.
#include <limits>
#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JShort.h"
#include "framework/base/StringUtil.h"
#include "game/data/lib/LibArrays.h"

namespace ardel::RuDoviRediro {

using stage::util::StringUtil;

namespace {

// Pieces split at exact matches of `sep`, trimmed of spaces and control
// characters, empty pieces kept.
Array<String> Pieces(const String& text, const char16_t* sep) {
  // A missing text gives an empty but present array, so the parsers below answer length 0 for it
  // instead of failing.
  if (text.IsNull()) return Array<String>(0);
  return StringUtil::Split(text, sep, true, false, false);
}

// Turns one separated text into entries, position by position. Because empty pieces are kept, a
// doubled comma still reaches `parse` as an empty piece instead of silently shifting the entries
// after it.
template <class T, class Parse>
Array<T> ParsePieces(const String& text, Parse parse) {
  Array<String> pieces = Pieces(text, u",");
  Array<T> out(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) out.data()[i] = parse(pieces.data()[i]);
  return out;
}

// Parses at 32 bits first and narrows only after the range test. With limits 0 and 255, "300" is
// refused here, where a bare cast to uint8_t would quietly give 44.
template <class T>
T ParseInRange(const String& piece, int32_t min, int32_t max) {
  int32_t v = java::lang::JInteger::ParseInt(piece);
  if (v < min || v > max) throw OverflowException("Value was either too large or too small.");
  return static_cast<T>(v);
}

// Peels off one nesting level: splits at `sep` and hands each piece to the parser of the next
// level down, which looks for its own separator.
template <class Row, class ParseRow>
Array<Row> ParseRows(const String& text, const char16_t* sep, ParseRow parseRow) {
  Array<String> pieces = Pieces(text, sep);
  Array<Row> out(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) out.data()[i] = parseRow(pieces.data()[i]);
  return out;
}

}  // namespace

Array<int32_t> LibArrays::GetIntArray(const String& text) {
  return ParsePieces<int32_t>(text, [](const String& p) { return java::lang::JInteger::ParseInt(p); });
}
Array<int16_t> LibArrays::GetShortArray(const String& text) {
  return ParsePieces<int16_t>(text, [](const String& p) { return java::lang::JShort::ParseShort(p); });
}
Array<uint8_t> LibArrays::GetByteArray(const String& text) {
  return ParsePieces<uint8_t>(text, [](const String& p) { return ParseInRange<uint8_t>(p, 0, 255); });
}
Array<int8_t> LibArrays::GetSByteArray(const String& text) {
  return ParsePieces<int8_t>(text, [](const String& p) { return ParseInRange<int8_t>(p, -128, 127); });
}
LibArrays::Array2<int32_t> LibArrays::GetInt2Array(const String& text) {
  return ParseRows<Array<int32_t>>(text, u"&", GetIntArray);
}
LibArrays::Array2<int16_t> LibArrays::GetShort2Array(const String& text) {
  return ParseRows<Array<int16_t>>(text, u"&", GetShortArray);
}
Array<LibArrays::Array2<int32_t>> LibArrays::GetInt3Array(const String& text) {
  return ParseRows<Array2<int32_t>>(text, u"@", GetInt2Array);
}
// The outermost separator is split first. "1,2&3@4#5" becomes two blocks at "#": the first holds
// {{1,2},{3}} and {{4}}, the second holds {{5}}.
Array<Array<LibArrays::Array2<int32_t>>> LibArrays::GetInt4Array(const String& text) {
  return ParseRows<Array<Array2<int32_t>>>(text, u"#", GetInt3Array);
}

// ---- operations ----

Array<int32_t> LibArrays::ArrayRemove(const Array<int32_t>& array, int32_t index) {
  // An empty array fails here for every index, so the length minus one below is never negative.
  if (index < 0 || index >= array.Length())
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  Array<int32_t> out(array.Length() - 1);
  // Copies around the gap: removing index 1 from {5,6,7,8} copies 5, then puts 7 and 8 from
  // position 1 on.
  std::copy(array.begin(), array.begin() + index, out.begin());
  std::copy(array.begin() + index + 1, array.end(), out.begin() + index);
  return out;
}

// Also shrinks: a `newLength` below the current length keeps just the leading entries. The source
// is left unchanged.
Array<int32_t> LibArrays::ArrayExpand(const Array<int32_t>& array, int32_t newLength) {
  Array<int32_t> out(newLength);
  int32_t n = std::min(newLength, array.Length());
  std::copy(array.begin(), array.begin() + n, out.begin());
  return out;
}

Array<int32_t> LibArrays::ArrayExpand(const Array<int32_t>& array, int32_t newLength, int32_t value) {
  Array<int32_t> out = ArrayExpand(array, newLength);
  // Starts at the old length, so nothing is overwritten when the array was shortened.
  for (int32_t i = array.Length(); i < newLength; ++i) out.data()[i] = value;
  return out;
}

// Works in place and answers the same array, so the caller's entries change. The entry pushed off
// the end is lost.
Array<int32_t> LibArrays::ArrayShift(const Array<int32_t>& array, bool shiftRight, int32_t value) {
  const int32_t n = array.Length();
  if (n == 0) return array;
  int32_t* d = array.data();
  if (shiftRight) {
    // The ranges overlap, so a right shift must copy from the back. With value 9, {1,2,3} becomes
    // {9,1,2}, or {2,3,9} to the left.
    std::move_backward(d, d + n - 1, d + n);
    d[0] = value;
  } else {
    std::move(d + 1, d + n, d);
    d[n - 1] = value;
  }
  return array;
}

int32_t LibArrays::SearchLast(const Array<int32_t>& array, int32_t key) {
  if (array.IsNull()) return -1;
  for (int32_t i = array.Length() - 1; i >= 0; --i) {
    if (array.data()[i] == key) return i;
  }
  return -1;
}

Array<int32_t> LibArrays::IntegerVectorToIntAry(const Vector<int32_t>& vector) {
  Array<int32_t> out(vector.Size());
  for (int32_t i = 0; i < out.Length(); ++i) out.data()[i] = vector.ElementAt(i);
  return out;
}

int64_t LibArrays::Sum(const Array<int64_t>& array) {
  int64_t sum = 0;
  if (!array.IsNull()) {
    // Added as unsigned so that overflow wraps around; signed overflow would be undefined
    // behaviour.
    for (int64_t v : array) sum = static_cast<int64_t>(static_cast<uint64_t>(sum) + static_cast<uint64_t>(v));
  }
  return sum;
}

int32_t LibArrays::Sum(const Array<int32_t>& array) {
  uint32_t sum = 0;
  if (!array.IsNull()) {
    for (int32_t v : array) sum += static_cast<uint32_t>(v);
  }
  return static_cast<int32_t>(sum);
}

int32_t LibArrays::Avg(const Array<int32_t>& array) {
  if (array.IsNull() || array.Length() == 0) return 0;
  // Integer division drops the fraction toward zero: {3,4} gives 3, {-3,-4} gives -3.
  return Sum(array) / array.Length();
}

// The range stack is kept per thread and reused between calls, so two
// threads sorting at once do not share it.
void LibArrays::QuickSort(const Array<int64_t>& buf, int32_t size, const Array2<int32_t>& obj) {
  if (size < 2) return;
  if (size > buf.Length()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  thread_local std::vector<std::pair<int32_t, int32_t>> stack;
  // Drops any ranges left by an earlier call on this thread that was cut short by an exception.
  stack.clear();
  int64_t* b = buf.data();
  const bool rows = !obj.IsNull();
  // Keys and rows must move together, so `obj`, when present, needs at least `size` rows.
  auto swap = [&](int32_t i, int32_t j) {
    std::swap(b[i], b[j]);
    if (rows) std::swap(obj[i], obj[j]);
  };
  stack.emplace_back(0, size - 1);
  while (!stack.empty()) {
    auto [lo, hi] = stack.back();
    stack.pop_back();
    if (lo >= hi) continue;
    // Looks for the first entry that differs from the range's first. If there is none, all keys
    // are equal and the range is done.
    int32_t i = lo + 1;
    while (i <= hi && b[i] == b[lo]) ++i;
    if (i > hi) continue;
    // The larger of two different keys leaves at least one entry below the pivot and one not below
    // it. Both parts are then shorter than the range, which is what makes the loop end.
    const int64_t pivot = std::max(b[lo], b[i]);
    int32_t l = lo, r = hi;
    // For {4,4,1,7} the pivot is 4: the first 4 and the 1 change places, giving {1,4,4,7} and a
    // split after the 1. Equal keys may change their relative order, and so may their rows.
    for (;;) {
      while (l <= hi && b[l] < pivot) ++l;
      while (r >= lo && b[r] >= pivot) --r;
      if (r < l) break;
      swap(l, r);
      ++l, --r;
    }
    // Here every entry before `l` is below the pivot and every entry from `l` on is at or above
    // it, so the two parts can be sorted independently.
    stack.emplace_back(l, hi);
    stack.emplace_back(lo, l - 1);
  }
}

}  // namespace ardel::RuDoviRediro
