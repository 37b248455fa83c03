// A compiled regular expression over UTF-16 texts (PCRE2, 16-bit units), for
// the fixed patterns of the reflection, scene and text services. Search is
// unanchored, as a pattern match anywhere in the text. The pattern is
// compiled once; a compiled pattern may be used from several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::util {

class Regex16 {
 public:
  // Option bits of the second constructor.
  static constexpr uint32_t NONE = 0;
  static constexpr uint32_t IGNORE_CASE = 1;
  // Unicode mode: the text is read as UTF-16 (damaged surrogates are skipped
  // over, never matched) and \s, \w, \d and case folding follow Unicode.
  static constexpr uint32_t UNICODE = 2;

  // One match: the offsets of the whole match (group 0) and of each group,
  // -1 for a group that took no part.
  struct Span {
    std::vector<std::ptrdiff_t> begin;
    std::vector<std::ptrdiff_t> end;
  };

  // Compiles `pattern`; a pattern that does not compile is an argument error.
  explicit Regex16(const char16_t* pattern);
  Regex16(const String& pattern, uint32_t options);
  ~Regex16();
  Regex16(const Regex16&) = delete;
  Regex16& operator=(const Regex16&) = delete;

  // The first match in `text`: element 0 the whole match, then each group (an
  // unset group is the absent text). None when nothing matches, also when
  // the text is absent or the match gives up at the engine's limits.
  std::optional<std::vector<String>> Match(const String& text) const;
  // Whether the pattern matches somewhere in `text` (false for absent text).
  bool IsMatch(const String& text) const;
  // Every match from left to right, none overlapping; an empty match moves
  // the search on by one unit.
  std::vector<Span> Matches(const String& text) const;
  // Every match replaced by `replacement`, in which "$1" (or "${1}") stands
  // for a group and "$$" for a dollar. Absent text comes back absent; a
  // replacement naming a group the pattern lacks is an argument error.
  String Replace(const String& text, const String& replacement) const;

 private:
  void* code_ = nullptr;
};

}  // namespace ardel::stage::util
