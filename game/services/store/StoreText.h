#pragma once
// The store's small text steps on the byte texts of the billing service and
// the server: pieces between separators, whole decimal numbers, and dates.
// They work on the bytes as they came: the framework's text steps work on
// decoded texts and read numbers by other rules (blanks after the digits
// allowed, pieces trimmed), which would change what the store reads.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace ardel::game::store::textutil {

inline std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

inline std::optional<int32_t> Decimal(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t used = 0;
  try {
    long long v = std::stoll(s, &used);
    if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

inline int32_t ProvisionValue(const std::string& text) {
  if (text == "on") return 1;
  if (text == "off") return 0;
  return Decimal(text).value_or(0);
}

// The civil date and time of `seconds` in the zone `offsetMs` east of UTC.
inline std::tm Civil(int64_t seconds, int64_t offsetMs) {
  const time_t at = static_cast<time_t>(seconds + offsetMs / 1000);
  std::tm t{};
  gmtime_r(&at, &t);
  return t;
}

inline std::string Format(const char* pattern, const std::tm& t) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

}  // namespace ardel::game::store::textutil
