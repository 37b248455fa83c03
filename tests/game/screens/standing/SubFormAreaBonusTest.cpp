// The area bonus breakdown: its rows add up, kind by kind, to the rate the
// map answers for the building, so the land price it explains is the map's;
// a park, the sea and a floor with a negative rate each give one row with
// their rates' texts and colours; a type that receives no bonus shows only
// the total with its notice; the bottom hint alternates.
#include <gtest/gtest.h>

#include "game/data/ChipModelData.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/screens/standing/SubFormAreaBonus.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace area_bonus_test {

constexpr int32_t kBadFloor = 4;

class AreaBonusTest : public ConstructionRulesTest {
 protected:
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto floor = Type(kBadFloor, ChipModelData::TYPE::ROAD, 0);
    floor->isWalkable_ = true;
    floor->name_ = u"ぬかるみ";
    floor->areaBonusRate_ = Array<int32_t>{-4, 6, 0};
    LoadTypes({floor});
    const_cast<ChipModelData&>(ChipModelData::GetData(ids::PARK)).name_ = u"公園";
    const_cast<ChipModelData&>(ChipModelData::GetData(ids::SEA)).name_ = u"海";
    const_cast<ChipModelData&>(ChipModelData::GetData(ids::SHOP)).name_ = u"雑貨店";
    // The shop at (4, 4): the sea east of it, muddy ground south, a park two cells north.
    map = StartMap(Layout(10, 10).Cell(5, 4, ids::SEA).Cell(4, 5, kBadFloor));
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    map->Build(POS(4, 4), 0, ids::SHOP, false, 0, 0, false, true);
    map->Build(POS(4, 2), 0, ids::PARK, false, 0, 0, false, true);
  }
};

TEST_F(AreaBonusTest, TheRowsOfAParkAndTheSeaSumToTheLandPriceTheMapComputes) {
  auto shop = map->FindBuilding(4, 4);
  auto s = Open<SubFormAreaBonusSub>(map, shop);
  ASSERT_GE(s->records_.size(), 4u);
  const ChipModelData& model = *shop->modelData_;
  const POS pos = *shop->pos_;
  for (int32_t k = 0; k < SubFormAreaBonus::KINDS; ++k) {
    int32_t sum = 0;
    for (size_t i = 1; i < s->records_.size(); ++i) sum += s->records_[i].GetBonusRate(k);
    EXPECT_EQ(sum, s->records_[0].GetBonusRate(k)) << "kind " << k << ": the rows add up to the total";
    EXPECT_EQ(s->records_[0].GetBonusRate(k), map->GetBonusRate(pos, model, k, true, &pos, false, nullptr)) << k;
  }
  // The land price the breakdown explains is the one the map gives the cell.
  const int32_t typeBonus = ChipModel::GetInstance(ids::SHOP)->GetBonus(0);
  EXPECT_EQ(typeBonus * s->records_[0].GetBonusRate(0) / 100, map->GetBonus(pos, model, 0, true, &pos, false));
  map->UpdateBuildingBonus(*shop, false);
  EXPECT_EQ(typeBonus + shop->bonusValue_[0], typeBonus + typeBonus * s->records_[0].GetBonusRate(0) / 100);

  struct Row {
    const char16_t* name;
    const char16_t* land;
    bool landPlus, landMinus;
  } rows[] = {{u"公園", u"+50", true, false}, {u"海", nullptr, true, false}, {u"ぬかるみ", u"-4", false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(String(row.name).ToUtf8());
    int32_t at = -1;
    for (int32_t i = 0; i < s->giveBonusBuildingNames_.Length(); ++i)
      if (s->giveBonusBuildingNames_[i] == String(row.name)) at = i;
    ASSERT_GE(at, 1) << "one row for the cell";
    if (row.land) {
      EXPECT_EQ(s->bonuses_[0][at], MyFormBase::Replace(MyFormBase::LT(u"<0>%"), String(row.land)));
    }
    EXPECT_EQ(s->isPlus_[0][at], row.landPlus);
    EXPECT_EQ(s->isMinus_[0][at], row.landMinus);
  }
  EXPECT_EQ(s->giveBonusBuildingNames_[0], MyFormBase::LT(u"合計"));
  EXPECT_FALSE(Has(Shown(*s), 22)) << "no notice for a receiving type";
}

TEST_F(AreaBonusTest, ATypeWithoutBonusesShowsOnlyItsTotalAndTheNotice) {
  auto park = map->FindBuilding(4, 2);
  auto s = Open<SubFormAreaBonusSub>(map, park);
  ASSERT_EQ(s->records_.size(), 1u);
  for (int32_t k = 0; k < SubFormAreaBonus::KINDS; ++k) {
    EXPECT_EQ(s->bonuses_[k][0], String(u"-"));
    EXPECT_TRUE(s->isZero_[k][0]);
  }
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 22)) << "周辺の影響を受けない施設です";
  EXPECT_FALSE(s->List()->IsScrollEnable());
  // The hint takes turns with the combination count every 40 updates.
  EXPECT_EQ(s->bottomText_, MyFormBase::LT(u"コンボ適用 <0>件", 0));
  for (int32_t i = 0; i < 45; ++i) Frame(*s, 0);
  EXPECT_EQ(s->bottomText_, MyFormBase::LT(u"近くに好相性の施設を置くとボーナス"));
}

}  // namespace area_bonus_test
