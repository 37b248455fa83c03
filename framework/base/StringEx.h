// StringEx: operations on an existing text in the runtime's vocabulary.
// Positions count UTF-16 units; an absent `str` fails with
// NullReferenceException. Letter case follows the current culture, which is
// Japanese ("ja_JP").
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class StringEx {
 public:
  StringEx() = delete;

  // The culture that case mapping and case-insensitive comparison follow.
  static constexpr const char* CURRENT_CULTURE = "ja_JP";

  // The unit at `index`; outside the text: IndexOutOfRangeException.
  static char16_t CharAt(const String& str, int32_t index);
  // True when both are absent, or both present, of one length and equal
  // ignoring letter case.
  static bool EqualsIgnoreCase(const String& str, const String& anotherString);
  // UTF-8, without a byte-order mark.
  static ByteArray GetBytes(const String& str);
  // The platform's encoding of that name ("Shift_JIS" included).
  static ByteArray GetBytes(const String& str, const String& enc);
  // First position at or after `fromIndex` of the unit `ch` (taken as 16
  // bits), or -1. A negative `fromIndex` searches from 0.
  static int32_t IndexOf(const String& str, int32_t ch);
  static int32_t IndexOf(const String& str, int32_t ch, int32_t fromIndex);
  // Last position at or before `fromIndex` of the unit `ch`, or -1.
  static int32_t LastIndexOf(const String& str, int32_t ch);
  static int32_t LastIndexOf(const String& str, int32_t ch, int32_t fromIndex);
  static int32_t Length(const String& str);
  // Whether `prefix` stands at `toffset`, unit by unit with no case folding;
  // a negative `toffset` fails with IndexOutOfRangeException.
  static bool StartsWith(const String& str, const String& prefix, int32_t toffset);
  static String ToLowerCase(const String& str);
  static String ToUpperCase(const String& str);
  // Units beginIndex .. endIndex - 1; outside the text: IndexOutOfRangeException.
  static String SubstringJ(const String& str, int32_t beginIndex, int32_t endIndex);
  static String SubstringJ(const String& str, int32_t beginIndex);
};

}  // namespace ardel::java::lang
