// The helper library's text shortcuts: shadowed, outlined, boxed, laid-out
// and colour-tagged texts, and tag removal.
#include <cmath>

#include "framework/base/ScopeExit.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "game/data/lib/LibDraw.h"

namespace ardel::RuDoviRediro {

namespace {

// Draws text on a Graphics in several styles, all built on plain DrawString calls: extra copies in
// other colours, a filled box behind, or one character at a time with colours taken from tags.
// Tagged text is measured through GetEraseTagStr, so the tags add no width. GetAnchorPos turns an
// anchor into a top-left corner and hands back the shared anchor_tmp, which its next call
// overwrites. Several methods leave their last colour set on the Graphics.
float TextF(int32_t v) { return static_cast<float>(v); }

// Six hexadecimal digits, or -1.
int32_t HexColor(const std::u16string& s, size_t at) {
  // The length is checked first, so the loop can index without a test. Six digits fill at most 24
  // bits, so no colour can collide with the -1 result.
  if (at + 6 > s.size()) return -1;
  int32_t v = 0;
  for (size_t i = at; i < at + 6; ++i) {
    const char16_t c = s[i];
    int32_t d;
    if (c >= u'0' && c <= u'9') {
      d = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
      d = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
      d = c - u'A' + 10;
    } else {
      return -1;
    }
    v = v << 4 | d;
  }
  return v;
}

}  // namespace

void LibDraw::DrawShadowString(Graphics& g, const String& text, int32_t x, int32_t y, int32_t anchor, int32_t mainColor,
                               int32_t shadowColor) {
  // The shadow goes first, one pixel lower, so that the main text covers it. The main colour stays
  // set afterwards.
  SetGraphicsColor(g, shadowColor);
  g.DrawString(text, TextF(x), TextF(y + 1), anchor);
  SetGraphicsColor(g, mainColor);
  g.DrawString(text, TextF(x), TextF(y), anchor);
}

void LibDraw::DrawStringShadow(Graphics& g, const String& str, int32_t x, int32_t y, int32_t color, int32_t anchor) {
  // The given colour is the shadow's; the text itself uses the colour already set, which is why it
  // is kept here and put back before the last draw.
  const int32_t current = g.GetColor();
  {
    auto layout = Service<stage::ui::FontLayoutServices>::Get();
    const bool pictographs = layout->PictographVisible();
    layout->SetPictographVisible(false);
    // Runs when the block closes, so the old pictograph setting is back before the main text is
    // drawn, even if a shadow draw throws.
    ScopeExit restore{[&] { layout->SetPictographVisible(pictographs); }};
    g.SetColor(color);
    g.DrawString(str, TextF(x + 1), TextF(y + 1), anchor);
    g.DrawString(str, TextF(x + 1), TextF(y), anchor);
    g.DrawString(str, TextF(x), TextF(y + 1), anchor);
  }
  g.SetColor(current);
  g.DrawString(str, TextF(x), TextF(y), anchor);
}

void LibDraw::DrawStringBold(Graphics& g, const String& text, int32_t x, int32_t y, int32_t anchor,
                             const Array<int32_t>& colors) {
  if (colors.IsNull()) return;
  const int32_t n = colors.Length();
  for (int32_t i = 0; i < n; ++i) {
    g.SetColor(colors[i]);
    // Colours run from the outer ring to the centre. With three colours the reach is 2, 1, 0,
    // giving 25 + 9 + 1 draws, and the last colour lands on the exact position.
    const int32_t reach = n - i - 1;
    for (int32_t j = -reach; j <= reach; ++j) {
      for (int32_t k = -reach; k <= reach; ++k) {
        g.DrawString(text, TextF(x) + static_cast<float>(k) * 0.7f, TextF(y) + static_cast<float>(j) * 0.7f, anchor);
      }
    }
  }
}

const std::array<int32_t, 2>& LibDraw::GetAnchorPos(int32_t x, int32_t y, int32_t objW, int32_t objH, int32_t anchor) {
  // Bits 2 and 32 centre, 4 and 64 align to the far edge, and without them the coordinate stays.
  // At x 100 and width 31, bit 2 gives 85.
  if (anchor & 2) {
    x -= objW / 2;
  } else if (anchor & 4) {
    x -= objW;
  }
  if (anchor & 32) {
    y -= objH / 2;
  } else if (anchor & 64) {
    y -= objH;
  }
  anchor_tmp = {x, y};
  return anchor_tmp;
}

const std::array<int32_t, 2>& LibDraw::FillString(Graphics& g, const String& s, int32_t fontColor, int32_t backColor,
                                                  int32_t x, int32_t y, int32_t anchor) {
  const int32_t w = g.StringWidth(s), h = g.GetFont().GetHeight();
  // Plain auto copies the array, so pos does not change when the shared anchor_tmp is written
  // again.
  const auto pos = GetAnchorPos(x, y, w, h, anchor);
  g.SetColor(backColor);
  FillRect(g, pos[0] - 1, pos[1] - 1, w + 1, h + 1);
  g.SetColor(fontColor);
  // The position is already the top-left corner; 17 has none of the bits that GetAnchorPos tests,
  // so the return below yields pos unchanged.
  g.DrawString(s, TextF(pos[0]), TextF(pos[1]), 17);
  return GetAnchorPos(pos[0], pos[1], 0, 0, 17);
}

void LibDraw::DrawString2(Graphics& g, const String& text, int32_t x, int32_t y, int32_t anchor, int32_t lineSpace) {
  const float width = Service<stage::ui::FontLayoutServices>::Get()->DrawBox(g, text, TextF(x), TextF(y), -1, -1,
                                                                             g.GetColor(), lineSpace, anchor);
  // A NaN width from DrawBox selects the plain draw, which ignores the line spacing.
  if (std::isnan(width)) g.DrawString(text, TextF(x), TextF(y), anchor);
}

String LibDraw::GetEraseTagStr(const String& value, const String& args) {
  if (value.IsNull()) return value;
  // Arguments are filled in before stripping, so tags inside them are removed as well.
  const String filled = args.IsNullOrEmpty() ? value : stage::util::StringUtil::Replace(value, args);
  std::u16string out;
  bool inTag = false;
  for (char16_t c : filled.str()) {
    if (inTag) {
      // An unclosed "<" drops the rest of the text, and a stray ">" is dropped too: "a<b>c>d"
      // gives "acd".
      if (c == u'>') inTag = false;
    } else if (c == u'<') {
      inTag = true;
    } else if (c != u'>') {
      out += c;
    }
  }
  return String(out);
}

int32_t LibDraw::TagStringWidth(Graphics& g, const String& value, const String& args) {
  return g.StringWidth(GetEraseTagStr(value, args));
}

int32_t LibDraw::TagStringWidth(stage::ui::Font& font, const String& value, const String& args) {
  return font.StringWidth(-1, GetEraseTagStr(value, args));
}

int32_t LibDraw::DrawTagString(Graphics& g, const String& s, int32_t x, int32_t y, int32_t color, int32_t anchor) {
  if (s.IsNull()) return color;
  const int32_t width = g.StringWidth(GetEraseTagStr(s, String()));
  if (anchor == 2) x -= width / 2;
  if (anchor == 4) x -= width;
  // x has already been moved by the full width, so the horizontal bits are cleared; otherwise each
  // character would be shifted again.
  const int32_t charAnchor = (anchor & ~(2 | 4)) | 1;
  SetGraphicsColor(g, color);
  const std::u16string& text = s.str();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'<') {
      const size_t end = text.find(u'>', i);
      const std::u16string tag = text.substr(i, end == std::u16string::npos ? std::u16string::npos : end - i + 1);
      if (tag.rfind(u"<co=", 0) == 0) {
        // The digits start right after the four characters of "<co=". Malformed digits give -1 and
        // leave the colour as it is.
        const int32_t rgb = HexColor(text, i + 4);
        if (rgb >= 0) SetGraphicsColor(g, rgb);
      } else if (tag == u"</co>") {
        // Colours do not nest: a closing tag returns to the base colour, not to that of an
        // enclosing tag.
        SetGraphicsColor(g, color);
      }
      if (end == std::u16string::npos) break;
      // The loop's own increment then steps past the ">".
      i = end;
      continue;
    }
    const String one(std::u16string(1, text[i]));
    g.DrawString(one, TextF(x), TextF(y), charAnchor);
    x += g.StringWidth(one);
  }
  return color;
}

}  // namespace ardel::RuDoviRediro
