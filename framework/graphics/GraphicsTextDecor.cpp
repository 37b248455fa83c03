// Outlined, shadowed and width-limited text over the core line drawing and
// the text layout, the width such a text takes, and shrinking the font until
// a set of labels fits.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/base/ScopeExit.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsTextShared.h"
#include "framework/graphics/ScratchText.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::ui {
namespace {

std::shared_ptr<FontLayoutServices> Layout() { return Service<FontLayoutServices>::Get(); }

// Steps to the eight neighbours of a point and, for a shadow, to the three on its right and below;
// OutlineRings multiplies them by a ring's distance.
constexpr float kOutline[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr float kShadow[3][2] = {{1, 0}, {0, 1}, {1, 1}};

}  // namespace

void Graphics::OutlineRings(const String& text, float x, float y, int32_t anchor, int32_t rings, bool shadow,
                            bool layout) {
  // The rings lie at equal steps up to outlineWidth_: width 3 in 3 rings gives distances 1, 2 and
  // 3, with 8 copies of the text at each, or 3 for a shadow. Under the layout the colour tags are
  // taken out, so that they do not recolour the copies.
  String store;
  const String& copy = layout ? Layout()->RemoveColorTag(text, store) : text;
  for (int32_t i = 1; i <= rings; ++i) {
    const float d = outlineWidth_ * static_cast<float>(i) / static_cast<float>(rings);
    const auto draw = [&](const float(&o)[2]) {
      if (layout) {
        DrawString2(nullptr, copy, x + o[0] * d, y + o[1] * d, anchor);
      } else {
        DrawString(copy, x + o[0] * d, y + o[1] * d, anchor);
      }
    };
    if (shadow) {
      for (const auto& o : kShadow) draw(o);
    } else {
      for (const auto& o : kOutline) draw(o);
    }
  }
}

// ---- Outlined and shadowed lines ----

// A plain line is translated first; one holding markup is drawn through the
// text layout instead. The format is begun, the rings are drawn in `color`,
// then the line itself in the colour that was set.
void Graphics::DecoratedLine(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                             int32_t anchor, bool layout, RingStep rings) {
  const String& given = OrNullText(str);
  ScratchText scratch;
  const String& text = layout ? given : OrNullText(TextLanguage()->TranslatedText(given, true, scratch.Get()));
  // The second call has layout true, so it cannot come back here. It is made before BeginFormat,
  // so lf is passed on and still applied only once.
  if (!layout && PeekAutoTextLayout() && TextHas(text, u'<')) {
    DecoratedLine(lf, text, x, y, color, anchor, true, rings);
    return;
  }
  const int32_t old = color_;
  FormatState st;
  BeginFormat(lf, x, y, anchor, true, st);
  SetColor(color);
  (this->*rings)(text, x, y, anchor, layout);
  SetColor(old);
  // BeginFormat has already applied lf to the font, x, y and anchor, so rings and line share one
  // position. No format is passed on here, as it would move the line a second time.
  if (layout) {
    DrawString2(nullptr, text, x, y, anchor);
  } else {
    DrawString(text, x, y, anchor);
  }
  EndFormat(st);
}

void Graphics::BoldRings(const String& text, float x, float y, int32_t anchor, bool layout) {
  if (font_.useFontTexture_) {
    // The plugin's outlined picture of the text.
    fontTextureBold_ = true;
    // DrawStringScreen takes the outlined picture while the flag is set, so one draw replaces all
    // the rings. The flag is cleared even if that draw throws.
    ScopeExit plain{[this] { fontTextureBold_ = false; }};
    if (layout) {
      DrawString2(nullptr, text, x, y, anchor);
    } else {
      DrawString(text, x, y, anchor);
    }
    return;
  }
  int32_t q = outlineQuality_;
  if (!layout) {
    // Dense displays drop one ring.
    const float dpi = Service<FontEngineServices>::Get()->Dpi();
    const float r = ApplicationCalls::GetScaleRatio(false);
    // With dpi 320, ratio 100 and width 2 the value is 160, so quality 1 falls to 0. OutlineRings
    // gets q + 1, which still leaves one ring.
    if (dpi * 100 / r / outlineWidth_ > 150) q = std::max(0, q - 1);
  }
  // The controller-button glyphs stay out of the rings.
  const std::shared_ptr<FontLayoutServices> glyphs = Layout();
  // The pointer is held until the end, so the same service object is told to hide the glyphs and
  // to show them again.
  glyphs->SetButtonVisible(false);
  ScopeExit show{[&glyphs] { glyphs->SetButtonVisible(true); }};
  OutlineRings(text, x, y, anchor, q + 1, false, layout);
}

void Graphics::ShadowRings(const String& text, float x, float y, int32_t anchor, bool layout) {
  OutlineRings(text, x, y, anchor, outlineQuality_ + 1, true, layout);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int32_t color, int32_t anchor) {
  DrawStringBold(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringBold(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                              int32_t anchor) {
  DecoratedLine(lf, str, x, y, color, anchor, false, &Graphics::BoldRings);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int32_t color, int32_t anchor) {
  DrawStringBold2(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                               int32_t anchor) {
  DecoratedLine(lf, str, x, y, color, anchor, true, &Graphics::BoldRings);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int32_t color, int32_t anchor) {
  DrawStringShadow(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                                int32_t anchor) {
  DecoratedLine(lf, str, x, y, color, anchor, false, &Graphics::ShadowRings);
}

void Graphics::DrawStringShadow2(const String& str, float x, float y, int32_t color, int32_t anchor) {
  DrawStringShadow2(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const TextFormatServices* lf, const String& str, float x, float y, int32_t color,
                                 int32_t anchor) {
  DecoratedLine(lf, str, x, y, color, anchor, true, &Graphics::ShadowRings);
}

// ---- Width-limited text ----

float Graphics::LayoutBox(const String& text, float x, float y, float width, int32_t h, int32_t color, int32_t anchor) {
  // NaN from DrawBox stands for no layout; another value is the width taken and is returned as it
  // is.
  const float w = Layout()->DrawBox(*this, text, x, y, width, h, color, lineSpacing_, anchor);
  if (!std::isnan(w)) return w;
  // No layout: one line in the box.
  const int32_t old = color_;
  SetColor(color);
  float lx = x;
  // The plain line hangs on a point and not on a box, so the point moves to the box's middle or
  // right edge: x 10 and width 100 give 60 or 110.
  if (anchor & ANCHOR_CENTER) {
    lx = x + width / 2;
  } else if (anchor & ANCHOR_RIGHT) {
    lx = x + width;
  }
  DrawString(text, lx, y, (anchor & 7) | ANCHOR_TOP);
  SetColor(old);
  return std::min(font_.StringWidthF(text), width);
}

float Graphics::DrawText(const String& str, float x, float y, float width, int32_t anchor) {
  return DrawText(nullptr, str, x, y, width, anchor);
}

float Graphics::DrawText(const TextFormatServices* lf, const String& str, float x, float y, float width,
                         int32_t anchor) {
  // A negative width is a box reaching left from x: x 100 and width -40 become x 60 and width 40.
  if (width < 0) {
    x += width;
    width = -width;
  }
  const String& text = OrNullText(str);
  int32_t b = anchor;
  // Without a vertical anchor the box gets the middle one, but y stays where it is, because the
  // tests below look at anchor and not at b.
  if ((anchor & (ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) b |= ANCHOR_MIDDLE;
  FormatState st;
  BeginFormat(lf, x, y, b, true, st);
  int32_t h = font_.GetHeight();
  if ((anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) && static_cast<float>(font_.StringWidth(text)) > width) {
    // The line shrinks until the text fits, down to 3 at most.
    drawTextTmp_.Copy(font_);
    // Only the temporary font shrinks. font_ keeps its size, and the height found goes to the box
    // as h.
    while (h >= 4 && static_cast<float>(drawTextTmp_.StringWidth(text)) > width) {
      --h;
      drawTextTmp_.SetSize(h, false);
    }
    if (h < 4) h = 3;
  }
  if (anchor & ANCHOR_MIDDLE) {
    // From here on y is the top of the line, so the anchor bit is cleared as well. A line shrunk
    // to 14 moves up by 7, not by half its old height.
    y -= static_cast<float>(h) / 2;
    b &= ~ANCHOR_MIDDLE;
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= static_cast<float>(h);
    b &= ~ANCHOR_BOTTOM;
  }
  const float w = LayoutBox(text, x, y, width, h, color_, b);
  EndFormat(st);
  return w;
}

float Graphics::DecoratedText(const TextFormatServices* lf, const String& str, float x, float y, float width,
                              int32_t color, int32_t anchor, bool shadow) {
  if (shadow && width < 0) {
    x += width;
    width = -width;
  }
  const String& text = OrNullText(str);
  int32_t b = anchor;
  if ((anchor & (ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) b |= ANCHOR_MIDDLE;
  FormatState st;
  BeginFormat(lf, x, y, b, true, st);
  const int32_t used = font_.GetHeight();
  if (anchor & ANCHOR_MIDDLE) {
    y -= static_cast<float>(used / 2);
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= static_cast<float>(used);
  }
  const int32_t old = color_;
  {
    auto layout = Layout();
    const bool pictographs = layout->PictographVisible();
    layout->SetPictographVisible(false);
    // Pictographs are hidden for the rings only: the block ends before the last LayoutBox, and the
    // setting found on entry comes back there.
    ScopeExit restore{[&l = *layout, pictographs] { l.SetPictographVisible(pictographs); }};
    const int32_t q = outlineQuality_;
    for (int32_t i = 1; i <= q + 1; ++i) {
      const float d = outlineWidth_ * static_cast<float>(i) / static_cast<float>(q + 1);
      if (shadow) {
        for (const auto& o : kShadow) LayoutBox(text, x + o[0] * d, y + o[1] * d, width, used, color, b);
      } else {
        // Walks a 3 by 3 grid without its centre, where the text itself goes: with d 2, k from 0
        // to 2 gives x - 2, x and x + 2.
        for (int32_t j = 0; j < 3; ++j) {
          for (int32_t k = 0; k < 3; ++k) {
            if (j == 1 && k == 1) continue;
            LayoutBox(text, x - d + d * static_cast<float>(k), y - d + d * static_cast<float>(j), width, used, color,
                      b);
          }
        }
      }
    }
  }
  // Drawn last so that it lies over the rings, in the colour the context had on entry. The width
  // returned is that of this pass.
  const float w = LayoutBox(text, x, y, width, used, old, b);
  EndFormat(st);
  return w;
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int32_t color, int32_t anchor) {
  return DecoratedText(nullptr, str, x, y, width, color, anchor, false);
}

float Graphics::DrawTextBold(const TextFormatServices* lf, const String& str, float x, float y, float width,
                             int32_t color, int32_t anchor) {
  return DecoratedText(lf, str, x, y, width, color, anchor, false);
}

float Graphics::DrawTextShadow(const String& str, float x, float y, float width, int32_t color, int32_t anchor) {
  return DecoratedText(nullptr, str, x, y, width, color, anchor, true);
}

float Graphics::DrawTextShadow(const TextFormatServices* lf, const String& str, float x, float y, float width,
                               int32_t color, int32_t anchor) {
  return DecoratedText(lf, str, x, y, width, color, anchor, true);
}

float Graphics::TextWidth(const String& str, float width) { return TextWidth(nullptr, str, width); }

float Graphics::TextWidth(const TextFormatServices* lf, const String& str, float width) {
  const String& text = OrNullText(str);
  // Nothing is drawn, so the position is a dummy and BeginFormat is told not to move y. The font
  // size it sets still counts for the measuring.
  float x = 0, y = 0;
  int32_t anchor = ANCHOR_TOP | ANCHOR_LEFT;
  FormatState st;
  BeginFormat(lf, x, y, anchor, false, st);
  float w = font_.StringWidthF(text);
  if (std::fabs(width) < w) {
    Font tmp(font_);
    int32_t h = tmp.GetHeight();
    while (h > 3) {
      // The first round measures the full size again, now in whole units, so the text may pass
      // without shrinking. After that the copy of the font loses 1 each round.
      w = static_cast<float>(tmp.StringWidth(text));
      if (w <= std::fabs(width)) break;
      --h;
      tmp.SetSize(h, false);
    }
    tmp.Dispose();
  }
  EndFormat(st);
  return w;
}

// ---- Fitting a set of labels ----

int32_t Graphics::GetFontSize(int32_t widthMax, std::span<const String> strings) {
  auto lang = TextLanguage();
  std::vector<String> texts;
  texts.reserve(strings.size());
  // Translated once up front, since the widths are measured again for each size tried.
  for (const String& s : strings) texts.push_back(lang->LT(s, u""));
  const auto fits = [&] {
    for (const String& t : texts) {
      if (StringWidth(t) > widthMax) return false;
    }
    return true;
  };
  if (fits()) return -1;
  for (int32_t s = font_.GetHeight() - 1;; --s) {
    // A size of 5 or less is returned without measuring: from height 20 the sizes 19 to 6 are
    // tried, and if none fits the answer is 5, at which a label may still be too wide.
    if (s <= 5) return s;
    PushFont(s);
    const bool ok = fits();
    PopFont();
    if (ok) return s;
  }
}

// Returns by how much the font shrank and leaves the smaller font pushed until EndReduceFont:
// height 20 and a fit at 16 give 4. A result of 0 means that no font was pushed.
int32_t Graphics::BeginReduceFont(int32_t widthMax, std::span<const String> strings) {
  if (TextLanguage()->IsShortWords()) return 0;
  const int32_t s = GetFontSize(widthMax, strings);
  if (s == -1) return 0;
  const int32_t u = font_.GetHeight();
  PushFont(s);
  beginReduceFont_ = true;
  return u - s;
}

// The flag tells whether a font was pushed, so this may also follow a BeginReduceFont that
// returned 0. It is a flag and not a count, so pairs must not be nested.
void Graphics::EndReduceFont() {
  if (beginReduceFont_) PopFont();
  beginReduceFont_ = false;
}

}  // namespace ardel::stage::ui
