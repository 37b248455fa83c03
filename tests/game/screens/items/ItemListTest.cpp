// The inventory on the bundled tables: the tabs' contents, order, grey rows
// and badges in its three modes, the empty tab, the refusals, the routes a
// chosen item takes and the town comfort rule with its cap.
#include <gtest/gtest.h>

#include <string>

#include "game/data/BuildingData.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/PeopleMapServices.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/visitors/PeopleScreens.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace item_list_test {

// Items of the bundled table by their kind.
constexpr int32_t kDrink = 1;      // resident, second parameter (筋力)
constexpr int32_t kFestival = 14;  // all residents, second parameter (筋力)
constexpr int32_t kDeed = 18;      // building, land price
constexpr int32_t kPlant = 20;     // building, town comfort (value 10)
constexpr int32_t kNameTag = 26;   // building and resident, rename
constexpr int32_t kBell = 27;      // building and resident, no use
constexpr int32_t kSeed = 28;      // seeds
constexpr int32_t kShell = 32;     // other
// Building type ids. SetUp puts the shop at cell (2, 2) and the house at (5, 5), and the tests
// fetch them from the map by those cells.
constexpr int32_t kHouse = 1002, kShop = 3003;

// Starts every test with all items of the table present but none found or held; a test picks its
// stock with Hold and then opens the list. The inventory itself is the real screen, while the
// screens it opens are stubs that only record the request, so a test reads the route taken from
// opened and can reply in the stub's place through lastAnswer.
class ItemListTest : public GameScreenTest {
 protected:
  // Built with the fixture, so the services are in place before SetUp starts the map, and they
  // last until after TearDown.
  ScopedService<MapServices> mapScope{std::make_shared<PeopleMapServices>()};
  std::shared_ptr<Map> map;
  // One line per stub opened: the name, each numeric argument after a space, and the text in
  // quotes if there is one. A message about a gain of 30 reads SubFormEventMsgSub 4 '30'.
  std::vector<std::string> opened;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& created = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      created.chipModelList_.push_back(m);
    }
    map = StartMap(Layout(10, 10).Cell(2, 2, ids::GRASS, kShop).Cell(5, 5, ids::GRASS, kHouse));
    auto& app = AppData::GetInstance();
    // Emptied first so that each filled slot of the table gives exactly one item, in table order.
    // The expected order of equal rows rests on this.
    app.itemList_.clear();
    for (const auto& d : Data::GetInstance().itemData().Slots()) {
      if (!d) continue;
      auto item = std::make_shared<Item>();
      item->Init(d);
      item->haveNum_ = 0;
      // Found and held are separate: an item found with a stock of 0 still gets a row, only
      // greyed.
      item->isFind_ = false;
      app.itemList_.push_back(item);
    }
    ScreenRegistry::Clear();
    RegisterItemScreens();
    // The screens the inventory opens, as the program names them.
    for (const char16_t* name :
         {u"SubFormItemBuildingListSub", u"SubFormCitizenListSub", u"SubFormEventMsgSub",
          u"SubFormPurchaseItemSelectSub", u"SubFormUseItemBuildingSub", u"SubFormChipModelRenameSub"}) {
      // The name is captured by value because the loop variable moves on; it points at a literal,
      // so it stays valid. The stub also holds the fixture, which is why TearDown empties the
      // registry.
      ScreenRegistry::Register(String(name), [this, name](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        std::string line = String(name).ToUtf8();
        for (int64_t a : r.args) line += " " + std::to_string(a);
        if (!r.text.IsNullOrEmpty()) line += " '" + r.text.ToUtf8() + "'";
        opened.push_back(line);
        lastAnswer = r.answer;
        return std::make_shared<stage::form::FormBase>(2);
      });
    }
    Toast::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  std::function<void(const std::vector<int64_t>&, const String&)> lastAnswer;

  // Searches by table id and gives null if no item has it. Callers use the result at once, so the
  // id must be one of the bundled table.
  std::shared_ptr<Item> ItemOf(int32_t id) {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i->data_->id_ == id) return i;
    return nullptr;
  }
  // Marks the item found and sets its stock. With n at 0 the item stays found, which is how the
  // tests get a listed row with nothing left to use.
  void Hold(int32_t id, int32_t n) {
    auto i = ItemOf(id);
    i->isFind_ = true;
    i->haveNum_ = n;
  }
  // The ids of the current tab's rows in their shown order. A tab change or a use rebuilds the
  // rows, so take them again afterwards.
  static std::vector<int32_t> Ids(const SubFormItemListSub& s) {
    std::vector<int32_t> out;
    for (const auto& i : s.itemList_) out.push_back(i->data_->id_);
    return out;
  }
  // Copies the flags into a plain vector so that a whole tab can be compared at once, its length
  // included.
  static std::vector<bool> Grey(const SubFormItemListSub& s) {
    std::vector<bool> out;
    for (int32_t i = 0; i < s.isGrayOut_.Length(); ++i) out.push_back(s.isGrayOut_[i]);
    return out;
  }
  // Gives an empty text when no toast came since the last clear, so a case expecting none can
  // compare against an empty string.
  std::string LastToast() const { return Toast::Messages().empty() ? "" : Toast::Messages().back().Message.ToUtf8(); }
};

// The badge counts kinds in stock, not pieces: three deeds, one name tag and one bell make 3 on
// the building tab, not 5. The drink is found but used up, so it has a row without being counted:
// the resident tab shows 2 for three rows and the all tab 5 for six.
TEST_F(ItemListTest, MenuModeSortsTheFoundItemsIntoTabsGreyingWhatCannotBeUsedHere) {
  Hold(kShell, 2);
  Hold(kDrink, 0);
  Hold(kDeed, 3);
  Hold(kNameTag, 1);
  Hold(kSeed, 4);
  Hold(kBell, 1);
  struct Case {
    int32_t tab;
    std::vector<int32_t> ids;
    std::vector<bool> grey;
    int32_t badge;
    bool badgeShown;
  } cases[] = {
      // Usable first, then held; ties in the table's order.
      {SubFormItemListSub::BUILDING, {kDeed, kNameTag, kBell}, {false, false, false}, 3, true},
      {SubFormItemListSub::CITIZEN, {kNameTag, kBell, kDrink}, {false, false, true}, 2, true},
      {SubFormItemListSub::PLANT, {kSeed}, {true}, 1, true},
      // Unusable items last; the all tab never shows its badge.
      {SubFormItemListSub::ALL,
       {kDeed, kNameTag, kBell, kDrink, kSeed, kShell},
       {false, false, false, true, true, true},
       5,
       false},
  };
  // One form serves all the cases, so each tab change must also replace the rows, flags and
  // selection left by the tab before.
  auto s = Open<SubFormItemListSub>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    s->ChangeTab(c.tab);
    EXPECT_EQ(Ids(*s), c.ids);
    EXPECT_EQ(Grey(*s), c.grey);
    EXPECT_EQ(s->tabHaveNumList_[c.tab], c.badge);
    EXPECT_EQ(s->viewTabHaveNumList_[c.tab], c.badgeShown);
    for (int32_t t = 0; t < 4; ++t) EXPECT_EQ(s->isSelectTabList_[t], t == c.tab);
    Frame(*s);
    const auto shown = Shown(*s);
    // The last tab drawn is the all tab, whose badge never shows.
    EXPECT_FALSE(Has(shown, 64));
    EXPECT_FALSE(Has(shown, 62)) << "the empty line";
  }
  // The form is still on the all tab from the last case, so row 0 is the deed and row 1 the name
  // tag.
  EXPECT_EQ(s->itemNameList_[0], ItemOf(kDeed)->data_->name_);
  EXPECT_EQ(s->itemHaveNum_[0], 3);
  EXPECT_EQ(s->iconList_[1], ItemOf(kNameTag)->data_->icon_);
}

// The shell is held but has its row on the all tab only, so the building tab, where the list
// opens, stays empty.
TEST_F(ItemListTest, AnEmptyTabSaysSoAndShowsNoBadge) {
  Hold(kShell, 1);
  auto s = Open<SubFormItemListSub>();
  EXPECT_EQ(s->tab_, SubFormItemListSub::BUILDING);
  EXPECT_TRUE(s->isListZero_);
  Frame(*s);
  const auto shown = Shown(*s);
  EXPECT_TRUE(Has(shown, 62)) << "アイテムがありません";
  EXPECT_FALSE(Has(shown, 64));
  EXPECT_FALSE(Has(shown, 51)) << "no icon";
}

// An item with no stock and an item without a use here get different toasts. For an item that
// suits both buildings and residents the tab decides: the name tag opens the resident list from
// the resident tab and the building list from the building tab. The number after the screen name
// is the item's id.
TEST_F(ItemListTest, ChoosingARowIsRefusedRoutedOrAppliedByTheItemAndTheTab) {
  Hold(kDrink, 0);
  Hold(kShell, 1);
  Hold(kDeed, 2);
  Hold(kFestival, 1);
  Hold(kNameTag, 1);
  struct Case {
    const char* name;
    int32_t tab, item;
    std::string toast, opened;
    // The expected warning sound; -1 leaves the sound unchecked.
    int32_t sound;
  } cases[] = {
      {"none held", SubFormItemListSub::CITIZEN, kDrink, "アイテムを持っていません", "", AppData::SeWarn},
      {"of no use", SubFormItemListSub::ALL, kShell, "今は使えません", "", AppData::SeWarn},
      {"a building item", SubFormItemListSub::BUILDING, kDeed, "", "SubFormItemBuildingListSub 18", -1},
      {"a building item on the all tab", SubFormItemListSub::ALL, kDeed, "", "SubFormItemBuildingListSub 18", -1},
      {"both kinds on the resident tab", SubFormItemListSub::CITIZEN, kNameTag, "", "SubFormCitizenListSub 26", -1},
      {"both kinds on the building tab", SubFormItemListSub::BUILDING, kNameTag, "", "SubFormItemBuildingListSub 26",
       -1},
  };
  auto s = Open<SubFormItemListSub>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s->ChangeTab(c.tab);
    opened.clear();
    Toast::Clear();
    sound->se.clear();
    // An item's row changes with the tab and the stock, so it is looked up by id. If it is not
    // listed, -1 stops the test before the choice.
    int32_t row = -1;
    for (size_t i = 0; i < s->itemList_.size(); ++i)
      if (s->itemList_[i]->data_->id_ == c.item) row = static_cast<int32_t>(i);
    ASSERT_GE(row, 0);
    EXPECT_FALSE(s->OnSelectedScrollList(row)) << "choosing never closes the list";
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(opened.empty() ? "" : opened[0], c.opened);
    if (c.sound >= 0) {
      EXPECT_EQ(sound->Count(c.sound), 1);
    }
    EXPECT_FALSE(Closing(*s));
  }
}

// The comfort after a use is the old value plus chosen times value, held at the cap. In the third
// case the room is 11 and two items of 10 give 20, so the comfort stops at the cap, yet both items
// are taken from the stock.
TEST_F(ItemListTest, TheTownComfortRisesByTheItemsUsedUpToItsCap) {
  const auto& ranks = Data::GetInstance().buildingRankData();
  const int32_t cap = ranks.Last().value_[2];
  const int32_t value = ItemOf(kPlant)->data_->value_;
  AppData& app = AppData::GetInstance();
  struct Case {
    const char* name;
    int32_t comfort, held, chosen;
    int32_t comfortAfter, heldAfter;
    // Whether the count is asked first. With room for 5 a single item of 10 already reaches the
    // cap, so no picker opens although three are held; with room for 11 a second item still counts
    // and it opens.
    bool picker, grey;
  } cases[] = {
      {"one item needs no picker", cap - 5, 3, 1, cap, 2, false, false},
      {"three of five through the picker", 0, 5, 3, 3 * value, 2, true, false},
      {"never above the cap", cap - value - 1, 4, 2, cap, 2, true, false},
      {"at the cap the item is greyed", cap, 4, 0, cap, 4, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the list opens, because the grey flag checked right after opening depends on it.
    app.SetSaveI(AppData::SAVEI_COMFORTABLE_LIVING, c.comfort);
    Hold(kPlant, c.held);
    opened.clear();
    Toast::Clear();
    // Emptied so that an answer found below must come from this case's picker and not from the
    // case before.
    lastAnswer = nullptr;
    int reloads = 0;
    auto s =
        Open<SubFormItemListSub>(map->FindBuilding(2, 2), std::vector<std::shared_ptr<Item>>{}, [&] { ++reloads; });
    // The plant is the only item found, so it is row 0, the row chosen next.
    ASSERT_EQ(Ids(*s), std::vector<int32_t>{kPlant});
    EXPECT_EQ(Grey(*s), std::vector<bool>{c.grey});
    s->OnSelectedScrollList(0);
    if (c.picker) {
      ASSERT_EQ(opened.size(), 1u);
      // Searching backwards from position 0 can match only at the start, so this compares the
      // beginning, with the plant's id 20, and leaves the rest of the line open.
      EXPECT_EQ(opened[0].rfind("SubFormPurchaseItemSelectSub 20 1 ", 0), 0u) << opened[0];
      ASSERT_TRUE(lastAnswer);
      // The answer carries out the use at once; stock and comfort have changed by the next line.
      lastAnswer({c.chosen}, String());
    }
    EXPECT_EQ(app.SaveI(AppData::SAVEI_COMFORTABLE_LIVING), c.comfortAfter);
    EXPECT_EQ(ItemOf(kPlant)->haveNum_, c.heldAfter);
    // The callback runs once per use, not per item: three plants used together still count 1.
    EXPECT_EQ(reloads, c.grey ? 0 : 1) << "the opener hears of each use";
    // The message names chosen times value even where the cap cuts the gain: 20 in the third case,
    // though the comfort rises by only 11.
    if (!c.grey) {
      // The message shows the whole gain, over the rebuilt list.
      EXPECT_EQ(opened.back(), "SubFormEventMsgSub 4 '" + std::to_string(c.chosen * value) + "'");
      EXPECT_EQ(s->itemHaveNum_[0], c.heldAfter);
    } else {
      EXPECT_EQ(LastToast(), "今は使えません");
    }
  }
}

TEST_F(ItemListTest, BuildingModeOnAHouseOffersOnlyTheTownComfortItems) {
  Hold(kPlant, 1);
  Hold(kDeed, 1);
  Hold(kDrink, 1);
  auto onHouse = Open<SubFormItemListSub>(map->FindBuilding(5, 5), std::vector<std::shared_ptr<Item>>{}, nullptr);
  // A tab may be empty here. The rule is that whatever it lists is the plant, while the deed and
  // the drink stay out although both are found and held.
  for (int32_t t = 0; t < 4; ++t) {
    onHouse->ChangeTab(t);
    for (int32_t id : Ids(*onHouse)) EXPECT_EQ(id, kPlant) << "tab " << t;
  }
  auto onShop = Open<SubFormItemListSub>(map->FindBuilding(2, 2), std::vector<std::shared_ptr<Item>>{}, nullptr);
  // Nothing chosen: the line names the building type.
  onShop->List()->SetSelectedId(-1);
  // Called by hand so that the line is built again for the cleared selection.
  onShop->InitIntro();
  EXPECT_EQ(onShop->intro_.ToUtf8(), onShop->chipModel_->data_->name_.ToUtf8() + "にアイテムを使用する");
  onShop->ChangeTab(SubFormItemListSub::ALL);
  // Unlike the house, the shop takes in all three found items, the drink too.
  EXPECT_EQ(onShop->allItemList_.size(), 3u);
  // The resident item is held but of no use on a building type.
  const auto ids = Ids(*onShop);
  ASSERT_EQ(ids.back(), kDrink);
  EXPECT_TRUE(onShop->isGrayOut_[static_cast<int32_t>(ids.size()) - 1]);
  // The rebuilt list selects its first row: the line shows its description.
  Frame(*onShop);
  EXPECT_EQ(onShop->intro_, onShop->itemList_[0]->data_->intro_);
}

// A request with neither arguments nor a text opens the list for no building and no resident.
TEST_F(ItemListTest, TheMenuOpensTheInventoryByItsClassName) {
  Hold(kDrink, 1);
  auto form =
      ScreenRegistry::Find(String(u"SubFormItemListSub"))(ScreenRequest{String(u"SubFormItemListSub"), {}, String()});
  auto s = std::dynamic_pointer_cast<SubFormItemListSub>(form);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type_, SubFormItemListSub::TYPE::NONE);
  EXPECT_EQ(s->allItemList_.size(), 1u);
}

// A resident's screens (its information, its requests) ask for the
// inventory with the resident's id: it opens for that resident with the
// found resident and comfort items, and a name tag chosen there renames the
// resident (one tag taken once the name changed), never a building.
TEST_F(ItemListTest, AResidentsIdOpensTheInventoryForTheResidentWhoseNameTagRenamesTheResident) {
  ScopedService<PeopleScreenServices> people{std::make_shared<ProgramPeopleScreens>()};
  auto c = std::make_shared<Citizen>();
  c->id_ = u"resident-1";
  c->familyName_ = u"町", c->lastName_ = u"太郎";
  c->age_ = CitizenData::AGE::ADULT;
  // The map's dictionary is where the id in the request is turned into this resident, so the entry
  // must exist before the form is made.
  map->dictionaryCitizenList_.emplace_back(c->id_, c);
  Hold(kNameTag, 2);
  Hold(kDrink, 1);
  Hold(kDeed, 1);
  Hold(kPlant, 1);
  std::function<void(bool)> renamed;
  // Stands in for the rename screen and keeps its notice, through which that screen reports
  // whether the name changed.
  ScreenRegistry::Register(u"SubFormCitizenRenameSub", [&](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    opened.push_back("SubFormCitizenRenameSub '" + r.text.ToUtf8() + "'");
    renamed = r.notice;
    return std::make_shared<stage::form::FormBase>(2);
  });
  int32_t answers = 0;
  // The same screen name as the menu uses; the id in the text is what makes it the resident's
  // inventory.
  ScreenRequest ask{String(u"SubFormItemListSub"), {}, c->id_};
  ask.answer = [&](const std::vector<int64_t>&, const String&) { ++answers; };
  auto s = std::dynamic_pointer_cast<SubFormItemListSub>(ScreenRegistry::Find(ask.name)(ask));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type_, SubFormItemListSub::TYPE::CITIZEN);
  EXPECT_EQ(s->citizen_, c);
  EXPECT_EQ(s->tab_, SubFormItemListSub::CITIZEN);
  std::vector<int32_t> offered;
  for (const auto& i : s->allItemList_) offered.push_back(i->data_->id_);
  // The deed is missing because it works on buildings only.
  EXPECT_EQ(offered, (std::vector<int32_t>{kDrink, kPlant, kNameTag})) << "the found resident and comfort items";
  // The form came from the registry rather than from Open, so the test puts it on top of the host
  // itself.
  host->top = s;
  int32_t row = -1;
  for (size_t i = 0; i < s->itemList_.size(); ++i)
    if (s->itemList_[i]->data_->id_ == kNameTag) row = static_cast<int32_t>(i);
  ASSERT_GE(row, 0);
  opened.clear();
  s->OnSelectedScrollList(row);
  // With the resident already known, the name tag goes straight to renaming, without the resident
  // list in between.
  ASSERT_EQ(opened, std::vector<std::string>{"SubFormCitizenRenameSub 'resident-1'"});
  ASSERT_TRUE(renamed);
  // Answering false must neither take a tag nor tell the opener, so after both answers the stock
  // is 1 and the opener was told once.
  renamed(false);
  EXPECT_EQ(ItemOf(kNameTag)->haveNum_, 2) << "an unchanged name takes no tag";
  renamed(true);
  EXPECT_EQ(ItemOf(kNameTag)->haveNum_, 1);
  EXPECT_EQ(answers, 1) << "the opener told after the use";
  // An id of no resident opens nothing.
  ScreenRequest none{String(u"SubFormItemListSub"), {}, String(u"nobody")};
  EXPECT_EQ(ScreenRegistry::Find(none.name)(none), nullptr);
}

}  // namespace item_list_test
