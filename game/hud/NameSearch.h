// The name search of the lists that the sort and search dialog narrows: a
// substring search that ignores case and character width (full-width and
// half-width forms match) and, in Japanese, also hiragana against
// katakana; the entries a dialog result keeps; and the entered text made
// safe to show (no markup, no control characters).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"

namespace ardel::game {

class NameSearch {
 public:
  // Whether `name` contains `text`; `japanese` also ignores the kana type.
  static bool Contains(const String& name, const String& text, bool japanese);
  // The same in the current language.
  static bool Contains(const String& name, const String& text);
  // The indices of `names` a dialog result keeps, in list order: every
  // entry for NONE (0) and RESET (1), those containing `text` for CHANGED (2).
  static std::vector<size_t> Filter(const std::vector<String>& names, int32_t result, const String& text);
  // `text` as the field shows it: markup brackets as full-width brackets,
  // control characters as blanks.
  static String ForDisplay(const String& text);
};

}  // namespace ardel::game
