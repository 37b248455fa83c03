// Picture requests: their forms of construction, their request text and hash.
#include <cstdio>

#include "framework/base/Exceptions.h"
#include "framework/base/JString.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "framework/text/picture/GraphicsFont.h"

namespace ardel::stage::util {

namespace {

using Color = GraphicsFont::Data::Color;

// A null array becomes an empty one, so this form of construction takes "no colours" where the
// text form throws.
Array<Color> FromArgb(const Array<int32_t>& argb) {
  if (argb == nullptr) return Array<Color>(0);
  Array<Color> out(argb.Length());
  for (int32_t i = 0; i < argb.Length(); ++i) out[i] = ui::Graphics::ArgbToColor(argb[i]);
  return out;
}

// Colour texts separated by "|".
Array<Color> ColorList(const String& s) {
  // Null is refused, but an empty text is not: the loop below runs at least once, so it yields one
  // entry, made by GetColor from the empty piece.
  if (s.IsNull()) throw ArgumentNullException("GraphicsFont.Data: colour list is absent");
  std::vector<Color> colors;
  const std::u16string& t = s.str();
  size_t pos = 0;
  for (;;) {
    const size_t bar = t.find(u'|', pos);
    // The piece ends before the bar, or at the end of the text when no bar is left. "a|b" gives
    // "a" and "b"; "a|" gives "a" and an empty piece, so the list is always one longer than the
    // number of bars.
    colors.push_back(GraphicsFont::GetColor(String(t.substr(pos, bar == std::u16string::npos ? bar : bar - pos))));
    if (bar == std::u16string::npos) break;
    pos = bar + 1;
  }
  Array<Color> out(static_cast<int32_t>(colors.size()));
  for (size_t i = 0; i < colors.size(); ++i) out[static_cast<int32_t>(i)] = colors[i];
  return out;
}

String Decimal(int32_t v) { return java::lang::JString::ValueOf(v); }

String FontDataLowerCode() { return String(text::Lower(Language::GetLanguageCode().str())); }

}  // namespace

// Does not pass through Init: one opaque black font colour and no outline, with just the language
// code filled in besides.
GraphicsFont::Data::Data() : FontColors(Array<Color>({Color{0.0f, 0.0f, 0.0f, 1.0f}})), OutlineColors(0) {
  langCode_ = FontDataLowerCode();
}

GraphicsFont::Data::Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                         const Array<int32_t>& fontColors, const Array<int32_t>& fontColorEasing, int32_t shadowColor,
                         const Array<int32_t>& outlineColors) {
  Init(file, text, fontSize, wideSize, FromArgb(fontColors), fontColorEasing, ui::Graphics::ArgbToColor(shadowColor),
       FromArgb(outlineColors));
}

GraphicsFont::Data::Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                         const Array<Color>& fontColors, const Array<int32_t>& fontColorEasing,
                         const Color& shadowColor, const Array<Color>& outlineColors) {
  Init(file, text, fontSize, wideSize, fontColors, fontColorEasing, shadowColor, outlineColors);
}

// The texts are parsed into arrays and colours before Init starts, so a null colour list throws
// before any field is assigned.
GraphicsFont::Data::Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                         const String& fontColors, const String& fontColorEasing, const String& shadowColor,
                         const String& outlineColors) {
  Init(file, text, fontSize, wideSize, ColorList(fontColors), GetInts(fontColorEasing), GetColor(shadowColor),
       ColorList(outlineColors));
}

void GraphicsFont::Data::Init(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                              const Array<Color>& fontColors, const Array<int32_t>& fontColorEasing,
                              const Color& shadowColor, const Array<Color>& outlineColors) {
  File = file;
  if (!File.IsNull()) {
    // Cut at the first dot, not the last: "main.v2.png" becomes "main". A null name stays null.
    const size_t dot = File.str().find(u'.');
    if (dot != std::u16string::npos) File = String(File.str().substr(0, dot));
  }
  // The text is translated once, here, so RequestText and the hash are built from the translated
  // text and not from the one passed in.
  Text = Language::TranslateText(text, true);
  FontSize = fontSize;
  WideSize = wideSize;
  // Null colour lists are stored as empty ones, while FontColorEasing is kept as passed, null
  // included; RequestText checks for that.
  FontColors = fontColors == nullptr ? Array<Color>(0) : fontColors;
  FontColorEasing = fontColorEasing;
  ShadowColor = shadowColor;
  OutlineColors = outlineColors == nullptr ? Array<Color>(0) : outlineColors;
  langCode_ = FontDataLowerCode();
}

// The pointer is dropped after the image is disposed, so a second call finds nothing to do.
void GraphicsFont::Data::Dispose() {
  if (image_) image_->Dispose();
  image_.reset();
}

// Joins the fields with commas in a fixed order: file, text, the two sizes, shadow, font colours,
// easing, outlines. GetHashCode hashes this text, so a change of order or number format changes
// the hashes as well. Sizes 12 and 0 with a black shadow give "...,12,0,RGBA(0.000, 0.000, 0.000,
// 1.000)" before the lists.
String GraphicsFont::Data::RequestText() const {
  String s = File + u"," + Text + u"," + Decimal(FontSize) + u"," + Decimal(WideSize) + u"," + ColorText(ShadowColor);
  if (FontColors != nullptr)
    for (const Color& c : FontColors) s += String(u",") + ColorText(c);
  if (FontColorEasing != nullptr)
    for (int32_t e : FontColorEasing) s += String(u",") + Decimal(e);
  if (OutlineColors != nullptr)
    for (const Color& c : OutlineColors) s += String(u",") + ColorText(c);
  return s;
}

// A nonzero hashCode_ is returned as it is; with zero the request text is built and hashed anew on
// each call, as nothing is stored here.
int32_t GraphicsFont::Data::GetHashCode() const { return hashCode_ != 0 ? hashCode_ : StringHash(RequestText()); }

String GraphicsFont::ColorText(const ui::EngineColor& c) {
  // Components from 0 to 1 make a text of 32 characters, and snprintf cuts anything beyond the
  // buffer. Three decimals keep neighbouring 8-bit levels apart: 1/255 prints as 0.004 and 2/255
  // as 0.008.
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r), static_cast<double>(c.g),
                static_cast<double>(c.b), static_cast<double>(c.a));
  return String::FromUtf8(buf);
}

int32_t GraphicsFont::StringHash(const String& s) {
  // Unsigned, so that overflow wraps instead of being undefined. The sum runs over UTF-16 units as
  // in Java's String.hashCode: "ab" gives 31 * 97 + 98 = 3105. Null and empty texts both give 0.
  uint32_t h = 0;
  if (!s.IsNull())
    for (char16_t u : s.str()) h = 31u * h + u;
  return static_cast<int32_t>(h);
}

}  // namespace ardel::stage::util
