// Styled text values: construction, the style property and drawing.
#include "framework/text/rich/TextContents.h"

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"

namespace ardel::stage::ui {

namespace {
// The cast goes through the unsigned literal because 0xFF000000 does not fit a signed 32-bit
// integer.
const int32_t kOpaqueBlack = static_cast<int32_t>(0xFF000000u);
}  // namespace

TextContents::TextContents(const String& text, int32_t color, int32_t style, int32_t color2, int32_t size)
    : Text(text), Color2(kOpaqueBlack), fontSize_(size), color_(color) {
  // SetStyle writes Color2 itself, so a second colour given by the caller has to be put in after
  // it. A color2 of 0 means none was given and keeps the style's own.
  SetStyle(style);
  if (color2 != 0) Color2 = color2;
}

// The default marks are added after the delegated constructor has run, since its SetStyle clears
// StyleDefault.
TextContents::TextContents(const String& text) : TextContents(text, kOpaqueBlack, Plain, 0, 12) {
  flag_ |= SizeDefault | ColorDefault | StyleDefault;
}

TextContents::TextContents(const String& text, int32_t color) : TextContents(text, color, Plain, 0, 12) {
  flag_ |= SizeDefault | StyleDefault;
}

TextContents::TextContents(const String& text, int32_t color, int32_t size)
    : TextContents(text, color, Plain, 0, size) {
  flag_ |= StyleDefault;
}

TextContents::TextContents(const String& text, int32_t color, int32_t style, int32_t color2)
    : TextContents(text, color, style, color2, 12) {
  flag_ |= SizeDefault;
}

TextContents::TextContents(Graphics& g, const String& label, int32_t style, int32_t color2)
    : Text(label), Color2(kOpaqueBlack), fontSize_(g.GetFont().GetSize()), color_(g.GetColor()) {
  SetStyle(style);
  if (color2 != 0) Color2 = color2;
}

TextContents::TextContents(Graphics& g, const String& label) : TextContents(g, label, Plain, 0) {
  flag_ |= StyleDefault;
}

// Choosing a style counts as a decision by the caller, so the default mark goes too. Color2 is
// overwritten in each case, and a custom one must be set afterwards.
void TextContents::SetStyle(int32_t style) {
  flag_ &= ~(Bold | Shadow | StyleDefault);
  if (style == StyleShadow) {
    flag_ |= Shadow;
    Color2 = Graphics::GetColorOfRGB(0, 0, 0, 64);
  } else if (style == StyleBold) {
    flag_ |= Bold;
    Color2 = kOpaqueBlack;
  } else {
    Color2 = 0;
  }
}

void TextContents::Draw(Graphics& g, float x, float y, int32_t anchor) const {
  if (Text.IsNull()) return;
  int32_t size = fontSize_;
  if (WidthMax > 0) {
    // Sizes below 3 are presets when asked for as presets: the shrinking
    // goes on in plain pixels down to 1.
    Font font = g.GetFont();
    // The measuring font starts from the same size value as the drawing, on a copy, so the
    // context's font stays as it was.
    font.SetSize(size, true);
    while (font.StringWidth(Text) > WidthMax && size > 1) {
      --size;
      // Without 0x20 or 0x40 in the anchor, y moves down half a pixel for each pixel taken off: a
      // text shrunk from 16 to 12 is drawn 2 lower.
      if ((anchor & 0x60) == 0) y += 0.5f;
      font.SetSize(size, size >= 3);
    }
  }
  // A size that shrank to 1 or 2 is set as plain pixels, so that it is not read as a preset. An
  // unshrunk one keeps its preset meaning through PushFont.
  if (size < 3 && size != fontSize_) {
    Font font = g.GetFont();
    font.SetSize(size, false);
    g.PushFont();
    g.SetFont(font);
  } else {
    g.PushFont(size);
  }
  // Both branches above push exactly one font, which this takes off again on leaving.
  ScopeExit pop{[&g] { g.PopFont(); }};
  if (IsShadow()) {
    // The shadow is drawn first, to the right, diagonally and below, so that the text itself lies
    // on top.
    g.SetColor(Graphics::GetColorOfRGB(0, 0, 0, 64));
    g.DrawString(Text, x + 1, y, anchor);
    g.DrawString(Text, x + 1, y + 1, anchor);
    g.DrawString(Text, x, y + 1, anchor);
  }
  g.SetColor(color_);
  if (IsBold())
    g.DrawStringBold(Text, x, y, Color2, anchor);
  else
    g.DrawString(Text, x, y, anchor);
}

}  // namespace ardel::stage::ui
