// The system's text type: a sequence of UTF-16 code units that can also be
// absent. Absent and empty are different values: an absent text is written as
// the length -1 in binary forms and prints as "null" where the framework says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ardel {

class String {
 public:
  // A default-made text is absent, like an unset reference.
  String() noexcept = default;
  String(std::nullptr_t) noexcept {}
  String(const char16_t* s) : str_(s ? std::u16string(s) : std::u16string()), null_(s == nullptr) {}
  String(const char16_t* s, std::size_t n) : str_(s, n), null_(false) {}
  String(std::u16string s) noexcept : str_(std::move(s)), null_(false) {}
  String(std::u16string_view s) : str_(s), null_(false) {}
  explicit String(char16_t c) : str_(1, c), null_(false) {}

  // Text from UTF-8 source bytes (literals in code, file names, messages of
  // the platform). Malformed sequences become U+FFFD.
  static String FromUtf8(std::string_view utf8);
  // The empty (present) text.
  static String Empty() { return String(std::u16string()); }

  bool IsNull() const noexcept { return null_; }
  // True for an absent or an empty text.
  bool IsNullOrEmpty() const noexcept { return null_ || str_.empty(); }

  // Number of UTF-16 units. An absent text has no length: null-reference error.
  int32_t Length() const;
  // The unit at `index`; outside the text: index-out-of-range error.
  char16_t operator[](int32_t index) const;
  char16_t CharAt(int32_t index) const { return (*this)[index]; }

  // The units; an absent text fails with a null-reference error.
  const std::u16string& str() const;
  std::u16string_view view() const { return str(); }
  const char16_t* data() const { return str().data(); }
  // The units, or an empty sequence for an absent text (for code that treats
  // absent like empty, as concatenation does).
  const std::u16string& OrEmpty() const noexcept { return str_; }
  // Room for `units` units, so that a text up to that long assigned later
  // takes it in place; the text itself (absent or not) is unchanged.
  void Reserve(std::size_t units) { str_.reserve(units); }

  // UTF-8 form for logs, messages and file names; "null" for an absent text.
  std::string ToUtf8() const;

  // Equality by content; two absent texts are equal, absent never equals present.
  friend bool operator==(const String& a, const String& b) noexcept {
    // Compared as bytes: the standard library compares UTF-16 units one at
    // a time, and ids are compared many times a frame.
    return a.null_ == b.null_ && a.str_.size() == b.str_.size() &&
           std::memcmp(a.str_.data(), b.str_.data(), a.str_.size() * sizeof(char16_t)) == 0;
  }
  friend bool operator==(const String& a, std::nullptr_t) noexcept { return a.null_; }
  friend bool operator==(const String& a, const char16_t* b) noexcept {
    return b == nullptr ? a.null_ : (!a.null_ && a.str_ == b);
  }
  // Ordinal order of the units (absent first), for ordered containers.
  friend bool operator<(const String& a, const String& b) noexcept {
    if (a.null_ || b.null_) return a.null_ && !b.null_;
    return a.str_ < b.str_;
  }

  // Makes it the present text `s` in the room it has: a kept text filled
  // again allocates only when it grows.
  String& Assign(std::u16string_view s) {
    null_ = false;
    str_.assign(s);
    return *this;
  }

  // Concatenation treats an absent text as empty; the result is present.
  String& operator+=(const String& o) {
    null_ = false;
    str_ += o.str_;
    return *this;
  }
  String& operator+=(char16_t c) {
    null_ = false;
    str_ += c;
    return *this;
  }
  friend String operator+(String a, const String& b) { return a += b; }
  friend String operator+(String a, const char16_t* b) { return a += String(b); }
  friend String operator+(const char16_t* a, const String& b) { return String(a) += b; }
  friend String operator+(String a, char16_t c) { return a += c; }

  std::size_t Hash() const noexcept { return null_ ? 0x9e3779b9u : std::hash<std::u16string>()(str_); }

 private:
  std::u16string str_;
  bool null_ = true;
};

// GoogleTest and stream output: the UTF-8 form.
std::ostream& operator<<(std::ostream& os, const String& s);
void PrintTo(const String& s, std::ostream* os);

}  // namespace ardel

template <>
struct std::hash<ardel::String> {
  std::size_t operator()(const ardel::String& s) const noexcept { return s.Hash(); }
};
