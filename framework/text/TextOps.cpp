// The translator's small text helpers.
#include "framework/text/TextOps.h"

#include "framework/base/NumberText.h"
#include "framework/base/StringEx.h"
#include "framework/base/Utf.h"

namespace ardel::stage::util::text {

// Trims, compares, rewrites, splits and converts UTF-16 text, with no state kept between calls.
// Inputs are views that stay unchanged, and results are new strings, lists, arrays or flags. The
// case functions share one split: pure ASCII text is mapped here by arithmetic, while other text
// goes whole to StringEx. Both ignore-case prefix and suffix tests cut a piece of equal length and
// hand it to EqualsIgnoreCase.
std::u16string Trim(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return std::u16string(s.substr(b, e - b));
}

namespace {
bool Ascii(std::u16string_view s) {
  for (char16_t c : s)
    if (c >= 0x80) return false;
  return true;
}
}  // namespace

std::u16string Lower(std::u16string_view s) {
  // A single unit from 0x80 up sends the whole text to StringEx; an empty text counts as ASCII.
  if (Ascii(s)) {
    std::u16string out(s);
    for (char16_t& c : out)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    return out;
  }
  return java::lang::StringEx::ToLowerCase(String(s)).str();
}

std::u16string Upper(std::u16string_view s) {
  if (Ascii(s)) {
    std::u16string out(s);
    for (char16_t& c : out)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return out;
  }
  return java::lang::StringEx::ToUpperCase(String(s)).str();
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  // Comparing sizes first spares two lowered copies when the lengths differ. This holds for ASCII
  // only, where lowering keeps the length.
  if (Ascii(a) && Ascii(b)) return a.size() == b.size() && Lower(a) == Lower(b);
  return java::lang::StringEx::EqualsIgnoreCase(String(a), String(b));
}

bool StartsWithIgnoreCase(std::u16string_view s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}
bool EndsWithIgnoreCase(std::u16string_view s, std::u16string_view suffix) {
  // The size test must come first: the subtraction is unsigned and would wrap for a suffix longer
  // than the text. An empty suffix matches.
  return s.size() >= suffix.size() && EqualsIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}
bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::u16string_view s, std::u16string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool Contains(std::u16string_view s, std::u16string_view part) { return s.find(part) != std::u16string_view::npos; }

std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from, std::u16string_view to) {
  // An empty `from` would be found at `pos` again and again without moving it, so the loop would
  // not end.
  if (from.empty()) return std::u16string(s);
  std::u16string out;
  size_t pos = 0;
  for (;;) {
    const size_t hit = s.find(from, pos);
    if (hit == std::u16string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    // Continuing behind the match makes matches non-overlapping: "aaa" with "aa" replaced by "b"
    // gives "ba".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::u16string RemoveAll(std::u16string_view s, char16_t c) {
  std::u16string out;
  out.reserve(s.size());
  for (char16_t u : s)
    if (u != c) out.push_back(u);
  return out;
}

std::vector<std::u16string> SplitAt(std::u16string_view s, char16_t sep) {
  std::vector<std::u16string> out;
  size_t pos = 0;
  for (;;) {
    const size_t hit = s.find(sep, pos);
    if (hit == std::u16string_view::npos) break;
    out.emplace_back(s.substr(pos, hit - pos));
    pos = hit + 1;
  }
  // The rest is added even when empty, so n separators give n + 1 pieces: "a,,b," gives "a", "",
  // "b" and "".
  out.emplace_back(s.substr(pos));
  return out;
}

std::u16string DecodeUtf8(const ByteArray& bytes) {
  if (bytes == nullptr) return std::u16string();
  const uint8_t* p = bytes.data();
  size_t n = static_cast<size_t>(bytes.Length());
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) p += 3, n -= 3;
  return Utf8ToUtf16(p, n);
}

ByteArray EncodeUtf8(std::u16string_view s) {
  const std::string u = Utf16ToUtf8(s);
  ByteArray out(static_cast<int32_t>(u.size()));
  for (size_t i = 0; i < u.size(); ++i) out.data()[i] = static_cast<uint8_t>(u[i]);
  return out;
}

bool ParseInt(std::u16string_view s, int32_t& value) {
  if (s.empty()) return false;
  size_t i = 0;
  bool negative = false;
  if (s[0] == u'-' || s[0] == u'+') {
    negative = s[0] == u'-';
    i = 1;
  }
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    v = v * 10 + (s[i] - u'0');
    // Stopping here keeps `v` far from the 64-bit limit however many digits follow. One more than
    // INT32_MAX is let through because "-2147483648" needs it.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  // The sign is known now, so "2147483648" fails and "-2147483648" passes. `value` is written only
  // on success.
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

std::u16string Decimal(int64_t v) { return FormatInt(v).str(); }

std::u16string Padded(int64_t v, int width) {
  std::u16string s = Decimal(v);
  // Compared as int, so a negative width adds nothing instead of turning into a huge unsigned one.
  // With width 3, 7 gives "007" and 1234 stays as it is.
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), u'0');
  return s;
}

}  // namespace ardel::stage::util::text
