// Outlined, shadowed and width-limited text over the core line drawing and
// the text layout.
#include <cmath>
#include <cstdlib>

#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::ui {
namespace {

String OrNull(const String& s) { return s.IsNull() ? String(u"null") : s; }

}  // namespace

void Graphics::DrawStringBold(const String& str, float x, float y, int32_t color, int32_t anchor) {
  const int32_t old = color_;
  const String text = Service<util::LanguageServices>::Get()->TranslateText(OrNull(str), true);
  SetColor(color);
  int32_t q = outlineQuality_;
  // Dense displays drop one ring.
  const float dpi = Service<FontEngineServices>::Get()->Dpi();
  const float r = ApplicationCalls::GetScaleRatio(false);
  if (r > 0 && outlineWidth_ > 0 && dpi * 100 / r / outlineWidth_ > 150 && q > 0) --q;
  static constexpr float kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (int32_t i = 1; i <= q + 1; ++i) {
    const float d = outlineWidth_ * static_cast<float>(i) / static_cast<float>(q + 1);
    for (const auto& o : kOffsets) DrawString(text, x + o[0] * d, y + o[1] * d, anchor);
  }
  SetColor(old);
  DrawString(text, x, y, anchor);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int32_t color, int32_t anchor) {
  const int32_t old = color_;
  const String text = Service<util::LanguageServices>::Get()->TranslateText(OrNull(str), true);
  SetColor(color);
  const int32_t q = outlineQuality_;
  for (int32_t i = 1; i <= q + 1; ++i) {
    const float d = outlineWidth_ * static_cast<float>(i) / static_cast<float>(q + 1);
    DrawString(text, x + d, y, anchor);
    DrawString(text, x, y + d, anchor);
    DrawString(text, x + d, y + d, anchor);
  }
  SetColor(old);
  DrawString(text, x, y, anchor);
}

float Graphics::LayoutBox(const String& text, float x, float y, float width, int32_t h, int32_t color,
                          int32_t anchor) {
  const float w = Service<FontLayoutServices>::Get()->DrawBox(*this, text, x, y, width, h, color, lineSpacing_, anchor);
  if (!std::isnan(w)) return w;
  // No layout: one line in the box.
  const int32_t old = color_;
  SetColor(color);
  float lx = x;
  if (anchor & ANCHOR_CENTER) lx = x + width / 2;
  else if (anchor & ANCHOR_RIGHT) lx = x + width;
  DrawString(text, lx, y, (anchor & 7) | ANCHOR_TOP);
  SetColor(old);
  return std::min(font_.StringWidthF(text), width);
}

float Graphics::DrawText(const String& str, float x, float y, float width, int32_t anchor) {
  if (width < 0) {
    x += width;
    width = -width;
  }
  const String text = OrNull(str);
  int32_t b = anchor;
  if ((anchor & (ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) b |= ANCHOR_MIDDLE;
  int32_t h = font_.GetHeight();
  if ((anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) && static_cast<float>(font_.StringWidth(text)) > width) {
    drawTextTmp_.Copy(font_);
    while (h >= 4 && static_cast<float>(drawTextTmp_.StringWidth(text)) > width) {
      --h;
      drawTextTmp_.SetSize(h, false);
    }
    if (h < 4) h = 3;
  }
  if (anchor & ANCHOR_MIDDLE) {
    y -= static_cast<float>(h) / 2;
    b &= ~ANCHOR_MIDDLE;
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= static_cast<float>(h);
    b &= ~ANCHOR_BOTTOM;
  }
  return LayoutBox(text, x, y, width, h, color_, b);
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int32_t color, int32_t anchor) {
  const String text = OrNull(str);
  int32_t b = anchor;
  if ((anchor & (ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) b |= ANCHOR_MIDDLE;
  const int32_t used = font_.GetHeight();
  if (anchor & ANCHOR_MIDDLE) y -= static_cast<float>(used / 2);
  else if (anchor & ANCHOR_BOTTOM) y -= static_cast<float>(used);
  const int32_t old = color_;
  const int32_t q = outlineQuality_;
  for (int32_t i = 1; i <= q + 1; ++i) {
    const float d = outlineWidth_ * static_cast<float>(i) / static_cast<float>(q + 1);
    for (int32_t j = 0; j < 3; ++j) {
      for (int32_t k = 0; k < 3; ++k) {
        if (j == 1 && k == 1) continue;
        LayoutBox(text, x - d + d * static_cast<float>(k), y - d + d * static_cast<float>(j), width, used, color, b);
      }
    }
  }
  return LayoutBox(text, x, y, width, used, old, b);
}

float Graphics::TextWidth(const String& str, float width) {
  const String text = OrNull(str);
  float w = font_.StringWidthF(text);
  if (std::fabs(width) < w) {
    Font tmp(font_);
    int32_t h = tmp.GetHeight();
    while (h > 3) {
      w = static_cast<float>(tmp.StringWidth(text));
      if (w <= std::fabs(width)) break;
      --h;
      tmp.SetSize(h, false);
    }
    tmp.Dispose();
  }
  return w;
}

}  // namespace ardel::stage::ui
