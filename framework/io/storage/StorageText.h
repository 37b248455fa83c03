// Small text operations that the storage classes share on names and paths.
// Absent texts count as empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/String.h"

namespace ardel::stage::io::text {

// Without the units up to U+0020 at both ends.
inline std::u16string_view TrimView(std::u16string_view v) {
  while (!v.empty() && v.front() <= u' ') v.remove_prefix(1);
  while (!v.empty() && v.back() <= u' ') v.remove_suffix(1);
  return v;
}
inline String Trim(const String& s) { return String(TrimView(s.OrEmpty())); }

inline bool EndsWith(const String& s, std::u16string_view suffix) { return s.OrEmpty().ends_with(suffix); }
inline bool StartsWith(const String& s, std::u16string_view prefix) { return s.OrEmpty().starts_with(prefix); }
inline bool Contains(const String& s, char16_t c) { return s.OrEmpty().find(c) != std::u16string::npos; }

// The text before its last ".", or the text itself when it has none.
inline String CutLastExtension(const String& s) {
  const std::u16string& v = s.OrEmpty();
  const std::size_t dot = v.rfind(u'.');
  return dot == std::u16string::npos ? String(v) : String(std::u16string_view(v).substr(0, dot));
}

// Every `from` unit replaced by `to`.
inline String ReplaceUnit(const String& s, char16_t from, char16_t to) {
  std::u16string v = s.OrEmpty();
  for (char16_t& c : v) {
    if (c == from) c = to;
  }
  return String(std::move(v));
}

// The text with every `unit` removed.
inline String RemoveUnit(const String& s, char16_t unit) {
  std::u16string v;
  for (char16_t c : s.OrEmpty()) {
    if (c != unit) v += c;
  }
  return String(std::move(v));
}

// The value of a text of ASCII digits that fits in an int, else -1 (record
// file names and preference keys).
inline int32_t ParseDigits(std::u16string_view v) {
  if (v.empty()) return -1;
  int64_t value = 0;
  for (char16_t c : v) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return -1;
  }
  return static_cast<int32_t>(value);
}

}  // namespace ardel::stage::io::text
