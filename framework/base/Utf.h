// The framework's own UTF-8 codec between bytes and UTF-16 units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ardel {

// Decodes UTF-8. Malformed input never fails: each maximal ill-formed
// subsequence becomes one U+FFFD (the Unicode recommended practice). No
// byte-order mark is skipped here.
std::u16string Utf8ToUtf16(const uint8_t* bytes, std::size_t length);
// The same units written at `out`, which has room for `length` of them (no
// byte makes more than one unit); answers the end of what was written.
char16_t* Utf8ToUtf16(const uint8_t* bytes, std::size_t length, char16_t* out);
// The same, and whether any unit written is U+FFFD (from a damaged sequence
// or a well-formed one).
char16_t* Utf8ToUtf16(const uint8_t* bytes, std::size_t length, char16_t* out, bool& replaced);
inline std::u16string Utf8ToUtf16(std::string_view s) {
  return Utf8ToUtf16(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Encodes UTF-16 as UTF-8 without a byte-order mark. A lone surrogate unit has
// no UTF-8 form and becomes EF BF BD.
std::string Utf16ToUtf8(std::u16string_view units);
// The same bytes written at `out`, which has room for Utf8Length(units) of
// them; answers the end of what was written.
char* Utf16ToUtf8(std::u16string_view units, char* out);

// Number of UTF-8 bytes that Utf16ToUtf8 writes for `units`.
std::size_t Utf8Length(std::u16string_view units) noexcept;

}  // namespace ardel
