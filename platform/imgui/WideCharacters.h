// Characters beyond U+FFFF through a GUI library built with 16-bit characters
// (the system's Dear ImGui): the library would take such a character as
// U+FFFD, so each one the entry shows or the player types stands in the
// library's buffer as a noncharacter of its own (U+FDD0 to U+FDEF, which
// the library's field takes, unlike the private-use ones it filters out),
// and is given back when the buffer is read. Characters of the stand-ins'
// range that come in are stood in for too, so every stand-in read back is
// one this table gave. An entry holds a few characters: the table starts
// again with each entry opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ardel::platform {

class WideCharacters {
 public:
  // The stand-ins' range, taken from its top down.
  static constexpr char32_t FIRST = 0xFDD0, LAST = 0xFDEF;

  // `utf8` with every character beyond U+FFFF (and every character of the
  // stand-ins' range) as its stand-in; once the range is used up, a new
  // character beyond U+FFFF becomes U+FFFD as the library would make it.
  std::string ToLayer(std::string_view utf8);
  // `utf8` with every stand-in this table gave as its character again.
  std::string FromLayer(std::string_view utf8) const;
  // Forgets the stand-ins given (no text the library holds uses them).
  void Clear() { given_.clear(); }

  // The table the desktop's GUI layer and its overlays share (the library's
  // context is one for the process as well).
  static WideCharacters& Shared();

 private:
  char32_t StandIn(char32_t c);
  std::vector<char32_t> given_;  // given_[i] stands as LAST - i
};

}  // namespace ardel::platform
