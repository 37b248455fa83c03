// The main menu: the buttons a new game shows (every entry without a flag,
// seen), an unlocked entry new until chosen and its group marked, hidden
// new entries marking no group, badges only above 0 (the requests badge
// counting the residents' requests), the rank-up badge on
// its group, the choice's screen above the menu, the portal, and saving.
#include <gtest/gtest.h>

#include <set>

#include "framework/io/runtime/Config.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/hud/MenuSub.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/TownMeeting.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

using B = RuDoviRediro::MENU_BUTTON_ID;

class ShownMenu : public MenuSub {
 public:
  bool New(B id) { return GetMenuButton(id)->IsShowNew; }
  int32_t Num(B id) { return GetMenuButton(id)->Num; }
};

class MenuTest : public GameScreenTest {
 protected:
  AppData* app = nullptr;
  void SetUp() override {
    GameScreenTest::SetUp();
    app = &AppData::Create();
    Menu::Init();  // a new game: what is visible now counts as seen
  }
  std::shared_ptr<ShownMenu> Make() { return SubForm::Create<ShownMenu>(); }
};

TEST_F(MenuTest, ANewGameShowsTheEntriesWithoutAFlagAsSeen) {
  int withoutFlag = 0;
  for (const Menu::Item& item : Menu::LIST()) withoutFlag += item.flag_ == Menu::FLAG::NONE;
  EXPECT_EQ(withoutFlag, 14);

  auto menu = Make();
  const std::set<B> locked = {B::TOWN_RANK,   B::MISSION,     B::REQUEST,         B::SHOP,
                              B::STOCK_PRICE, B::RETIRE_LIST, B::REBUILDING_LIST, B::HIGH_SCORE};
  for (int32_t id = 1; id <= 25; ++id) {
    const auto b = static_cast<B>(id);
    SCOPED_TRACE(id);
    EXPECT_EQ(menu->IsVisible(b), !locked.count(b));
    // Seen when visible; the locked ones were never seen.
    EXPECT_EQ(menu->New(b), locked.count(b) == 1);
    EXPECT_EQ(menu->Num(b), -1);  // nothing waits: no badge at all, never a 0
  }
}

TEST_F(MenuTest, AnUnlockedEntryIsNewUntilChosen) {
  Menu::Unlock(Menu::FLAG::RETIRE_LIST);
  {
    auto menu = Make();
    EXPECT_TRUE(menu->IsVisible(B::RETIRE_LIST));
    EXPECT_TRUE(menu->New(B::RETIRE_LIST));
    EXPECT_TRUE(menu->New(B::MAIN_2));  // its group
    EXPECT_FALSE(menu->New(B::MAIN_4));
    host->top = menu;
    menu->OnSelected(B::RETIRE_LIST);
    EXPECT_TRUE(Closing(*menu));
  }
  auto again = Make();
  EXPECT_FALSE(again->New(B::RETIRE_LIST));
  EXPECT_FALSE(again->New(B::MAIN_2));
}

TEST_F(MenuTest, AHiddenNewEntryMarksNoGroup) {
  // Shop: never seen (a new game had it hidden) but still locked.
  auto menu = Make();
  EXPECT_FALSE(menu->IsVisible(B::SHOP));
  EXPECT_FALSE(menu->New(B::MAIN_4));
}

TEST_F(MenuTest, BadgesCountWhatWaits) {
  for (int i = 0; i < 3; ++i) {
    auto item = std::make_shared<Item>();
    item->isFind_ = i != 2;           // the third is not found yet
    item->haveNum_ = i == 1 ? 0 : 4;  // the second is used up
    app->itemList_.push_back(item);
  }
  auto menu = Make();
  EXPECT_EQ(menu->Num(B::ITEM_LIST), 1);
}

// "相談" counts the residents' requests: two residents who brought up a
// town meeting still to be held ask for it, one whose meeting was held
// asks nothing.
TEST_F(MenuTest, TheRequestBadgeCountsTheResidentsRequests) {
  auto map = std::make_shared<Map>();
  app->mapList_.push_back(map);
  const auto meetingOf = [&](int32_t id, bool held) {
    auto data = std::make_shared<TownMeetingData>();
    data->id_ = id;
    auto meeting = std::make_shared<TownMeeting>();
    meeting->Init(data);
    meeting->isExecuted_ = held;
    app->townMeetingList_.push_back(meeting);
    return data;
  };
  const auto pending = meetingOf(1, false), held = meetingOf(2, true);
  const std::pair<const char16_t*, std::shared_ptr<TownMeetingData>> residents[] = {
      {u"a", pending}, {u"b", pending}, {u"c", held}};
  for (const auto& [id, data] : residents) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    c->townMeetingData_ = data;
    map->dictionaryCitizenList_.emplace_back(id, c);
  }
  EXPECT_EQ(Make()->Num(B::REQUEST), 2);
  app->townMeetingList_.front()->isExecuted_ = true;
  EXPECT_EQ(Make()->Num(B::REQUEST), -1) << "nothing asked: no badge";
}

TEST_F(MenuTest, ChoosingOpensAboveTheMenuAndTheSiteKeepsItOpen) {
  const String kept = stage::Config::URL_SITE;
  stage::Config::URL_SITE = u"https://site.example.org/?from=gm25";
  auto menu = Make();
  host->top = menu;
  // The portal: the browser, no screen, no sound, seen, closed.
  sound->se.clear();
  menu->OnSelected(B::ARDELPLAZA);
  EXPECT_EQ(host->opened.size(), 1u);
  EXPECT_EQ(sound->Count(AppData::SeOpenMenu), 0);
  EXPECT_TRUE(Closing(*menu));

  auto site = Make();
  host->top = site;
  site->OnTouch(SubFormEx::KeyID::SOFT3);
  EXPECT_EQ(host->opened.size(), 2u);
  EXPECT_FALSE(Closing(*site));
  // A group button only opens its column.
  EXPECT_FALSE(site->OnSelected(B::MAIN_2));
  EXPECT_FALSE(Closing(*site));
  stage::Config::URL_SITE = kept;
}

TEST_F(MenuTest, TheSaveKeyPushesTheSaveDialogWhichSaves) {
  auto menu = Make();
  host->top = menu;
  menu->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_TRUE(Closing(*menu));
  ASSERT_EQ(common->pushed.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<SubFormDialogSaveSub>(common->pushed[0]);
  ASSERT_NE(dialog, nullptr);
  host->top = dialog;
  for (int i = 0; i < 4; ++i) dialog->Update();
  EXPECT_EQ(saveData->saves, 1);
}

// The menu's button table: each button's number, its menu type's number
// (-1 for the four groups), as the table of buttons gives them; the lookup
// the other way answers each type's button, and none for the types without
// a button and for numbers outside the types.
TEST_F(MenuTest, MenuTypesAndButtonsMapBothWays) {
  struct Row {
    B button;
    int32_t id, type;
  };
  // clang-format off
  const Row table[] = {
      {B::BUILD, 1, 6},          {B::MAIN_1, 2, -1},         {B::TOWN_RANK, 3, 14},      {B::MISSION, 4, 16},
      {B::REQUEST, 5, 24},       {B::ITEM_LIST, 6, 15},      {B::MAIN_4, 7, -1},         {B::SHOP, 8, 12},
      {B::STOCK_PRICE, 9, 13},   {B::MEDAL, 10, 19},         {B::TOURIST_INFO, 11, 20},  {B::MAIN_2, 12, -1},
      {B::TOWN_INFO, 13, 9},     {B::PRECITIZEN_BOOK, 14, 21}, {B::CITIZEN_LIST, 15, 7}, {B::RETIRE_LIST, 16, 18},
      {B::BUILDING_LIST, 17, 8}, {B::REBUILDING_LIST, 18, 22}, {B::MATCHING_LIST, 19, 23}, {B::MAIN_3, 20, -1},
      {B::ARDELPLAZA, 21, 1},    {B::SETTINGS, 22, 2},       {B::MANUAL, 23, 3},         {B::HIGH_SCORE, 24, 4},
      {B::TERMINATE_GAME, 25, 5},
  };
  // clang-format on
  for (const Row& r : table) {
    EXPECT_EQ(static_cast<int32_t>(r.button), r.id);
    EXPECT_EQ(MenuSub::GetMenuType(r.button), r.type) << r.id;
    if (r.type != -1) {
      EXPECT_EQ(MenuSub::GetButtonId(r.type), r.button) << r.type;
    }
  }
  // No button and the end mark have no type.
  EXPECT_EQ(static_cast<int32_t>(B::NONE), 0);
  EXPECT_EQ(static_cast<int32_t>(B::MAX), 26);
  EXPECT_EQ(MenuSub::GetMenuType(B::NONE), -1);
  EXPECT_EQ(MenuSub::GetMenuType(B::MAX), -1);
  // SAVE 0, DUMMY 10, TOWN_REVITALIZATION 11, OWNER_LIST 17 and numbers
  // outside the types have no button.
  for (int32_t t : {0, 10, 11, 17, -1, 25, 99}) EXPECT_EQ(MenuSub::GetButtonId(t), B::NONE) << t;
  EXPECT_EQ(Menu::TYPE::SAVE, 0);
  EXPECT_EQ(Menu::TYPE::DUMMY, 10);
  EXPECT_EQ(Menu::TYPE::TOWN_REVITALIZATION, 11);
  EXPECT_EQ(Menu::TYPE::OWNER_LIST, 17);
}

}  // namespace
