// The resident roster as a player meets it: from a store with a saved game
// the player continues, opens the main menu, its second group and "住民一覧";
// the roster lists every resident of the town, its first row chosen in light
// orange over white rows, the first page's columns under the parameters'
// names 知性, 筋力, 魅力 and 才能; the right arrow key turns to the second column
// page, the page arrow back to the first; a click on the first row opens
// that resident's information screen; Escape closes it, and again the
// roster back to the town. Everything is done by SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "framework/app/panel/FepPanel.h"
#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace resident_list_road {

using ResidentListRoadTest = PushedInputTest;
// The kept session in whose year's end the road's first resident retires.
constexpr int32_t kFirstRetirementSession = 34;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000, kKey = 0x10000;
// The first kept session of the second road after a resident left the town.
constexpr int32_t kFirstRetiredSession = 35;

TEST_F(ResidentListRoadTest, TheMainMenuOpensTheRosterOfEveryResidentWhosePagesTurn) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, int32_t> pages;
  stage::ui::RgbaPixels first, second;
  int32_t town = -1, rows = -1, residents = -1;
  std::string firstName;
  bool askedInfo = false;
  // The four parameters' names over the first page's columns: the text each
  // name's box holds as drawn, and its box (game pixels).
  struct Label {
    std::string text;
    bool drawn = false;
    int32_t x = 0, y = 0, width = 0, height = 0;
  };
  std::vector<Label> labels;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    auto* roster = dynamic_cast<SubFormCitizenListSub*>(FormManager::GetInstance()->GetTopForm().get());
    if (roster) pages[town] = roster->pageNum_;
    // "メニュー", its second group, "住民一覧".
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
    if (town == 160 && roster) {
      first = host.Device()->ReadScreen();
      rows = roster->citizenName_.Length();
      residents = static_cast<int32_t>(Map::GetAllCitizenList().size());
      if (rows > 0) firstName = roster->citizenName_[0].ToUtf8();
      for (const int32_t uid : {59, 61, 63, 65}) {
        const auto& e = roster->Elem(uid);
        labels.push_back(
            {e.hasShown ? e.shown.ToUtf8() : std::string(), e.shownThisFrame, e.x, e.y, e.drawn.width, e.drawn.height});
      }
      ScreenRegistry::ResetMissing();
    }
    player.Key(170, town, SDLK_RIGHT);
    if (town == 200) second = host.Device()->ReadScreen();
    // The left page arrow: back to the first page.
    player.ClickArea(210, town, kKey | 8);
    // The first row: the resident's information is asked for.
    player.ClickArea(250, town, kRow | 0);
    if (town == 280) askedInfo = name == u"SubFormCitizenInfoSub";
    // Escape closes the information, then the roster.
    player.Key(290, town, SDLK_ESCAPE);
    player.Key(330, town, SDLK_ESCAPE);
    if (town == 370) host.Quit();
  });
  KeepCapture(first, "resident-list-1.png");
  KeepCapture(second, "resident-list-2.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormCitizenListSub") << "the menu's entry opened the roster";
  EXPECT_GT(residents, 0) << "the kept town has residents";
  EXPECT_EQ(rows, residents) << "one row per resident of the town";
  EXPECT_EQ(pages[160], 0);
  EXPECT_EQ(pages[200], 1) << "the right arrow key turned to the second page";
  EXPECT_EQ(pages[240], 0) << "the left page arrow turned back";
  EXPECT_TRUE(askedInfo) << "the first row opened the resident's information";
  EXPECT_EQ(String(tops[320]).ToUtf8(), "SubFormCitizenListSub") << "Escape closed the information";
  EXPECT_EQ(String(tops[360]).ToUtf8(), "GameForm") << "Escape closed the roster back to the town";
  ASSERT_GT(first.width, 0);
  const int32_t k = first.width / surface::GameView::GetInstance()->GetGameWidth();
  // The window, 240 x 232, centred in the game area; the rows 49 below its top.
  const int32_t x0 = (first.width - 240 * k) / 2, y0 = (first.height - 232 * k) / 2;
  {
    SCOPED_TRACE("the title's white letters; the chosen row light orange, the other rows white");
    EXPECT_GT(PixelsNear(first, x0 + 50 * k, y0 + 6 * k, x0 + 190 * k, y0 + 24 * k, 0xFFFFFF, 8), 20 * k * k);
    EXPECT_GT(PixelsNear(first, x0 + 5 * k, y0 + 49 * k, x0 + 228 * k, y0 + 72 * k, 0xFFDD8D, 8), 120 * 15 * k * k);
    EXPECT_GT(PixelsNear(first, x0 + 5 * k, y0 + 72 * k, x0 + 228 * k, y0 + 210 * k, 0xFFFFFF, 4),
              4 * 150 * 15 * k * k);
  }
  {
    SCOPED_TRACE("the first row's name and the pages' columns in dark letters; the pages differ there");
    int32_t dark = 0, differ = 0;
    for (int32_t y = y0 + 30 * k; y < y0 + 72 * k; ++y)
      for (int32_t x = x0 + 10 * k; x < x0 + 230 * k; ++x) {
        const size_t i = first.Offset(x, y);
        dark += first.data[i] < 80 && first.data[i + 1] < 80 && first.data[i + 2] < 80;
        differ += first.data[i] != second.data[i] || first.data[i + 1] != second.data[i + 1];
      }
    EXPECT_GT(dark, 60 * k * k) << firstName;
    EXPECT_GT(differ, 300 * k * k);
  }
  {
    // Each name in black letters in its box, two letters wide (font 8: 8
    // game pixels a letter), so that no name of three letters shows.
    SCOPED_TRACE("the parameters' names 知性, 筋力, 魅力 and 才能 over the first page's columns");
    ASSERT_EQ(labels.size(), 4u);
    const char* kNames[4] = {"知性", "筋力", "魅力", "才能"};
    const int32_t gx = (first.width - surface::GameView::GetInstance()->GetGameWidth() * k) / 2;
    const int32_t gy = (first.height - surface::GameView::GetInstance()->GetGameHeight() * k) / 2;
    for (size_t p = 0; p < labels.size(); ++p) {
      const Label& l = labels[p];
      EXPECT_EQ(l.text, kNames[p]) << "parameter " << p;
      EXPECT_TRUE(l.drawn) << "parameter " << p;
      const int32_t bx = gx + l.x * k, by = gy + l.y * k;
      int32_t ink = 0, left = INT32_MAX, right = -1;
      for (int32_t x = bx; x < bx + l.width * k && x < first.width; ++x)
        for (int32_t y = by; y < by + l.height * k && y < first.height; ++y) {
          const size_t i = first.Offset(x, y);
          if (first.data[i] >= 80 || first.data[i + 1] >= 80 || first.data[i + 2] >= 80) continue;
          ++ink, left = std::min(left, x), right = std::max(right, x);
        }
      EXPECT_GT(ink, 12 * k * k) << "parameter " << p;
      EXPECT_LE(right - left + 1, 18 * k) << "parameter " << p << " is two letters wide";
      EXPECT_GE(right - left + 1, 12 * k) << "parameter " << p << " is two letters wide";
    }
  }
}

// The roster's search by name as a player types it: the search button, the
// dialog's name field, the first resident's given name typed into the
// text-entry panel and Return, then the dialog's decide button; the roster
// then lists the residents whose names hold it, and its first row asks for
// the information of the first resident.
TEST_F(ResidentListRoadTest, TheSearchByATypedGivenNameFiltersTheRoster) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  int32_t town = -1, before = -1, after = -1, want = -1;
  std::string given, firstShown;
  bool askedInfo = false;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    (void)host;
    tops[town] = name;
    auto* roster = dynamic_cast<SubFormCitizenListSub*>(FormManager::GetInstance()->GetTopForm().get());
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
    if (town == 160 && roster && !roster->citizenList_.empty()) {
      before = roster->citizenName_.Length();
      given = roster->citizenList_[0]->lastName_.ToUtf8();
      want = 0;
      for (const auto& c : roster->allCitizenList_)
        want += Resident::GetName(*c).ToUtf8().find(given) != std::string::npos ? 1 : 0;
    }
    // The search button, then the dialog's name field.
    player.ClickArea(170, town, kKey | 1);
    player.ClickArea(210, town, kKey | 1);
    if (town == 250 && !given.empty()) {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      SDL_strlcpy(e.text.text, given.c_str(), sizeof(e.text.text));
      SDL_PushEvent(&e);
    }
    player.Key(260, town, SDLK_RETURN);
    // The dialog's decide button.
    player.ClickArea(300, town, kKey | 2);
    if (town == 340 && roster) {
      after = roster->citizenName_.Length();
      if (after > 0) firstShown = roster->citizenName_[0].ToUtf8();
      ScreenRegistry::ResetMissing();
    }
    player.ClickArea(350, town, kRow | 0);
    if (town == 380) askedInfo = String(name).ToUtf8() == "SubFormCitizenInfoSub";
    if (town == 390) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[160]).ToUtf8(), "SubFormCitizenListSub");
  EXPECT_EQ(String(tops[200]).ToUtf8(), "SubFormSortSub") << "the search button opened the dialog";
  EXPECT_EQ(String(tops[340]).ToUtf8(), "SubFormCitizenListSub") << "the decide button closed the dialog";
  ASSERT_FALSE(given.empty());
  EXPECT_GT(before, 1) << "the kept town has more than one resident";
  EXPECT_EQ(after, want) << "the residents whose names hold " << given;
  EXPECT_LT(after, before);
  EXPECT_NE(firstShown.find(given), std::string::npos);
  EXPECT_TRUE(askedInfo) << "the filtered first row opened the resident's information";
}

// The kept road's town after its first year's end with a departure (the
// game unlocked the retired list's menu entry then): "退去者一覧" opens the
// list of the residents who left, in the four framed rows under the title,
// and Escape closes it.
TEST_F(ResidentListRoadTest, TheMainMenuOpensTheRetiredResidentsList) {
  LayStore(KeptSessionStore(kFirstRetiredSession));
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels shown;
  int32_t town = -1, rows = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::RETIRE_LIST));
    if (town == 160) {
      shown = host.Device()->ReadScreen();
      if (auto* list = dynamic_cast<SubFormCitizenRetireListSub*>(FormManager::GetInstance()->GetTopForm().get()))
        rows = list->citizenNameList_.Length();
    }
    player.Key(170, town, SDLK_ESCAPE);
    if (town == 210) host.Quit();
  });
  KeepCapture(shown, "retired-list.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormCitizenRetireListSub") << "the menu's entry opened the list";
  EXPECT_EQ(rows, static_cast<int32_t>(AppData::GetInstance().retireCitizenList_.size()));
  EXPECT_GE(rows, 1) << "the resident who left is listed";
  EXPECT_EQ(String(tops[200]).ToUtf8(), "GameForm") << "Escape closed it back to the town";
  ASSERT_GT(shown.width, 0);
  const int32_t k = shown.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (shown.width - 240 * k) / 2, y0 = (shown.height - 232 * k) / 2;
  SCOPED_TRACE("the title's white letters; the four white rows of the frame");
  EXPECT_GT(PixelsNear(shown, x0 + 50 * k, y0 + 6 * k, x0 + 190 * k, y0 + 24 * k, 0xFFFFFF, 8), 20 * k * k);
  EXPECT_GT(PixelsNear(shown, x0 + 8 * k, y0 + 31 * k, x0 + 228 * k, y0 + 207 * k, 0xFFFFFF, 4), 4 * 200 * 30 * k * k);
}

// The year's end in a town of the kept second road, continued from the
// store its game wrote in the last season of its fourth year, whose older
// man has grown old with his life full: it plays that resident's departure
// (named under the stage), closed by taps, then the retired list holding
// it, closed by Escape; afterwards it is among the game's retired residents
// and on its way out of the town. The game's clock runs to the year's end,
// the town's notices tapped away as they come.
TEST_F(ResidentListRoadTest, TheYearsEndPlaysTheDepartureAndListsTheRetired) {
  LayStore(KeptSessionStore(kFirstRetirementSession));
  std::shared_ptr<Citizen> leaver;
  String leaverId;
  std::vector<std::u16string> seen;
  std::string named;
  int32_t retiredRows = -1, retiredAt = -1, town = -1;
  bool closed = false;
  stage::ui::RgbaPixels scene;
  Player player;
  EventPlayer waiting;
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    if (town == 1)
      for (const auto& c : Map::GetAllCitizenList())
        if (c && c->IsAge(CitizenData::AGE::AGED) && !leaver) leaver = c, leaverId = c->id_;
    if (seen.empty() || seen.back() != name) {
      seen.push_back(name);
      if (std::getenv("ARDEL_REPLAY_TRACE")) std::cout << town << " " << String(name).ToUtf8() << std::endl;
    }
    auto* top = FormManager::GetInstance()->GetTopForm().get();
    if (auto* leave = dynamic_cast<SubFormLeaveCitizenEventSub*>(top)) {
      if (leave->text_.ToUtf8().size() > 2 && named.empty()) {
        named = leave->text_.ToUtf8();
        scene = host.Device()->ReadScreen();
      }
    } else if (!dynamic_cast<SubFormCitizenRetireListSub*>(top) && retiredAt < 0 && named.empty()) {
      waiting.Frame(town);
    }
    if (auto* retired = dynamic_cast<SubFormCitizenRetireListSub*>(top)) {
      retiredRows = retired->citizenNameList_.Length();
      if (retiredAt < 0) retiredAt = town;
    }
    // The retired list is closed by Escape; done once it has closed.
    if (retiredAt > 0) player.Key(retiredAt + 20, town, SDLK_ESCAPE);
    if (retiredRows >= 0 && !dynamic_cast<SubFormCitizenRetireListSub*>(top)) {
      closed = true;
      host.Quit();
    }
    // Once the departure plays, a tap every 40 frames on the left of the
    // view closes it.
    if (!named.empty() && retiredAt < 0 && town % 40 == 0) PushMouse(SDL_MOUSEBUTTONDOWN, 40, 240);
    if (!named.empty() && retiredAt < 0 && town % 40 == 3) PushMouse(SDL_MOUSEBUTTONUP, 40, 240);
    if (town == 6000) host.Quit();
  });
  KeepCapture(scene, "departure.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(leaver) << "the kept town's older man had grown old";
  const auto at = [&](const char16_t* n) {
    return std::find(seen.begin(), seen.end(), std::u16string(n)) - seen.begin();
  };
  ASSERT_LT(at(u"SubFormLeaveCitizenEventSub"), static_cast<long>(seen.size())) << "the departure played";
  ASSERT_LT(at(u"SubFormCitizenRetireListSub"), static_cast<long>(seen.size())) << "the retired list showed";
  EXPECT_LT(at(u"SubFormLeaveCitizenEventSub"), at(u"SubFormCitizenRetireListSub")) << "the departure first";
  EXPECT_EQ(named, Resident::GetName(*leaver).ToUtf8() + "が町を去りました");
  EXPECT_EQ(retiredRows, 1) << "the year's one retiree listed";
  EXPECT_TRUE(closed) << "Escape closed the retired list";
  const auto& retired = AppData::GetInstance().retireCitizenList_;
  EXPECT_TRUE(std::any_of(retired.begin(), retired.end(), [&](const auto& c) { return c && c->id_ == leaverId; }))
      << "among the game's retired residents";
  EXPECT_TRUE(leaver->isLeave_) << "the resident is leaving the town";
}

// The roster's search, the information and the renaming in one run, each
// step by the player's own inputs, the player holding one name tag: the
// menu's "住民一覧", the search by the first resident's given name typed into
// the text entry, the first row of what it finds, the information's item
// button, the name tag's row, the given-name button, a new name of four
// full-width characters (the longest the entry takes), its first beyond
// U+FFFF ("𠮷", which the desktop's input overlay keeps through its 16-bit
// library), typed into the entry opened after the search's, "決定"; back in the roster, its row
// shows the new name; then the menu's save. The saved game holds the
// resident with the new name exactly as typed, its family name unchanged,
// and the name tag used.
TEST_F(ResidentListRoadTest, TheSearchTheInformationAndTheNameTagRenameTheResidentInTheSavedGame) {
  LayStore(GoldenStore());
  constexpr int32_t kNameTag = 26;
  // Four full-width characters, the longest name taken; the first of two
  // UTF-16 units, typed by one text event as the others.
  const std::string typed = "𠮷だまり";
  std::vector<std::string> path;
  std::shared_ptr<Citizen> who;
  std::string given, familyBefore, rowAfter;
  int32_t town = -1, infoAt = -1, listAt = -1, renameAt = -1, typedAt = -1, backAt = -1, savedAt = -1;
  int32_t filtered = -1, heldAfter = -1;
  bool saving = false;
  ByteArray saved;
  stage::ui::RgbaPixels rosterShot;
  std::optional<std::pair<int32_t, int32_t>> tagRow;
  Player player;
  const auto nameTag = [] {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i && i->data_ && i->data_->id_ == kNameTag) return i;
    return std::shared_ptr<Item>();
  };
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    const std::string top = String(name).ToUtf8();
    if (path.empty() || path.back() != top) path.push_back(top);
    if (town == 1) {
      // The player holds one name tag and no other resident item.
      for (const auto& i : AppData::GetInstance().itemList_)
        if (i && i->data_ && i->data_->IsCitizenItem()) i->haveNum_ = 0;
      if (auto tag = nameTag()) {
        tag->isFind_ = true, tag->haveNum_ = 1;
        // The bundled name tag's record holds the value 0, which the item's
        // count of uses divides by, so a resident is offered none; with 1,
        // as the other one-use items hold, it is offered one.
        if (tag->data_->value_ == 0) tag->data_->value_ = 1;
      }
    }
    auto* roster = dynamic_cast<SubFormCitizenListSub*>(TopForm());
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
    if (town == 160 && roster && !roster->citizenList_.empty()) {
      who = roster->citizenList_[0];
      given = who->lastName_.ToUtf8();
      familyBefore = who->familyName_.ToUtf8();
    }
    // The search: its button, the dialog's name field, the given name typed,
    // Return, the dialog's decide button; then the first row found.
    player.ClickArea(170, town, kKey | 1);
    player.ClickArea(210, town, kKey | 1);
    if (town == 250 && !given.empty()) PushTyped(given.c_str());
    player.Key(260, town, SDLK_RETURN);
    player.ClickArea(300, town, kKey | 2);
    if (town == 340 && roster) filtered = roster->citizenName_.Length();
    player.ClickArea(350, town, kRow | 0);
    // The information's item button, then the name tag's row.
    if (infoAt < 0 && dynamic_cast<SubFormCitizenInfoSub*>(TopForm())) infoAt = town;
    if (infoAt > 0) player.ClickArea(infoAt + 40, town, kKey | static_cast<int32_t>(SubFormCitizenInfo::KEY_ITEM));
    if (listAt < 0 && dynamic_cast<SubFormItemListSub*>(TopForm())) listAt = town;
    if (listAt > 0 && town == listAt + 30) tagRow = TallestAreaFirstRow();
    if (listAt > 0 && tagRow) player.Click(listAt + 30, town, tagRow->first, tagRow->second);
    // The renaming: the given-name button, the new name typed, Return, "決定".
    if (renameAt < 0 && dynamic_cast<SubFormCitizenRenameSub*>(TopForm())) renameAt = town;
    if (renameAt > 0) player.ClickArea(renameAt + 30, town, kKey | 2);
    if (renameAt > 0 && typedAt < 0 && town > renameAt + 34 && stage::panel::FepPanel::Current()) typedAt = town;
    if (typedAt > 0) {
      if (town == typedAt + 5) PushTyped(typed.c_str());
      player.Key(typedAt + 10, town, SDLK_RETURN);
      player.ClickArea(typedAt + 45, town, kKey | 3);
      // Escape out of the inventory and the information: the roster.
      player.Key(typedAt + 90, town, SDLK_ESCAPE);
      player.Key(typedAt + 130, town, SDLK_ESCAPE);
      if (town == typedAt + 170 && roster) {
        rosterShot = host.Device()->ReadScreen();
        for (size_t i = 0; i < roster->citizenList_.size(); ++i)
          if (roster->citizenList_[i] == who) rowAfter = roster->citizenName_[static_cast<int32_t>(i)].ToUtf8();
      }
      // Escape out of the roster; the menu's left soft key saves, its right
      // one closes the finished save's dialog.
      player.Key(typedAt + 180, town, SDLK_ESCAPE);
      if (town == typedAt + 220 && top == "GameForm") backAt = town;
    }
    if (backAt > 0) {
      player.Click(backAt + 10, town, 605, 452);
      player.Click(backAt + 90, town, 40, 452);
      player.Click(backAt + 180, town, 605, 452);
      if (top == "SubFormDialogSaveSub") saving = true;
      if (saving && savedAt < 0 && top == "GameForm") {
        savedAt = town, saved = SavedRecord();
        if (auto tag = nameTag()) heldAfter = tag->haveNum_;
        host.Quit();
      }
    }
    if (town == 1200) host.Quit();
  });
  if (rosterShot.width > 0) KeepCapture(rosterShot, "resident-renamed-roster.png");
  std::string walked;
  for (const auto& p : path) walked += p + " ";
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(who) << "the roster listed a resident";
  EXPECT_GE(filtered, 1) << "the search found the resident";
  ASSERT_GT(infoAt, 0) << "the first row found opened the information; " << walked;
  ASSERT_GT(listAt, infoAt) << "the item button opened the inventory; " << walked;
  ASSERT_GT(renameAt, listAt) << "the name tag opened the renaming; " << walked;
  ASSERT_GT(typedAt, renameAt) << "the given-name button opened the name entry";
  const std::string stored = typed + '\b';
  EXPECT_EQ(who->lastName_.ToUtf8(), stored) << "the typed name whole, with the entry's end mark";
  EXPECT_NE(rowAfter.find(typed), std::string::npos) << "the roster's row: " << rowAfter;
  ASSERT_GT(savedAt, 0) << "the menu saved the game; " << walked;
  EXPECT_EQ(heldAfter, 0) << "the name tag used";
  int32_t found = 0;
  for (const auto& m : SavedMaps(saved))
    for (const auto& c : m ? m->GetCitizens() : std::vector<std::shared_ptr<Citizen>>{})
      if (c && c->id_ == who->id_) {
        ++found;
        EXPECT_EQ(c->lastName_.ToUtf8(), stored) << "the saved given name, as typed";
        EXPECT_EQ(c->familyName_.ToUtf8(), familyBefore) << "the saved family name, unchanged";
      }
  EXPECT_EQ(found, 1) << "the saved game holds the resident once";
}

}  // namespace resident_list_road
