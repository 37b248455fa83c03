// The words a screen draws this frame as a player reads them, for the
// roads that play the game in English: each text with the caption it was
// made from, where it lies, the box it was given and the size it is drawn
// at; and the ways it can fail a reader (Japanese, past or cut by its box,
// made too small, meeting another).
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/graphics/Font.h"
#include "framework/text/Language.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/templates/SettingBase.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/state/AppData.h"

namespace ardel::testing::english {

using game::LayoutScreen;
using game::layout::KIND;

// Kana, kanji, the CJK marks and the half- and full-width forms.
inline bool HoldsJapanese(const std::u16string& s) {
  for (char16_t c : s)
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  return false;
}

// What a button's caption layout draws: its laid-out blocks, one after
// another.
inline std::u16string Drawn(const RuDoviRediro::MyTextLayout& layout) {
  std::u16string out;
  for (const auto* block : layout.GetTextBlocks())
    if (block) out += block->text_.OrEmpty();
  return out;
}

// The size a laid-out text is drawn at: its own size, made smaller by as
// much as its box narrowed it (the text laid out at its own size without
// a box, against its drawn width).
inline long DrawnSize(const RuDoviRediro::MyTextLayout& text) {
  RuDoviRediro::MyTextLayout natural(false, true);
  natural.SetFont(text.GetFont());
  natural.SetSize(1000, text.GetRenderingHeightF());
  natural.SetText(text.GetText());
  const float wide = natural.GetTextWidthF();
  const int32_t own = text.GetFont().GetHeight();
  return wide <= 0 ? 0 : std::lround(static_cast<float>(own) * text.GetTextWidthF() / wide);
}

// A text drawn this frame: what it says, the caption it was made from (its
// source row translated, before the game's figures and names are put in),
// where it lies and the box it was given.
struct Text {
  std::string screen;
  std::u16string shown, caption;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the drawn text
  float bx0 = 0, bx1 = 0;                // its box across (bx1 <= bx0: none)
  long size = 0, own = 0;                // drawn size, and its own
  bool overArea = false;                 // cut off by its box
  std::string crosses{};                 // the framed box whose frame it crosses
};

// The caption an element's text was made from: its source translated,
// before the game's figures and names are put in.
inline std::u16string Caption(const LayoutScreen::ElementState& e) {
  const String source = e.hasShown ? e.shownSource : e.def->text ? String(e.def->text) : String::Empty();
  return stage::util::Language::TranslateText(source, true).OrEmpty();
}

// A label's text as the label draws it: in the font of its size, placed in
// its box by its anchor (centred, left or right; across the middle).
inline Text Label(const std::string& screen, const LayoutScreen::ElementState& e) {
  const auto& d = *e.def;
  Text t{screen, e.shown.OrEmpty(), Caption(e)};
  stage::ui::Font font;
  font.SetSize(d.fontSize, true);
  const float w = font.StringWidthF(e.shown), h = static_cast<float>(font.GetHeight());
  const float bx = static_cast<float>(e.x), bw = static_cast<float>(e.drawn.width);
  float x = bx, y = static_cast<float>(e.y);
  if (d.inBox) {
    if (d.anchor & 2)
      x += bw / 2;
    else if (d.anchor & 4)
      x += bw;
    if (d.anchor & 32)
      y += static_cast<float>(e.drawn.height) / 2;
    else if (d.anchor & 64)
      y += static_cast<float>(e.drawn.height);
  }
  t.x0 = d.anchor & 2 ? x - w / 2 : d.anchor & 4 ? x - w : x;
  t.y0 = d.anchor & 32 ? y - h / 2 : d.anchor & 64 ? y - h : y;
  t.x1 = t.x0 + w, t.y1 = t.y0 + h;
  if (d.inBox && d.width > 0) t.bx0 = bx, t.bx1 = bx + bw;
  t.size = t.own = font.GetHeight();
  return t;
}

// A laid-out text: its blocks as drawn, at the size its box let it keep.
inline Text Laid(const std::string& screen, const LayoutScreen::ElementState& e, const RuDoviRediro::MyTextLayout& l) {
  Text t{screen, Drawn(l), Caption(e)};
  // One line is narrowed as a whole (its width against its width at its
  // own size); lines that wrap are made smaller by their font.
  const auto& blocks = l.GetTextBlocks();
  const bool oneLine =
      std::all_of(blocks.begin(), blocks.end(), [&](const auto* b) { return !b || b->y_ == blocks.front()->y_; });
  t.size = oneLine ? DrawnSize(l) : l.GetRenderingFontSize(), t.own = l.GetFont().GetHeight();
  t.overArea = l.IsOverArea();
  return t;
}

// The settings' rows: each row's name at the size its box let it keep, the
// choices of its buttons and the explanation it shows when chosen.
inline void ReadSettings(const RuDoviRediro::SettingBase& settings, const std::string& name, std::vector<Text>& out) {
  for (const auto& item : settings.ListSettingItems) {
    if (!item) continue;
    const auto& caption = item->textLayoutName_;
    Text t{name, Drawn(caption), Drawn(caption)};
    // A row's name is one line, which its box narrows as a whole.
    t.size = DrawnSize(caption), t.own = caption.GetFont().GetHeight();
    t.overArea = caption.IsOverArea();
    out.push_back(t);
    for (const String& choice : item->ListRadioButtonTexts) out.push_back({name, choice.OrEmpty(), choice.OrEmpty()});
    out.push_back({name, item->Explain.OrEmpty(), item->Explain.OrEmpty()});
  }
}

// The letter that draws each number sheet's "万" (the letter's place in the
// alphabet is the frame): by sheet, from the 10 x 10 sheet to the 11 x 14.
inline constexpr char16_t kUnitLetter[] = {u'q', u'p', u'q', u'p', u'r', u'q', u'l', u'l', u'p'};

// Whether the element belongs to a list's tab template.
inline bool InTab(const LayoutScreen& screen, const LayoutScreen::ElementState& e) {
  const auto& all = screen.Elements();
  for (int32_t at = e.parentIndex; at >= 0 && at < static_cast<int32_t>(all.size());
       at = all[static_cast<size_t>(at)].parentIndex)
    if (all[static_cast<size_t>(at)].def->kind == KIND::TAB) return true;
  return false;
}

// Every text the screen drew this frame: its labels, its laid-out texts
// (those of a list's rows too), its balloons, its window's title, and the
// soft keys. A text is judged as drawn, the words the screen put in with
// it too, unless it holds one of `names` (the residents' names, which the
// player gave in the language of the game they began): then by its caption.
inline void ReadScreen(const LayoutScreen& screen, const std::string& name, std::vector<Text>& out,
                       const std::vector<std::u16string>& names = {}) {
  const size_t first = out.size();
  for (const auto& e : screen.Elements()) {
    const KIND kind = e.def->kind;
    // A tab's name is a caption however the screen gives it.
    const bool tab = InTab(screen, e);
    if (kind == KIND::TEXT && e.shownThisFrame && e.hasShown && e.shown.Length() > 0) {
      out.push_back(Label(name, e));
      // A label that starts inside a framed box ends inside it too.
      Text& t = out.back();
      for (const auto& b : screen.Elements()) {
        if (b.def->kind != KIND::BOX || !b.shownThisFrame || (static_cast<uint32_t>(b.def->boxOuter) >> 24) == 0)
          continue;
        const float l = static_cast<float>(b.x), r = l + static_cast<float>(b.drawn.width);
        const float top = static_cast<float>(b.y), bottom = top + static_cast<float>(b.drawn.height);
        const bool meets = t.x0 < r && l < t.x1 && t.y0 < bottom && top < t.y1;
        const bool inside = t.x0 >= l - 0.5f && t.x1 <= r + 0.5f && t.y0 >= top - 0.5f && t.y1 <= bottom + 0.5f;
        const bool startsIn = t.x0 >= l && t.x0 < r && t.y0 >= top - 0.5f && t.y1 <= bottom + 0.5f;
        if (meets && startsIn && !inside) t.crosses = "box " + std::to_string(b.def->uid);
      }
    }
    if (kind == KIND::TEXT_LAYOUT && e.textLayout && e.shownThisFrame) out.push_back(Laid(name, e, *e.textLayout));
    if (kind == KIND::TEXT_LAYOUT)
      for (const auto& row : e.rows)
        if (row.layout && !row.layout->GetTextBlocks().empty()) {
          out.push_back(Laid(name, e, *row.layout));
          if (tab) out.back().caption = out.back().shown;
        }
    // A label in a list's rows: what each row says (its place is the row's).
    if (kind == KIND::TEXT)
      for (const auto& row : e.rows)
        if (row.cache.has && row.cache.shown.Length() > 0)
          out.push_back({name, row.cache.shown.OrEmpty(),
                         tab ? row.cache.shown.OrEmpty()
                             : stage::util::Language::TranslateText(row.cache.source, true).OrEmpty()});
    // A number drawn with the number pictures: the letter of its sheet's
    // "万" frame draws the pictures' "万" mark, a Japanese word for the
    // money's unit.
    if (kind == KIND::NUMBER && !e.numberText.IsNull() && e.numberText.Length() > 0) {
      std::u16string drawn = e.numberText.OrEmpty();
      const int32_t sheet = e.def->sebId;
      if (sheet >= 0 && sheet < static_cast<int32_t>(std::size(kUnitLetter)))
        std::replace(drawn.begin(), drawn.end(), kUnitLetter[sheet], u'万');
      out.push_back({name, drawn, drawn});
    }
    if (kind == KIND::BALLOON && e.shownThisFrame && e.balloonText.Length() > 0)
      out.push_back({name, e.balloonText.OrEmpty(), Caption(e)});
    if (kind == KIND::WINDOW && e.shownThisFrame && e.hasShown) out.push_back({name, e.shown.OrEmpty(), Caption(e)});
  }
  for (size_t i = first; i < out.size(); ++i) {
    Text& t = out[i];
    const bool named = std::any_of(names.begin(), names.end(),
                                   [&](const std::u16string& n) { return t.shown.find(n) != std::u16string::npos; });
    if (!named) t.caption = t.shown;
  }
  auto canvas = stage::ui::Canvas::GetInstance();
  const auto pad = surface::GamePad::PeekInstance();
  for (int32_t i = 0; i < 4; ++i) {
    const String& label = canvas->GetSoftLabel(i);
    if (label.IsNull() || label.Length() == 0) continue;
    const String shown = stage::util::Language::TranslateText(stage::util::Language::TranslateSoftLabel(label), true);
    Text t{name + " soft key", shown.OrEmpty(), shown.OrEmpty()};
    // Where the pad drew it: across, inside the window.
    if (pad && pad->DrawnSoftLabels()[static_cast<size_t>(i)].shown) {
      const auto& at = pad->DrawnSoftLabels()[static_cast<size_t>(i)];
      t.x0 = at.left, t.x1 = at.right, t.bx0 = 0, t.bx1 = at.windowWidth;
    }
    out.push_back(std::move(t));
  }
}

// The smallest share of its own size a text may be made to fit its box:
// 9 pixels of 12.
inline constexpr long kLegibleOf12 = 9;

// How a text fails a player reading it (empty: it does not): a caption in
// Japanese, a text past its box or cut off by it, one made smaller than a
// player reads at a glance.
inline std::string Fault(const Text& t) {
  const bool blank =
      std::all_of(t.shown.begin(), t.shown.end(), [](char16_t c) { return c == u' ' || c == u'\u3000'; });
  if (HoldsJapanese(t.caption) && !blank) return "in Japanese";
  if (t.bx1 > t.bx0 && (t.x0 < t.bx0 - 0.5f || t.x1 > t.bx1 + 0.5f))
    return "drawn over " + std::to_string(t.x0) + ".." + std::to_string(t.x1) + " of its box " + std::to_string(t.bx0) +
           ".." + std::to_string(t.bx1);
  if (t.overArea) return "cut off by its box";
  if (!t.crosses.empty()) return "across the frame of " + t.crosses;
  if (t.size > 0 && t.size * 12 < t.own * kLegibleOf12)
    return "made smaller, to " + std::to_string(t.size) + " of " + std::to_string(t.own) + " px";
  return {};
}

// Each text of `texts` that a player cannot read as it should be read, as
// one line ("<screen>: \"<text>\" <fault>"), added to `faults` once (`noted`
// holds the lines already given).
inline void AddFaults(const std::vector<Text>& texts, std::set<std::string>& noted, std::vector<std::string>& faults) {
  for (const Text& t : texts)
    if (const std::string f = Fault(t); !f.empty()) {
      const std::string line = t.screen + ": \"" + String(t.shown).ToUtf8() + "\" " + f;
      if (noted.insert(line).second) faults.push_back(line);
    }
}

// Two texts of the bar that meet: their drawn rectangles overlap (a text's
// shadow, the same text a pixel off, is part of it).
inline std::vector<std::string> Meeting(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Text &a = texts[i], &b = texts[j];
      if (a.shown == b.shown) continue;
      if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
        out.push_back("\"" + String(a.shown).ToUtf8() + "\" meets \"" + String(b.shown).ToUtf8() + "\"");
    }
  return out;
}

// The residents' names the player typed, the town's and those who left it:
// shown as typed, in the language the player wrote them in. A name the name
// tables gave has its line in the text table and reads in English.
inline std::vector<std::u16string> ResidentNames() {
  std::vector<std::u16string> names;
  std::vector<std::shared_ptr<game::Citizen>> people = game::Map::GetAllCitizenList();
  const auto& left = game::AppData::GetInstance().retireCitizenList_;
  people.insert(people.end(), left.begin(), left.end());
  for (const auto& c : people)
    if (c)
      for (const String* part : {&c->familyName_, &c->lastName_})
        if (part->Length() > 0 && stage::util::Language::TranslateText(*part, false) == *part)
          names.push_back(part->OrEmpty());
  return names;
}

}  // namespace ardel::testing::english
