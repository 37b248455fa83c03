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
#include <cctype>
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
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/templates/SettingBase.h"
#include "game/hud/TownHudPanels.h"
#include "game/map/services/Citizen.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/state/PopUp.h"
#include "game/town/GameForm.h"
#include "tests/program/EnglishTexts.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace english_menu_road {

using RuDoviRediro::MenuBase;
using RuDoviRediro::MenuButton;
using Column = std::vector<std::shared_ptr<MenuButton>>;
using ardel::testing::english::Drawn;
using ardel::testing::english::DrawnSize;
using ardel::testing::english::HoldsJapanese;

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

using namespace ardel::testing::english;
using game::LayoutScreen;
using game::layout::KIND;
using MenuId = RuDoviRediro::MENU_BUTTON_ID;
using RuDoviRediro::MenuBase;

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

// How the trade history's amounts are drawn, row by row as they show: each
// paid amount (a purchase, its sign the minus) must be drawn red and each
// amount received in no red, as the number pictures each row picks are.
// Answers the rows that are not (empty: all are).
std::vector<std::string> PaidInRed(const game::SubFormStockPriceHistory& history, const stage::ui::RgbaPixels& shot) {
  std::vector<std::string> wrong;
  const int32_t s = 640 / surface::GameView::GetInstance()->GetGameWidth();
  const auto& list = history.Elem(5);
  const int32_t n = history.valueSymbolList_.IsNull() ? 0 : history.valueSymbolList_.Length();
  for (int32_t i = 0; i < std::min(n, game::SubFormStockPriceHistory::VISIBLE_ROWS); ++i) {
    // The amount's place: the row's right part, inside its focus frame.
    int32_t red = 0;
    for (int32_t y = (list.y + i * 21 + 5) * s; y < (list.y + i * 21 + 17) * s; ++y)
      for (int32_t x = (list.x + 130) * s; x < (list.x + 188) * s; ++x) {
        if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
        const uint8_t* p = &shot.data[static_cast<int32_t>(shot.Offset(x, y))];
        // The pictures' red, not the orange of the focus frame.
        red += p[0] > 180 && p[1] < 110 && p[2] > 30 && p[2] < 110 ? 1 : 0;
      }
    const bool paid = history.valueSymbolList_[i] == game::SubFormStockPriceHistory::SIGN_MINUS;
    if (paid != (red > 0))
      wrong.push_back("row " + std::to_string(i) + (paid ? " paid, drawn without red" : " received, drawn in red"));
  }
  if (n == 0) wrong.push_back("no rows");
  return wrong;
}

// A pixel of a black text, drawn smooth.
bool Ink(const stage::ui::RgbaPixels& shot, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return false;
  const uint8_t* p = &shot.data[static_cast<size_t>(shot.Offset(x, y))];
  return std::max({p[0], p[1], p[2]}) < 110;
}
bool Is(const stage::ui::RgbaPixels& shot, int32_t x, int32_t y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return false;
  const uint8_t* p = &shot.data[static_cast<size_t>(shot.Offset(x, y))];
  return p[0] == (rgb >> 16 & 0xFF) && p[1] == (rgb >> 8 & 0xFF) && p[2] == (rgb & 0xFF);
}
// The dark orange of the key focus's frame, outside its yellow.
constexpr uint32_t kFocusFrame = 0xD86A10, kFocusFrameInside = 0xFFC840;

// The key focus's frame as drawn (screen pixels): the box of its dark
// orange within the columns [from, to) (left > right: none drawn).
struct Frame {
  int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Frame FocusFrame(const stage::ui::RgbaPixels& shot, int32_t from = 0, int32_t to = 1 << 30) {
  Frame f;
  for (int32_t y = 0; y < shot.height; ++y)
    for (int32_t x = std::max(from, 0); x < std::min(to, shot.width); ++x)
      if (Is(shot, x, y, kFocusFrame))
        f.left = std::min(f.left, x), f.right = std::max(f.right, x), f.top = std::min(f.top, y),
        f.bottom = std::max(f.bottom, y);
  return f;
}

// Whether the focused button's frame, drawn over everything, crosses a
// balloon: a column of its top or bottom edge with the balloon's white
// just outside the band and just inside it. Answers the faults.
std::vector<std::string> FocusCrossesABalloon(const stage::ui::RgbaPixels& shot) {
  const Frame f = FocusFrame(shot);
  if (f.right < f.left) return {"no focus frame drawn"};
  const auto white = [&](int32_t x, int32_t y) { return Is(shot, x, y, 0xFFFFFF); };
  const auto band = [&](int32_t x, int32_t y) {
    return Is(shot, x, y, kFocusFrame) || Is(shot, x, y, kFocusFrameInside);
  };
  for (const int32_t edge : {f.top, f.bottom}) {
    const int32_t step = edge == f.top ? 1 : -1;
    for (int32_t x = f.left; x <= f.right; ++x) {
      int32_t in = edge;
      while (band(x, in) && std::abs(in - edge) < 16) in += step;
      if (in != edge && white(x, edge - step) && white(x, in))
        return {"the focus frame crosses a balloon at column " + std::to_string(x)};
    }
  }
  return {};
}

// The resident list's columns as drawn: each shown row's name ends inside
// its column, the figures' columns beginning 2 pixels after it clear of
// it; and the four column heads over the figures end a pixel above the
// focus frame on the first row, not behind it. Answers the faults.
std::vector<std::string> ResidentColumns(const game::SubFormCitizenList& list, const stage::ui::RgbaPixels& shot) {
  std::vector<std::string> faults;
  const int32_t s = shot.width / surface::GameView::GetInstance()->GetGameWidth();
  const auto& scroll = list.Elem(game::SubFormCitizenList::UID_LIST);
  const auto& name = *list.Elem(8).def;
  const int32_t end = scroll.x + name.dx + name.width;
  const int32_t rows = list.citizenName_.IsNull() ? 0 : list.citizenName_.Length();
  if (rows == 0) faults.push_back("no residents listed");
  for (int32_t i = 0; i < std::min(rows, game::SubFormCitizenList::SHOWN); ++i) {
    const int32_t top = scroll.y + i * 23;
    bool met = false;
    for (int32_t y = (top + 3) * s; y < (top + 20) * s && !met; ++y)
      for (int32_t x = end * s; x < (end + 2) * s && !met; ++x) met = Ink(shot, x, y);
    if (met) faults.push_back("row " + std::to_string(i) + ": the name runs past its column");
  }
  const Frame f = FocusFrame(shot, scroll.x * s, (scroll.x + scroll.drawn.width) * s);
  if (f.right < f.left) return faults.push_back("no focus frame on the list"), faults;
  for (const auto& e : list.Elements()) {
    const bool head =
        e.def->kind == KIND::TEXT && e.shownThisFrame && e.def->args[0].id == game::SubFormCitizenList::PARAM_NAME_LIST;
    if (!head) continue;
    bool met = false;
    for (int32_t y = f.top - s; y < f.top && !met; ++y)
      for (int32_t x = e.x * s; x < (e.x + e.drawn.width) * s && !met; ++x) met = Ink(shot, x, y);
    if (met) faults.push_back("the head \"" + e.shown.ToUtf8() + "\" runs behind the focus frame");
  }
  return faults;
}

// The share trading window's holding plate as drawn: the percent sign
// stands inside the plate, wholly right of the figure's end, and no light
// ink of the sign or the figure spills past the plate's right or bottom
// edge. Answers the faults.
std::vector<std::string> HoldingPlate(const game::SubFormStockPrice& window, const stage::ui::RgbaPixels& shot) {
  std::vector<std::string> faults;
  const int32_t s = shot.width / surface::GameView::GetInstance()->GetGameWidth();
  const auto& plate = window.Elem(53);
  const auto& figure = window.Elem(29);
  const auto& sign = window.Elem(56);
  constexpr int32_t kSignCell = 10;
  const int32_t right = plate.x + plate.drawn.width, bottom = plate.y + plate.drawn.height;
  if (sign.x < plate.x || sign.x + kSignCell > right || sign.y < plate.y || sign.y + kSignCell > bottom)
    faults.push_back("the percent sign stands outside its plate");
  if (sign.x < figure.x) faults.push_back("the percent sign meets the figure");
  const auto light = [&](int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return false;
    const uint8_t* p = &shot.data[static_cast<size_t>(shot.Offset(x, y))];
    return std::min({p[0], p[1], p[2]}) > 200;
  };
  int32_t spilt = 0;
  for (int32_t y = plate.y * s; y < (bottom + 4) * s; ++y)
    for (int32_t x = plate.x * s; x < (right + 6) * s; ++x)
      spilt += (x >= right * s || y >= bottom * s) && light(x, y) ? 1 : 0;
  if (spilt > 0) faults.push_back(std::to_string(spilt) + " light pixels past the holding plate's edges");
  return faults;
}

using EnglishScreensRoadTest = PushedInputTest;

// The town's top bar in English, and each screen the main menu opens, as a
// player meets them: English chosen on the title, the kept town continued,
// the bar and the panel of the building under the cursor read once the
// town stands, with the notices sliding out below the bar; then "M" opens
// the menu, the arrows walk to each entry in turn and Return opens it, the
// screen is read once it has stood, and Escape brings the menu (or the
// town) back; Return on the quit question, which keeps the game; last, a
// house nobody lives in is tapped, then one lived in, and the panel below
// read with the house's name, its places and its comfort. Every text
// each of them draws must be English, inside its box and at a size a player
// reads (a notice's words clear of the found-items button), no figure may
// carry the number pictures' "万", and no two of a screen's labels may meet.
// Where texts land on the frames: the share trading window's focus frame
// crosses no balloon, its holding plate holds the figure and its percent
// sign apart inside it, the resident list's names end inside their column
// and its heads above the first row's focus frame, and the trade history
// counts one share as one.
// ARDEL_KEEP_CAPTURE=<folder> keeps english-top-bar.png,
// english-<screen>.png and english-1-house.png, english-2-house.png.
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
  // The screens a screen read opens in turn, by a key, to be read too: the
  // share list's first row opens its trading window, whose soft key 1 (the
  // left Shift) shows the trade history.
  const std::map<std::string, std::pair<SDL_Keycode, std::string>> further = {
      {"SubFormStockPriceListSub", {SDLK_RETURN, "SubFormStockPriceSub"}},
      {"SubFormStockPriceSub", {SDLK_LSHIFT, "SubFormStockPriceHistorySub"}},
  };
  std::set<std::string> furtherAsked, furtherRead;
  std::vector<std::string> amountColours = {"the trade history was not read"};
  // What the frames of the share trading window and the resident list show
  // wrong where their texts land.
  std::vector<std::string> drawnFaults;
  // The frames a screen stands before it is read: its opening played.
  constexpr int32_t kStood = 24;
  MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  LayStore(KeptSessionStore(kLastKeptSession));
  ChooseEnglishOnTheTitle();
  std::vector<Text> bar, texts, notices;
  // The panels of the two houses tapped at the end, and their names.
  std::vector<std::pair<std::string, std::vector<Text>>> houses = {{"empty house panel", {}}, {"house panel", {}}};
  std::vector<std::u16string> tapped;
  std::shared_ptr<game::MapBuilding> house;
  int32_t tappedAt = 0;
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
    if (next >= entries.size()) {
      // Last, back in the town, a house nobody lives in is tapped, then one
      // lived in, and the panel below, now the house's own, read once it
      // has stood.
      events.Frame(town);
      if (top != u"GameForm" || since < 10) return;
      if (!house && tapped.size() == houses.size()) return host.Quit();
      auto& [panelName, panel] = houses[tapped.size() - (house ? 1 : 0)];
      if (!house) {
        for (const auto& b : game::Map::GetAllBuildingList(false)) {
          auto h = std::dynamic_pointer_cast<game::MapBuilding>(b);
          if (!h || !h->pos_ || !h->IsHouse() || h->IsEmpty() != tapped.empty() || !WellInView(OnWindow(*h->pos_)))
            continue;
          house = h, tappedAt = town;
          tapped.push_back(stage::util::Language::TranslateText(h->GetBaseName(), true).OrEmpty());
          const auto at = OnWindow(*h->pos_);
          return events.Click(at.first, at.second);
        }
        return host.Quit();
      }
      const auto* bottom =
          dynamic_cast<const game::TownBottomBarPanel*>(game::GameForm::current_->mainBtmBarSub_.get());
      if (bottom && bottom->Bar() && bottom->Bar()->GetPos().Equals(*house->pos_) && town - tappedAt >= 30) {
        ReadScreen(*bottom->Bar(), panelName, panel);
        std::erase_if(panel, [&name = panelName](const Text& t) { return t.screen != name; });
        KeepCapture(host.Device()->ReadScreen(), "english-" + std::to_string(tapped.size()) + "-house.png");
        house = nullptr;
        if (tapped.size() == houses.size()) return host.Quit();
      }
      if (town - tappedAt > 200) return host.Quit();
      return;
    }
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
      const bool deeper =
          std::any_of(further.begin(), further.end(), [&](const auto& f) { return f.second.second == name; });
      if (deeper)
        furtherRead.insert(name);
      else
        opened[expected] = name;
      const std::vector<std::u16string> names = ResidentNames();
      if (const auto* screen = dynamic_cast<const LayoutScreen*>(form))
        ReadScreen(*screen, name, texts, names);
      else if (const auto* settings = dynamic_cast<const RuDoviRediro::SettingBase*>(form))
        ReadSettings(*settings, name, texts);
      else
        unread.push_back(name);
      const stage::ui::RgbaPixels shot = host.Device()->ReadScreen();
      if (const auto* history = dynamic_cast<const game::SubFormStockPriceHistory*>(form))
        amountColours = PaidInRed(*history, shot);
      if (const auto* window = dynamic_cast<const game::SubFormStockPrice*>(form)) {
        for (const std::string& f : FocusCrossesABalloon(shot)) drawnFaults.push_back(name + ": " + f);
        for (const std::string& f : HoldingPlate(*window, shot)) drawnFaults.push_back(name + ": " + f);
      }
      if (const auto* list = dynamic_cast<const game::SubFormCitizenList*>(form))
        for (const std::string& f : ResidentColumns(*list, shot)) drawnFaults.push_back(name + ": " + f);
      KeepCapture(shot, "english-" + name + ".png");
    }
    // Each screen is left by Escape; the quit question by Return, which
    // answers its first focus and must keep the game.
    if (onScreen && since > kStood && top != u"MenuSub" && top != u"GameForm") {
      const std::string name = String(top).ToUtf8();
      if (const auto next = further.find(name); next != further.end() && furtherAsked.insert(name).second)
        return keys.Press(next->second.first, 12);
      return keys.Press(expected == "SubFormDialogSub" ? SDLK_RETURN : SDLK_ESCAPE, 12);
    }
    if (onScreen && (top == u"MenuSub" || top == u"GameForm") && since >= 4 && opened.count(expected)) {
      onScreen = false, path.clear(), ++next;
    } else if (onScreen && since > 200) {
      missing.push_back(expected + " (did not open)");
      onScreen = false, path.clear(), ++next;
    }
  });
  ASSERT_FALSE(bar.empty()) << "the top bar was read";
  ASSERT_EQ(tapped.size(), houses.size()) << "the kept town shows a house nobody lives in and one lived in";
  for (size_t i = 0; i < houses.size(); ++i) {
    const auto& [name, panel] = houses[i];
    EXPECT_TRUE(std::any_of(panel.begin(), panel.end(), [&](const Text& t) { return t.shown == tapped[i]; }))
        << "the " << name << " shows the house's name, " << String(tapped[i]).ToUtf8();
  }
  std::vector<std::string> faults = Meeting(bar);
  for (const auto& [name, panel] : houses)
    for (const std::string& m : Meeting(panel)) faults.push_back(name + ": " + m);
  std::map<std::string, std::vector<Text>> byScreen;
  for (const Text& t : texts) byScreen[t.screen].push_back(t);
  for (const auto& [screen, drawn] : byScreen)
    for (const std::string& m : Meeting(drawn)) faults.push_back(screen + ": " + m);
  std::set<std::string> noted;
  ASSERT_FALSE(notices.empty()) << "the kept town shows its notices";
  for (const std::vector<Text>* read : {&bar, &houses[0].second, &houses[1].second, &notices, &texts})
    AddFaults(*read, noted, faults);
  // A count of one reads as one: "1 share", not "1 shares".
  for (const Text& t : texts)
    if (const size_t at = t.shown.find(u"1 shares");
        at != std::u16string::npos && (at == 0 || !std::isdigit(static_cast<unsigned char>(t.shown[at - 1]))))
      faults.push_back(t.screen + ": \"" + String(t.shown).ToUtf8() + "\" counts one share as many");
  for (const std::string& f : drawnFaults)
    if (noted.insert(f).second) faults.push_back(f);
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
  for (const auto& [from, next] : further)
    if (!furtherRead.count(next.second)) missing.push_back(next.second + " (not reached from " + from + ")");
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_TRUE(amountColours.empty()) << "the trade history's amounts: " << ::testing::PrintToString(amountColours);
  EXPECT_EQ(next, entries.size()) << "the game ended on " << (next < entries.size() ? entries[next].second : "")
                                  << ": the quit question's Return answered yes";
  EXPECT_TRUE(unread.empty()) << "screens whose texts were not read: " << ::testing::PrintToString(unread);
  EXPECT_GT(bar.size(), 4u) << "the bar's texts were read";
}

}  // namespace english_screens_road
