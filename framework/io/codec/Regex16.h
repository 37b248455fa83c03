// A compiled regular expression over UTF-16 texts (PCRE2, 16-bit units), for
// the few fixed patterns that the reflection and scene services match. Search
// is unanchored, as a pattern match anywhere in the text. The pattern is
// compiled once; a compiled pattern may be used from several threads.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::util {

class Regex16 {
 public:
  // Compiles `pattern`; a pattern that does not compile is an argument error.
  explicit Regex16(const char16_t* pattern);
  ~Regex16();
  Regex16(const Regex16&) = delete;
  Regex16& operator=(const Regex16&) = delete;

  // The first match in `text`: element 0 the whole match, then each group (an
  // unset group is the absent text). None when nothing matches, also when
  // the text is absent or the match gives up at the engine's limits.
  std::optional<std::vector<String>> Match(const String& text) const;

 private:
  void* code_ = nullptr;
};

}  // namespace ardel::stage::util
