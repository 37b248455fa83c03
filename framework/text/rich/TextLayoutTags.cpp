// The text layout's markup vocabulary read, and the tag-removal patterns.
#include "framework/text/rich/TextLayoutTags.h"

#include "framework/io/codec/Regex16.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::ui::rich {

// A tag matches a pattern when both are identical, or when both agree up to and including the
// pattern's first "=", so the value plays no part. The result is the index into TAG, which must
// keep the order of the Tag enum.
int32_t MatchTag(std::u16string_view tag) {
  const size_t eq = tag.find(u'=');
  for (int32_t k = 0; k < TextLayout::TAG_COUNT; ++k) {
    const std::u16string_view pattern(TextLayout::TAG[k]);
    if (tag == pattern) return k;
    const size_t peq = pattern.find(u'=');
    if (eq != std::u16string_view::npos && peq != std::u16string_view::npos &&
        tag.substr(0, peq + 1) == pattern.substr(0, peq + 1))
      return k;
  }
  return -1;
}

std::u16string_view TagValue(std::u16string_view tag) {
  const size_t eq = tag.find(u'=');
  // Without this length check the count in the next line would wrap below zero. The last character
  // is dropped as the closing ">" without being looked at.
  if (eq == std::u16string_view::npos || tag.size() < eq + 2) return {};
  return tag.substr(eq + 1, tag.size() - eq - 2);
}

int32_t DecimalValue(std::u16string_view value) {
  size_t k = 0;
  bool negative = false;
  if (k < value.size() && (value[k] == u'-' || value[k] == u'+')) negative = value[k++] == u'-';
  if (k == value.size()) return 0;
  int64_t n = 0;
  for (; k < value.size(); ++k) {
    if (value[k] < u'0' || value[k] > u'9') return 0;
    n = n * 10 + (value[k] - u'0');
    // Stops before n can overflow, yet lets 2147483648 through so that "-2147483648" can still be
    // read; the final range check turns the positive one into 0.
    if (n > 0x80000000LL) return 0;
  }
  if (negative) n = -n;
  return n > 0x7FFFFFFFLL || n < -0x80000000LL ? 0 : static_cast<int32_t>(n);
}

int32_t HexValue(std::u16string_view value) {
  // Eight digits just fill 32 bits. With the top bit set the result is negative: "ffffffff" gives
  // -1.
  if (value.empty() || value.size() > 8) return 0;
  uint32_t n = 0;
  for (char16_t c : value) {
    uint32_t d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      return 0;
    n = n * 16 + d;
  }
  return static_cast<int32_t>(n);
}

int32_t ColorValue(std::u16string_view value) {
  int32_t color = HexValue(value);
  // A comma is no hexadecimal digit, so a decimal triple always arrives here with 0. "255,128,0"
  // becomes 0xFF0000 | 0x8000 = 0xFF8000. Missing parts count as 0, and a fourth is not read
  // because shift has dropped below 0.
  if (color == 0 && value.find(u',') != std::u16string_view::npos) {
    int32_t shift = 16;
    size_t from = 0;
    while (shift >= 0 && from <= value.size()) {
      size_t comma = value.find(u',', from);
      if (comma == std::u16string_view::npos) comma = value.size();
      // A component may stand between spaces ("<bo=209, 209, 209, 255 >").
      std::u16string_view part = value.substr(from, comma - from);
      while (!part.empty() && part.front() == u' ') part.remove_prefix(1);
      while (!part.empty() && part.back() == u' ') part.remove_suffix(1);
      color |= DecimalValue(part) << shift;
      shift -= 8;
      from = comma + 1;
    }
  }
  // Keeps the low 24 bits, so an eight-digit value loses its top two digits.
  return color & 0xFFFFFF;
}

// The last letter of each axis wins and unknown letters are skipped: "rb" gives 4 and 64, "lr"
// gives 4 and leaves vertical alone.
void Alignment(std::u16string_view value, int32_t& horizontal, int32_t& vertical) {
  for (char16_t c : value) {
    switch (c) {
      case u'l':
        horizontal = 1;
        break;
      case u'c':
        horizontal = 2;
        break;
      case u'r':
        horizontal = 4;
        break;
      case u't':
        vertical = 16;
        break;
      case u'm':
        vertical = 32;
        break;
      case u'b':
        vertical = 64;
        break;
      default:
        break;
    }
  }
}

// Chooses the form by whether the preceding character ends in a consonant. Hangul syllables run in
// groups of 28 whose first member has no final: 가 (remainder 0) takes 는, 각 (remainder 1) takes 은.
// The digits 2, 4, 5 and 9 are read with a vowel ending; anything else outside Hangul counts as a
// consonant ending. An unknown selector gives empty text.
std::u16string_view KoreanParticle(int32_t n, char16_t before) {
  bool final;
  if (before >= 0xAC00 && before <= 0xD7A3)
    final = (before - 0xAC00) % 28 > 0;
  else if (before == u'2' || before == u'4' || before == u'5' || before == u'9')
    final = false;
  else
    final = true;
  switch (n) {
    case 0:
      return final ? u"은" : u"는";
    case 1:
      return final ? u"이" : u"가";
    case 2:
      return final ? u"을" : u"를";
    case 3:
      return final ? u"으로" : u"로";
    case 4:
      return final ? u"과" : u"와";
    default:
      return u"";
  }
}

}  // namespace ardel::stage::ui::rich

namespace ardel::stage::ui {

namespace {
// Null text stays null instead of turning into an empty string.
String RemoveMatches(const util::Regex16& pattern, const String& text) {
  return text.IsNull() ? text : pattern.Replace(text, u"");
}
}  // namespace

// Removes the listed tags, opening or closing, and keeps the text between them. Tags not in the
// list, such as ruby, stay in the text.
String TextLayout::RemoveTag(const String& text) {
  static const util::Regex16 pattern(u"</?(co|si|st|bl|po|pic|bo|br)(=[a-zA-Z0-9\\-\\+,]+)?>");
  return RemoveMatches(pattern, text);
}

// The opening form needs a value here, so a bare "<po>" stays.
String TextLayout::RemovePositionTag(const String& text) {
  static const util::Regex16 pattern(u"<(po=[a-zA-Z0-9]+|/po)>");
  return RemoveMatches(pattern, text);
}

String TextLayout::RemoveColorTag(const String& text) {
  static const util::Regex16 pattern(u"<(co=[a-zA-Z0-9,]+|/co)>");
  return RemoveMatches(pattern, text);
}

}  // namespace ardel::stage::ui
