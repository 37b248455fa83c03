// The plugin's list format: several texts in one string, as the plugin's
// Java methods answer them. An item is a text in double quotes with a
// backslash before each of the four escape characters (comma, ampersand,
// at sign, backslash); an empty piece stands for a null text. A one-level
// list separates its items with commas; the decoders read two levels as
// ampersand-separated one-level lists and three levels as at-sign-separated
// two-level lists, while the encoders nest the other way round (comma
// outermost). All rules work on 16-bit code units.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::native::util {

class StringUtil {
 public:
  StringUtil() = delete;

  static constexpr char16_t ESCAPES[] = {u',', u'&', u'@', u'\\'};

  // Decoders; none for a null text.
  static Array<String> GetStrArray(const String& src);
  static Array<Array<String>> GetStrArray2(const String& src);
  static Array<Array<Array<String>>> GetStrArray3(const String& src);
  // Encoders; none for a null array.
  static String GetString(const Array<String>& ary);
  static String GetString(const Array<Array<String>>& ary);
  static String GetString(const Array<Array<Array<String>>>& ary);
  // One item (the empty text, without quotes, for a null text).
  static String Escape(const String& str);
  // One piece's text (null for an empty piece).
  static String Unescape(const String& str);
  // The pieces between unescaped separators; always as many as separators
  // plus one.
  static Array<String> Split(const String& src, char16_t sep);

 private:
  static bool IsEscape(char16_t c);
};

}  // namespace ardel::stage::native::util
