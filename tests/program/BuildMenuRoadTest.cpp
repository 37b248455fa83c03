// The build menu as a player opens it in a continued town (the golden
// store), by SDL events pushed into the host's queue: "メニュー", then
// "建築" (held as a hand clicks, so that the talk comes up under the held
// button). Its first opening in this save greets it with the secretary's
// talk, which stays until the player taps it away: the release of the
// click that opened the menu is no tap on the talk. The menu opens with no
// row chosen and no info strip; the first arrow puts the focus, and with
// it the choice, on the first row ("道"), the next onto a house, and the
// strip then shown lies below the rows, clear of every line of the list.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/forms/widgets/ScrollList.h"
#include "game/map/Map.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace build_menu_road {

using BuildMenuRoadTest = PushedInputTest;

TEST_F(BuildMenuRoadTest, TheFirstOpeningsTalkStaysTheMenuOpensWithNoRowAndTheStripClearsTheRows) {
  LayStore(GoldenStore());
  stage::ui::RgbaPixels opened, chosen;
  int32_t town = -1, talkAt = -1, talkGoneAt = -1, menuAt = -1;
  int32_t selectedAtOpening = -2, selectedAfterDown = -2;
  bool stripAtOpening = true, stripAfterDown = false;
  int32_t listBottom = -1, stripTop = -1, introTop = -1;
  std::u16string last;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    // メニュー, 建築, the last held a little longer, as a hand clicks
    // (0.12 s): the talk comes up while the button is still down.
    player.Click(40, town, 605, 452);
    if (town == 90) PushMouse(SDL_MOUSEBUTTONDOWN, 60, 22);
    if (town == 98) PushMouse(SDL_MOUSEBUTTONUP, 60, 22);
    if (std::getenv("ARDEL_REPLAY_TRACE") && top != last) std::cout << town << " " << String(top).ToUtf8() << std::endl;
    last = top;
    if (talkAt < 0 && top == u"SubFormTalkSub") talkAt = town;
    if (talkAt > 0 && talkGoneAt < 0 && top != u"SubFormTalkSub") talkGoneAt = town;
    // The talk is left alone for four seconds, then tapped through.
    if (talkAt > 0 && top == u"SubFormTalkSub" && town - talkAt >= 240) {
      const int32_t on = town - talkAt - 240;
      if (on % 30 == 0) PushMouse(SDL_MOUSEBUTTONDOWN, 10, 240);
      if (on % 30 == 3) PushMouse(SDL_MOUSEBUTTONUP, 10, 240);
    }
    // (The talk comes up over the menu a few frames after the menu opens.)
    if (menuAt < 0 && top == u"SubFormChipModelListSub" && talkGoneAt > 0) menuAt = town;
    if (menuAt < 0) {
      if (town == 1200) host.Quit();
      return;
    }
    auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
    const int32_t on = town - menuAt;
    if (on == 30 && menu != nullptr) {
      opened = host.Device()->ReadScreen();
      KeepCapture(opened, "build-menu-opened.png");
      selectedAtOpening = menu->List() ? menu->List()->SelectedId() : -3;
      stripAtOpening = menu->viewBottom1_ || menu->viewBottom2_ || menu->viewBottom3_ || menu->viewBottom4_;
    }
    // The first arrow, onto "道"; then Right, onto the first house.
    player.Key(40, on, SDLK_DOWN);
    if (on == 60 && menu != nullptr) selectedAfterDown = menu->List() ? menu->List()->SelectedId() : -3;
    player.Key(65, on, SDLK_RIGHT);
    if (on == 90 && menu != nullptr) {
      chosen = host.Device()->ReadScreen();
      KeepCapture(chosen, "build-menu-first-house.png");
      stripAfterDown = menu->viewBottom1_;
      // The list's rows end at its element's bottom; the strip's box and the
      // description box in it start at their own tops.
      const auto& list = menu->Elem(15);
      listBottom = list.y + list.drawn.height;
      stripTop = menu->Elem(100).y;
      introTop = menu->Elem(140).y;
      host.Quit();
    }
    if (on == 400) host.Quit();
  });
  ASSERT_GT(talkAt, 0) << "the first opening greeted the menu with a talk";
  EXPECT_GE(talkGoneAt - talkAt, 240) << "the talk stayed until it was tapped";
  ASSERT_GT(menuAt, 0) << "the build menu opened";
  EXPECT_EQ(selectedAtOpening, -1) << "no row is chosen at the opening";
  EXPECT_FALSE(stripAtOpening) << "no info strip without a chosen row";
  EXPECT_EQ(selectedAfterDown, 0) << "the first arrow chooses the first row";
  EXPECT_TRUE(stripAfterDown) << "the chosen house's strip";
  EXPECT_GE(stripTop, listBottom) << "the strip lies below the rows";
  EXPECT_GE(introTop, listBottom) << "the description lies below the rows";
}

}  // namespace build_menu_road

namespace build_menu_road {

// Keys alone start a building from the menu as it opens with no row
// chosen: the first key (an arrow, or Return, which puts the focus down
// where no focus shows) chooses the first row, "道"; Return then decides
// it and the road chooser opens on its first kind, "草地", with nothing
// chosen: Right chooses the next, "道", and Return decides it, which puts
// the town into placing that road. Return then lays a road cell under the
// cursor.
// "メニュー" then "建築" clicked in the town and the first opening's talk
// tapped away: the frames the build menu has stood, or -1 before it stands.
int32_t OnTheBuildMenu(Player& player, int32_t town, const std::u16string& top, int32_t& talkAt, int32_t& menuAt) {
  player.Click(40, town, 605, 452);
  player.Click(90, town, 60, 22);
  if (talkAt < 0 && top == u"SubFormTalkSub") talkAt = town;
  if (talkAt > 0 && top == u"SubFormTalkSub" && (town - talkAt) % 30 == 20) PushMouse(SDL_MOUSEBUTTONDOWN, 10, 240);
  if (talkAt > 0 && top == u"SubFormTalkSub" && (town - talkAt) % 30 == 23) PushMouse(SDL_MOUSEBUTTONUP, 10, 240);
  if (menuAt < 0 && talkAt > 0 && top == u"SubFormChipModelListSub") menuAt = town;
  return menuAt < 0 ? -1 : town - menuAt;
}

TEST_F(BuildMenuRoadTest, TheFirstKeyChoosesTheFirstRowAndReturnsStartARoad) {
  struct Case {
    const char* name;
    SDL_Keycode first;
  } cases[] = {{"Down", SDLK_DOWN}, {"Return", SDLK_RETURN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.first != cases[0].first) {
      TearDown();
      SetUp();
    }
    LayStore(GoldenStore());
    int32_t town = -1, talkAt = -1, menuAt = -1, chooserAt = -1;
    int32_t selectedAfterFirst = -2, stateAtEnd = -2, roadModel = -1, laidModel = -1;
    std::u16string last, topAtEnd;
    String placing;
    POS laidAt{-1, -1};
    Player player;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      if (std::getenv("ARDEL_REPLAY_TRACE") && top != last)
        std::cout << town << " " << String(top).ToUtf8() << std::endl;
      last = top;
      const int32_t on = OnTheBuildMenu(player, town, top, talkAt, menuAt);
      if (on < 0) {
        if (town == 1200) host.Quit();
        return;
      }
      player.Key(30, on, c.first);
      if (on == 50) {
        auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
        selectedAfterFirst = menu && menu->List() ? menu->List()->SelectedId() : -3;
      }
      player.Key(60, on, SDLK_RETURN);
      if (chooserAt < 0 && top == u"SubFormBuildingRoadSub") chooserAt = on;
      if (chooserAt > 0) {
        player.Key(chooserAt + 30, on, SDLK_RIGHT);
        player.Key(chooserAt + 60, on, SDLK_RETURN);
        GameForm* form = GameForm::current_;
        if (on == chooserAt + 120) {
          topAtEnd = top;
          stateAtEnd = form ? form->state_ : -3;
          if (form && form->buildChipModel_) {
            placing = form->buildChipModel_->name_;
            roadModel = form->buildChipModel_->id_;
            laidAt = form->curCelPos_;
          }
        }
        player.Key(chooserAt + 130, on, SDLK_RETURN);
        if (on == chooserAt + 180) {
          if (form && form->map_ && form->map_->CheckLot(laidAt.X, laidAt.Y))
            laidModel = form->map_->GetChip(laidAt).modelID_;
          host.Quit();
        }
      }
      if (on == 600) host.Quit();
    });
    ASSERT_GT(menuAt, 0) << "the build menu opened";
    EXPECT_EQ(selectedAfterFirst, 0) << "the first key chooses the first row";
    ASSERT_GT(chooserAt, 0) << "Return on the chosen \"道\" opens the road chooser";
    EXPECT_EQ(String(topAtEnd).ToUtf8(), "GameForm");
    EXPECT_EQ(stateAtEnd, GameForm::STATE_BUILD) << "the town places the road";
    EXPECT_EQ(placing.ToUtf8(), "道") << "the chooser's Right then Return decide the road";
    ASSERT_NE(roadModel, -1);
    EXPECT_EQ(laidModel, roadModel) << "Return laid a road cell under the cursor";
  }
}

}  // namespace build_menu_road

namespace build_menu_road {

// "建築" double-clicked, as a hand used to desktop icons does: the first
// click opens the menu and its first-opening talk, and the second lands on
// the talk a moment later, once its page stands complete or while it is
// still typed. The second click is part of the gesture that opened the
// talk and is not taken by it: the talk stays. One deliberate click later,
// or Return, then closes it.
TEST_F(BuildMenuRoadTest, ADoubleClickOnBuildLeavesTheTalkItOpensWhichOneClickOrReturnThenCloses) {
  struct Case {
    const char* name;
    int32_t secondPress;  // town frame of the double-click's second press
    bool closeByClick;    // else by Return
  } cases[] = {
      {"second press on the standing page, closed by a click", 105, true},
      {"second press while the page is typed, closed by Return", 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    LayStore(GoldenStore());
    int32_t town = -1, talkAt = -1, talkGoneAt = -1;
    bool shownAfterSecond = false;
    Player player;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      player.Click(40, town, 605, 452);
      if (town == 90) PushMouse(SDL_MOUSEBUTTONDOWN, 60, 22, 1);
      if (town == 93) PushMouse(SDL_MOUSEBUTTONUP, 60, 22, 1);
      if (town == c.secondPress) PushMouse(SDL_MOUSEBUTTONDOWN, 60, 22, 2);
      if (town == c.secondPress + 3) PushMouse(SDL_MOUSEBUTTONUP, 60, 22, 2);
      if (talkAt < 0 && top == u"SubFormTalkSub") talkAt = town;
      if (talkAt < 0) {
        if (town == 600) host.Quit();
        return;
      }
      if (talkGoneAt < 0 && top != u"SubFormTalkSub") talkGoneAt = town;
      const int32_t on = town - talkAt;
      if (on == 60) {
        shownAfterSecond = talkGoneAt < 0;
        KeepCapture(host.Device()->ReadScreen(),
                    std::string("build-talk-after-double-click-") + (c.closeByClick ? "click" : "return") + ".png");
      }
      // A second later, one click away from the buttons, or Return.
      if (c.closeByClick) {
        if (on == 60) PushMouse(SDL_MOUSEBUTTONDOWN, 10, 240);
        if (on == 63) PushMouse(SDL_MOUSEBUTTONUP, 10, 240);
      } else {
        player.Key(60, on, SDLK_RETURN);
      }
      if (on == 90) host.Quit();
    });
    ASSERT_GT(talkAt, 0) << "the first opening greeted the menu with a talk";
    EXPECT_LT(talkAt, c.secondPress) << "the talk stood under the second click";
    EXPECT_TRUE(shownAfterSecond) << "the double-click's second click left the talk (gone at " << talkGoneAt << ")";
    EXPECT_GE(talkGoneAt - talkAt, 60) << "the talk stayed until the deliberate close";
    EXPECT_LE(talkGoneAt - talkAt, 75) << "one click or Return closed it";
  }
}

}  // namespace build_menu_road

namespace build_menu_road {

// A road put on the hill by the mouse, as a player does while placing: a
// click on a cell two steps high slides the cursor onto that cell, and a
// second click there lays the road on it.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames after each click.
TEST_F(BuildMenuRoadTest, TwoClicksOnACellHighOnTheHillLayARoadThere) {
  LayStore(GoldenStore());
  const POS kHigh{8, 15};
  int32_t town = -1, talkAt = -1, menuAt = -1, chooserAt = -1, placingAt = -1, firstAt = -1;
  int32_t layer = -1, roadModel = -1, laidModel = -1;
  POS afterFirst{-1, -1};
  std::pair<int32_t, int32_t> at{-1, -1};
  auto inView = [](const std::pair<int32_t, int32_t>& p) {
    return p.first >= 120 && p.first <= 520 && p.second >= 150 && p.second <= 380;
  };
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    const int32_t on = OnTheBuildMenu(player, town, top, talkAt, menuAt);
    if (on < 0) {
      if (town == 1200) host.Quit();
      return;
    }
    if (on == 1200) host.Quit();
    player.Key(30, on, SDLK_DOWN);
    player.Key(60, on, SDLK_RETURN);
    if (chooserAt < 0 && top == u"SubFormBuildingRoadSub") chooserAt = on;
    if (chooserAt < 0) return;
    player.Key(chooserAt + 30, on, SDLK_RIGHT);
    player.Key(chooserAt + 60, on, SDLK_RETURN);
    GameForm* form = GameForm::current_;
    if (on < chooserAt + 120 || form == nullptr || form->map_ == nullptr) return;
    if (placingAt < 0) {
      if (form->state_ != GameForm::STATE_BUILD || form->buildChipModel_ == nullptr) return;
      placingAt = on, roadModel = form->buildChipModel_->id_, layer = form->map_->GetChip(kHigh).layer_;
    }
    // The cell's ground on the window, where this state picks cells.
    const MapChip& c = form->map_->GetChip(kHigh);
    const std::pair<int32_t, int32_t> ground{
        (c.GetCenterX() - form->camX_) * 640 / form->GetGameWidth(),
        (c.GetCenterY() + c.GetDrawZ() - form->camY_) * 480 / form->GetGameHeight()};
    if (firstAt < 0) {
      // The arrows bring the hill into view first.
      if (on % 8 == 0 && !inView(ground)) {
        const int32_t dx = ground.first - 320, dy = ground.second - 240;
        PushKey(std::abs(dx) >= 2 * std::abs(dy) ? (dx > 0 ? SDLK_RIGHT : SDLK_LEFT) : (dy > 0 ? SDLK_DOWN : SDLK_UP),
                true);
      }
      if (on % 8 == 2) {
        for (const SDL_Keycode k : {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP}) PushKey(k, false);
      }
      if (on % 8 == 4 && inView(ground)) firstAt = on + 10, at = ground;
      return;
    }
    player.Click(firstAt, on, at.first, at.second);
    if (on == firstAt + 80) {
      afterFirst = form->curCelPos_, at = ground;
      if (std::getenv("ARDEL_KEEP_CAPTURE")) KeepCapture(host.Device()->ReadScreen(), "high-cell-chosen.png");
    }
    if (on == firstAt + 180 && std::getenv("ARDEL_KEEP_CAPTURE"))
      KeepCapture(host.Device()->ReadScreen(), "high-cell-road.png");
    player.Click(firstAt + 90, on, at.first, at.second);
    if (on == firstAt + 180) {
      laidModel = form->map_->GetChip(kHigh).modelID_;
      host.Quit();
    }
  });
  ASSERT_GT(placingAt, 0) << "the town places the road";
  ASSERT_EQ(layer, 2) << "the cell is two steps high";
  ASSERT_GT(firstAt, 0) << "the arrows brought the cell into view";
  EXPECT_TRUE(afterFirst.Equals(kHigh)) << "the first click slid the cursor to " << afterFirst.X << "," << afterFirst.Y;
  EXPECT_EQ(laidModel, roadModel) << "the second click laid the road on the high cell";
}

}  // namespace build_menu_road

namespace build_menu_road {

// The build menu walked by keys alone while the mouse pointer rests where
// the hand left it: the rows that move under a resting pointer (as a tab is
// chosen, or as the arrows scroll the list) take no focus from the keys, so
// Return decides the row the arrows reached, wherever the pointer rests.
// The same keys are played with the pointer beside the window and resting
// on the list's lowest line: both place the same building.
TEST_F(BuildMenuRoadTest, KeysDecideTheSameRowWhereverThePointerRests) {
  struct Case {
    const char* name;
    int32_t x, y;
  } cases[] = {{"beside the window", 10, 240}, {"on the list", 420, 300}};
  std::vector<std::string> placed, walks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    LayStore(GoldenStore());
    int32_t town = -1, talkAt = -1, menuAt = -1, stateAtEnd = -2;
    std::vector<int32_t> chosen;
    String placing;
    Player player;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      const int32_t on = OnTheBuildMenu(player, town, top, talkAt, menuAt);
      if (on < 0) {
        if (town == 1200) host.Quit();
        return;
      }
      if (on == 10) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.x, e.motion.y = c.y;
        SDL_PushEvent(&e);
      }
      // Onto the first row, up to its tab, right to the shops' tab, chosen;
      // three rows down, the list scrolling under the pointer; decided.
      static const SDL_Keycode kKeys[] = {SDLK_DOWN, SDLK_UP,   SDLK_RIGHT, SDLK_RETURN,
                                          SDLK_DOWN, SDLK_DOWN, SDLK_DOWN,  SDLK_RETURN};
      for (size_t i = 0; i < std::size(kKeys); ++i) {
        const int32_t at = 30 + static_cast<int32_t>(i) * 20;
        player.Key(at, on, kKeys[i]);
        // What the list has chosen as the next key comes.
        if (i >= 4 && on == at - 1) {
          auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
          chosen.push_back(menu && menu->List() ? menu->List()->SelectedId() : -3);
        }
      }
      if (on == 250) {
        GameForm* form = GameForm::current_;
        stateAtEnd = form ? form->state_ : -3;
        if (form && form->buildChipModel_) placing = form->buildChipModel_->name_;
        host.Quit();
      }
    });
    ASSERT_GT(menuAt, 0) << "the build menu opened";
    EXPECT_EQ(stateAtEnd, GameForm::STATE_BUILD) << "Return decided a building";
    std::string walked = std::string(c.name) + ": rows chosen before each key";
    for (const int32_t id : chosen) walked += " " + std::to_string(id);
    walks.push_back(walked + ", then " + placing.ToUtf8());
    placed.push_back(placing.ToUtf8());
  }
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_FALSE(placed[0].empty()) << "the keys decided a building";
  EXPECT_EQ(placed[1], placed[0]) << "the pointer resting on the list changed what the keys decided\n"
                                  << walks[0] << "\n"
                                  << walks[1];
}

}  // namespace build_menu_road

namespace build_menu_road {

// The arrows across the build menu's lines walk its tabs as well: Right
// on the last row of a line wraps to the line's first row and shows the
// next tab (Left on a line's first row, the one before). The rows then
// shown are that tab's: from the first row ("道"), Right, Right comes to
// the shops' first row, the cafe, and Return decides it.
TEST_F(BuildMenuRoadTest, RightPastALinesEndShowsTheNextTabsRows) {
  LayStore(GoldenStore());
  int32_t town = -1, talkAt = -1, menuAt = -1, shownTab = -2, focusRow = -2, stateAtEnd = -2, placing = -1;
  std::string rowName;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    const int32_t on = OnTheBuildMenu(player, town, top, talkAt, menuAt);
    if (on < 0) {
      if (town == 1200) host.Quit();
      return;
    }
    player.Key(30, on, SDLK_DOWN);
    player.Key(50, on, SDLK_RIGHT);
    player.Key(70, on, SDLK_RIGHT);
    if (on == 90) {
      // The tab the rules show and the row the focus stands on.
      if (auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm()); menu && menu->List()) {
        shownTab = menu->tab_;
        focusRow = menu->List()->KeyFocusId();
        if (focusRow >= 0 && focusRow < menu->chipModelNameList_.Length())
          rowName = menu->chipModelNameList_[focusRow].ToUtf8();
      }
    }
    player.Key(95, on, SDLK_RETURN);
    if (on == 130) {
      GameForm* form = GameForm::current_;
      stateAtEnd = form ? form->state_ : -3;
      if (form && form->buildChipModel_) placing = form->buildChipModel_->id_;
      host.Quit();
    }
  });
  ASSERT_GT(menuAt, 0) << "the build menu opened";
  EXPECT_EQ(shownTab, 1) << "the rows shown are the shops' tab's";
  EXPECT_EQ(focusRow, 0) << "the focus stands on the line's first row (" << rowName << ")";
  EXPECT_EQ(stateAtEnd, GameForm::STATE_BUILD) << "Return decided the shops' first row";
  EXPECT_EQ(placing, kCafeModel) << "the row decided is the cafe, the shops' first";
}

}  // namespace build_menu_road

namespace build_menu_road {

// The place of the build menu's fourth row (the second line's right cell)
// in the 640 x 480 window.
constexpr int32_t kFourthRowX = 424, kFourthRowY = 200;

// The build menu as a keyboard player meets it in a window that opened
// under the mouse pointer, which rests where the desktop left it, over the
// list's fourth row: the kept town continued by Return alone, "メニュー"
// (M), "建築" (Down, Up, Return) and the first opening's talk read through
// by Return. A pointer that has not moved in the window is no pointer: the
// menu opens with no row under the focus, and the first Down enters the list
// on its first row ("道"). A mouse player's pointer that moves over a row
// while the menu stands takes that row.
TEST_F(BuildMenuRoadTest, APointerRestingWhereTheWindowOpenedTakesNoRowAMovingOneDoes) {
  struct Case {
    const char* name;
    bool moves;            // the pointer moves a pixel while the menu stands
    int32_t focusBefore;   // the focus row before the first key
    int32_t chosenByDown;  // the row the first Down chooses (-2: not looked at)
  } cases[] = {
      {"resting where the window opened", false, -1, 0},
      {"moved over the fourth row", true, 3, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    LayStore(GoldenStore());
    int32_t frame = 0, on = 0, step = 0, menuAt = -1, focusBefore = -2, chosenByDown = -2;
    bool talked = false, inside = false;
    std::u16string last;
    Player keys;
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      ++frame;
      if (frame == 1) PushPointerResting(kFourthRowX, kFourthRowY);
      keys.Frame(frame);
      if (top != last) last = top, on = 0, step = 0;
      ++on;
      if (frame > 3000) host.Quit();
      if (top == u"SubFormTalkSub") talked = true;
      if (menuAt < 0 && talked && top == u"SubFormChipModelListSub") menuAt = frame;
      if (menuAt > 0) {
        auto* menu = dynamic_cast<SubFormChipModelListSub*>(TopForm());
        const auto* list = menu ? menu->List() : nullptr;
        const int32_t at = frame - menuAt;
        if (c.moves && at == 10) PushPointerMove(kFourthRowX + 1, kFourthRowY);
        if (at == 30 && list) {
          focusBefore = list->KeyFocusId();
          // The resting place lies on the fourth row's cell.
          if (const auto* r = list->TouchRect()) {
            const int32_t s = 640 / surface::GameView::GetInstance()->GetGameWidth();
            const int32_t gx = kFourthRowX / s - r->x, gy = kFourthRowY / s - r->y - list->GetScroll();
            inside = gx >= 111 && gx < 222 && gy >= 47 && gy < 94;
          }
        }
        keys.Key(40, at, SDLK_DOWN);
        if (at == 60 && list) chosenByDown = list->SelectedId();
        if (at == 70) host.Quit();
        return;
      }
      if (!keys.Idle() || on < 20) return;
      if (top == u"GameForm") {
        keys.Press(SDLK_m, 40);
      } else if (top == u"MenuSub") {
        static const SDL_Keycode kBuild[] = {SDLK_DOWN, SDLK_UP, SDLK_RETURN};
        if (step < 3) keys.Press(kBuild[step++], 12);
      } else if (top != u"SubFormChipModelListSub") {
        // The title, the slot, its "つづきから", the talk: Return.
        keys.Press(SDLK_RETURN, 40);
      }
    });
    ASSERT_GT(menuAt, 0) << "the build menu opened by keys";
    EXPECT_TRUE(inside) << "the pointer rests on the fourth row";
    EXPECT_EQ(focusBefore, c.focusBefore) << "the focus row before the first key";
    if (c.chosenByDown != -2) {
      EXPECT_EQ(chosenByDown, c.chosenByDown) << "the first Down's row";
    }
  }
}

}  // namespace build_menu_road
