// Launch extras as a text-to-text map with typed getters, read from the flat
// text form the plugin bridge hands over ("a=1, b=\"x y\"").
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Bundle {
 public:
  Bundle() = default;
  // Parses the text form; a text that ends right after a key (the empty
  // text too) raises ArgumentException.
  explicit Bundle(const String& text);

  std::vector<String> Keys() const;
  // The value; an absent key raises ArgumentException.
  String GetString(const String& key) const;
  // The value, or `defaultValue` when the key is absent.
  String GetString(const String& key, const String& defaultValue) const;
  // The value parsed; an absent key or a value that does not parse raises.
  int32_t GetInt(const String& key) const;
  int64_t GetLong(const String& key) const;
  float GetFloat(const String& key) const;
  // The value parsed, or the default when it does not parse; the key must
  // be there (ArgumentException).
  int32_t GetInt(const String& key, int32_t defaultValue) const;
  int64_t GetLong(const String& key, int64_t defaultValue) const;
  float GetFloat(const String& key, float defaultValue) const;
  bool ContainsKey(const String& key) const { return data_.count(key.IsNull() ? u"" : key.str()) != 0; }
  bool IsEmpty() const { return data_.empty(); }

  // Reads one token of `src` from `index` into `result`; answers the index
  // after it, or -1 when the text is used up. An index outside the text
  // raises ArgumentOutOfRangeException.
  static int32_t GetBundleString(const String& src, int32_t index, String& result);

 private:
  std::map<std::u16string, String> data_;
};

}  // namespace ardel::stage::ui
