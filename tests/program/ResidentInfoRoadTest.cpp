// The resident information screen and the renaming as a player meets them
// in a continued town (the golden store), by SDL events pushed into the
// host's queue. From the main menu's roster the first row opens the
// information of its resident over the roster's residents: "住民情報 1 / N"
// in white over the window, the resident's name in dark letters, the
// profile's blue headings; the right page arrow shows the next resident;
// on its profile DOWN walks the key focus through the page, turning to the
// friends only from the item button; a touch on the tab bar's first tab
// shows the profile again, where UP stays, on its second the friends page,
// and DOWN the pages after it, each looked at; Escape returns to the roster. The renaming,
// asked for through the people's screen seam as the move-in announcement,
// the birth notice and the name tag ask for it, takes a given name typed
// into the text-entry panel by an SDL text event; "決定" writes it, and the
// roster opened afterwards shows the new name in the resident's row.
// The rank-up celebration and the notices of a new hobby, pet and vehicle,
// opened as the town's rules ask for them, over the continued town.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/app/panel/FepPanel.h"
#include "framework/app/panel/MainPanel.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/residents/SubFormCitizenDiaryList.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/screens/rewards/ResidentNotice.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"
#include "tests/program/ResidentHair.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace resident_info_road {

using ResidentInfoRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000, kKey = 0x10000;

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  SDL_PushEvent(&e);
}

SubFormCitizenInfoSub* Info() { return dynamic_cast<SubFormCitizenInfoSub*>(TopForm()); }

// The pixels of the window box [x, x + w) x [y, y + h) (window units) of a
// 240 x 217 window centred in the frame that `is` picks.
template <class Is>
int32_t InWindow(const stage::ui::RgbaPixels& p, int32_t x, int32_t y, int32_t w, int32_t h, Is is) {
  const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (p.width - 240 * k) / 2, y0 = (p.height - 217 * k) / 2;
  return CountPixels(p, x0 + x * k, y0 + y * k, x0 + (x + w) * k, y0 + (y + h) * k, is);
}
bool White(uint8_t r, uint8_t g, uint8_t b) { return r > 240 && g > 240 && b > 240; }
bool Blue(uint8_t r, uint8_t g, uint8_t b) { return r < 60 && g > 80 && g < 140 && b > 160; }

TEST_F(ResidentInfoRoadTest, TheRostersFirstRowOpensTheResidentsInformationWhosePagesTurn) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, int32_t> pages, shown;
  std::map<int32_t, std::string> names, titles;
  stage::ui::RgbaPixels p1;
  std::map<int32_t, stage::ui::RgbaPixels> shots;
  std::string firstName, secondName;
  int32_t town = -1, residents = -1, tabX = -1, tabY = -1, firstTabY = -1;
  std::vector<int32_t> focusAtPress;
  std::set<int32_t> pressed, laterPressed;
  std::vector<std::pair<int32_t, int32_t>> laterPresses;
  std::map<int32_t, int32_t> laterShotAt;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
    if (town == 150) {
      if (auto* roster = dynamic_cast<SubFormCitizenListSub*>(TopForm()); roster && roster->citizenName_.Length() > 1) {
        residents = roster->citizenName_.Length();
        firstName = roster->citizenName_[0].ToUtf8();
        secondName = roster->citizenName_[1].ToUtf8();
      }
    }
    player.ClickArea(160, town, kRow | 0);
    if (auto* info = Info()) {
      pages[town] = info->GetTimeLineEventId();
      shown[town] = info->pageNum_;
      names[town] = info->citizenName_.ToUtf8();
      titles[town] = info->Title().ToUtf8();
      if (town == 220) {
        p1 = host.Device()->ReadScreen();
        const int32_t s = 640 / surface::GameView::GetInstance()->GetGameWidth();
        const auto& bar = info->Elem(SubFormCitizenInfo::UID_TAB_BAR);
        tabX = (bar.x + 3) * s, tabY = (bar.y + 26 + 13) * s, firstTabY = (bar.y + 13) * s;
      }
    }
    // The right page arrow: the next resident.
    player.ClickArea(230, town, kKey | 9);
    // On the profile DOWN walks the key focus through the page, pressed
    // until the page turns (at most eight times), each press's focus noted
    // as it is pressed.
    for (int32_t i = 0; i < 8; ++i) {
      const int32_t at = 285 + 15 * i;
      if (town == at && pages[town - 1] == SubFormCitizenInfo::TimeLineEventId::p1 && Info()) {
        focusAtPress.push_back(Info()->KeyFocus_().GetFocusUId());
        pressed.insert(at);
      }
      if (pressed.count(at)) player.Key(at, town, SDLK_DOWN);
    }
    // The tab bar's first tab, back to the profile, where UP stays; then its
    // second tab, then DOWN twice, to the diary page; there DOWN walks the
    // diary and "もっと見る" before the page turns: pressed every 20 frames
    // (at most twelve times) until the last page, each press's page and
    // focus noted as it is pressed.
    if (tabX >= 0) player.Click(410, town, tabX, firstTabY);
    player.Key(425, town, SDLK_UP);
    if (tabX >= 0) player.Click(450, town, tabX, tabY);
    for (int32_t i = 0; i < 2; ++i) player.Key(490 + 30 * i, town, SDLK_DOWN);
    for (int32_t i = 0; i < 12; ++i) {
      const int32_t at = 560 + 20 * i;
      if (town == at && Info() && pages[town - 1] != SubFormCitizenInfo::TimeLineEventId::p6) {
        laterPresses.emplace_back(pages[town - 1], Info()->KeyFocus_().GetFocusUId());
        laterPressed.insert(at);
      }
      if (laterPressed.count(at)) player.Key(at, town, SDLK_DOWN);
    }
    for (int32_t at : {480, 510, 540})
      if (town == at) shots[at] = host.Device()->ReadScreen();
    if (Info() && pages[town] != pages[town - 1] && pages[town] >= SubFormCitizenInfo::TimeLineEventId::p5)
      laterShotAt[pages[town]] = town + 15;
    for (const auto& [page, at] : laterShotAt)
      if (town == at) shots[570 + 30 * (page - SubFormCitizenInfo::TimeLineEventId::p5)] = host.Device()->ReadScreen();
    player.Key(830, town, SDLK_ESCAPE);
    if (town == 880) host.Quit();
  });
  KeepCapture(p1, "resident-info-p1.png");
  for (const auto& [at, shot] : shots)
    KeepCapture(shot, "resident-info-p" + std::to_string((at - 480) / 30 + 2) + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GT(residents, 1) << "the kept town has residents";
  EXPECT_EQ(String(tops[220]).ToUtf8(), "SubFormCitizenInfoSub") << "the first row opened the information";
  EXPECT_EQ(names[220], firstName);
  EXPECT_EQ(shown[220], 0);
  EXPECT_EQ(pages[220], SubFormCitizenInfo::TimeLineEventId::p1) << "the profile first";
  EXPECT_EQ(titles[220], "住民情報 1 / " + std::to_string(residents));
  EXPECT_EQ(shown[260], 1) << "the right arrow showed the next resident";
  EXPECT_EQ(names[260], secondName);
  EXPECT_EQ(titles[260], "住民情報 2 / " + std::to_string(residents));
  EXPECT_EQ(pages[260], SubFormCitizenInfo::TimeLineEventId::p1) << "on the same page";
  {
    SCOPED_TRACE("DOWN on the profile: the focus walks the page, the page turns from the item button");
    std::string seen;
    for (int32_t f : focusAtPress) seen += std::to_string(f) + " ";
    ASSERT_GE(focusAtPress.size(), 2u) << "the page kept DOWN before it turned: " << seen;
    ASSERT_LT(focusAtPress.size(), 8u) << "the page turned: " << seen;
    EXPECT_EQ(focusAtPress.back(), SubFormCitizenInfo::UID_ITEM_BUTTON) << "turned from the item button: " << seen;
    for (size_t i = 0; i + 1 < focusAtPress.size(); ++i)
      EXPECT_NE(focusAtPress[i], SubFormCitizenInfo::UID_ITEM_BUTTON) << "press " << i << ": " << seen;
    const int32_t last = *pressed.rbegin();
    EXPECT_EQ(pages[last - 1], SubFormCitizenInfo::TimeLineEventId::p1);
    EXPECT_EQ(pages[last + 12], SubFormCitizenInfo::TimeLineEventId::p2) << "the friends, after the item button";
  }
  EXPECT_EQ(pages[424], SubFormCitizenInfo::TimeLineEventId::p1) << "the first tab: the profile again";
  EXPECT_EQ(pages[445], SubFormCitizenInfo::TimeLineEventId::p1) << "UP on the profile stays there";
  EXPECT_EQ(pages[480], SubFormCitizenInfo::TimeLineEventId::p2) << "the second tab: the friends";
  EXPECT_EQ(pages[510], SubFormCitizenInfo::TimeLineEventId::p3);
  EXPECT_EQ(pages[540], SubFormCitizenInfo::TimeLineEventId::p4);
  {
    SCOPED_TRACE("DOWN on the diary: the focus walks the diary and もっと見る, the page turns from the button");
    std::string seen;
    for (const auto& [page, focus] : laterPresses) seen += std::to_string(page) + ":" + std::to_string(focus) + " ";
    int32_t lastOnDiary = -1;
    bool reachedVehicles = false;
    for (const auto& [page, focus] : laterPresses) {
      if (page == SubFormCitizenInfo::TimeLineEventId::p4) lastOnDiary = focus;
      if (page == SubFormCitizenInfo::TimeLineEventId::p5) reachedVehicles = true;
    }
    EXPECT_EQ(lastOnDiary, SubFormCitizenInfo::UID_DIARY_BUTTON) << "turned from もっと見る: " << seen;
    EXPECT_TRUE(reachedVehicles) << seen;
    EXPECT_EQ(pages[820], SubFormCitizenInfo::TimeLineEventId::p6) << seen;
  }
  EXPECT_EQ(shown[820], 1) << "the pages keep the resident";
  EXPECT_EQ(String(tops[870]).ToUtf8(), "SubFormCitizenListSub") << "Escape returned to the roster";
  ASSERT_GT(p1.width, 0);
  {
    SCOPED_TRACE("the title's white letters, the name's dark ones, the profile's blue headings");
    const int32_t k = p1.width / surface::GameView::GetInstance()->GetGameWidth();
    EXPECT_GT(InWindow(p1, 50, 6, 140, 18, White), 20 * k * k);
    EXPECT_GT(InWindow(p1, 32, 31, 88, 12, DarkBelow<80>), 15 * k * k) << firstName;
    // "幸福度", "具合", "職場", "趣味", "性格" at the left of the lines.
    EXPECT_GT(InWindow(p1, 104, 50, 40, 90, Blue), 40 * k * k);
  }
  {
    SCOPED_TRACE("the pages differ where they stand: the diary page's white box, the tree's green");
    ASSERT_GT(shots[540].width, 0);
    const int32_t k = shots[540].width / surface::GameView::GetInstance()->GetGameWidth();
    EXPECT_GT(InWindow(shots[540], 12, 60, 200, 100, White), 100 * 40 * k * k);
    const auto green = [](uint8_t r, uint8_t g, uint8_t b) {
      return r > 180 && r < 210 && g > 220 && b > 130 && b < 160;
    };
    EXPECT_GT(InWindow(shots[510], 12, 60, 200, 100, green), 50 * 40 * k * k);
    EXPECT_LT(InWindow(shots[480], 12, 60, 200, 100, green), 10 * k * k);
  }
}

// The roster's first row, then the information's tab bar's fourth tab (the
// diary page), its place read from the bar at frame 220.
void ToTheDiaryPage(Player& player, int32_t town, int32_t& tabX, int32_t& tabY) {
  player.Click(40, town, 605, 452);
  player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
  player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
  player.ClickArea(160, town, kRow | 0);
  if (town == 220) {
    if (auto* info = Info()) {
      const int32_t s = 640 / surface::GameView::GetInstance()->GetGameWidth();
      const auto& bar = info->Elem(SubFormCitizenInfo::UID_TAB_BAR);
      tabX = (bar.x + 3) * s, tabY = (bar.y + 26 * 3 + 13) * s;
    }
  }
  if (tabX >= 0) player.Click(240, town, tabX, tabY);
}

// The whole diary as a player reaches it: the roster's first row, the tab
// bar's fourth tab (the diary page), a click on "もっと見る"; the diary list
// opens over the information with one row a diary entry, its window drawn
// where the layout puts it, and Escape returns to the information.
TEST_F(ResidentInfoRoadTest, MoreOnTheDiaryPageOpensTheWholeDiaryOverTheInformation) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels diary;
  int32_t town = -1, tabX = -1, tabY = -1, page = -1, rows = -1, entries = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    ToTheDiaryPage(player, town, tabX, tabY);
    if (town == 280) {
      if (auto* info = Info()) {
        page = info->GetTimeLineEventId();
        if (auto c = info->Shown()) entries = static_cast<int32_t>(c->diaryList_.size());
      }
    }
    player.ClickArea(290, town, kKey | static_cast<int32_t>(SubFormCitizenInfo::KEY_DIARY));
    if (town == 350) {
      diary = host.Device()->ReadScreen();
      if (auto* list = dynamic_cast<SubFormCitizenDiaryListSub*>(TopForm())) rows = list->diaryNameList_.Length();
    }
    player.Key(360, town, SDLK_ESCAPE);
    if (town == 410) host.Quit();
  });
  KeepCapture(diary, "resident-diary-list.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[220]).ToUtf8(), "SubFormCitizenInfoSub");
  EXPECT_EQ(page, SubFormCitizenInfo::TimeLineEventId::p4) << "the fourth tab: the diary page";
  EXPECT_EQ(String(tops[350]).ToUtf8(), "SubFormCitizenDiaryListSub") << "もっと見る opened the whole diary";
  EXPECT_GE(entries, 0);
  EXPECT_EQ(rows, entries) << "one row a diary entry";
  EXPECT_EQ(String(tops[400]).ToUtf8(), "SubFormCitizenInfoSub") << "Escape returned to the information";
  ASSERT_GT(diary.width, 0);
  // The 240 x 217 window centred: its white title letters.
  const int32_t k = diary.width / surface::GameView::GetInstance()->GetGameWidth();
  EXPECT_GT(InWindow(diary, 50, 6, 140, 18, White), 20 * k * k) << "the diary's title";
}

// The diary answers the keys without a focus: DOWN, Return and DOWN again
// leave the band between the list's frame and its rows as it was when the
// diary opened (no focus frame around a row), and Escape still closes it.
TEST_F(ResidentInfoRoadTest, TheWholeDiaryTakesTheKeysWithoutDrawingAFocusFrame) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels opened, keyed;
  int32_t town = -1, tabX = -1, tabY = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    ToTheDiaryPage(player, town, tabX, tabY);
    player.ClickArea(290, town, kKey | static_cast<int32_t>(SubFormCitizenInfo::KEY_DIARY));
    if (town == 350) opened = host.Device()->ReadScreen();
    player.Key(352, town, SDLK_DOWN);
    player.Key(372, town, SDLK_RETURN);
    player.Key(392, town, SDLK_DOWN);
    if (town == 420) keyed = host.Device()->ReadScreen();
    player.Key(430, town, SDLK_ESCAPE);
    if (town == 480) host.Quit();
  });
  KeepCapture(keyed, "resident-diary-list-keyed.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_EQ(String(tops[350]).ToUtf8(), "SubFormCitizenDiaryListSub") << "もっと見る opened the whole diary";
  EXPECT_EQ(String(tops[420]).ToUtf8(), "SubFormCitizenDiaryListSub") << "the keys kept the diary";
  EXPECT_EQ(String(tops[470]).ToUtf8(), "SubFormCitizenInfoSub") << "Escape returned to the information";
  ASSERT_GT(opened.width, 0);
  ASSERT_EQ(keyed.width, opened.width);
  // The list's rows start 9 units into the window, 32 down, 161 high; a
  // focus frame around a row reaches 4 to 8 units left of them.
  const int32_t k = opened.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (opened.width - 240 * k) / 2, y0 = (opened.height - 217 * k) / 2;
  int32_t changed = 0;
  for (int32_t y = y0 + 32 * k; y < y0 + 193 * k; ++y)
    for (int32_t x = x0 + 1 * k; x < x0 + 9 * k; ++x) {
      const size_t i = opened.Offset(x, y);
      for (size_t c = 0; c < 3; ++c) {
        if (std::abs(static_cast<int32_t>(opened.data[i + c]) - static_cast<int32_t>(keyed.data[i + c])) > 24) {
          ++changed;
          break;
        }
      }
    }
  EXPECT_EQ(changed, 0) << "pixels changed left of the rows after the keys";
}

// The renaming over a continued town: the given name typed, Return, "決定";
// the resident holds the new name (with the entry's end mark, as typed
// names are kept), its family name unchanged, the opener told that a name
// changed, and the roster opened afterwards lists it in the row.
TEST_F(ResidentInfoRoadTest, ARenameTypedInTheNameEntryLandsInTheResidentAndTheRoster) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::shared_ptr<Citizen> who;
  String familyBefore;
  int32_t town = -1, typedAt = -1, told = -1, row = -1;
  std::string rowName;
  stage::ui::RgbaPixels renameShot;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    if (town == 30) {
      const auto all = Map::GetAllCitizenList();
      if (!all.empty()) {
        who = all.front();
        familyBefore = who->familyName_;
        PeopleScreenServices::Get()->PushRename(GameForm::current_, *who, [&told](bool changed) { told = changed; });
      }
    }
    if (town == 80 && dynamic_cast<SubFormCitizenRenameSub*>(TopForm())) {
      renameShot = host.Device()->ReadScreen();
    }
    // The given-name button, then the name typed into the entry.
    player.ClickArea(90, town, surface::GameView::VALUE_KEY | 2);
    if (typedAt < 0 && town > 90 && stage::panel::FepPanel::Current()) typedAt = town;
    if (typedAt >= 0) {
      if (town == typedAt + 5) PushText("ひまわり");
      player.Key(typedAt + 10, town, SDLK_RETURN);
      player.ClickArea(typedAt + 45, town, surface::GameView::VALUE_KEY | 3);
      // The roster afterwards.
      player.Click(typedAt + 90, town, 605, 452);
      player.ClickArea(typedAt + 130, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
      player.ClickArea(typedAt + 160, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
      if (town == typedAt + 200) {
        if (auto* roster = dynamic_cast<SubFormCitizenListSub*>(TopForm())) {
          for (size_t i = 0; i < roster->citizenList_.size(); ++i)
            if (roster->citizenList_[i] == who) row = static_cast<int32_t>(i);
          if (row >= 0) rowName = roster->citizenName_[row].ToUtf8();
        }
        host.Quit();
      }
    }
    if (town == 700) host.Quit();
  });
  KeepCapture(renameShot, "resident-rename.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(who) << "the town had a resident";
  EXPECT_EQ(String(tops[70]).ToUtf8(), "SubFormCitizenRenameSub") << "the renaming opened over the town";
  ASSERT_GE(typedAt, 0) << "the given-name button opened the name entry";
  EXPECT_EQ(who->lastName_.ToUtf8(), std::string("ひまわり") + '\b') << "the typed name, with the entry's end mark";
  EXPECT_EQ(who->familyName_, familyBefore);
  EXPECT_EQ(told, 1) << "the opener was told a name changed";
  ASSERT_GE(row, 0) << "the roster lists the resident";
  EXPECT_NE(rowName.find("ひまわり"), std::string::npos) << rowName;
  ASSERT_GT(renameShot.width, 0);
  const int32_t k = renameShot.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (renameShot.width - 235 * k) / 2, y0 = (renameShot.height - 178 * k) / 2;
  SCOPED_TRACE("the title's white letters over the window");
  EXPECT_GT(CountPixels(renameShot, x0 + 42 * k, y0 + 5 * k, x0 + 192 * k, y0 + 22 * k, White), 20 * k * k);
}

// The rank-up celebration as the contest asks for it after a win, over a
// continued town: the scene plays to its last frame ("住民ランク" in yellow
// on the top ribbon, the message on the bottom one), and a tap closes it.
TEST_F(ResidentInfoRoadTest, TheRankUpCelebrationPlaysOverTheTownAndATapClosesIt) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels shot;
  int32_t town = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    if (town == 30) {
      const auto all = Map::GetAllCitizenList();
      if (!all.empty()) ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormCitizenRankUpSub", {}, all.front()->id_});
    }
    if (town == 110) shot = host.Device()->ReadScreen();
    player.Click(120, town, 320, 240);
    if (town == 170) host.Quit();
  });
  KeepCapture(shot, "resident-rank-up.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[100]).ToUtf8(), "SubFormCitizenRankUpSub");
  EXPECT_EQ(String(tops[160]).ToUtf8(), "GameForm") << "a tap closed it";
  ASSERT_GT(shot.width, 0);
  const auto yellow = [](uint8_t r, uint8_t g, uint8_t b) { return r > 230 && g > 230 && b < 60; };
  EXPECT_GT(CountPixels(shot, 0, 0, shot.width, shot.height / 2, yellow), 100) << "the ribbon's yellow letters";
}

// The new hobby's notice as a visit asks for it, at its last frame: the
// resident stands in the home scene with its head clear of the balloon
// (our figures reach 42 above their feet), and "趣味が<0>になりました" is
// drawn in black letters on the panel.
TEST_F(ResidentInfoRoadTest, TheHobbyNoticeShowsTheResidentsHeadUnderTheBalloonAndItsLineInBlack) {
  LayStore(GoldenStore());
  stage::ui::RgbaPixels shot;
  int32_t town = -1, headHair = -1, lineInk = -1, k = 1;
  std::string shownTop;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    if (town == 30) {
      const auto all = Map::GetAllCitizenList();
      const auto& slots = Data::GetInstance().hobbyData().Slots();
      int64_t hobby = -1;
      for (size_t i = 0; i < slots.size() && hobby < 0; ++i)
        if (slots[i]) hobby = static_cast<int64_t>(i);
      if (!all.empty() && hobby >= 0)
        ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormGetHobbySub", {hobby}, all.front()->id_});
    }
    if (town == 110) {
      shot = host.Device()->ReadScreen();
      shownTop = String(name).ToUtf8();
      k = shot.width / surface::GameView::GetInstance()->GetGameWidth();
      if (auto* s = dynamic_cast<SubFormGetHobbySub*>(FormManager::GetInstance()->GetTopForm().get())) {
        // The scene's corner; the resident's feet at (109, 91) of it.
        const auto& scene = s->Elem(91);
        // The hair in the resident's own colour, 35 to 41 above the feet,
        // where the balloon lay.
        const auto all = Map::GetAllCitizenList();
        const int32_t tint = all.empty() ? 0 : CitizenData::FigureTint(all.front()->id_, all.front()->age_);
        headHair = CountPixels(shot, (scene.x + 102) * k, (scene.y + 50) * k, (scene.x + 117) * k, (scene.y + 56) * k,
                               [tint](uint8_t r, uint8_t g, uint8_t b) { return HairOf(tint, r, g, b); });
        lineInk = CountPixels(shot, (scene.x + 10) * k, (scene.y + 104) * k, (scene.x + 210) * k, (scene.y + 136) * k,
                              [](uint8_t r, uint8_t g, uint8_t b) { return r + g + b < 120; });
      }
    }
    if (town == 120) host.Quit();
  });
  KeepCapture(shot, "resident-hobby.png");
  ASSERT_GE(town, 110) << "the continued town opened";
  EXPECT_EQ(shownTop, "SubFormGetHobbySub");
  EXPECT_GT(headHair, 20 * k * k) << "the resident's hair below the balloon";
  EXPECT_GT(lineInk, 40 * k * k) << "the hobby's line in black";
}

// The new pet's and the new vehicle's notices as the walkers ask for them,
// one after the other, each at its last frame: the balloon rests above the
// resident's face and under the name's letters, so the face (our figures
// reach 42 above their feet) is drawn where the balloon lay before; a tap
// closes each.
TEST_F(ResidentInfoRoadTest, ThePetAndVehicleNoticesShowTheResidentsFaceUnderTheBalloon) {
  LayStore(GoldenStore());
  struct Look {
    const char16_t* form;
    int32_t type;
    int32_t feetX, feetY;  // the resident's point in the scene
    int32_t tip;           // the balloon's tip's resting height in the scene
    stage::ui::RgbaPixels shot;
    std::string top;
    int32_t face = -1, name = -1, body = -1;
  } looks[] = {{u"SubFormGetPetSub", ProductData::TYPE::PET, 64, 90, 47, {}, {}},
               {u"SubFormGetVehicleSub", ProductData::TYPE::VEHICLE, 58, 85, 49, {}, {}}};
  std::map<int32_t, std::u16string> tops;
  int32_t town = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    for (int32_t i = 0; i < 2; ++i) {
      Look& l = looks[i];
      const int32_t open = 20 + 70 * i;
      if (town == open) {
        const auto all = Map::GetAllCitizenList();
        const auto products = ProductData::GetTypeDataList(l.type);
        if (!all.empty() && !products.empty())
          ScreenRegistry::MakeAndPush(ScreenRequest{l.form, {products.front()->id_}, all.front()->id_});
      }
      if (town == open + 50) {
        l.shot = host.Device()->ReadScreen();
        l.top = String(name).ToUtf8();
        const int32_t k = l.shot.width / surface::GameView::GetInstance()->GetGameWidth();
        auto* screen = dynamic_cast<LayoutScreen*>(FormManager::GetInstance()->GetTopForm().get());
        if (screen == nullptr) continue;
        const auto& scene = screen->Elem(91);
        const int32_t x = scene.x + l.feetX, y = scene.y + l.feetY;
        // The face: from 2 below the head's top down 10, 8 either side, its
        // skin and its hair in whatever colour the resident's is (neither the
        // balloon's white nor the room's cream).
        const auto face = [](int32_t r, int32_t g, int32_t b) {
          return DarkBelow<120>(r, g, b) || (r > 200 && r > g + 25 && g > b + 25);
        };
        l.face = CountPixels(l.shot, (x - 8) * k, (y - 40) * k, (x + 8) * k, (y - 30) * k, face);
        // The balloon's white body above the tip, clear of the head.
        l.body = CountPixels(l.shot, (x - 12) * k, (scene.y + l.tip - 12) * k, (x + 12) * k, (scene.y + l.tip - 5) * k,
                             White);
        // The name's letters in their line above the balloon.
        l.name = CountPixels(l.shot, (scene.x + 25) * k, (scene.y + 14) * k, (scene.x + 195) * k, (scene.y + 34) * k,
                             DarkBelow<80>);
      }
      player.Click(open + 55, town, 320, 240);
    }
    if (town == 170) host.Quit();
  });
  ASSERT_GE(town, 170) << "the continued town ran";
  for (const Look& l : looks) {
    SCOPED_TRACE(String(l.form).ToUtf8());
    KeepCapture(l.shot, String(l.form).ToUtf8() + ".png");
    EXPECT_EQ(l.top, String(l.form).ToUtf8());
    const int32_t k = l.shot.width / surface::GameView::GetInstance()->GetGameWidth();
    EXPECT_GT(l.face, 30 * k * k) << "the resident's face";
    EXPECT_GT(l.body, 20 * k * k) << "the balloon above the head";
    EXPECT_GT(l.name, 120 * k * k) << "the name's letters, whole";
  }
  EXPECT_EQ(String(tops[85]).ToUtf8(), "GameForm") << "a tap closed the pet's notice";
  EXPECT_EQ(String(tops[160]).ToUtf8(), "GameForm") << "a tap closed the vehicle's notice";
}

}  // namespace resident_info_road
