// The building choice for an item on the bundled tables: the candidate
// types and the value column by the item's category (houses never), the
// rows' figures, coins, grey rows and target icons, the empty list, the
// refusals, the count picker or the use screen pushed for a chosen type,
// a rename item's list of that type's buildings, and the steps after a use
// (opener told, rows refreshed, closed once used up).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/PeopleMapServices.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/game/screens/items/ItemScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace item_building_list_test {

// Items of the bundled tables, one for each way the list treats an item; the bell is the one
// without a use on buildings.
constexpr int32_t kDeed = 18, kFlyer = 19, kMenu = 21, kNameTag = 26, kBell = 27;
// Building types of the bundled tables. The hall is marked found below and still appears in none
// of the expected lists.
constexpr int32_t kHouse = 1001, kCafe = 3000, kHall = 3003, kBakery = 3004;

// Two cafés and a house stand in the town, while the bakery and the hall are merely found. That
// difference separates the rename item, which needs a standing building, from the items that act
// on a type.
class ItemBuildingListTest : public ItemScreenTest {
 protected:
  void SetUp() override {
    ItemScreenTest::SetUp();
    // Every type is first marked unknown, so the candidates depend on the four types marked found
    // below and not on what the tables start with.
    for (const auto& m : AppData::GetInstance().chipModelList_) m->isFind_ = false;
    map = StartMap(
        Layout(10, 10).Cell(2, 2, ids::GRASS, kCafe).Cell(6, 2, ids::GRASS, kCafe).Cell(5, 5, ids::GRASS, kHouse));
    for (int32_t id : {kHouse, kCafe, kHall, kBakery}) Model(id)->isFind_ = true;
    // Messages are kept outside the fixture, so one left from an earlier test could be taken for
    // this test's.
    Toast::Clear();
  }
  // Ids in row order, so comparing them checks the sorting along with the selection.
  static std::vector<int32_t> Ids(const SubFormItemBuildingListSub& s) {
    std::vector<int32_t> out;
    for (const auto& m : s.chipModelList_) out.push_back(m->data_->id_);
    return out;
  }
  std::string LastToast() const { return Toast::Messages().empty() ? "" : Toast::Messages().back().Message.ToUtf8(); }
};

TEST_F(ItemBuildingListTest, TheCandidateTypesAndTheValueColumnFollowTheItemsCategory) {
  // A bonus other than 0 on the café, so that its land price differs from an untouched one.
  Model(kCafe)->AddBonus(0, 12);
  struct Case {
    const char* name;
    int32_t item;
    std::vector<int32_t> ids;
    std::string header;
    bool coin, allGrey;
  } cases[] = {
      {"land price: the types taking that bonus", kDeed, {kCafe, kBakery}, "地価", false, false},
      {"popularity", kFlyer, {kCafe, kBakery}, "人気", false, false},
      {"visit price: the coin on every row", kMenu, {kCafe, kBakery}, "利用料金", true, false},
      {"rename: only types standing in the town, never grey", kNameTag, {kCafe}, " ", false, false},
      {"an item of no building use: every type, all grey", kBell, {kCafe, kBakery}, " ", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two held, so the number on the screen is seen to come from the item.
    ItemOf(c.item)->haveNum_ = 2;
    auto s = Open<SubFormItemBuildingListSub>(ItemOf(c.item), nullptr);
    EXPECT_EQ(Ids(*s), c.ids) << "found, usable types that are not houses";
    EXPECT_EQ(s->itemTypeName_.ToUtf8(), c.header);
    EXPECT_EQ(s->viewCoin_, c.coin);
    // The index is the row; the grey mark is expected to be the same on all rows in each of these
    // cases.
    for (int32_t i = 0; i < s->isGrayOut_.Length(); ++i) EXPECT_EQ(s->isGrayOut_[i], c.allGrey) << i;
    EXPECT_EQ(s->itemHaveNum_, 2);
    EXPECT_EQ(s->itemName_, ItemOf(c.item)->data_->name_);
    EXPECT_FALSE(s->isListZero_);
  }
  // The figures: land price as money, popularity as a plain number.
  ItemOf(kDeed)->haveNum_ = 1;
  auto land = Open<SubFormItemBuildingListSub>(ItemOf(kDeed), nullptr);
  // Bonus 0 is the land price and bonus 1, used below, the popularity. Only the first is written
  // as money.
  EXPECT_EQ(land->buildingValueList_[0], MyFormBase::YEN(Model(kCafe)->GetBonus(0)));
  auto pop = Open<SubFormItemBuildingListSub>(ItemOf(kFlyer), nullptr);
  EXPECT_EQ(pop->buildingValueList_[0].ToUtf8(), std::to_string(Model(kCafe)->GetBonus(1)));
  auto visit = Open<SubFormItemBuildingListSub>(ItemOf(kMenu), nullptr);
  // Row 1 is the bakery, as the ids {café, bakery} above show. The figure is the actual price out
  // of the price's details.
  EXPECT_EQ(visit->buildingValueList_[1], MyFormBase::YEN(Model(kBakery)->GetVisitPriceDetail().ActualPrice));
}

TEST_F(ItemBuildingListTest, ATypeAtItsCapIsGreyAndTheOpenTargetsShowTheirIcons) {
  auto cafe = Model(kCafe);
  // Far more than the cap allows, so the test does not depend on the cap's exact value.
  cafe->AddBonus(0, 100000);
  ItemOf(kDeed)->haveNum_ = 1;
  auto s = Open<SubFormItemBuildingListSub>(ItemOf(kDeed), nullptr);
  // Fixes the café as row 0, and with that the bakery as row 1, for all the indexes below.
  ASSERT_EQ(Ids(*s)[0], kCafe);
  EXPECT_TRUE(s->isGrayOut_[0]) << "the land price at its cap";
  EXPECT_FALSE(s->isGrayOut_[1]);
  // The café and the bakery have three targets each, all open; the café's
  // first and the bakery's third open their hiring, shown by the hiring
  // reward's icon.
  const int32_t hiring =
      Data::GetInstance().buildingTargetResultData()[ChipModel::TARGET_REWARD::UNLOCK_RECRUIT].iconFrame_;
  // The first index is the target's place and the second the row. Place 3 stays empty on both rows
  // because neither type has a fourth target.
  EXPECT_TRUE(s->viewTargetRewardList_[0][0]);
  EXPECT_TRUE(s->viewTargetRewardList_[1][0]);
  EXPECT_TRUE(s->viewTargetRewardList_[2][0]);
  EXPECT_FALSE(s->viewTargetRewardList_[3][0]);
  EXPECT_EQ(s->targetRewardFrameList_[0][0], hiring);
  EXPECT_NE(s->targetRewardFrameList_[1][0], hiring);
  EXPECT_TRUE(s->viewTargetRewardList_[0][1]);
  EXPECT_TRUE(s->viewTargetRewardList_[1][1]);
  EXPECT_TRUE(s->viewTargetRewardList_[2][1]);
  EXPECT_EQ(s->targetRewardFrameList_[2][1], hiring);
  EXPECT_FALSE(s->viewTargetRewardList_[3][1]);
  // Targets before this index count as received, so with 1 the icon at place 0 goes and the one at
  // place 1 stays.
  cafe->targetIndex_ = 1;  // the first reward received
  // The icons are worked out when the rows are built, so the changed index shows only after a
  // rebuild.
  s->InitBuildingList();
  EXPECT_FALSE(s->viewTargetRewardList_[0][0]);
  EXPECT_TRUE(s->viewTargetRewardList_[1][0]);
  // Drop what was shown and played so far, so that the refusal alone is counted.
  Toast::Clear();
  sound->se.clear();
  // A grey row can still be selected; it answers with a message and the warning sound, and opens
  // nothing.
  EXPECT_FALSE(s->OnSelectedScrollList(0));
  EXPECT_EQ(LastToast(), "今は使えません");
  EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
  EXPECT_TRUE(common->pushed.empty());
}

TEST_F(ItemBuildingListTest, NoQualifyingTypeShowsTheEmptyLineAndNoList) {
  // The house and the hall remain found, so the list is empty although the town has known types.
  for (int32_t id : {kCafe, kBakery}) Model(id)->isFind_ = false;
  ItemOf(kDeed)->haveNum_ = 1;
  auto s = Open<SubFormItemBuildingListSub>(ItemOf(kDeed), nullptr);
  EXPECT_TRUE(s->isListZero_);
  Frame(*s);
  const auto shown = Shown(*s);
  EXPECT_TRUE(Has(shown, 8)) << "建物がありません";
  EXPECT_FALSE(Has(shown, SubFormItemBuildingList::LIST_UID));
  // Row 0 does not exist here, and selecting it must be answered without reaching into the empty
  // list.
  EXPECT_FALSE(s->OnSelectedScrollList(0));
}

TEST_F(ItemBuildingListTest, AChosenTypeOpensThePickerOrTheUseScreenAndEachUseTellsRefreshesAndClosesAtZero) {
  struct Case {
    const char* name;
    int32_t held;
    bool picker;
  } cases[] = {{"one item: the use screen at once", 1, false}, {"several: the count picker first", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the land price back down from the earlier case, which used the deed on this same
    // type, so the café's row is not grey and can be chosen.
    Model(kCafe)->AddBonus(0, -100000);
    ItemOf(kDeed)->haveNum_ = c.held;
    int calls = 0;
    auto s = Open<SubFormItemBuildingListSub>(ItemOf(kDeed), [&] { ++calls; });
    // The checks below index the pushed screens from 0, so the list has to start empty at the
    // selection.
    common->pushed.clear();
    sound->se.clear();
    s->OnSelectedScrollList(0);
    EXPECT_EQ(sound->Count(AppData::SeClickAndOpen), 1);
    ASSERT_EQ(common->pushed.size(), 1u);
    std::shared_ptr<SubFormUseItemBuildingSub> use;
    if (c.picker) {
      auto picker = std::dynamic_pointer_cast<SubFormPurchaseItemSelectSub>(common->pushed[0]);
      ASSERT_NE(picker, nullptr);
      EXPECT_EQ(picker->selectMax_, c.held);
      EXPECT_EQ(picker->mode_, SubFormPurchaseItemSelectSub::Mode::Use);
      // One step takes the picker from 1 to 2, and its confirm key hands that count to the list,
      // which opens the use screen for 2 items.
      picker->InputCount(false, true);
      picker->InputCount(false, false);
      picker->OnTouch(SubFormEx::KeyID::_2);
      // The picker stays recorded at index 0, so the use screen is the second entry.
      ASSERT_EQ(common->pushed.size(), 2u);
      use = std::dynamic_pointer_cast<SubFormUseItemBuildingSub>(common->pushed[1]);
      ASSERT_NE(use, nullptr);
      EXPECT_EQ(use->itemNum_, 2);
    } else {
      use = std::dynamic_pointer_cast<SubFormUseItemBuildingSub>(common->pushed[0]);
      ASSERT_NE(use, nullptr);
      EXPECT_EQ(use->itemNum_, 1);
    }
    EXPECT_EQ(use->chipModel_, Model(kCafe));
    host->top = use;
    // The use completes over a number of frames. The limit of 200 ends the loop if it never does,
    // and the checks below then fail instead of the test hanging.
    for (int32_t f = 0; f < 200 && !use->isFixed_; ++f) Frame(*use);
    // 1 - 1 = 0 closes the list, 3 - 2 = 1 keeps it open.
    const int32_t left = c.held - use->itemNum_;
    // Once for each use and not for each item: the second case spends two deeds in one call.
    EXPECT_EQ(calls, 1) << "the opener told once";
    EXPECT_EQ(s->itemHaveNum_, left) << "the rows refreshed";
    EXPECT_EQ(s->buildingValueList_[0], MyFormBase::YEN(Model(kCafe)->GetBonus(0)));
    EXPECT_EQ(Closing(*s), left == 0) << "closed once used up";
  }
}

TEST_F(ItemBuildingListTest, ARenameItemListsTheChosenTypesBuildings) {
  ItemOf(kNameTag)->haveNum_ = 1;
  auto s = Open<SubFormItemBuildingListSub>(ItemOf(kNameTag), nullptr);
  ASSERT_EQ(Ids(*s), std::vector<int32_t>{kCafe});
  common->pushed.clear();
  s->OnSelectedScrollList(0);
  ASSERT_EQ(common->pushed.size(), 1u);
  auto list = std::dynamic_pointer_cast<SubFormBuildingDetailListSub>(common->pushed[0]);
  ASSERT_NE(list, nullptr);
  // The outer list has one entry for the one type chosen, and the inner list holds its buildings.
  ASSERT_EQ(list->allBuildingList_.size(), 1u);
  EXPECT_EQ(list->allBuildingList_[0].size(), 2u) << "both cafés";
  // The item is handed on, since the building to rename is picked on that next screen.
  EXPECT_EQ(list->item_, ItemOf(kNameTag));
}

TEST_F(ItemBuildingListTest, TheRegistryMakesItForAnItemIdAndTheInventoryForABuildingsCell) {
  RegisterItemScreens();
  ItemOf(kDeed)->haveNum_ = 1;
  auto maker = ScreenRegistry::Find(String(u"SubFormItemBuildingListSub"));
  ASSERT_TRUE(maker);
  auto s = std::dynamic_pointer_cast<SubFormItemBuildingListSub>(
      maker(ScreenRequest{String(u"SubFormItemBuildingListSub"), {kDeed}, String()}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->item_, ItemOf(kDeed));
  // An id that no item has makes no screen.
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormItemBuildingListSub"), {-1}, String()}), nullptr);
  // The inventory for the café at (2, 2) of map 0, answering after each use.
  AppData::GetInstance().mapList_ = {map};
  auto inventory = ScreenRegistry::Find(String(u"SubFormItemListSub"));
  int answers = 0;
  // The numbers are the cell's x and y and the map's index.
  ScreenRequest r{String(u"SubFormItemListSub"), {2, 2, 0}, String()};
  r.answer = [&](const std::vector<int64_t>&, const String&) { ++answers; };
  auto list = std::dynamic_pointer_cast<SubFormItemListSub>(inventory(r));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->type_, SubFormItemListSub::TYPE::CHIPMODEL);
  EXPECT_EQ(list->chipModel_, Model(kCafe));
  // Reload stands in for a use here and is enough to send the answer.
  list->Reload();
  EXPECT_EQ(answers, 1);
  // The cell lies inside the 10 x 10 map, so it is the absent building that is refused and not the
  // position.
  EXPECT_EQ(inventory(ScreenRequest{String(u"SubFormItemListSub"), {9, 9, 0}, String()}), nullptr)
      << "no building there";
}

}  // namespace item_building_list_test
