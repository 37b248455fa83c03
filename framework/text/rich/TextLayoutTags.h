// Reading the text layout's markup: which tag of the vocabulary a "<...>"
// is, the decimal and hexadecimal readings of its value, colours written as
// six hexadecimal digits or as decimal parts, alignment letters and the
// Korean particle that follows a character.
#pragma once

#include <cstdint>
#include <string_view>

namespace ardel::stage::ui::rich {

// The tag numbers of the vocabulary, in matching order.
enum Tag : int32_t {
  TAG_CO,
  TAG_CO_END,
  TAG_SI,
  TAG_SI_END,
  TAG_ST,
  TAG_ST_END,
  TAG_BL,
  TAG_BL_END,
  TAG_PO,
  TAG_PIC,
  TAG_BO,
  TAG_BO_END,
  TAG_BTN,
  TAG_FF,
  TAG_KR,
  TAG_EM,
  TAG_EM_END,
  TAG_RUBY,
  TAG_RUBY_END
};

// The vocabulary's number of `tag` ("<" to ">" inclusive), -1 when none matches.
int32_t MatchTag(std::u16string_view tag);
// The part between "=" and ">" (empty without "=").
std::u16string_view TagValue(std::u16string_view tag);
// The value read as a whole decimal or hexadecimal number, 0 when it is not one.
int32_t DecimalValue(std::u16string_view value);
int32_t HexValue(std::u16string_view value);
// A colour of "<co=" or "<bo=": six hexadecimal digits, or up to three
// decimal parts r,g,b; 24 bits.
int32_t ColorValue(std::u16string_view value);
// The alignment bits of "<po=" letters: the horizontal and vertical ones, each
// left unchanged when no letter names it.
void Alignment(std::u16string_view value, int32_t& horizontal, int32_t& vertical);
// The particle of selector `n` after the character `before` (0: the tag
// starts the text).
std::u16string_view KoreanParticle(int32_t n, char16_t before);

}  // namespace ardel::stage::ui::rich
