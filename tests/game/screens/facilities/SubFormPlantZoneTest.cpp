// The tree nursery on the town map tests' types with a seeds table of its
// own: the checks in their order (the land price first: equal plants, one
// less ignores the choice; the crop's stock: 98 plants, 99 refuses with
// toast 36 even when the seeds are short; the seeds: exactly enough plants
// and leaves 0, one less refuses with toast 37), the rows ordered
// plantable first in table order, "???" for what is not found, one nursery
// a page, the crop's page after planting, the planted plot surviving a save
// and a load byte for byte, the details key, and the maker a tap runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/map/Building.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace plant_zone_test {

using Zone = SubFormPlantZoneSub;
using T = ChipModelData::TYPE;
constexpr int32_t NURSERY = 3100, TREE = 7000, FLOWER = 7001, BUSH = 7002;

class PlantZoneTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<MapBuilding> nursery, second;
  int32_t land = 0;

  static std::string Seed(int32_t id, int32_t model, int32_t landPrice, int32_t item, int32_t count) {
    SeedsData s;
    s.id_ = id, s.value_ = 0, s.modelId_ = model, s.progressMax_ = 50 + id, s.landPrice_ = landPrice;
    s.itemId_ = item, s.itemNum_ = count;
    return ToLine(s) + "\n";
  }
  static std::string ItemLine(int32_t id, const char16_t* name, int32_t icon) {
    ItemData d;
    d.id_ = id, d.name_ = name, d.type_ = 2, d.category_ = 0, d.icon_ = icon, d.haveNum_ = 0, d.value_ = 0;
    d.developTermScript_ = Array<Array<int32_t>>(0);
    d.developCostList_ = Array<int32_t>(0);
    d.purchasePointId_ = -1, d.useItemFukidashi_ = u"-1", d.intro_ = u"種";
    return ToLine(d) + "\n";
  }
  // Seeds (at land prices the test sets): 0 a tree from 1 acorn, 1 flowers
  // from 2 bulbs, 2 a bush from 1 acorn.
  void Load(int32_t price0, int32_t price1, int32_t price2) {
    auto zone = Listed(NURSERY, T::BUILDING_1x1, 1, u"植林場");
    zone->category_ = ChipModelData::CATEGORY::PLANT_ZONE;
    zone->isAreaBonusReceive_ = true;
    zone->bootAreaBonus_ = Array<int32_t>{40, -1, -1};
    zone->buildingRankDataId_ = 0;
    std::vector<std::shared_ptr<ChipModelData>> types = {zone, Listed(TREE, T::NATURE, 3, u"木"),
                                                         Listed(FLOWER, T::NATURE, 3, u"花"),
                                                         Listed(BUSH, T::NATURE, 3, u"茂み")};
    std::string toasts;
    for (int32_t i = 0; i <= 37; ++i) toasts += std::to_string(i) + "\ttoast " + std::to_string(i) + "\n";
    LoadTypes(types, "", "", 500, 1,
              {{"Toast.txt", toasts},
               {"Seeds.txt", Seed(0, TREE, price0, 0, 1) + Seed(1, FLOWER, price1, 1, 2) + Seed(2, BUSH, price2, 0, 1)},
               {"Item.txt", ItemLine(0, u"どんぐり", 5) + ItemLine(1, u"球根", 6)}});
    for (const auto& m : AppData::GetInstance().chipModelList_)
      if (m->data_->img_.IsNull()) m->data_->img_ = Array<int32_t>{10, -1, -1, -1};
    for (const auto& t : types) TypeRecord(t->id_)->isFind_ = true, TypeRecord(t->id_)->isNew_ = false;
    auto& app = AppData::GetInstance();
    app.itemList_.clear();
    for (const auto& d : Data::GetInstance().itemData().Slots()) {
      auto item = std::make_shared<Item>();
      item->Init(d);
      item->isFind_ = true;
      app.itemList_.push_back(item);
    }
    map = StartMap(Layout(10, 10));
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    GameForm::current_ = town->town.get();
    map->Build(POS(2, 2), 0, NURSERY, false, 1, 0, false, true);
    map->Build(POS(6, 6), 0, NURSERY, false, 1, 0, false, true);
    nursery = map->FindBuilding(2, 2), second = map->FindBuilding(6, 6);
    land = nursery->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
    Toast::Clear();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    ScreenRegistry::Clear();
    Toast::Clear();
    ConstructionRulesTest::TearDown();
  }
  static Item& ItemOf(int32_t id) { return *Zone::ItemOf(id); }
  std::shared_ptr<Zone> OpenOn(const std::shared_ptr<MapBuilding>& b) {
    auto s = Open<Zone>(Zone::Nurseries(), b);
    Frame(*s);
    return s;
  }
  static std::string LastToast() { return Toast::Messages().empty() ? "" : Toast::Messages().back().Message.ToUtf8(); }
};

TEST_F(PlantZoneTest, TheChecksComeInTheirOrder) {
  struct Case {
    const char* name;
    int32_t priceOver;  // the seed's land price above the nursery's
    int32_t acorns, stock;
    bool plants;
    int32_t toast;  // -1: none
    int32_t se;     // -1: none
  } cases[] = {
      {"exactly enough", 0, 1, 0, true, -1, 46},
      {"the land price equal", 0, 3, 0, true, -1, 46},
      {"the land price one short", 1, 3, 0, false, -1, -1},
      {"a seed short", 0, 0, 0, false, 37, 64},
      {"a stock of 98", 0, 1, 98, true, -1, 46},
      {"a stock of 99", 0, 1, 99, false, 36, 64},
      {"a stock of 99 and a seed short", 0, 0, 99, false, 36, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load(0, 0, 0);
    // Only the tree's seed (row 0 while its seed is in the table's order).
    Data::GetInstance().seedsData().Slots()[0]->landPrice_ = land + c.priceOver;
    ItemOf(0).haveNum_ = c.acorns;
    ItemOf(1).haveNum_ = 9;
    TypeRecord(TREE)->haveNum_ = c.stock;
    auto s = OpenOn(nursery);
    int32_t row = -1;
    for (int32_t i = 0; i < s->modelNameList_.Length(); ++i)
      if (s->modelNameList_[i].ToUtf8() == "木") row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(s->isPossiblePlantList_[row], c.priceOver <= 0);
    EXPECT_EQ(s->isItemNoneList_[row], c.acorns < 1);
    EXPECT_EQ(s->itemColorList_[row], c.acorns < 1 ? 0xFF0000 : 0);
    sound->se.clear();
    EXPECT_FALSE(s->OnSelectedScrollList(row));
    Frame(*s);
    EXPECT_EQ(nursery->IsPlanting(), c.plants);
    if (c.plants) {
      EXPECT_EQ(nursery->plantModelData_->id_, TREE);
      EXPECT_EQ(nursery->plantProgress_, 0);
      EXPECT_EQ(nursery->plantProgressMax_, 50);
      EXPECT_EQ(ItemOf(0).haveNum_, c.acorns - 1);
    } else {
      EXPECT_EQ(ItemOf(0).haveNum_, c.acorns) << "nothing changes";
    }
    EXPECT_EQ(Closing(*s), c.plants);
    EXPECT_EQ(sound->se, c.se < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.se});
    if (c.toast >= 0) {
      EXPECT_EQ(LastToast(), Data::GetInstance().toastData().TryAt(c.toast)->text_.ToUtf8());
    } else {
      EXPECT_TRUE(Toast::Messages().empty());
    }
  }
}

TEST_F(PlantZoneTest, PlantableSeedsComeFirstInTableOrder) {
  Load(0, 0, 0);
  auto& seeds = Data::GetInstance().seedsData().Slots();
  seeds[0]->landPrice_ = land + 5;  // the tree: land price too low
  ItemOf(0).haveNum_ = 1;
  ItemOf(1).haveNum_ = 1;  // the flowers: a bulb short
  TypeRecord(FLOWER)->isFind_ = false;
  ItemOf(1).isFind_ = false;
  auto s = OpenOn(nursery);
  // Only the bush is plantable; the tree and the flowers follow in id order.
  ASSERT_EQ(s->modelNameList_.Length(), 3);
  EXPECT_EQ(s->modelNameList_[0].ToUtf8(), "茂み");
  EXPECT_EQ(s->modelNameList_[1].ToUtf8(), "木");
  EXPECT_EQ(s->modelNameList_[2].ToUtf8(), "???") << "a crop not found yet";
  EXPECT_EQ(s->itemNameList_[2].ToUtf8(), "???") << "a seed item not found yet";
  EXPECT_FALSE(s->isModelFindList_[2]);
  EXPECT_TRUE(s->isPossiblePlantList_[2]) << "the flag follows the land price alone";
  EXPECT_TRUE(s->isItemNoneList_[2]);
  EXPECT_FALSE(s->isPossiblePlantList_[1]);
  EXPECT_EQ(s->modelLandPriceList_[1], land + 5);
  EXPECT_EQ(s->Title().ToUtf8(), "植林場 1 / 2");
  // No row highlighted: the hint; a highlighted row: its seed item's strip.
  s->List(0)->SetSelectId(-1);
  Frame(*s);
  EXPECT_FALSE(s->isSelect_);
  s->List(0)->SetSelectId(1);
  Frame(*s);
  EXPECT_TRUE(s->isSelect_);
  EXPECT_EQ(s->selectItemName_.ToUtf8(), "どんぐり");
  EXPECT_EQ(s->selectItemHaveNum_, 1);
  EXPECT_EQ(s->selectItemIconFrame_, 5);
  // A seed that became plantable moves ahead when the page is filled again,
  // and a crop not found yet still plants when the checks pass.
  ItemOf(1).haveNum_ = 2;
  s->InitPlantZone();
  EXPECT_EQ(s->modelNameList_[0].ToUtf8(), "???");
  EXPECT_EQ(s->modelNameList_[1].ToUtf8(), "茂み");
  EXPECT_FALSE(s->OnSelectedScrollList(0));
  ASSERT_TRUE(nursery->IsPlanting());
  EXPECT_EQ(nursery->plantModelData_->id_, FLOWER);
  EXPECT_EQ(ItemOf(1).haveNum_, 0);
}

TEST_F(PlantZoneTest, APlantedPlotShowsItsCropAndSurvivesASave) {
  Load(0, 0, 0);
  ItemOf(0).haveNum_ = 4;
  auto s = OpenOn(nursery);
  ASSERT_FALSE(s->OnSelectedScrollList(0));
  ASSERT_TRUE(nursery->IsPlanting());
  EXPECT_EQ(ItemOf(0).haveNum_, 3);
  // Opened again: the crop's page, with its name.
  auto again = OpenOn(nursery);
  EXPECT_EQ(again->GetTimeLineEventId(), SubFormPlantZone::p2);
  EXPECT_EQ(again->plantingModelName_.ToUtf8(), "木");
  EXPECT_FALSE(again->Elem(5).drawn.visible) << "the seed list is hidden on the crop's page";
  // Paging to the empty nursery shows the seeds again.
  again->PlusPage();
  Frame(*again);
  EXPECT_EQ(again->GetTimeLineEventId(), SubFormPlantZone::p1);
  EXPECT_EQ(again->Title().ToUtf8(), "植林場 2 / 2");
  // The planted plot is saved and read back byte for byte.
  const auto first = Written([&](auto& os) { map->Serialize(os); });
  auto loaded = std::make_shared<Map>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(first));
  loaded->Deserialize(in);
  EXPECT_EQ(Written([&](auto& os) { loaded->Serialize(os); }), first);
  auto plot = loaded->FindBuilding(2, 2);
  ASSERT_NE(plot, nullptr);
  ASSERT_TRUE(plot->IsPlanting());
  EXPECT_EQ(plot->plantModelData_->id_, TREE);
  EXPECT_EQ(plot->plantProgressMax_, 50);
}

TEST_F(PlantZoneTest, TheDetailsKeyAndTheTapsMaker) {
  Load(0, 0, 0);
  auto s = OpenOn(second);
  EXPECT_EQ(s->Title().ToUtf8(), "植林場 2 / 2");
  s->OnTouch(KeyID::SOFT1);
  EXPECT_TRUE(Closing(*s)) << "the building information takes its place";
  RegisterFacilityScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormPlantZoneSub");
  ASSERT_TRUE(maker);
  auto made =
      std::dynamic_pointer_cast<Zone>(maker(ScreenRequest{String(u"SubFormPlantZoneSub"), {6, 6, 0}, String()}));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Shown(), second);
  EXPECT_EQ(made->buildingList_.size(), 2u);
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormPlantZoneSub"), {0, 0, 0}, String()}), nullptr) << "no nursery there";
}

// Left and right turn to the other nursery, wrapping, as the page arrows
// do: a keyboard player has no other way there.
TEST_F(PlantZoneTest, LeftAndRightTurnToTheOtherNurseryWrapping) {
  Load(0, 0, 0);
  auto s = OpenOn(nursery);
  ASSERT_EQ(s->Shown(), nursery);
  const std::pair<KeyID, std::shared_ptr<MapBuilding>> steps[] = {
      {KeyID::RIGHT, second}, {KeyID::RIGHT, nursery}, {KeyID::LEFT, second}, {KeyID::LEFT, nursery}};
  for (const auto& [key, shown] : steps) {
    Frame(*s, Mask(key));
    Frame(*s);
    EXPECT_TRUE(s->Shown() == shown) << (shown == second ? "the second nursery" : "the first nursery");
    EXPECT_EQ(s->Title().ToUtf8(), shown == second ? "植林場 2 / 2" : "植林場 1 / 2");
  }
}

}  // namespace plant_zone_test
