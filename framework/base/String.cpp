/*
 * Converts the nullable text to and from UTF-8 and gives checked access to its units; length and
 * indexing go through str(), which throws for an absent text.
 */
#include "framework/base/String.h"

#include <ostream>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"

namespace ardel {

String String::FromUtf8(std::string_view utf8) { return String(Utf8ToUtf16(utf8)); }

int32_t String::Length() const { return static_cast<int32_t>(str().size()); }

char16_t String::operator[](int32_t index) const {
  // Fetched before the range test, so an absent text raises the null-reference error whatever the
  // index.
  const std::u16string& s = str();
  if (index < 0 || static_cast<std::size_t>(index) >= s.size()) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return s[static_cast<std::size_t>(index)];
}

const std::u16string& String::str() const {
  if (null_) throw NullReferenceException("Object reference not set to an instance of an object.");
  return str_;
}

std::string String::ToUtf8() const { return null_ ? std::string("null") : Utf16ToUtf8(str_); }

std::ostream& operator<<(std::ostream& os, const String& s) { return os << s.ToUtf8(); }

// Keeps an absent text apart from a present "null", which ToUtf8 writes identically.
void PrintTo(const String& s, std::ostream* os) {
  if (s.IsNull())
    *os << "(absent)";
  else
    *os << '"' << s.ToUtf8() << '"';
}

}  // namespace ardel
