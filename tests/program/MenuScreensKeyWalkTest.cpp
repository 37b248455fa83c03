// Every screen the main menu opens, walked by the keyboard alone in the
// continued town: "M" opens the menu, the arrows walk to the entry and
// Return opens its screen; there the arrows (never Return) move the focus
// around in a fixed pattern, and every rectangle the screen registers as
// choosable must be stood on by the focus; Escape must then close the
// screen onto the town. A screen not opened, an element not reached or a
// screen not left fails by its name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/hud/MenuSub.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace menu_screens_key_walk {

using MenuScreensKeyWalkTest = PushedInputTest;
using RuDoviRediro::MenuBase;
using RuDoviRediro::MenuButton;
using B = MenuBase::BUTTON_ID;
constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT;

// The uid of what the top screen's shown focus stands on (-1: none), a
// list counted as its own uid.
int32_t FocusedUid(SubFormEx& screen) {
  const auto& focus = screen.KeyFocus_();
  if (!focus.isVisible_ || !focus.RectFocus()) return -1;
  return focus.RectFocus()->uId_;
}

// The keys from the menu's selection to `target` (one of a group's
// entries): up or down the first column to its group, right into the
// group's column, down to the entry and Return. Empty: the entry is not
// shown.
std::vector<SDL_Keycode> PathTo(MenuBase& menu, B target) {
  std::vector<int32_t> shownGroups;
  int32_t group = -1, entry = -1;
  for (const auto& g : menu.listMenuButtons_) {
    if (!g->IsVisible) continue;
    int32_t shownEntries = 0;
    for (const auto& c : g->ListChildren) {
      if (!c->IsVisible) continue;
      if (c->ButtonId() == target) group = static_cast<int32_t>(shownGroups.size()), entry = shownEntries;
      ++shownEntries;
    }
    shownGroups.push_back(static_cast<int32_t>(g->ButtonId()));
  }
  if (group < 0) return {};
  // The first column's selection, counted among its shown buttons.
  const int32_t sel = MenuBase::selectingMenuButtonId_[0];
  int32_t at = 0;
  for (int32_t i = 0; i < sel && i < static_cast<int32_t>(menu.listMenuButtons_.size()); ++i)
    at += menu.listMenuButtons_[static_cast<size_t>(i)]->IsVisible ? 1 : 0;
  std::vector<SDL_Keycode> keys;
  for (; at < group; ++at) keys.push_back(D);
  for (; at > group; --at) keys.push_back(U);
  keys.push_back(R);
  for (int32_t i = 0; i < entry; ++i) keys.push_back(D);
  keys.push_back(SDLK_RETURN);
  return keys;
}

// The arrows walked on every screen: down and up each column, across the
// screen both ways, and down again in each column.
std::vector<SDL_Keycode> Walk() {
  std::vector<SDL_Keycode> keys;
  for (int32_t col = 0; col < 4; ++col) {
    for (int32_t i = 0; i < 10; ++i) keys.push_back(D);
    keys.push_back(R);
  }
  for (int32_t col = 0; col < 4; ++col) {
    for (int32_t i = 0; i < 10; ++i) keys.push_back(U);
    keys.push_back(L);
  }
  return keys;
}

// What the walk cannot see or reach today, each with its reason; anything
// else unreached fails. (Kept short: each is a screen to mend.)
const std::map<std::u16string, std::set<int32_t>> kUnreached = {
    // The resident list's search button, at the view's lower left, is
    // pressed by the number key 1; the arrows stay in the list and its pages.
    {u"SubFormCitizenListSub", {119}},
};
// The settings move their own selection over their rows (the settings
// template), so no focus rectangle is registered for the walk to follow.
const std::set<std::u16string> kOwnSelection = {u"SettingSub"};

struct Seen {
  std::u16string screen;
  std::set<int32_t> choosable, reached;
  bool left = false;
};

TEST_F(MenuScreensKeyWalkTest, EveryMenuScreensChoosableElementsAreReachedAndEscapeLeavesIt) {
  const std::vector<B> targets = {B::ITEM_LIST,    B::MEDAL,         B::TOURIST_INFO,  B::TOWN_INFO, B::PRECITIZEN_BOOK,
                                  B::CITIZEN_LIST, B::BUILDING_LIST, B::MATCHING_LIST, B::SETTINGS,  B::MANUAL};
  LayStore(GoldenStore());
  MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  const std::vector<SDL_Keycode> walk = Walk();
  std::map<B, Seen> seen;
  size_t next = 0;
  enum class Phase { TOWN, MENU, SCREEN, LEAVING } phase = Phase::TOWN;
  int32_t town = -1, since = 0, step = 0;
  std::vector<SDL_Keycode> path;
  SDL_Keycode held = 0;
  int32_t releaseAt = 0;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
    auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
    if (town > 12000 || next >= targets.size()) return host.Quit();
    ++since;
    const B target = targets[next];
    auto* screen = dynamic_cast<SubFormEx*>(TopForm());
    switch (phase) {
      case Phase::TOWN:
        if (top != u"GameForm" && since % 40 == 0) press(SDLK_ESCAPE);  // a notice over the town
        if (top == u"GameForm" && since % 60 == 30) press(SDLK_m);
        if (top == u"MenuSub") phase = Phase::MENU, since = 0, step = 0, path.clear();
        if (since > 200) ++next, since = 0;  // the menu did not open
        break;
      case Phase::MENU: {
        auto* menu = dynamic_cast<MenuBase*>(TopForm());
        if (!menu) {
          if (since > 10) phase = Phase::SCREEN, since = 0, step = 0, seen[target].screen = top;
          break;
        }
        if (since == 30) {
          path = PathTo(*menu, target);
          if (path.empty()) press(SDLK_ESCAPE), ++next, phase = Phase::TOWN, since = 0;
        }
        if (since > 30 && (since - 30) % 8 == 0 && step < static_cast<int32_t>(path.size()))
          press(path[static_cast<size_t>(step++)]);
        if (since > 400) press(SDLK_ESCAPE), ++next, phase = Phase::TOWN, since = 0;
        break;
      }
      case Phase::SCREEN: {
        Seen& s = seen[target];
        if (screen) {
          for (const auto& r : screen->KeyFocus_().Rects()) s.choosable.insert(r.uId_);
          if (const int32_t f = FocusedUid(*screen); f >= 0) s.reached.insert(f);
        }
        if (since < 30 || (since - 30) % 8 != 0) break;
        if (step < static_cast<int32_t>(walk.size())) {
          press(walk[static_cast<size_t>(step++)]);
        } else {
          press(SDLK_ESCAPE);
          phase = Phase::LEAVING, since = 0;
        }
        break;
      }
      case Phase::LEAVING:
        // A screen opened over another one (the medals due over the medal
        // list) goes back to it: Escape again, up to three times.
        if (top == u"GameForm") {
          seen[target].left = true;
          ++next, phase = Phase::TOWN, since = 0;
        } else if (since % 40 == 0 && since <= 120) {
          press(SDLK_ESCAPE);
        } else if (since > 160) {
          ++next, phase = Phase::TOWN, since = 0;
        }
        break;
    }
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  for (const B target : targets) {
    const std::string entry = std::to_string(static_cast<int32_t>(target));
    EXPECT_TRUE(seen.count(target)) << "menu entry " << entry << " did not open its screen";
    if (!seen.count(target)) continue;
    const Seen& s = seen[target];
    const std::string name = String(s.screen).ToUtf8() + " (menu entry " + entry + ")";
    if (!kOwnSelection.count(s.screen)) {
      EXPECT_FALSE(s.choosable.empty()) << name << ": no choosable element registered";
    }
    const auto known = kUnreached.find(s.screen);
    for (const int32_t uid : s.choosable) {
      if (known != kUnreached.end() && known->second.count(uid)) continue;
      EXPECT_TRUE(s.reached.count(uid)) << name << ": element " << uid << " not reached";
    }
    EXPECT_TRUE(s.left) << name << ": Escape did not close it onto the town";
  }
}

}  // namespace menu_screens_key_walk
