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
#include "framework/text/Language.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/templates/MenuBase.h"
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
  // The caption laid out at its own size, without a box: how much the
  // button made it smaller.
  RuDoviRediro::MyTextLayout natural(false, true);
  natural.SetFont(b.text_.GetFont());
  natural.SetSize(1000, b.text_.GetRenderingHeightF());
  natural.SetText(b.text_.GetText());
  const float wide = natural.GetTextWidthF();
  const int32_t own = b.text_.GetFont().GetHeight();
  const long size = wide <= 0 ? 0 : std::lround(static_cast<float>(own) * b.text_.GetTextWidthF() / wide);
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
