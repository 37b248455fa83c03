// The derived rules of the building-type, building-progress, map and product
// tables, with the worked values of their rules.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/Service.h"
#include "game/data/Data.h"
#include "game/data/services/MasterDataServices.h"
#include "tests/game/data/DataFixture.h"

namespace ardel::game {
namespace {

// Copies the elements into a plain vector, so that EXPECT_EQ compares contents with a literal list
// and prints both sides when they differ.
std::vector<int32_t> Vec(const Array<int32_t>& a) { return std::vector<int32_t>(a.begin(), a.end()); }

// Lets a test choose the season that the picture lookups see. The season is a public field, so it
// can change while the object is installed as the service.
class SeasonServices : public MasterDataServices {
 public:
  int32_t season = 0;
  int32_t GetSeason() override { return season; }
};

class BuildingRules : public ::testing::Test {
 protected:
  // Several tests edit registry records through references. Loading the bundled set again before
  // each test keeps those edits from reaching the next one.
  void SetUp() override { testing::LoadBundled(); }
};

TEST_F(BuildingRules, SeasonPicturesFallBackToTheFirst) {
  ChipModelData c = ChipModelData::GetData(3000);
  // An entry of -1 means the season has no picture of its own, and entry 0 stands in: seasons 1
  // and 3 give 12, while season 2 keeps its 14.
  c.img_ = Array<int32_t>{12, -1, 14, -1};
  c.rotateImg_ = Array<int32_t>{20, 21, -1, -1};
  auto seasons = std::make_shared<SeasonServices>();
  ScopedService<MasterDataServices> scope(seasons);
  const int32_t expected[] = {12, 12, 14, 12};
  const int32_t rotated[] = {20, 21, 20, 20};
  for (int32_t s = 0; s < 4; ++s) {
    seasons->season = s;
    EXPECT_EQ(c.GetImageId(), expected[s]) << s;
    EXPECT_EQ(c.GetRotateImgId(), rotated[s]) << s;
  }
  // The season is still 3 here, and the list alone would give 20. A rotateSeb_ of -1 overrides the
  // list and rules out rotation.
  c.rotateSeb_ = -1;
  EXPECT_EQ(c.GetRotateImgId(), -1);
  EXPECT_FALSE(c.isPossibleRotate());
}

TEST_F(BuildingRules, GroundInPreview) {
  EXPECT_EQ(ChipModelData::GetData(1).GetGroundInPreview(), nullptr);
  ChipModelData slope = ChipModelData::GetData(1);
  slope.type_ = ChipModelData::TYPE::SLOPE;
  EXPECT_EQ(slope.GetGroundInPreview(), nullptr);
  EXPECT_EQ(ChipModelData::GetData(1000).GetGroundInPreview()->id_, 8);
  ChipModelData cafe = ChipModelData::GetData(3000);
  // The preview ground follows the type's own floorModel_, so changing it to 4 on this copy brings
  // back ground record 4.
  cafe.floorModel_ = 4;
  EXPECT_EQ(cafe.GetGroundInPreview()->id_, 4);
}

TEST_F(BuildingRules, WorkConditionFromTheRank) {
  // The bundled rank 0 has work condition 100; the cases change it.
  BuildingRankData& rank = BuildingRankData::GetData(0);
  ChipModelData c = ChipModelData::GetData(3000);
  struct Case {
    int32_t weight, cond, expected;
  };
  // The results fit weight x cond / 100, floored, with a weight of 0 counted as 1 and the result
  // held within 1..999. So 0 and 250 give 2.5, floored to 2; 10 and 20000 give 2000, cut to 999; 3
  // and 10 give 0.3, raised to 1.
  for (const Case& k : {Case{0, 250, 2}, Case{10, 20000, 999}, Case{10, 100, 10}, Case{3, 10, 1}}) {
    // The rank is the registry's own record, not a copy, so the new condition reaches GetWorkCond
    // although c itself is a copy.
    rank.workCond_ = k.cond;
    c.weightParamList_ = Array<int32_t>{k.weight, 0, 0, 0};
    EXPECT_EQ(c.GetWorkCond(0), k.expected) << k.weight << " " << k.cond;
  }
  rank.workCond_ = 100;
  // With the condition back at 100, each need equals its weight, and a weight of 0 still needs 1.
  // The second list in the call below holds what each met need adds: 5 + 11 = 16. Parameter 3 has
  // 0 against a need of 1 and adds nothing.
  c.weightParamList_ = Array<int32_t>{10, 20, 0, 0};
  // Parameters 0 and 2 reach their needs (10 and 1), 1 does not (20).
  EXPECT_EQ(c.GetRecruitSuccessRate({10, 19, 1, 0}, {5, 7, 11, 13}), 16);
}

TEST_F(BuildingRules, ProductListsAndBuildingTargets) {
  ChipModelData c = ChipModelData::GetData(3000);
  // Entries of -1 are empty places: the product list leaves them out and keeps the order of the
  // rest.
  c.productDataIdList_ = Array<int32_t>{301, -1, 305};
  EXPECT_EQ(Vec(c.GetProductIdList()), (std::vector<int32_t>{301, 305}));
  // A null list and an empty one both count as having no target.
  c.buildingTargetList_ = nullptr;
  EXPECT_FALSE(c.HasBuildingTarget());
  c.buildingTargetList_ = Array<int32_t>(0);
  EXPECT_FALSE(c.HasBuildingTarget());
  EXPECT_TRUE(ChipModelData::GetData(3000).HasBuildingTarget());
  EXPECT_TRUE(ChipModelData::GetData(3000).NeedWay());
  EXPECT_FALSE(ChipModelData::GetData(7000).NeedWay());
  EXPECT_EQ(ChipModelData::GetData(3000).GetVisitHumanDir(1), 3);
}

TEST_F(BuildingRules, LevelValuesAndTheOneLevelTable) {
  // Levels 1..5 in the bundled table.
  EXPECT_EQ(BuildingLevelData::GetLevelMax(), 5);
  const Array<int32_t> price{10, 50};
  EXPECT_EQ(ChipModelData::GetLevelValue(price, 1), 10);
  EXPECT_EQ(ChipModelData::GetLevelValue(price, 5), 50);
  // Values between the first and the top level are found by going down from the top one: 50 - (50
  // - 10) / 4 x 2 = 30. As the part taken off is floored, an uneven step rounds the result up.
  EXPECT_EQ(ChipModelData::GetLevelValue(price, 3), 30);
  // A first value of 0 gives 0 even at the top level, where 50 would otherwise be returned.
  EXPECT_EQ(ChipModelData::GetLevelValue(Array<int32_t>{0, 50}, 5), 0);
  // (50 - 10) / 3 x 2 = 26.67 floored: 50 - 26 = 24.
  EXPECT_EQ(ChipModelData::GetLevelValue(10, 50, 2, 4), 24);
  // One level: that level is the top one, so the highest level's value,
  // never a division by zero.
  EXPECT_EQ(ChipModelData::GetLevelValue(10, 50, 1, 1), 50);
  EXPECT_EQ(ChipModelData::GetLevelValue(10, 50, 1, 0), 50);
}

TEST_F(BuildingRules, TargetKindsAndTexts) {
  BuildingTargetData t;
  t.neighborModelId_ = -1;
  t.floorModelId_ = -1;
  t.level_ = 5;
  // Level and land price are both set here, and the level decides the kind.
  t.landPrice_ = 100;
  EXPECT_EQ(t.GetType(), BuildingTargetData::TYPE::BUILDING_LEVEL);
  EXPECT_EQ(t.GetText(), u"施設の<co=1e5bff>レベルを5</co>以上にしよう");
  t.level_ = 0;
  t.landPrice_ = 0;
  t.range_ = 0;
  t.neighborModelId_ = 3001;
  t.floorModelId_ = 4;
  EXPECT_EQ(t.GetType(), BuildingTargetData::TYPE::FLOOR_MODEL);
  EXPECT_EQ(t.GetText(), u"<co=1e5bff>床に石畳</co>を敷こう");
  // A neighbour model alone is no target while the range is 0; the kind appears once the range is
  // set to 2 below.
  t.floorModelId_ = -1;
  EXPECT_EQ(t.GetType(), BuildingTargetData::TYPE::NONE);
  EXPECT_EQ(t.GetText(), u"");
  t.range_ = 2;
  EXPECT_EQ(t.GetType(), BuildingTargetData::TYPE::NEIGHBOR_MODEL);
  EXPECT_EQ(t.GetText(), u"2マス内に<co=1e5bff>役場</co>を設置しよう");
  t.neighborModelId_ = -1;
  t.decorationNum_ = 2;
  EXPECT_EQ(t.GetText(), u"2マス内に<co=1e5bff>飾りを2個設置</co>しよう");
}

TEST_F(BuildingRules, MatchingNamesRebuildChecksAndCombinationColours) {
  ChipModelData& a = ChipModelData::GetData(3000);
  ChipModelData& b = ChipModelData::GetData(8000);
  // GetName finds the records by id, so the registry's own names are changed for the check and put
  // back afterwards.
  const String nameA = a.name_, nameB = b.name_;
  a.name_ = u"Mill";
  b.name_ = u"Well";
  MatchingData m;
  m.modelIdList_ = Array<int32_t>{3000, 8000};
  EXPECT_EQ(m.GetName(), u"MillxWell");
  m.modelIdList_ = Array<int32_t>{3000};
  EXPECT_EQ(m.GetName(), u"Mill");
  m.modelIdList_ = Array<int32_t>(0);
  EXPECT_EQ(m.GetName(), u"");
  a.name_ = nameA;
  b.name_ = nameB;

  RebuildingData r;
  // The check list holds the indexes of the conditions that are not 0, here 0 and 3. A condition
  // is met once the value reaches it: 50 meets 50, but 2 falls short of 3.
  r.cond_ = Array<int32_t>{3, 0, 0, 50, 0};
  EXPECT_EQ(Vec(r.GetCheckIdList()), (std::vector<int32_t>{0, 3}));
  EXPECT_TRUE(r.IsCondOK(3, 50));
  EXPECT_FALSE(r.IsCondOK(0, 2));

  CombinationData c;
  c.value_ = -1;
  EXPECT_EQ(c.GetFukidashiColor(), 0xFFFF3838u);
  // Zero already takes the colour of the values that are not negative.
  c.value_ = 0;
  EXPECT_EQ(c.GetFukidashiColor(), 0xFF0C45FBu);
}

TEST_F(BuildingRules, ProductLookupsAndKindRecords) {
  // The hundreds of a product id choose the kind's list and the rest is the place in it: 324 is
  // entry 24 of list 3. Comparing addresses shows that both ways reach the same record.
  EXPECT_EQ(&ProductData::GetData(324), ProductData::GetTypeDataList(3)[24].get());
  EXPECT_EQ(&ProductData::GetData(107), ProductData::GetTypeDataList(1)[7].get());
  EXPECT_THROW(ProductData::GetData(325), MasterDataException);
  EXPECT_THROW(ProductData::GetData(-1), MasterDataException);
  EXPECT_TRUE(ProductData::GetData(107).GetTypeData<VehicleData>()->isVehicleCategory(VehicleData::CATEGORY::SKY));
  EXPECT_TRUE(ProductData::GetData(107).GetTypeData<VehicleData>()->isUnlimitedDistance());
  EXPECT_TRUE(ProductData::GetData(222).GetTypeData<FoodData>()->isCure_);
  // Asking for a record class of another kind throws instead of handing out a record of the wrong
  // type.
  EXPECT_THROW(ProductData::GetData(222).GetTypeData<PetData>(), MasterDataException);
  // The letter (goods, kind entry 0) reaches its goods record.
  EXPECT_EQ(ProductData::GetData(324).GetTypeData<GoodsData>(), &GoodsData::GetData(0));
  EXPECT_EQ(ProductData::GetData(324).GetTypeData<GoodsData>()->motionDataId_, 24);
  EXPECT_THROW(ProductData::GetData(324).GetTypeData<VehicleData>(), MasterDataException);
  // A food product naming food record 5 of a table that has 2 is a data error.
  ProductData food = ProductData::GetData(200);
  food.dataId_ = 5;
  EXPECT_THROW(food.GetTypeData<FoodData>(), MasterDataException);
  food.dataId_ = 1;
  EXPECT_EQ(food.GetTypeData<FoodData>()->id_, 1);
}

TEST_F(BuildingRules, SalePricesMapsAndTourists) {
  WeatherData w;
  w.saleRate_ = 25;
  EXPECT_EQ(w.GetSalePrice(100), 75);
  // Half off a price of 1 still leaves 1, not 0.
  w.saleRate_ = 50;
  EXPECT_EQ(w.GetSalePrice(1), 1);
  w.saleRate_ = 0;
  EXPECT_EQ(w.GetSalePrice(100), 100);
  EXPECT_EQ(ShopData::GetData(0).GetCost(WeatherData::GetData(WeatherData::ID::RAINY)), 4);

  MapData m;
  m.isView_ = false;
  // A hidden map marked isDbg_ is offered only when the caller passes true.
  m.isDbg_ = true;
  EXPECT_FALSE(m.IsOffered(false));
  EXPECT_TRUE(m.IsOffered(true));
  // An entry name must be a bare file name, so either kind of slash, an empty text and ".." are
  // refused.
  for (const char16_t* bad : {u"../map00.txt", u"maps/map00.txt", u"a\\b.txt", u"", u".."}) {
    EXPECT_FALSE(MapData::IsArchiveEntryName(bad)) << String(bad).ToUtf8();
  }
  EXPECT_TRUE(MapData::IsArchiveEntryName(u"map00.txt"));
  EXPECT_TRUE(MapData::IsArchiveEntryName(MapData::GetData(0).fileName_));

  const TouristData& t = TouristData::GetData(TouristData::ID::TOURIST_NUM);
  EXPECT_EQ(t.GetValue(0, false), 2);
  EXPECT_EQ(t.GetValue(1, true), 3);
  // One row a level, up to the level of its five facilities built.
  EXPECT_EQ(t.GetValue(2, false), 3);
  EXPECT_EQ(t.GetValue(5, true), 6);
  // Levels run from 0 to 5. Level 6 throws rather than falling back to the last row, so callers
  // must keep the level in range.
  EXPECT_THROW(t.GetValue(6, false), IndexOutOfRangeException);
}

}  // namespace
}  // namespace ardel::game
