// Standing in for characters the GUI library cannot hold.
#include "platform/imgui/WideCharacters.h"

#include <algorithm>

#include "framework/base/Utf.h"

namespace ardel::platform {

namespace {

// The text's characters; an unpaired surrogate stays as it is.
template <typename Each>
void EachCharacter(const std::u16string& units, Each each) {
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // A high surrogate counts as half a pair only if a low one follows within the text. D83D DE00
    // gives 10000 + (3D << 10) + 200 = 1F600, all in hexadecimal, and the second unit is skipped.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      each(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00));
      ++i;
    } else {
      each(static_cast<char32_t>(u));
    }
  }
}

void Append(std::u16string& out, char32_t c) {
  if (c >= 0x10000) {
    out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(c));
  }
}

}  // namespace

char32_t WideCharacters::StandIn(char32_t c) {
  const auto at = std::find(given_.begin(), given_.end(), c);
  if (at != given_.end()) return LAST - static_cast<char32_t>(at - given_.begin());
  if (given_.size() > LAST - FIRST) return c >= 0x10000 ? 0xFFFD : c;
  given_.push_back(c);
  return LAST - static_cast<char32_t>(given_.size() - 1);
}

std::string WideCharacters::ToLayer(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  bool wide = false;
  EachCharacter(units, [&](char32_t c) { wide = wide || c >= 0x10000 || (c >= FIRST && c <= LAST); });
  // Text with nothing to replace goes back byte for byte, without the trip through UTF-16.
  if (!wide) return std::string(utf8);
  std::u16string out;
  EachCharacter(units, [&](char32_t c) { Append(out, c >= 0x10000 || (c >= FIRST && c <= LAST) ? StandIn(c) : c); });
  return Utf16ToUtf8(out);
}

std::string WideCharacters::FromLayer(std::string_view utf8) const {
  const std::u16string units = Utf8ToUtf16(utf8);
  const auto given = [&](char32_t c) { return c <= LAST && c > LAST - given_.size(); };
  bool any = false;
  EachCharacter(units, [&](char32_t c) { any = any || given(c); });
  if (!any) return std::string(utf8);
  std::u16string out;
  EachCharacter(units, [&](char32_t c) { Append(out, given(c) ? given_[LAST - c] : c); });
  return Utf16ToUtf8(out);
}

WideCharacters& WideCharacters::Shared() {
  static WideCharacters table;
  return table;
}

}  // namespace ardel::platform
