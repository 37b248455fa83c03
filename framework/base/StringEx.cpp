/*
 * Implements text lookup, search, comparison, case mapping, encoding and slicing on `String`,
 * working directly on its UTF-16 units. The shorter overloads of the searches and of `SubstringJ`
 * only fill in a default bound and forward to the full form, which holds the range rules. Both
 * case conversions run through `MapCase`, which drives ICU. Nothing here keeps state between
 * calls, and the inputs are never modified.
 */
#include "framework/base/StringEx.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include "framework/base/Exceptions.h"
#include "framework/base/TextEncoding.h"
#include "framework/base/Utf.h"

namespace ardel::java::lang {

namespace {

[[noreturn]] void ThrowIndex() { throw IndexOutOfRangeException("Index was outside the bounds of the array."); }

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Tries the mapping with a buffer as long as the input and repeats it once if the result needs
// more room. If ICU reports any other failure, the caller gets the text back unchanged.
String MapCase(const String& str, CaseMapping map) {
  const std::u16string& s = str.str();
  if (s.empty()) return String::Empty();
  const UChar* src = reinterpret_cast<const UChar*>(s.data());
  int32_t srcLength = static_cast<int32_t>(s.size());
  std::u16string out(s.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = map(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), src, srcLength,
                  StringEx::CURRENT_CULTURE, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {  // some mappings lengthen the text (ß -> SS)
    out.assign(static_cast<std::size_t>(n), u'\0');
    // ICU functions return at once when handed a failing status, so it must be cleared before the
    // second call. `n` already holds the full length needed: one "ß" gives 2.
    status = U_ZERO_ERROR;
    n = map(reinterpret_cast<UChar*>(out.data()), n, src, srcLength, StringEx::CURRENT_CULTURE, &status);
  }
  if (U_FAILURE(status)) return str;
  out.resize(static_cast<std::size_t>(n));
  return String(std::move(out));
}

}  // namespace

char16_t StringEx::CharAt(const String& str, int32_t index) { return str[index]; }

bool StringEx::EqualsIgnoreCase(const String& str, const String& anotherString) {
  if (str.IsNull() || anotherString.IsNull()) return str.IsNull() && anotherString.IsNull();
  const std::u16string& a = str.str();
  const std::u16string& b = anotherString.str();
  // Case folding can equate texts of different lengths, such as "ß" and "ss"; this check makes
  // them unequal.
  if (a.size() != b.size()) return false;
  UErrorCode status = U_ZERO_ERROR;
  // The Japanese culture has no case rules of its own: default case folding.
  int32_t order = u_strCaseCompare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                   reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()),
                                   U_FOLD_CASE_DEFAULT, &status);
  return U_SUCCESS(status) && order == 0;
}

ByteArray StringEx::GetBytes(const String& str) {
  // Sized once and written in place, without a text in between.
  const std::u16string_view units = str.view();
  const std::size_t length = Utf8Length(units);
  // One unit can take three bytes, so a text whose own length fits an int32_t may still encode to
  // more than an array can index.
  if (length > static_cast<std::size_t>(INT32_MAX))
    throw OverflowException("Arithmetic operation resulted in an overflow.");
  // Every byte is written by the encoder.
  ByteArray bytes = ByteArray::ForOverwrite(static_cast<int32_t>(length));
  Utf16ToUtf8(units, reinterpret_cast<char*>(bytes.data()));
  return bytes;
}

ByteArray StringEx::GetBytes(const String& str, const String& enc) { return EncodeText(str.str(), enc); }

int32_t StringEx::IndexOf(const String& str, int32_t ch) { return IndexOf(str, ch, 0); }

int32_t StringEx::IndexOf(const String& str, int32_t ch, int32_t fromIndex) {
  const std::u16string& s = str.str();
  if (fromIndex < 0) fromIndex = 0;
  // Also covers the empty text, where even position 0 is past the end.
  if (static_cast<std::size_t>(fromIndex) >= s.size()) return -1;
  std::size_t p = s.find(static_cast<char16_t>(ch), static_cast<std::size_t>(fromIndex));
  return p == std::u16string::npos ? -1 : static_cast<int32_t>(p);
}

// For an empty text this passes -1, which the full form answers with -1.
int32_t StringEx::LastIndexOf(const String& str, int32_t ch) { return LastIndexOf(str, ch, str.Length() - 1); }

int32_t StringEx::LastIndexOf(const String& str, int32_t ch, int32_t fromIndex) {
  const std::u16string& s = str.str();
  if (fromIndex < 0 || s.empty()) return -1;
  // A start past the end is pulled back to the last unit: 10 in "abc" becomes 2. The subtraction
  // relies on the empty text having been turned away above.
  std::size_t from = std::min(static_cast<std::size_t>(fromIndex), s.size() - 1);
  std::size_t p = s.rfind(static_cast<char16_t>(ch), from);
  return p == std::u16string::npos ? -1 : static_cast<int32_t>(p);
}

int32_t StringEx::Length(const String& str) { return str.Length(); }

bool StringEx::StartsWith(const String& str, const String& prefix, int32_t toffset) {
  const std::u16string& s = str.str();
  const std::u16string& p = prefix.str();
  // Must precede the cast to an unsigned type below. An empty prefix matches at any other offset,
  // even past the end.
  if (toffset < 0) ThrowIndex();
  for (std::size_t i = 0; i < p.size(); ++i) {
    std::size_t at = static_cast<std::size_t>(toffset) + i;
    if (at >= s.size() || s[at] != p[i]) return false;
  }
  return true;
}

String StringEx::ToLowerCase(const String& str) { return MapCase(str, u_strToLower); }

String StringEx::ToUpperCase(const String& str) { return MapCase(str, u_strToUpper); }

String StringEx::SubstringJ(const String& str, int32_t beginIndex, int32_t endIndex) {
  const std::u16string& s = str.str();
  // Together these bounds also keep `beginIndex` within the text. Equal indexes are allowed: 3 and
  // 3 on "abc" give an empty text.
  if (beginIndex < 0 || endIndex > static_cast<int32_t>(s.size()) || beginIndex > endIndex) ThrowIndex();
  // `substr` takes a count, not an end: 2 and 5 on "abcdef" take 3 units, "cde".
  return String(s.substr(static_cast<std::size_t>(beginIndex), static_cast<std::size_t>(endIndex - beginIndex)));
}

String StringEx::SubstringJ(const String& str, int32_t beginIndex) { return SubstringJ(str, beginIndex, str.Length()); }

}  // namespace ardel::java::lang
