// The main menu and the new game as a keyboard player drives them, by the
// arrow keys and Return pushed into the host's SDL queue. In the continued
// town the main menu opens with a click on "メニュー"; from then on the
// arrows walk down its first column and into every column a button opens,
// and every button shown there is reached (a button is reached when the
// menu's selection stands on it: the button the menu draws selected and
// Return would choose). Right is pressed only on a button that opens a
// column (on the others it would choose). In the new game the arrows reach
// every row of the map list, Return decides the map, and on the second page
// the arrows reach the town's name, the two pickers and "決定", whose
// Return starts the town.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/hud/MenuSub.h"
#include "game/main/SubFormGameStart.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace menu_key_reach_road {

using MenuKeyReachRoadTest = PushedInputTest;
using RuDoviRediro::MenuBase;
using B = MenuBase::BUTTON_ID;
using RuDoviRediro::MenuButton;
using RuDoviRediro::ScrollList;
constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT;

using Column = std::vector<std::shared_ptr<MenuButton>>;
int32_t VisibleCount(const Column& c) {
  int32_t n = 0;
  for (const auto& b : c) n += b->IsVisible ? 1 : 0;
  return n;
}

// Every button shown in a column and below it, and the arrows that walk a
// column from its first shown button: down through it, into the column of
// each button that opens one and back out.
void Walk(const Column& column, std::set<int32_t>& shown, std::vector<SDL_Keycode>& keys) {
  int32_t left = VisibleCount(column);
  for (const auto& b : column) {
    if (!b->IsVisible) continue;
    shown.insert(static_cast<int32_t>(b->ButtonId()));
    if (VisibleCount(b->ListChildren) > 0) {
      keys.push_back(R);
      Walk(b->ListChildren, shown, keys);
      keys.push_back(L);
    }
    if (--left > 0) keys.push_back(D);
  }
}

// The button the menu's selection stands on, in the deepest column open.
int32_t Selected(MenuBase& menu) {
  const auto& sel = MenuBase::selectingMenuButtonId_;
  const Column* column = &menu.listMenuButtons_;
  const MenuButton* at = nullptr;
  for (size_t level = 0; level < 3 && sel[level] >= 0 && sel[level] < static_cast<int32_t>(column->size()); ++level) {
    at = (*column)[static_cast<size_t>(sel[level])].get();
    column = &at->ListChildren;
  }
  return at ? static_cast<int32_t>(at->ButtonId()) : -1;
}

TEST_F(MenuKeyReachRoadTest, EveryButtonOfTheMainMenuIsReachedByTheArrows) {
  LayStore(GoldenStore());
  std::set<int32_t> shown, reached;
  std::vector<SDL_Keycode> keys;
  int32_t town = -1, on = 0, firstSelected = -2;
  std::u16string last;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    player.Click(40, town, 605, 452);  // メニュー
    on = top == last ? on + 1 : 0;
    last = top;
    if (town > 1500) return host.Quit();
    if (top != u"MenuSub") return;
    auto* menu = dynamic_cast<MenuSub*>(FormManager::GetInstance()->GetTopForm().get());
    if (!menu) return;
    // The menu has slid in; the walk starts from its first column's first
    // shown button, where the run's first menu puts the selection.
    if (on == 30) {
      Walk(menu->listMenuButtons_, shown, keys);
      firstSelected = Selected(*menu);
    }
    if (on < 30) return;
    const int32_t step = (on - 30) / 8, inStep = (on - 30) % 8;
    if (inStep == 0) {
      reached.insert(Selected(*menu));
      if (std::getenv("ARDEL_REPLAY_TRACE")) std::cout << "selected " << step << " [" << Selected(*menu) << "]\n";
    }
    if (step < static_cast<int32_t>(keys.size())) return player.Key(30 + step * 8, on, keys[static_cast<size_t>(step)]);
    if (step > static_cast<int32_t>(keys.size()) + 2) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_FALSE(shown.empty()) << "the main menu opened";
  EXPECT_EQ(firstSelected, static_cast<int32_t>(MenuBase::BUTTON_ID::BUILD)) << "the selection starts on 建築";
  for (const int32_t b : shown) EXPECT_TRUE(reached.count(b)) << "menu button " << b << " not reached by the arrows";
  EXPECT_GT(shown.size(), 5u) << "the first column's buttons and their columns";
}

// The pointer moved over a button of the first column selects it, without a
// click: the selection follows the pointer from one button to the next.
TEST_F(MenuKeyReachRoadTest, ThePointerMovedOverAnEntrySelectsIt) {
  LayStore(GoldenStore());
  int32_t town = -1, on = 0, before = -1;
  std::vector<int32_t> targets, seen;
  std::u16string last;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    player.Click(40, town, 605, 452);  // メニュー
    on = top == last ? on + 1 : 0;
    last = top;
    if (town > 1500) return host.Quit();
    if (top != u"MenuSub") return;
    auto* menu = dynamic_cast<MenuSub*>(FormManager::GetInstance()->GetTopForm().get());
    if (!menu) return;
    if (on == 30) {
      before = Selected(*menu);
      // The last two shown, enabled buttons of the first column, neither the selected one.
      for (auto it = menu->listMenuButtons_.rbegin(); it != menu->listMenuButtons_.rend() && targets.size() < 2; ++it) {
        const int32_t id = static_cast<int32_t>((*it)->ButtonId());
        if ((*it)->IsVisible && (*it)->IsEnable && id != before && AreaCentre(0x30000 | id)) targets.push_back(id);
      }
    }
    for (size_t i = 0; i < targets.size(); ++i) {
      const int32_t at = 32 + static_cast<int32_t>(i) * 10;
      if (on == at) {
        const auto centre = AreaCentre(0x30000 | targets[i]);
        if (!centre) continue;
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = centre->first, e.motion.y = centre->second;
        SDL_PushEvent(&e);
      }
      if (on == at + 8) seen.push_back(Selected(*menu));
    }
    if (on == 32 + static_cast<int32_t>(targets.size()) * 10) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_EQ(targets.size(), 2u) << "the main menu opened with its first column";
  EXPECT_EQ(before, static_cast<int32_t>(MenuBase::BUTTON_ID::BUILD));
  EXPECT_EQ(seen, targets) << "each button the pointer moved over became the selected one";
}

// What the top screen's key focus stands on: a button by its uid or a row
// of a list ("row N"); empty while no focus shows.
std::string FocusedOn(SubFormEx& screen) {
  const auto& focus = screen.KeyFocus_();
  if (!focus.isVisible_ || !focus.RectFocus()) return {};
  const RuDoviRediro::KeyFocusRect& r = *focus.RectFocus();
  if (!r.scrollList_) return std::to_string(r.uId_);
  if (r.scrollListElementId_ >= 0) return "row " + std::to_string(r.scrollListElementId_);
  return "row " + std::to_string(r.scrollList_->KeyFocusId());
}

TEST_F(MenuKeyReachRoadTest, TheNewGameIsPlayedThroughByTheKeys) {
  LayStore(GoldenStore());
  std::set<std::string> reached1, reached2;
  std::u16string afterDecide;
  int32_t maps = -1, title = -1, on = 0, page = 0, since = 0;
  std::u16string last;
  std::vector<SDL_Keycode> keys;
  size_t next = 0;
  SDL_Keycode held = SDLK_UNKNOWN;
  int32_t heldAt = 0;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    // The title's start: the slot list; the empty slot 2: the new game.
    player.Click(30, title, 320, 340);
    player.ClickArea(100, title, 0x20000 | 1);
    if (title > 1500) return host.Quit();
    on = top == last ? on + 1 : 0;
    last = top;
    // A key pushed is let go three frames later, whatever it did.
    if (held != SDLK_UNKNOWN && title == heldAt + 3) PushKey(held, false), held = SDLK_UNKNOWN;
    auto* start = dynamic_cast<SubFormGameStart*>(FormManager::GetInstance()->GetTopForm().get());
    if (!start) {
      if (page == 2 && afterDecide.empty() && on > 10) afterDecide = top;
      if (!afterDecide.empty()) host.Quit();
      return;
    }
    if (maps < 0) maps = start->mapNameList_.Length();
    // The page shown: the second once the map is decided.
    const int32_t shownPage = start->GetTimeLineEventId() == SubFormGameStart::p2 ? 2 : 1;
    if (shownPage != page) {
      page = shownPage, since = 0, next = 0, keys.clear();
      if (page == 1) {
        // Down through the maps, back up to the first, and Return on it.
        for (int32_t i = 0; i < maps; ++i) keys.push_back(D);
        for (int32_t i = 1; i < maps; ++i) keys.push_back(U);
        keys.push_back(SDLK_RETURN);
      } else {
        // Down from the town's name over the two pickers to "決定", up
        // again to the name, down to "決定" and Return.
        keys = {D, D, D, D, U, U, U, D, D, D, SDLK_RETURN};
      }
    }
    ++since;
    // A key every 8 frames, held 3; the focus is read before each.
    if (since < 30 || (since - 30) % 8 != 0) return;
    const std::string f = FocusedOn(*start);
    if (std::getenv("ARDEL_REPLAY_TRACE")) std::cout << "page " << page << " focus [" << f << "]\n";
    if (next > 0 && !f.empty()) (page == 1 ? reached1 : reached2).insert(f);
    if (next < keys.size()) held = keys[next++], heldAt = title, PushKey(held, true);
  });
  ASSERT_GT(maps, 0) << "the new game opened with its maps";
  for (int32_t i = 0; i < maps; ++i)
    EXPECT_TRUE(reached1.count("row " + std::to_string(i))) << "map row " << i << " not reached";
  EXPECT_EQ(page, 2) << "Return on the chosen map turns to the second page";
  for (const char* uid : {"32", "44", "59", "15"})
    EXPECT_TRUE(reached2.count(uid)) << "page 2's " << uid << " not reached";
  EXPECT_EQ(String(afterDecide).ToUtf8(), "GameForm") << "Return on page 2's 決定 starts the new town";
}

// With its window's ✕ drawn, the new game's back keys still turn its pages
// back as its "戻る" does: Escape on the second page returns to the maps,
// Escape on the maps closes it onto the slot list.
TEST_F(MenuKeyReachRoadTest, EscapeOnTheNewGamesSecondPageTurnsBackToTheMaps) {
  LayStore(GoldenStore());
  int32_t title = -1, onPage2 = -1, backOnPage1 = -1, closedAt = -1;
  std::u16string afterClose;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    // The title's start: the slot list; the empty slot 2: the new game; its first map.
    player.Click(30, title, 320, 340);
    player.ClickArea(100, title, 0x20000 | 1);
    if (title > 900) return host.Quit();
    auto* start = dynamic_cast<SubFormGameStart*>(FormManager::GetInstance()->GetTopForm().get());
    const bool page2 = start != nullptr && start->GetTimeLineEventId() == SubFormGameStart::p2;
    if (title == 160 && start != nullptr) player.ClickArea(160, title, 0x20000 | 0);
    player.ClickArea(161, title, 0x20000 | 0);
    if (onPage2 < 0 && page2) onPage2 = title;
    if (onPage2 >= 0) player.Key(onPage2 + 30, title, SDLK_ESCAPE);
    if (onPage2 >= 0 && backOnPage1 < 0 && title > onPage2 + 30 && start != nullptr && !page2) backOnPage1 = title;
    if (backOnPage1 >= 0) player.Key(backOnPage1 + 30, title, SDLK_ESCAPE);
    if (backOnPage1 >= 0 && closedAt < 0 && start == nullptr) closedAt = title, afterClose = top;
    if (closedAt >= 0 && title > closedAt + 20) host.Quit();
  });
  ASSERT_GE(onPage2, 0) << "the chosen map turned to the second page";
  EXPECT_GE(backOnPage1, 0) << "Escape on the second page returned to the maps";
  EXPECT_GE(closedAt, 0) << "Escape on the maps closed the new game";
  EXPECT_EQ(String(afterClose).ToUtf8(), "SubFormSaveSlotSelectSub") << "back on the slot list";
}

// The main menu of the player's program, opened by M a second time after
// the first was left through an entry of the "ｼｽﾃﾑ" column: it opens on
// the group it was left from with no column open, so the first arrow moves
// in the first column (down wraps to "建築"); Right opens the group's
// column, whose focus dims the first column; Left closes only the column;
// the back key, which presses the menu's "戻る", closes the whole menu.
TEST_F(MenuKeyReachRoadTest, ASecondMenuOpensOnTheGroupLeftWithNoColumnOpen) {
  MenuBase::selectingMenuButtonId_ = {0, 0, 0};  // as a run starts
  LayStore(GoldenStore());
  struct Step {
    SDL_Keycode key;
    const char16_t* top;  // the top screen after the key
    B selected;           // the menu's selection after it (NONE: no menu)
    bool column;          // a column holds the selection
  };
  // clang-format off
  static const Step kSteps[] = {
      {SDLK_m, u"MenuSub", B::BUILD, false},
      {D, u"MenuSub", B::MAIN_1, false}, {D, u"MenuSub", B::MAIN_4, false},
      {D, u"MenuSub", B::MAIN_2, false}, {D, u"MenuSub", B::MAIN_3, false},
      {R, u"MenuSub", B::ARDELPLAZA, true}, {D, u"MenuSub", B::SETTINGS, true},
      {SDLK_RETURN, u"SettingSub", B::NONE, false}, {SDLK_ESCAPE, u"GameForm", B::NONE, false},
      {SDLK_m, u"MenuSub", B::MAIN_3, false},
      {D, u"MenuSub", B::BUILD, false}, {U, u"MenuSub", B::MAIN_3, false},
      {R, u"MenuSub", B::ARDELPLAZA, true}, {L, u"MenuSub", B::MAIN_3, false},
      {R, u"MenuSub", B::ARDELPLAZA, true}, {SDLK_ESCAPE, u"GameForm", B::NONE, false},
  };
  // clang-format on
  struct Seen {
    std::u16string top;
    int32_t selected = -1;
    bool column = false;
    int32_t firstColumnGreen = -1;  // of "行動"'s button face
  };
  std::vector<Seen> seen;
  size_t step = 0;
  int32_t town = -1;
  Player player;
  PlayTown(
      player, town,
      [&](const std::u16string& top, platform::SdlHost& host) {
        player.Frame(town);
        if (town > 2000) return host.Quit();
        if (town < 40 || !player.Idle()) return;
        if (step > 0) {
          Seen s{top};
          auto* menu = dynamic_cast<MenuSub*>(FormManager::GetInstance()->GetTopForm().get());
          if (menu) s.selected = Selected(*menu), s.column = MenuBase::selectingMenuButtonId_[1] != -1;
          const auto screen = host.Device()->ReadScreen();
          if (screen.width > 100) s.firstColumnGreen = screen.data[screen.Offset(100, 75) + 1];
          seen.push_back(s);
        }
        if (step == std::size(kSteps)) return host.Quit();
        player.Press(kSteps[step++].key, 30);
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_EQ(seen.size(), std::size(kSteps)) << "every key was pressed";
  for (size_t i = 0; i < seen.size(); ++i) {
    const Step& want = kSteps[i];
    EXPECT_EQ(String(seen[i].top).ToUtf8(), String(want.top).ToUtf8()) << "after key " << i;
    if (want.selected == B::NONE) continue;
    EXPECT_EQ(seen[i].selected, static_cast<int32_t>(want.selected)) << "the selection after key " << i;
    EXPECT_EQ(seen[i].column, want.column) << "a column holds the selection after key " << i;
  }
  // The first column is drawn dimmed while a column holds the focus, at
  // full brightness once Left has closed the column.
  EXPECT_LT(seen[12].firstColumnGreen * 3, seen[13].firstColumnGreen * 2) << "dimmed in the column";
  EXPECT_GT(seen[13].firstColumnGreen, 150) << "the first column at full brightness";
}

}  // namespace menu_key_reach_road
