// The launch extras' text form and typed getters.
#include "framework/app/Bundle.h"

#include "framework/base/Exceptions.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/StringUtil.h"

namespace ardel::stage::ui {

namespace {

// Reads the flat text of the launch extras into a map and answers typed values from it. The
// constructor calls GetBundleString by turns for a key and for a value, handing each answered
// index to the next call, until -1 says that the text is used up. The typed getters all go through
// GetString, so an absent key raises even where a default is given; ParsedOr replaces only a value
// that does not parse.
bool IsSeparator(char16_t c) { return c == u' ' || c == u',' || c == u'=' || c == u'\u3000'; }

String Unescaped(const std::u16string& token) {
  String s = util::StringUtil::Replace(String(token), u"\\\"", u"\"");
  return util::StringUtil::Replace(s, u"\\\\", u"\\");
}

template <class T, class Parse>
T ParsedOr(const String& text, T defaultValue, Parse parse) {
  try {
    return parse(text);
  } catch (const FormatException&) {
    return defaultValue;
  } catch (const ArithmeticException&) {
    return defaultValue;
  }
}

}  // namespace

int32_t Bundle::GetBundleString(const String& src, int32_t index, String& result) {
  const std::u16string& s = src.str();
  const int32_t length = static_cast<int32_t>(s.size());
  if (index < 0 || index >= length) throw ArgumentOutOfRangeException(u"the bundle text ends before its token");
  std::u16string token;
  bool quoted = false;
  for (int32_t i = index; i < length; ++i) {
    const char16_t c = s[static_cast<size_t>(i)];
    bool ends = false;
    // Until the token has its first character, separators are passed over, which lets both a comma
    // and a space stand between pairs.
    if (token.empty()) {
      if (IsSeparator(c)) continue;
      if (c == u'"') {
        quoted = true;
        continue;
      }
    } else if (quoted) {
      // A quote right after a backslash belongs to the token. Index i - 1 is in range, as the
      // token already holds a character.
      ends = c == u'"' && s[static_cast<size_t>(i - 1)] != u'\\';
    } else {
      ends = IsSeparator(c);
    }
    if (ends) {
      result = Unescaped(token);
      // For "a=1, b=2" the calls answer 2, 4, 7 and -1, with the tokens a, 1, b and 2.
      return i + 1 < length ? i + 1 : -1;
    }
    token.push_back(c);
  }
  result = Unescaped(token);
  return -1;
}

Bundle::Bundle(const String& text) {
  if (text.IsNullOrEmpty()) throw ArgumentException(u"an empty bundle text");
  int32_t index = 0;
  for (;;) {
    String key;
    index = GetBundleString(text, index, key);
    if (index < 0) throw ArgumentException(String(u"the bundle text ends after the key ") + key);
    String value;
    index = GetBundleString(text, index, value);
    // A key that occurs twice keeps its last value.
    data_[key.str()] = value;
    if (index < 0) break;
  }
}

std::vector<String> Bundle::Keys() const {
  std::vector<String> keys;
  // Keys come in the map's order, by code unit, not in the order of the text.
  for (const auto& [k, v] : data_) keys.emplace_back(k);
  return keys;
}

String Bundle::GetString(const String& key) const {
  // A null key is looked up as the empty key.
  auto it = data_.find(key.IsNull() ? u"" : key.str());
  if (it == data_.end()) throw ArgumentException(String(u"no bundle entry ") + key);
  return it->second;
}

String Bundle::GetString(const String& key, const String& defaultValue) const {
  auto it = data_.find(key.IsNull() ? u"" : key.str());
  return it == data_.end() ? defaultValue : it->second;
}

int32_t Bundle::GetInt(const String& key) const { return java::lang::JInteger::ParseInt(GetString(key)); }
int64_t Bundle::GetLong(const String& key) const { return java::lang::JLong::ParseLong(GetString(key)); }
float Bundle::GetFloat(const String& key) const { return java::lang::JFloat::ParseFloat(GetString(key)); }

int32_t Bundle::GetInt(const String& key, int32_t defaultValue) const {
  return ParsedOr(GetString(key), defaultValue, [](const String& s) { return java::lang::JInteger::ParseInt(s); });
}
int64_t Bundle::GetLong(const String& key, int64_t defaultValue) const {
  return ParsedOr(GetString(key), defaultValue, [](const String& s) { return java::lang::JLong::ParseLong(s); });
}
float Bundle::GetFloat(const String& key, float defaultValue) const {
  return ParsedOr(GetString(key), defaultValue, [](const String& s) { return java::lang::JFloat::ParseFloat(s); });
}

}  // namespace ardel::stage::ui
