// The screens a player drives with the keyboard alone: in a continued town
// the player opens the main menu and its "建築" with clicks, and from then
// on uses only the arrow keys and Return, pushed into the host's SDL queue.
// On each screen of the table the arrows walk from where the screen puts
// the focus first, and every element a player can choose there (each row
// of the list, each tab, focused or turned by a key run off a line's end,
// each button) is reached. The build menu opens with no focus shown (and
// no row chosen): the first arrow puts it down from the top, on the list's
// first row, not on the toggle. (The menu's first opening in this save shows an event
// talk first, tapped away.) Return on the focused "道" then opens the road
// chooser, whose kinds of road the arrows reach in turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace key_reach_road {

using KeyReachRoadTest = PushedInputTest;
using RuDoviRediro::ScrollList;

// A landed screen, the elements a player chooses on it, and the arrows
// walked on it, one every 8 frames.
struct Screen {
  std::u16string name;
  std::function<std::set<std::string>(SubFormEx&)> choosable;
  std::vector<SDL_Keycode> walk;
};
std::set<std::string> Rows(ScrollList* list, int32_t rows) {
  std::set<std::string> s;
  for (int32_t i = 0; list && i < rows; ++i) s.insert("row " + std::to_string(i));
  return s;
}

TEST_F(KeyReachRoadTest, EveryElementOfTheLandedScreensIsReachedByTheKeysFromTheFirstFocus) {
  constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT;
  // clang-format off
  const std::vector<Screen> screens = {
      {u"SubFormChipModelListSub",
       [](SubFormEx& s) {
         auto& menu = dynamic_cast<SubFormChipModelListSub&>(s);
         std::set<std::string> all = Rows(menu.List(), menu.chipModelNameList_.Length());
         for (int32_t t = 0; t < 4; ++t) all.insert("tab " + std::to_string(t));
         all.insert("195");  // the toggle "切替"
         all.insert("148");  // the search button
         return all;
       },
       // The first arrow puts the focus on the first row; then through the
       // first tab's five rows (two lines of two, one of one) as a snake,
       // down off the last line round to the tabs, up to the toggle and the
       // search button, through the tabs, and into the last tab's list and
       // back up onto its tab.
       {D, R, D, L, D, D, R, L, U, L, R, U, L, L, R, R, R, R, R, D, U}},
      {u"SubFormBuildingRoadSub",
       [](SubFormEx& s) {
         auto& road = dynamic_cast<SubFormBuildingRoad&>(s);
         return Rows(road.List(), road.chipModelNameList_.Length());
       },
       {D, D, R, U, L, L, L, U, R, R, R}},
  };
  // clang-format on
  LayStore(GoldenStore());
  std::map<std::u16string, std::set<std::string>> reached, wanted;
  std::string first0 = "unseen", afterFirstArrow = "unseen";
  int32_t town = -1, on = 0;
  size_t screen = 0;
  bool walked = false;
  std::u16string last;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    // メニュー, 建築.
    player.Click(40, town, 605, 452);
    player.Click(90, town, 60, 22);
    if (town > 1200 || screen >= screens.size()) {
      host.Quit();
      return;
    }
    on = top == last ? on + 1 : 0;
    last = top;
    // The build menu's first opening greets it with an event talk over it,
    // tapped through page by page.
    if (top == u"SubFormTalkSub") {
      // (At the view's left edge, where the menu has nothing under the
      // pointer to hover.)
      if (on % 30 == 10) PushMouse(SDL_MOUSEBUTTONDOWN, 10, 240);
      if (on % 30 == 13) PushMouse(SDL_MOUSEBUTTONUP, 10, 240);
    }
    if (screen == 0 && walked && top == screens[1].name) screen = 1;
    const Screen& s = screens[screen];
    if (top != s.name) return;
    auto* driven = dynamic_cast<SubFormEx*>(FormManager::GetInstance()->GetTopForm().get());
    if (!driven) return;
    if (on == 30) wanted[s.name] = s.choosable(*driven);
    const int32_t step = (on - 30) / 8, inStep = (on - 30) % 8;
    if (on < 30) return;
    if (inStep == 0 && step <= static_cast<int32_t>(s.walk.size())) {
      // The focus where the last arrow left it (before the first: none).
      const std::string f = FocusedOn(*driven);
      if (step == 0 && screen == 0) first0 = f;
      if (step == 1 && screen == 0) afterFirstArrow = f;
      if (!f.empty()) reached[s.name].insert(f);
      // The tab shown (a key run off a line's end turns the tab).
      if (auto* menu = dynamic_cast<SubFormChipModelListSub*>(driven); menu && menu->List())
        reached[s.name].insert("tab " + std::to_string(menu->List()->SelectingTabId()));
      if (std::getenv("ARDEL_REPLAY_TRACE")) std::cout << "focus " << step << " [" << f << "]" << std::endl;
    }
    if (step < static_cast<int32_t>(s.walk.size())) {
      player.Key(30 + step * 8, on, s.walk[static_cast<size_t>(step)]);
      return;
    }
    // The walk is over: the next screen of the table, from this one by keys.
    if (screen == 0) {
      // The walk ends on the last tab: right turns to the first tab, down
      // enters its list on the first row, "道", and one Return decides it
      // (the row the focus enters on is the list's selection already).
      walked = true;
      const int32_t end = 30 + static_cast<int32_t>(s.walk.size()) * 8;
      player.Key(end + 8, on, R);
      player.Key(end + 24, on, D);
      player.Key(end + 40, on, SDLK_RETURN);
      if (on > end + 150) screen = screens.size();
    } else {
      screen += 1;
    }
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  for (const Screen& s : screens) {
    const std::string name = String(s.name).ToUtf8();
    ASSERT_TRUE(wanted.count(s.name)) << name << " was not reached";
    EXPECT_FALSE(wanted[s.name].empty()) << name;
    for (const std::string& e : wanted[s.name])
      EXPECT_TRUE(reached[s.name].count(e)) << name << ": " << e << " not reached";
  }
  EXPECT_EQ(first0, "") << "the build menu opens with no focus shown";
  EXPECT_EQ(afterFirstArrow, "row 0") << "the first arrow puts the focus on the list's first row, not on the toggle";
}

}  // namespace key_reach_road
