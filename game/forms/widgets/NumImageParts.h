// What the number glyph forms share: the character-to-frame mapping, the
// comma and point shifts, the anchor bits and the lenient per-cell arrays.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/Array.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::RuDoviRediro::num_image_detail {

constexpr int32_t ANCHOR_CENTER = 2;
constexpr int32_t ANCHOR_RIGHT = 4;
constexpr int32_t ANCHOR_MIDDLE = 32;
constexpr int32_t ANCHOR_BOTTOM = 64;

// The glyph of a character: lower-case letters from frame 0 on, anything
// else its code minus 48 ("0"-"9" give 0-9).
inline int32_t CharFrame(char16_t c) { return c > 96 ? static_cast<int32_t>(c) - 97 : static_cast<int32_t>(c) - 48; }
// With the marks of the text form.
inline int32_t FrameOf(char16_t c, int32_t commaPoint, int32_t minusPoint, int32_t decimalPoint) {
  switch (c) {
    case u'/':
      return 10;
    case u',':
      return commaPoint;
    case u'-':
      return minusPoint;
    case u'.':
      return decimalPoint;
    default:
      return CharFrame(c);
  }
}
// The horizontal shift of a glyph gw pixels wide: the slash one pixel right,
// the point a quarter and the comma half of a cell and a quarter left.
inline int32_t Shift(char16_t c, int32_t padding, int32_t gw) {
  switch (c) {
    case u'/':
      return 1;
    case u'.':
      return -((padding + gw + gw / 4) / 4);
    case u',':
      return -((padding + gw + gw / 4) / 2);
    default:
      return 0;
  }
}
// Characters that take a cell (every one but the comma).
inline int32_t Glyphs(std::u16string_view text) {
  int32_t n = 0;
  for (char16_t c : text) n += c != u',';
  return n;
}
inline int32_t At(const Array<int32_t>& values, int32_t i) {
  return values != nullptr && i >= 0 && i < values.Length() ? values[i] : 0;
}
inline bool Visible(const Array<bool>& flags, int32_t i) {
  return flags == nullptr || i < 0 || i >= flags.Length() || flags[i];
}
inline stage::ui::Seb* SheetOf(stage::ui::ResourcePack& rm, int32_t seb) {
  if (seb < 0 || seb >= static_cast<int32_t>(rm.seb.size())) return nullptr;
  return rm.seb[static_cast<size_t>(seb)].get();
}

}  // namespace ardel::RuDoviRediro::num_image_detail
