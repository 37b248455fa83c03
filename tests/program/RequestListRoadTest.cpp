// All residents' requests as a player meets them: a town of the kept second
// road continues from the store its game wrote, the list's menu entry
// unlocked by the town's own event and one resident asking for a town
// meeting of the game's own choosing; the player opens the main menu, its first group and
// "相談一覧", which lists the request under the town-meeting tab (the
// fourth) and not the first; a click on that tab shows the row, a click on
// the row opens the town meeting's information screen above the list, and
// Escape closes both back to the town. Everything is done by SDL events
// pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the
// frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace request_list_road {

using RequestListRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
using All = SubFormAllCitizenRequestListSub;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000;
// A kept session of the second road with the request list in its menu (the
// game unlocks it in the first year), no notice as the town opens, and one
// resident asking for a town meeting (the first topic, the flower bed) and
// for nothing else.
constexpr int32_t kRequestListSession = 7;

// The town meetings the town's residents ask for.
int32_t MeetingsAskedFor() {
  int32_t n = 0;
  for (const auto& c : Map::GetAllCitizenList()) n += c && c->townMeetingData_ ? 1 : 0;
  return n;
}

All* Shown() { return dynamic_cast<All*>(FormManager::GetInstance()->GetTopForm().get()); }

TEST_F(RequestListRoadTest, TheMenusRequestListOpensTheTownMeetingOfTheRequestChosen) {
  LayStore(KeptSessionStore(kRequestListSession));
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels listed, meetingTab, chosen;
  int32_t town = -1, firstTabRows = -1, meetingRows = -1, meetingCount = -1, tabShown = -1, tabOpened = -1;
  int32_t asked = -1;
  bool unlocked = false, emptyLineOpened = false, emptyLineOnMeetings = true;
  std::pair<int32_t, int32_t> tabAt{-1, -1};
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 5) asked = MeetingsAskedFor(), unlocked = Menu::IsUnlock(Menu::FLAG::CITIZEN_REQUEST_LIST);
    // "メニュー", its first group, "相談一覧".
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::REQUEST));
    if (town == 150)
      if (auto* s = Shown()) {
        listed = host.Device()->ReadScreen();
        firstTabRows = s->citizenNameList_.Length();
        meetingCount = s->tabNumList_[All::TOWN_MEETING];
        tabOpened = s->tab_;
        emptyLineOpened = s->Elem(74).shownThisFrame;
      }
    // The town-meeting tab, on its drawn picture (the top of its touch area
    // lies under the window's title).
    if (town == 160)
      if (auto c = AreaCentre(kRow | (std::max(firstTabRows, 0) + All::TOWN_MEETING))) tabAt = *c;
    if (tabAt.first > 0) player.Click(160, town, tabAt.first, tabAt.second + 40);
    if (town == 190)
      if (auto* s = Shown()) {
        meetingTab = host.Device()->ReadScreen();
        tabShown = s->tab_;
        meetingRows = s->citizenNameList_.Length();
        emptyLineOnMeetings = s->Elem(74).shownThisFrame;
      }
    // Down from the tabs onto the row, which is chosen; Enter opens the
    // meeting's information above the list.
    player.Key(200, town, SDLK_DOWN);
    if (town == 212) chosen = host.Device()->ReadScreen();
    player.Key(220, town, SDLK_RETURN);
    player.Key(260, town, SDLK_ESCAPE);
    player.Key(300, town, SDLK_ESCAPE);
    if (town == 340) host.Quit();
  });
  KeepCapture(listed, "requests-first-tab.png");
  KeepCapture(meetingTab, "requests-meeting-tab.png");
  KeepCapture(chosen, "requests-meeting-chosen.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(unlocked) << "the kept town's game unlocked the list";
  ASSERT_EQ(asked, 1) << "one resident of the kept town asks for a meeting";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormAllCitizenRequestListSub") << "the menu's entry opened the list";
  EXPECT_EQ(meetingCount, 1) << "the fourth tab counts the meeting";
  EXPECT_EQ(tabShown, All::TOWN_MEETING);
  EXPECT_EQ(meetingRows, 1);
  EXPECT_EQ(String(tops[250]).ToUtf8(), "SubFormTownMeetingInfoSub") << "the row opened the meeting's screen";
  EXPECT_EQ(String(tops[290]).ToUtf8(), "SubFormAllCitizenRequestListSub") << "back on the list";
  EXPECT_EQ(String(tops[330]).ToUtf8(), "GameForm") << "and back in the town";
  EXPECT_EQ(firstTabRows, 0) << "the kept town has no confession request";
  // The list always opens on its first tab, the confessions, even while
  // only another tab holds a request: "相談は届いていません" shows there,
  // and not on the meetings' tab.
  EXPECT_EQ(tabOpened, All::PROPOSE);
  EXPECT_TRUE(emptyLineOpened);
  EXPECT_FALSE(emptyLineOnMeetings);
  ASSERT_GT(chosen.width, 0);
  const int32_t k = chosen.width / surface::GameView::GetInstance()->GetGameWidth();
  // The window, 240 x 236, centred; the first row 58 below its top.
  const int32_t x0 = (chosen.width - 240 * k) / 2, y0 = (chosen.height - 236 * k) / 2;
  SCOPED_TRACE("the chosen row light orange, unchosen white before; the meeting's grey label box in it");
  EXPECT_GT(PixelsNear(chosen, x0 + 7 * k, y0 + 58 * k, x0 + 228 * k, y0 + 99 * k, 0xFFDD8D, 10), 30 * 10 * k * k);
  EXPECT_LT(PixelsNear(meetingTab, x0 + 7 * k, y0 + 58 * k, x0 + 228 * k, y0 + 99 * k, 0xFFDD8D, 10), 10 * k * k);
  EXPECT_GT(PixelsNear(chosen, x0 + 9 * k, y0 + 80 * k, x0 + 44 * k, y0 + 99 * k, 0x999999, 6), 20 * 10 * k * k);
  // The empty line's letters in its box at the window's centre (100 x 10).
  EXPECT_GT(PixelsNear(listed, x0 + 70 * k, y0 + 113 * k, x0 + 170 * k, y0 + 123 * k, 0x000000, 90), 20 * k * k);
  EXPECT_LT(PixelsNear(meetingTab, x0 + 70 * k, y0 + 113 * k, x0 + 170 * k, y0 + 123 * k, 0x000000, 90), 2 * k * k);
}

}  // namespace request_list_road

namespace request_list_road {

// The centre of the first row of the shown list, in the window's pixels:
// 20 below the top of the list's own touch area (rows are 41 high).
std::optional<std::pair<int32_t, int32_t>> FirstRowCentre() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components())
    if (c->value == RuDoviRediro::ScrollList::VALUE_DRAG && c->width > 200)
      return std::make_pair((c->x + c->width / 2) * s, (c->y + 20) * s);
  return std::nullopt;
}

// The same list chosen by the mouse, in the same kept town, on the meeting
// its resident asks for: the rows of this list are chosen in two steps,
// so a click on the row selects it (marking it, and giving it a touch area
// of its own) and a second click on it opens the meeting.
TEST_F(RequestListRoadTest, AClickOnARowSelectsItAndASecondClickOpensItsMeeting) {
  LayStore(KeptSessionStore(kRequestListSession));
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels selected;
  int32_t town = -1, firstTabRows = -1, selectedRow = -2, asked = -1;
  bool areaBefore = true, areaAfter = false;
  std::pair<int32_t, int32_t> tabAt{-1, -1}, rowAt{-1, -1};
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 5) asked = MeetingsAskedFor();
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::REQUEST));
    if (town == 150)
      if (auto* s = Shown()) firstTabRows = s->citizenNameList_.Length();
    if (town == 160)
      if (auto c = AreaCentre(kRow | (std::max(firstTabRows, 0) + All::TOWN_MEETING))) tabAt = *c;
    if (tabAt.first > 0) player.Click(160, town, tabAt.first, tabAt.second + 40);
    if (town == 190) {
      areaBefore = AreaCentre(kRow | 0).has_value();
      if (auto c = FirstRowCentre()) rowAt = *c;
    }
    if (rowAt.first > 0) player.Click(200, town, rowAt.first, rowAt.second);
    if (town == 215) {
      areaAfter = AreaCentre(kRow | 0).has_value();
      selected = host.Device()->ReadScreen();
      if (auto* s = Shown())
        if (auto* list = s->ListOf()) selectedRow = list->list->GetSelectId(false);
    }
    player.ClickArea(220, town, kRow | 0);
    if (town == 260) host.Quit();
  });
  KeepCapture(selected, "requests-row-clicked.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GE(asked, 1) << "a resident of the kept town asks for a meeting";
  EXPECT_EQ(String(tops[190]).ToUtf8(), "SubFormAllCitizenRequestListSub");
  EXPECT_FALSE(areaBefore) << "no row is selected after the tab changed";
  ASSERT_GT(rowAt.first, 0) << "the list's area was drawn";
  EXPECT_EQ(String(tops[215]).ToUtf8(), "SubFormAllCitizenRequestListSub") << "a first click only selects";
  EXPECT_EQ(selectedRow, 0);
  EXPECT_TRUE(areaAfter) << "the selected row has its own touch area";
  EXPECT_EQ(String(tops[255]).ToUtf8(), "SubFormTownMeetingInfoSub") << "the second click opened the meeting";
  ASSERT_GT(selected.width, 0);
  const int32_t k = selected.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (selected.width - 240 * k) / 2, y0 = (selected.height - 236 * k) / 2;
  EXPECT_GT(PixelsNear(selected, x0 + 7 * k, y0 + 58 * k, x0 + 228 * k, y0 + 99 * k, 0xFFDD8D, 10), 30 * 10 * k * k)
      << "the clicked row is marked";
}

}  // namespace request_list_road

namespace request_list_road {

// The same list by the keys alone, once the menu's entry has opened it: it
// opens on the empty confession tab with the focus on the tabs, where
// Return chooses the tab shown and keeps the list; the side keys turn the
// tabs, and the focus moves between the tabs and the rows: up from the
// first row onto its tab, down from the tab onto the row, whose Return
// opens the meeting. Each step's key, then the screen on top, the tab
// shown and where the drawn focus stands.
TEST_F(RequestListRoadTest, TheKeysMoveTheFocusBetweenTheTabsAndTheRowsAndReturnOnATabKeepsTheList) {
  struct Step {
    SDL_Keycode key;
    const char* top;
    int32_t tab;
    const char* focus;
  };
  // clang-format off
  const std::vector<Step> steps = {
      {SDLK_RETURN, "SubFormAllCitizenRequestListSub", All::PROPOSE, "tab 0"},
      {SDLK_LEFT, "SubFormAllCitizenRequestListSub", All::TOWN_MEETING, "row 0"},
      {SDLK_UP, "SubFormAllCitizenRequestListSub", All::TOWN_MEETING, "tab 3"},
      {SDLK_RIGHT, "SubFormAllCitizenRequestListSub", All::PROPOSE, "tab 0"},
      {SDLK_RETURN, "SubFormAllCitizenRequestListSub", All::PROPOSE, "tab 0"},
      {SDLK_LEFT, "SubFormAllCitizenRequestListSub", All::TOWN_MEETING, "row 0"},
      {SDLK_UP, "SubFormAllCitizenRequestListSub", All::TOWN_MEETING, "tab 3"},
      {SDLK_DOWN, "SubFormAllCitizenRequestListSub", All::TOWN_MEETING, "row 0"},
      {SDLK_RETURN, "SubFormTownMeetingInfoSub", -1, nullptr},
  };
  // clang-format on
  constexpr int32_t kFirst = 160, kEvery = 24;
  LayStore(KeptSessionStore(kRequestListSession));
  struct Met {
    std::string top, focus;
    int32_t tab = -1;
  };
  std::vector<Met> met(steps.size());
  std::vector<stage::ui::RgbaPixels> frames(steps.size());
  int32_t town = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::REQUEST));
    for (size_t i = 0; i < steps.size(); ++i) {
      const int32_t at = kFirst + static_cast<int32_t>(i) * kEvery;
      player.Key(at, town, steps[i].key);
      if (town != at + kEvery - 2) continue;
      met[i].top = String(top).ToUtf8();
      if (auto* s = Shown()) met[i].tab = s->tab_, met[i].focus = FocusedOn(*s);
      if (std::getenv("ARDEL_KEEP_CAPTURE")) frames[i] = host.Device()->ReadScreen();
    }
    if (town == kFirst + static_cast<int32_t>(steps.size()) * kEvery) host.Quit();
  });
  for (size_t i = 0; i < steps.size(); ++i)
    if (frames[i].width > 0) KeepCapture(frames[i], "requests-keys-step-" + std::to_string(i + 1) + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1) + ", key " + SDL_GetKeyName(steps[i].key));
    EXPECT_EQ(met[i].top, steps[i].top);
    if (!steps[i].focus) continue;
    EXPECT_EQ(met[i].tab, steps[i].tab) << "the tab shown";
    EXPECT_EQ(met[i].focus, steps[i].focus) << "where the focus stands";
  }
}

}  // namespace request_list_road
