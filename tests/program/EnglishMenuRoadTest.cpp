// The main menu in English, as a player meets it: the player picks English
// with the title's language button, the next start continues the kept town,
// "M" opens the main menu and the arrows open each of its groups in turn
// (Right into a group, Left back out, Down to the next). On each of those
// frames every caption the menu draws (its first column, the open group's
// entries, the status panel beneath and the soft keys) must hold no
// Japanese, and each button's caption must stand whole inside its button at
// its own size: not past its right edge, not under its count badge, not on
// a second line the button cuts off, and made smaller only to keep clear of
// a badge.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame of each group open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/graphics/Font.h"
#include "framework/text/Language.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/templates/SettingBase.h"
#include "game/hud/TownHudPanels.h"
#include "game/map/services/Citizen.h"
#include "game/state/PopUp.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace english_menu_road {

using RuDoviRediro::MenuBase;
using RuDoviRediro::MenuButton;
using Column = std::vector<std::shared_ptr<MenuButton>>;

// Kana, kanji, the CJK marks and the half- and full-width forms.
bool HoldsJapanese(const std::u16string& s) {
  for (char16_t c : s)
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  return false;
}

// What a button's caption layout draws: its laid-out blocks, one after
// another.
std::u16string Drawn(const RuDoviRediro::MyTextLayout& layout) {
  std::u16string out;
  for (const auto* block : layout.GetTextBlocks())
    if (block) out += block->text_.OrEmpty();
  return out;
}

// The smallest caption a player reads at a glance: the captions draw at 12
// pixels, and one too long for its button is made smaller to fit. Only a
// count badge, which takes the end of its button, may make a caption
// smaller, and not below this.
constexpr long kLegible = 9;

struct Seen {
  std::string where;  // "menu", or the open group's caption
  std::u16string text;
  std::string what;    // "button", "panel", "soft key"
  std::string misfit;  // how a button's caption fails to fit (empty: it fits)
};

// The size a laid-out text is drawn at: its own size, made smaller by as
// much as its box narrowed it (the text laid out at its own size without
// a box, against its drawn width).
long DrawnSize(const RuDoviRediro::MyTextLayout& text) {
  RuDoviRediro::MyTextLayout natural(false, true);
  natural.SetFont(text.GetFont());
  natural.SetSize(1000, text.GetRenderingHeightF());
  natural.SetText(text.GetText());
  const float wide = natural.GetTextWidthF();
  const int32_t own = text.GetFont().GetHeight();
  return wide <= 0 ? 0 : std::lround(static_cast<float>(own) * text.GetTextWidthF() / wide);
}

// A button's caption as it stands in its button: inside the box between the
// margins, at its own size, or left of the count badge where one shows and
// no smaller than kLegible.
std::string Misfit(const MenuBase& menu, const MenuButton& b, bool first) {
  const auto picture = game::GameDataServices::Get()->GetFormEditorImage(
      first ? MenuBase::IMG_TEMPLATE_MENU_BUTTON : MenuBase::IMG_TEMPLATE_MENU_BUTTON_SUB);
  if (!picture) return "no button picture";
  const int32_t w = picture->GetWidth();
  const bool sub = !first && menu.TextMarginLeftSub != -1;
  const int32_t left = sub ? menu.TextMarginLeftSub : menu.TextMarginLeft;
  const int32_t right = !first && menu.TextMarginRightSub != -1 ? menu.TextMarginRightSub : menu.TextMarginRight;
  float limit = static_cast<float>(w - right);
  if (b.Num >= 0)
    limit = std::min(limit,
                     static_cast<float>(w - (first ? menu.NumMargin : menu.NumMarginSub) - MenuBase::NUM_BADGE_WIDTH));
  const float end = static_cast<float>(left) + b.text_.GetTextWidthF();
  if (b.text_.IsOverArea() || end > limit + 0.5f)
    return "ends at " + std::to_string(end) + " of " + std::to_string(limit) + (b.Num >= 0 ? " (a badge)" : "");
  const int32_t own = b.text_.GetFont().GetHeight();
  const long size = DrawnSize(b.text_);
  if (size < (b.Num >= 0 ? kLegible : own))
    return "made smaller, to " + std::to_string(size) + " of " + std::to_string(own) + " px";
  return {};
}

// Everything the menu draws in words this frame: its first column's shown
// buttons, the open group's shown entries, the status panel's texts and
// the soft keys' labels.
void Read(MenuBase& menu, const std::string& where, std::vector<Seen>& out) {
  const auto button = [&](const MenuButton& b, bool first) {
    out.push_back({where, Drawn(b.text_), "button", Misfit(menu, b, first)});
  };
  for (const auto& b : menu.listMenuButtons_)
    if (b && b->IsVisible) button(*b, true);
  const int32_t open = MenuBase::selectingMenuButtonId_[0];
  if (menu.IsSelectedMenu()[0] && open >= 0 && open < static_cast<int32_t>(menu.listMenuButtons_.size()))
    for (const auto& b : menu.listMenuButtons_[static_cast<size_t>(open)]->ListChildren)
      if (b && b->IsVisible) button(*b, false);
  if (auto* panel = dynamic_cast<game::LayoutScreen*>(menu.subFormBg_.get()))
    for (const auto& e : panel->Elements()) {
      if (!e.isDrawed) continue;
      if (e.textLayout) out.push_back({where, Drawn(*e.textLayout), "panel", {}});
      if (e.hasShown)
        out.push_back({where, stage::util::Language::TranslateText(e.shown, true).OrEmpty(), "panel", {}});
    }
  auto canvas = stage::ui::Canvas::GetInstance();
  for (int32_t i = 0; i < 4; ++i) {
    const String& label = canvas->GetSoftLabel(i);
    if (label.IsNull() || label.Length() == 0) continue;
    const String shown = stage::util::Language::TranslateSoftLabel(label);
    out.push_back({where, stage::util::Language::TranslateText(shown, true).OrEmpty(), "soft key", {}});
  }
}

using EnglishMenuRoadTest = PushedInputTest;

TEST_F(EnglishMenuRoadTest, TheMenuAndEachOfItsGroupsDrawTheirCaptionsInEnglishInsideTheirButtons) {
  MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  LayStore(KeptSessionStore(kLastKeptSession));
  ChooseEnglishOnTheTitle();
  std::vector<Seen> seen;
  std::set<std::string> opened;
  std::vector<std::pair<SDL_Keycode, std::string>> keys;  // each key, and what to read after it
  int32_t town = -1, menuAt = -1, groups = 0;
  Player player;
  EventPlayer events;
  PlayTown(player, town, [&](const std::u16string&, platform::SdlHost& host) {
    if (town > 3000) return host.Quit();
    auto* menu = dynamic_cast<MenuBase*>(TopForm());
    if (menuAt < 0) {
      // Whatever the town brings first is answered, then "M" opens the menu.
      events.inTown = [&](EventPlayer& p) { p.Key(SDLK_m); };
      events.Frame(town);
      if (menu) {
        menuAt = town;
        events.inTown = nullptr;
      }
      return;
    }
    const int32_t on = town - menuAt;
    if (on == 30) {
      ASSERT_TRUE(menu) << "the menu stayed on top";
      // The walk: down the first column, into every group and back out.
      const Column& column = menu->listMenuButtons_;
      int32_t left = 0;
      for (const auto& b : column) left += b->IsVisible ? 1 : 0;
      keys.push_back({SDLK_UNKNOWN, "menu"});
      for (const auto& b : column) {
        if (!b->IsVisible) continue;
        bool entries = false;
        for (const auto& c : b->ListChildren) entries = entries || c->IsVisible;
        if (entries) {
          keys.push_back({SDLK_RIGHT, b->DispText.ToUtf8()});
          keys.push_back({SDLK_LEFT, ""});
          ++groups;
        }
        if (--left > 0) keys.push_back({SDLK_DOWN, ""});
      }
    }
    if (on < 30) return;
    const int32_t step = (on - 30) / 14, inStep = (on - 30) % 14;
    if (step >= static_cast<int32_t>(keys.size())) return host.Quit();
    const auto& [key, read] = keys[static_cast<size_t>(step)];
    if (key != SDLK_UNKNOWN) player.Key(30 + step * 14, on, key);
    if (inStep == 13 && !read.empty() && menu) {
      Read(*menu, read, seen);
      opened.insert(read);
      KeepCapture(host.Device()->ReadScreen(), "english-menu-" + std::to_string(step) + ".png");
    }
  });
  ASSERT_GE(menuAt, 0) << "the menu opened";
  EXPECT_GE(groups, 4) << "the kept town's menu shows its four groups";
  EXPECT_EQ(static_cast<int32_t>(opened.size()), groups + 1) << "the menu and each group were read";
  std::vector<std::string> japanese, overflowing;
  std::set<std::u16string> noted;
  for (const Seen& s : seen) {
    if (HoldsJapanese(s.text) && noted.insert(s.text).second)
      japanese.push_back(s.what + " \"" + String(s.text).ToUtf8() + "\" (" + s.where + ")");
    const std::string misfit = String(s.text).ToUtf8() + ": " + s.misfit;
    if (!s.misfit.empty() && std::find(overflowing.begin(), overflowing.end(), misfit) == overflowing.end())
      overflowing.push_back(misfit);
  }
  EXPECT_TRUE(japanese.empty()) << "drawn in Japanese: " << ::testing::PrintToString(japanese);
  EXPECT_TRUE(overflowing.empty()) << "not fitting their buttons: " << ::testing::PrintToString(overflowing);
  EXPECT_GT(seen.size(), 20u) << "the captions were read";
}

}  // namespace english_menu_road

namespace english_screens_road {

using english_menu_road::Drawn;
using english_menu_road::HoldsJapanese;
using game::LayoutScreen;
using game::layout::KIND;
using MenuId = RuDoviRediro::MENU_BUTTON_ID;
using RuDoviRediro::MenuBase;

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
};

// The caption an element's text was made from: its source translated,
// before the game's figures and names are put in.
std::u16string Caption(const LayoutScreen::ElementState& e) {
  const String source = e.hasShown ? e.shownSource : e.def->text ? String(e.def->text) : String::Empty();
  return stage::util::Language::TranslateText(source, true).OrEmpty();
}

// A label's text as the label draws it: in the font of its size, placed in
// its box by its anchor (centred, left or right; across the middle).
Text Label(const std::string& screen, const LayoutScreen::ElementState& e) {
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
Text Laid(const std::string& screen, const LayoutScreen::ElementState& e, const RuDoviRediro::MyTextLayout& l) {
  Text t{screen, Drawn(l), Caption(e)};
  // One line is narrowed as a whole (its width against its width at its
  // own size); lines that wrap are made smaller by their font.
  const auto& blocks = l.GetTextBlocks();
  const bool oneLine =
      std::all_of(blocks.begin(), blocks.end(), [&](const auto* b) { return !b || b->y_ == blocks.front()->y_; });
  t.size = oneLine ? english_menu_road::DrawnSize(l) : l.GetRenderingFontSize(), t.own = l.GetFont().GetHeight();
  t.overArea = l.IsOverArea();
  return t;
}

// The settings' rows: each row's name at the size its box let it keep, the
// choices of its buttons and the explanation it shows when chosen.
void ReadSettings(const RuDoviRediro::SettingBase& settings, const std::string& name, std::vector<Text>& out) {
  for (const auto& item : settings.ListSettingItems) {
    if (!item) continue;
    const auto& caption = item->textLayoutName_;
    Text t{name, Drawn(caption), Drawn(caption)};
    // A row's name is one line, which its box narrows as a whole.
    t.size = english_menu_road::DrawnSize(caption), t.own = caption.GetFont().GetHeight();
    t.overArea = caption.IsOverArea();
    out.push_back(t);
    for (const String& choice : item->ListRadioButtonTexts) out.push_back({name, choice.OrEmpty(), choice.OrEmpty()});
    out.push_back({name, item->Explain.OrEmpty(), item->Explain.OrEmpty()});
  }
}

// Whether the element belongs to a list's tab template.
bool InTab(const LayoutScreen& screen, const LayoutScreen::ElementState& e) {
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
void ReadScreen(const LayoutScreen& screen, const std::string& name, std::vector<Text>& out,
                const std::vector<std::u16string>& names = {}) {
  const size_t first = out.size();
  for (const auto& e : screen.Elements()) {
    const KIND kind = e.def->kind;
    // A tab's name is a caption however the screen gives it.
    const bool tab = InTab(screen, e);
    if (kind == KIND::TEXT && e.shownThisFrame && e.hasShown && e.shown.Length() > 0) out.push_back(Label(name, e));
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
    // A number drawn with the number pictures: their glyph code 'q' is
    // the pictures' "万" mark, a Japanese word for the money's unit.
    if (kind == KIND::NUMBER && !e.numberText.IsNull() && e.numberText.Length() > 0) {
      std::u16string drawn = e.numberText.OrEmpty();
      std::replace(drawn.begin(), drawn.end(), u'q', u'万');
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
  for (int32_t i = 0; i < 4; ++i) {
    const String& label = canvas->GetSoftLabel(i);
    if (label.IsNull() || label.Length() == 0) continue;
    const String shown = stage::util::Language::TranslateText(stage::util::Language::TranslateSoftLabel(label), true);
    out.push_back({name + " soft key", shown.OrEmpty(), shown.OrEmpty()});
  }
}

// The smallest share of its own size a text may be made to fit its box:
// 9 pixels of 12.
constexpr long kLegibleOf12 = 9;

// How a text fails a player reading it (empty: it does not): a caption in
// Japanese, a text past its box or cut off by it, one made smaller than a
// player reads at a glance.
std::string Fault(const Text& t) {
  const bool blank =
      std::all_of(t.shown.begin(), t.shown.end(), [](char16_t c) { return c == u' ' || c == u'\u3000'; });
  if (HoldsJapanese(t.caption) && !blank) return "in Japanese";
  if (t.bx1 > t.bx0 && (t.x0 < t.bx0 - 0.5f || t.x1 > t.bx1 + 0.5f))
    return "drawn over " + std::to_string(t.x0) + ".." + std::to_string(t.x1) + " of its box " + std::to_string(t.bx0) +
           ".." + std::to_string(t.bx1);
  if (t.overArea) return "cut off by its box";
  if (t.size > 0 && t.size * 12 < t.own * kLegibleOf12)
    return "made smaller, to " + std::to_string(t.size) + " of " + std::to_string(t.own) + " px";
  return {};
}

// Two texts of the bar that meet: their drawn rectangles overlap (a text's
// shadow, the same text a pixel off, is part of it).
std::vector<std::string> Meeting(const std::vector<Text>& texts) {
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

// The notices sliding out below the top bar this frame (the first
// PopUp::SHOW_NUM of the queue), as each reads: its words begin right of
// what the notice shows first (one resident's head: 23 pixels into its
// frame, two heads: 38, the secretary's figure: 18, nothing: 3), and their
// box ends where the found-items button of `bar`, standing over the
// notices' right end, begins while it shows.
void ReadNotices(const LayoutScreen& bar, std::vector<Text>& out) {
  using game::PopUpData;
  const float view = static_cast<float>(surface::GameView::GetInstance()->GetGameWidth());
  float end = view;
  for (const auto& e : bar.Elements())
    if (e.def->uid == 144 && e.shownThisFrame) end = static_cast<float>(e.x);
  const auto& queue = game::AppData::GetInstance().popUpList_;
  for (size_t i = 0; i < queue.size() && i < static_cast<size_t>(game::PopUp::SHOW_NUM); ++i) {
    const auto& p = queue[i];
    if (!p || !p->data_) continue;
    const int32_t type = p->data_->type_;
    const float in = type == PopUpData::TYPE::PROPOSE               ? 38
                     : type == PopUpData::TYPE::CITIZEN             ? 23
                     : p->data_->id_ == PopUpData::ID::SHOP_REFLESH ? 18
                                                                    : 3;
    Text t{"notice", stage::util::Language::LT(p->data_->text_, p->arg_).OrEmpty(), {}};
    t.caption = t.shown;
    stage::ui::Font font;
    font.SetSize(8, true);
    t.x0 = view - static_cast<float>(game::PopUp::GetWidth()) + in;
    t.x1 = t.x0 + font.StringWidthF(String(t.shown));
    t.bx0 = t.x0, t.bx1 = end;
    out.push_back(std::move(t));
  }
}

using EnglishScreensRoadTest = PushedInputTest;

// The town's top bar in English, and each screen the main menu opens, as a
// player meets them: English chosen on the title, the kept town continued,
// the bar and the panel of the building under the cursor read once the
// town stands, with the notices sliding out below the bar; then "M" opens
// the menu, the arrows walk to each entry in turn and Return opens it, the
// screen is read once it has stood, and Escape brings the menu (or the
// town) back; Return on the quit question, which keeps the game. Every text
// each of them draws must be English, inside its box and at a size a player
// reads (a notice's words clear of the found-items button), no figure may
// carry the number pictures' "万", and no two of a screen's labels may meet.
// ARDEL_KEEP_CAPTURE=<folder> keeps english-top-bar.png and
// english-<screen>.png.
TEST_F(EnglishScreensRoadTest, TheTopBarAndEachScreenTheMenuOpensDrawTheirTextsInEnglishInsideTheirBoxes) {
  // The entries walked, and the screen each opens (every entry the kept
  // town shows but the link to the site, which leaves the game; the quit
  // question last, answered by Return on its first focus). The kept town
  // has no building to rebuild, so its menu shows no rebuilding list.
  const std::vector<std::pair<MenuId, std::string>> entries = {
      {MenuId::BUILD, "SubFormChipModelListSub"},
      {MenuId::TOWN_RANK, "SubFormTownRankSub"},
      {MenuId::MISSION, "SubFormMissionTopSub"},
      {MenuId::REQUEST, "SubFormAllCitizenRequestListSub"},
      {MenuId::ITEM_LIST, "SubFormItemListSub"},
      {MenuId::SHOP, "SubFormShopSub"},
      {MenuId::STOCK_PRICE, "SubFormStockPriceListSub"},
      {MenuId::MEDAL, "SubFormMedalListSub"},
      {MenuId::TOURIST_INFO, "SubFormTouristInfoSub"},
      {MenuId::TOWN_INFO, "SubFormTownInfoSub"},
      {MenuId::PRECITIZEN_BOOK, "SubFormPreCitizenBookSub"},
      {MenuId::CITIZEN_LIST, "SubFormCitizenListSub"},
      {MenuId::RETIRE_LIST, "SubFormCitizenRetireListSub"},
      {MenuId::BUILDING_LIST, "SubFormBuildingTypeListSub"},
      {MenuId::MATCHING_LIST, "SubFormMatchingListSub"},
      {MenuId::SETTINGS, "SettingSub"},
      {MenuId::MANUAL, "SubFormManualSub"},
      {MenuId::HIGH_SCORE, "SubFormHighScoreSub"},
      {MenuId::TERMINATE_GAME, "SubFormDialogSub"},
  };
  // The frames a screen stands before it is read: its opening played.
  constexpr int32_t kStood = 24;
  MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  LayStore(KeptSessionStore(kLastKeptSession));
  ChooseEnglishOnTheTitle();
  std::vector<Text> bar, texts, notices;
  std::map<std::string, std::string> opened;  // entry's screen expected -> screen read
  std::vector<std::string> missing, unread;
  size_t next = 0;
  std::vector<SDL_Keycode> path;
  bool onScreen = false;
  int32_t town = -1, since = 0;
  const void* last = nullptr;
  Player keys, player;
  EventPlayer events;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (town > 9000) return host.Quit();
    keys.Frame(town);
    stage::form::FormBase* form = TopForm();
    since = form == last ? since + 1 : 0;
    last = form;
    if (bar.empty()) {
      // Whatever the town brings first is answered; the bar is read once
      // the town stands on top.
      events.Frame(town);
      if (top == u"GameForm" && since == 40 && game::GameForm::current_ != nullptr) {
        const auto* panel = dynamic_cast<const game::TownTopBarPanel*>(game::GameForm::current_->mainTopBarSub_.get());
        ASSERT_TRUE(panel) << "the town holds its top bar";
        std::vector<Text> all;
        ReadScreen(panel->Bar(), "top bar", all);
        // The panel of the building under the town's cursor, below.
        const auto* bottom =
            dynamic_cast<const game::TownBottomBarPanel*>(game::GameForm::current_->mainBtmBarSub_.get());
        ASSERT_TRUE(bottom && bottom->Bar()) << "the town shows the panel of the building under its cursor";
        ReadScreen(*bottom->Bar(), "bottom panel", all);
        for (Text& t : all)
          if (t.screen == "top bar" || t.screen == "bottom panel") bar.push_back(std::move(t));
        ReadNotices(panel->Bar(), notices);
        KeepCapture(host.Device()->ReadScreen(), "english-top-bar.png");
      }
      return;
    }
    if (next >= entries.size()) return host.Quit();
    const auto& [entry, expected] = entries[next];
    if (!keys.Idle()) return;
    if (!onScreen && top == u"GameForm" && since >= 10) return keys.Press(SDLK_m, 12);
    if (!onScreen && top == u"MenuSub" && since >= 8) {
      if (path.empty()) {
        path = MenuKeysTo(*dynamic_cast<MenuBase*>(form), entry);
        if (path.empty()) {
          missing.push_back(expected + " (its entry is not shown)");
          ++next;
          return;
        }
        std::reverse(path.begin(), path.end());
      }
      const SDL_Keycode k = path.back();
      path.pop_back();
      if (k == SDLK_RETURN) onScreen = true;
      return keys.Press(k, 6);
    }
    if (onScreen && top != u"MenuSub" && top != u"GameForm" && since == kStood) {
      const std::string name = String(top).ToUtf8();
      opened[expected] = name;
      std::vector<std::u16string> names;
      std::vector<std::shared_ptr<game::Citizen>> people = game::Map::GetAllCitizenList();
      const auto& left = game::AppData::GetInstance().retireCitizenList_;
      people.insert(people.end(), left.begin(), left.end());
      for (const auto& c : people)
        if (c)
          for (const String* part : {&c->familyName_, &c->lastName_})
            if (part->Length() > 0) names.push_back(part->OrEmpty());
      if (const auto* screen = dynamic_cast<const LayoutScreen*>(form))
        ReadScreen(*screen, name, texts, names);
      else if (const auto* settings = dynamic_cast<const RuDoviRediro::SettingBase*>(form))
        ReadSettings(*settings, name, texts);
      else
        unread.push_back(name);
      KeepCapture(host.Device()->ReadScreen(), "english-" + name + ".png");
    }
    // Each screen is left by Escape; the quit question by Return, which
    // answers its first focus and must keep the game.
    if (onScreen && since > kStood && top != u"MenuSub" && top != u"GameForm")
      return keys.Press(expected == "SubFormDialogSub" ? SDLK_RETURN : SDLK_ESCAPE, 12);
    if (onScreen && (top == u"MenuSub" || top == u"GameForm") && since >= 4 && opened.count(expected)) {
      onScreen = false, path.clear(), ++next;
    } else if (onScreen && since > 200) {
      missing.push_back(expected + " (did not open)");
      onScreen = false, path.clear(), ++next;
    }
  });
  ASSERT_FALSE(bar.empty()) << "the top bar was read";
  std::vector<std::string> faults = Meeting(bar);
  std::map<std::string, std::vector<Text>> byScreen;
  for (const Text& t : texts) byScreen[t.screen].push_back(t);
  for (const auto& [screen, drawn] : byScreen)
    for (const std::string& m : Meeting(drawn)) faults.push_back(screen + ": " + m);
  std::set<std::string> noted;
  ASSERT_FALSE(notices.empty()) << "the kept town shows its notices";
  for (const std::vector<Text>* read : {&bar, &notices, &texts})
    for (const Text& t : *read)
      if (const std::string f = Fault(t); !f.empty()) {
        const std::string line = t.screen + ": \"" + String(t.shown).ToUtf8() + "\" " + f;
        if (noted.insert(line).second) faults.push_back(line);
      }
  std::string listed;
  for (const std::string& f : faults) listed += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "texts a player cannot read as they should:" << listed;
  for (const auto& [entry, expected] : entries) {
    const auto seen = opened.find(expected);
    if (seen == opened.end())
      missing.push_back(expected + " (not reached)");
    else if (seen->second != expected)
      missing.push_back(expected + " (opened " + seen->second + ")");
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_EQ(next, entries.size()) << "the game ended on " << (next < entries.size() ? entries[next].second : "")
                                  << ": the quit question's Return answered yes";
  EXPECT_TRUE(unread.empty()) << "screens whose texts were not read: " << ::testing::PrintToString(unread);
  EXPECT_GT(bar.size(), 4u) << "the bar's texts were read";
}

}  // namespace english_screens_road
