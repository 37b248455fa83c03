// A byte text without the blanks around it.
#pragma once

#include <string>
#include <string_view>

namespace ardel {

// `s` without the spaces, tabs, carriage returns and line feeds at its
// start and end; empty when it holds nothing else.
inline std::string TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::string();
  const size_t last = s.find_last_not_of(kBlanks);
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace ardel
