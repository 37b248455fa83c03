// The Devanagari to Chanakya glyph-code rewrite of Hindi texts, with a cache
// of converted texts that drops entries unused for 21 frames.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/base/String.h"
#include "framework/text/LanguageRecords.h"

namespace ardel::stage::util {

class Chanakya {
 public:
  Chanakya() = delete;

  static constexpr size_t ROWS = 217;

  // The converted text (no cache).
  static std::u16string Convert(std::u16string_view text);
  // The steps before the replacement table (reordering, conjuncts, half
  // forms, reph).
  static std::u16string BeforeTable(std::u16string text);
  // Through the cache; `frame` is the application's frame counter.
  static String Cached(const String& text, int32_t frame);
  static size_t CacheSize();
  static void ClearCache();

  // Every unit from U+0040 to U+007D moved up by U+00C0.
  static std::u16string conv(std::u16string_view s);
  // The first occurrence of `find` at or after `begin` replaced.
  static std::u16string ReplaceOnce(std::u16string_view source, size_t begin, std::u16string_view find,
                                    std::u16string_view replace);
  // Rows of the table disabled by its preparation.
  static int32_t DisabledRows();

 private:
  struct PreparedRow {
    bool enabled = false;
    std::u16string from;
    std::u16string to;
  };
  static const std::vector<PreparedRow>& Table();

  static inline std::mutex lock_;
  static inline std::unordered_map<String, ChanakyaCache> cache_;
  static inline int32_t checkFrame_ = 0;
};

}  // namespace ardel::stage::util
