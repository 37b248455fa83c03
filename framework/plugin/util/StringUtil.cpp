// The plugin's list format.
#include "framework/plugin/util/StringUtil.h"

#include <vector>

namespace ardel::stage::native::util {

// Turns nested lists of texts into one string and back. Decoding cuts at the outermost separator
// first and hands each piece, escapes intact, to the decoder one level down, until Unescape strips
// the quotes and escapes. Encoding escapes the innermost texts first and joins outwards. Nothing
// is stored between calls.
bool StringUtil::IsEscape(char16_t c) {
  for (char16_t e : ESCAPES) {
    if (c == e) return true;
  }
  return false;
}

// Backslashes stay in the pieces, since a later Split or Unescape still needs them. Quotes carry
// no weight here: only a backslash protects a separator. An empty source gives one empty piece.
Array<String> StringUtil::Split(const String& src, char16_t sep) {
  const std::u16string_view s = src.OrEmpty();
  std::vector<String> pieces;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'\\') {
      ++i;  // the next code unit never splits
      continue;
    }
    if (s[i] == sep) {
      pieces.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  // A trailing separator leaves start equal to the size, which gives a last, empty piece.
  pieces.emplace_back(start <= s.size() ? s.substr(start) : std::u16string_view());
  return Array<String>::FromVector(pieces);
}

String StringUtil::Unescape(const String& str) {
  const std::u16string& s = str.OrEmpty();
  if (s.empty()) return String();
  std::u16string out;
  // The first and last code units are the quotes (not checked).
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (IsEscape(s[i])) {
      ++i;
      if (i >= s.size()) break;
    }
    out += s[i];
  }
  return String(out);
}

// Quotes inside the text get no backslash, because Split ignores quotes and Unescape finds the
// outer two by position. Null gives nothing at all while the empty text gives two quotes, which
// keeps them apart.
String StringUtil::Escape(const String& str) {
  if (str.IsNull()) return String::Empty();
  std::u16string out = u"\"";
  for (char16_t c : str.OrEmpty()) {
    if (IsEscape(c)) out += u'\\';
    out += c;
  }
  out += u'"';
  return String(out);
}

// An empty but non-null source yields an array with one null element, not an empty array.
Array<String> StringUtil::GetStrArray(const String& src) {
  if (src.IsNull()) return Array<String>();
  Array<String> pieces = Split(src, u',');
  Array<String> out(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) out[i] = Unescape(pieces[i]);
  return out;
}

Array<Array<String>> StringUtil::GetStrArray2(const String& src) {
  if (src.IsNull()) return Array<Array<String>>();
  Array<String> pieces = Split(src, u'&');
  Array<Array<String>> out(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) out[i] = GetStrArray(pieces[i]);
  return out;
}

Array<Array<Array<String>>> StringUtil::GetStrArray3(const String& src) {
  if (src.IsNull()) return Array<Array<Array<String>>>();
  Array<String> pieces = Split(src, u'@');
  Array<Array<Array<String>>> out(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) out[i] = GetStrArray2(pieces[i]);
  return out;
}

namespace {

String Join(const std::vector<String>& parts, char16_t sep) {
  String out = String::Empty();
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += sep;
    out += parts[i];
  }
  return out;
}

}  // namespace

String StringUtil::GetString(const Array<String>& ary) {
  if (ary.IsNull()) return String();
  std::vector<String> parts;
  for (int32_t i = 0; i < ary.Length(); ++i) parts.push_back(Escape(ary[i]));
  return Join(parts, u',');
}

String StringUtil::GetString(const Array<Array<String>>& ary) {
  if (ary.IsNull()) return String();
  std::vector<String> outer;
  for (int32_t i = 0; i < ary.Length(); ++i) {
    std::vector<String> items;
    // A null row is tested before its length is read; it joins as an empty part, so later rows
    // keep their places.
    for (int32_t j = 0; !ary[i].IsNull() && j < ary[i].Length(); ++j) items.push_back(Escape(ary[i][j]));
    outer.push_back(Join(items, u'&'));
  }
  return Join(outer, u',');
}

// One outer entry with the rows {a, b} and {c} gives "a"@"b"&"c".
String StringUtil::GetString(const Array<Array<Array<String>>>& ary) {
  if (ary.IsNull()) return String();
  std::vector<String> outer;
  for (int32_t i = 0; i < ary.Length(); ++i) {
    std::vector<String> rows;
    for (int32_t j = 0; !ary[i].IsNull() && j < ary[i].Length(); ++j) {
      std::vector<String> items;
      for (int32_t k = 0; !ary[i][j].IsNull() && k < ary[i][j].Length(); ++k) items.push_back(Escape(ary[i][j][k]));
      rows.push_back(Join(items, u'@'));
    }
    outer.push_back(Join(rows, u'&'));
  }
  return Join(outer, u',');
}

}  // namespace ardel::stage::native::util
