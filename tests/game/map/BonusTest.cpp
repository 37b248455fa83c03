// Area bonuses: the givers in range, the sea and ground rates, a building's
// value under its cap, combinations and the capped town totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/base/Exceptions.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/state/StateFixture.h"

namespace ardel::game::testing {
namespace {

class BonusTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  ScopedService<MapServices> services_;
};

TEST_F(BonusTest, SeaAlongTwoSidesCountsOnce) {
  Layout l(5, 5);
  for (int32_t i = 0; i < 5; ++i) l.Cell(i, 0, ids::SEA).Cell(0, i, ids::SEA);
  auto map = StartMap(l);
  const ChipModelData& shop = ChipModelData::GetData(ids::SHOP);
  EXPECT_EQ(map->GetBonusRate(POS(1, 1), shop, 0, false, nullptr, false, nullptr), 25);
  EXPECT_EQ(map->GetBonusRate(POS(1, 1), shop, 1, false, nullptr, false, nullptr), 15);
  EXPECT_EQ(map->GetBonusRate(POS(3, 3), shop, 0, false, nullptr, false, nullptr), 0);
}

TEST_F(BonusTest, NonOverlappingParksCountOnceAndOverlappingOnesEach) {
  auto map = StartMap(Layout(9, 9));
  map->Build(POS(3, 4), 0, ids::PARK, false, 0, 0, false, true);
  map->Build(POS(5, 4), 0, ids::PARK, false, 0, 0, false, true);
  const ChipModelData& shop = ChipModelData::GetData(ids::SHOP);
  std::vector<Map::AreaBonusDetail> details;
  EXPECT_EQ(map->GetBonusRate(POS(4, 4), shop, 0, false, nullptr, false, &details), 50);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].Chip.Xi, 3);
  map->Build(POS(4, 2), 0, ids::PARK_OVERLAP, false, 0, 0, false, true);
  map->Build(POS(4, 6), 0, ids::PARK_OVERLAP, false, 0, 0, false, true);
  EXPECT_EQ(map->GetBonusRate(POS(4, 4), shop, 0, false, nullptr, false, nullptr), 150);
}

TEST_F(BonusTest, AreaValueIsTypeBonusTimesRateAndTheBonusIsCapped) {
  // Type bonus 40 (land price), rate 250 %: five overlapping parks.
  auto map = StartMap(Layout(9, 9));
  for (auto [x, y] : {std::pair{2, 5}, {8, 5}, {5, 2}, {5, 8}, {3, 3}}) {
    map->Build(POS(x, y), 0, ids::PARK_OVERLAP, false, 0, 0, false, true);
  }
  const ChipModelData& house = ChipModelData::GetData(ids::HOUSE);
  ASSERT_EQ(map->GetBonusRate(POS(6, 6), house, 0, false, nullptr, false, nullptr), 250);
  map->Build(POS(6, 6), 2, ids::HOUSE, false, 0, 0, false, true);
  auto b = map->FindBuilding(6, 6);
  b->isBonusUpdate_ = true;
  map->UpdateBuildingBonus(*b, false);
  EXPECT_EQ(b->bonusValue_[0], 100);
  b->addBonusValue_[0] = 7;
  EXPECT_EQ(b->GetBonus(0), 40 + 100 + 7);
  b->addBonusValue_[0] = 1000;
  EXPECT_EQ(b->GetBonus(0), 500);
  EXPECT_EQ(b->GetBonus(2), 0);  // the type lacks comfort
}

// A building keeps its own bonus values in itself, saved in the array form
// of three numbers that saves have always held; a save whose values are not
// three is refused as damaged when read, not taken in to fail in a later
// frame.
TEST_F(BonusTest, OwnValuesAreSavedAsThreeNumbersAndAnotherCountIsRefused) {
  auto map = StartMap(Layout(9, 9));
  map->Build(POS(6, 6), 2, ids::HOUSE, false, 0, 0, false, true);
  auto b = map->FindBuilding(6, 6);
  b->bonusValue_ = {100, 0, 3};
  b->addBonusValue_ = {7, 0, 0};
  java::io::ByteArrayOutputStream os;
  b->Serialize(os);
  const ByteArray saved = os.ToByteArray();
  const std::vector<uint8_t> bytes(saved.begin(), saved.end());
  // The saved form of an array of numbers.
  const auto formOf = [](const Array<int32_t>& values) {
    java::io::ByteArrayOutputStream form;
    BaseGame::WriteField(form, values);
    const ByteArray written = form.ToByteArray();
    return std::vector<uint8_t>(written.begin(), written.end());
  };
  // The two fields one after the other, each as an array of three.
  const std::vector<uint8_t> own = formOf(Array<int32_t>{100, 0, 3});
  std::vector<uint8_t> expected = own;
  const std::vector<uint8_t> added = formOf(Array<int32_t>{7, 0, 0});
  expected.insert(expected.end(), added.begin(), added.end());
  const auto at = std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end());
  ASSERT_NE(at, bytes.end()) << "the values are saved as two arrays of three";

  MapBuilding back;
  {
    java::io::ByteArrayInputStream in(saved);
    back.Deserialize(in);
  }
  EXPECT_EQ(back.bonusValue_, (BonusValues{100, 0, 3}));
  EXPECT_EQ(back.addBonusValue_, (BonusValues{7, 0, 0}));

  // The first array cut to two numbers.
  const std::vector<uint8_t> two = formOf(Array<int32_t>{100, 0});
  std::vector<uint8_t> damaged(bytes.begin(), at);
  damaged.insert(damaged.end(), two.begin(), two.end());
  damaged.insert(damaged.end(), at + static_cast<std::ptrdiff_t>(own.size()), bytes.end());
  ScopedLogCapture log;
  MapBuilding refused;
  java::io::ByteArrayInputStream in(ByteArray::FromVector(damaged));
  EXPECT_THROW(refused.Deserialize(in), IOException);
  EXPECT_TRUE(log.capture->Has("[ERR] bonusValue_"));
}

TEST_F(BonusTest, TypeWithoutRankHasCapZero) {
  auto unranked = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
  unranked->isAreaBonusReceive_ = true;
  unranked->bootAreaBonus_ = Array<int32_t>{100, -1, -1};
  LoadTypes({unranked});
  auto map = StartMap(Layout(5, 5));
  map->Build(POS(2, 2), 0, ids::SHOP, false, 0, 0, false, true);
  EXPECT_EQ(map->FindBuilding(2, 2)->GetBonus(0), 0);
}

TEST_F(BonusTest, MatchingCompletesOnceAndRaisesBothTypes) {
  MatchingData m;
  m.id_ = 0;
  m.modelIdList_ = Array<int32_t>{ids::SHOP, ids::HOUSE};
  m.range_ = 2;
  m.addLandPrice_ = 30;
  m.addPopular_ = 0;
  // The matching's reward: 70 in money.
  m.execScript_ = Array<Array<int32_t>>{Array<int32_t>{5, 70}};
  LoadTypes({}, ToLine(m) + "\n");
  AppData& app = AppData::GetInstance();
  app.SetMoney(500);
  auto map = StartMap(Layout(9, 9));
  map->Build(POS(4, 4), 2, ids::HOUSE, false, 0, 0, false, true);
  const int32_t houseBefore = TypeRecord(ids::HOUSE)->GetBonus(0);
  map->Build(POS(6, 4), 0, ids::SHOP, true, 0, 0, false, true);
  EXPECT_TRUE(app.matchingList_[0]->isComplete_);
  EXPECT_EQ(app.GetMoney(), 570) << "the matching's script paid its reward";
  EXPECT_EQ(TypeRecord(ids::HOUSE)->GetBonus(0), houseBefore + 30);
  EXPECT_TRUE(map->FindBuilding(4, 4)->viewMatchingEffect_);
  map->Build(POS(7, 2), 0, ids::SHOP, true, 0, 0, false, true);
  EXPECT_EQ(TypeRecord(ids::HOUSE)->GetBonus(0), houseBefore + 30);
  EXPECT_EQ(app.GetMoney(), 570) << "a complete matching pays once";
  EXPECT_EQ(Matching::GetMatchingNum(ChipModelData::GetData(ids::HOUSE)), 1);
}

// A recompute re-checks the building's growth targets: a house whose land
// price now reaches its target may receive it, and a shop whose land price
// has fallen below its target no longer shows one receivable. The map's
// notice of a changed area bonus re-checks them the same way.
TEST_F(BonusTest, ARecomputeOrAChangedAreaBonusRechecksTheBuildingsTargets) {
  struct Case {
    const char* what;
    int32_t model, size;
    bool parks;         // five overlapping parks around it (land price + 100)
    int32_t landPrice;  // the target
    bool before, after;
  } cases[] = {
      {"a house reaching its target", ids::HOUSE, 2, true, 120, false, true},
      {"a house still short of it", ids::HOUSE, 2, true, 150, false, false},
      {"a shop fallen below it", ids::SHOP, 0, false, 150, true, false},
      {"a shop still above it", ids::SHOP, 0, false, 90, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto house = Type(ids::HOUSE, ChipModelData::TYPE::HOUSE, 2);
    house->isAreaBonusReceive_ = true;
    house->bootAreaBonus_ = Array<int32_t>{40, 10, -1};
    house->buildingRankDataId_ = 0;
    auto shop = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
    shop->isAreaBonusReceive_ = true;
    shop->bootAreaBonus_ = Array<int32_t>{100, -1, -1};
    shop->buildingRankDataId_ = 0;
    for (auto& d : {house, shop}) {
      d->buildingTargetList_ = Array<int32_t>{0};
      d->buildingTargetResultList_ = Array<int32_t>{-1};
    }
    BuildingTargetData target;
    target.id_ = 0;
    target.landPrice_ = c.landPrice;
    target.neighborModelId_ = -1;
    target.floorModelId_ = -1;
    LoadTypes({house, shop}, "", "", 500, 1, {{"BuildingTarget.txt", ToLine(target) + "\n"}});
    auto map = StartMap(Layout(9, 9));
    map->Build(POS(6, 6), c.size, c.model, false, 0, 0, false, true);
    auto b = map->FindBuilding(6, 6);
    ASSERT_TRUE(b);
    b->isPossibleReceiveTargetReward_ = c.before;
    if (c.parks) {
      for (auto [x, y] : {std::pair{2, 5}, {8, 5}, {5, 2}, {5, 8}, {3, 3}}) {
        map->Build(POS(x, y), 0, ids::PARK_OVERLAP, false, 0, 0, false, true);
      }
    }
    b->isBonusUpdate_ = true;
    map->UpdateBuildingBonus(*b, false);
    EXPECT_EQ(b->isPossibleReceiveTargetReward_, c.after) << "land price " << b->GetBonus(0);
    b->isPossibleReceiveTargetReward_ = !c.after;
    map->OnChangeAreaBonus(*b);
    EXPECT_EQ(b->isPossibleReceiveTargetReward_, c.after) << "after the change notice";
  }
}

TEST_F(BonusTest, TownTotalIsCappedAndCachedOnlyInsideTheSection) {
  auto map = StartMap(Layout(12, 12));
  for (int32_t i = 0; i < 10; ++i) map->Build(POS(i, 11), 0, ids::SHOP, false, 0, 0, false, true);
  for (const auto& b : map->buildingList_) b->addBonusValue_[0] = 400;
  EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500);
  Map::ProcessWithTotalBonusCaches([&] {
    map->buildingList_[0]->addBonusValue_[0] = 0;
    EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500);
  });
  EXPECT_EQ(Map::GetTotalBonus(0), 9 * 500 + 100);
}

// The on-demand section adds the totals up at its first question or when
// the action keeps them before a change, and keeps them to its end; a
// section inside it keeps the outer one's totals, and after it the totals
// are added up afresh.
TEST_F(BonusTest, TheOnDemandSectionKeepsTheTotalsOfItsFirstQuestionOrOfTheKeepBeforeAChange) {
  auto map = StartMap(Layout(12, 12));
  for (int32_t i = 0; i < 10; ++i) map->Build(POS(i, 11), 0, ids::SHOP, false, 0, 0, false, true);
  for (const auto& b : map->buildingList_) b->addBonusValue_[0] = 400;
  auto& first = map->buildingList_[0]->addBonusValue_[0];
  Map::ProcessWithTotalBonusCachesOnDemand([&] {
    EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500);
    first = 0;
    EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500);
    Map::KeepTotalBonuses();
    EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500);
  });
  EXPECT_EQ(Map::GetTotalBonus(0), 9 * 500 + 100);
  Map::ProcessWithTotalBonusCachesOnDemand([&] {
    Map::KeepTotalBonuses();
    first = 400;
    EXPECT_EQ(Map::GetTotalBonus(0), 9 * 500 + 100);
    Map::ProcessWithTotalBonusCachesOnDemand([&] { EXPECT_EQ(Map::GetTotalBonus(0), 9 * 500 + 100); });
  });
  EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500);
  Map::ProcessWithTotalBonusCaches([&] {
    first = 0;
    Map::ProcessWithTotalBonusCachesOnDemand([&] { EXPECT_EQ(Map::GetTotalBonus(0), 10 * 500); });
  });
}

TEST_F(BonusTest, TownTotalStaysAtItsBound) {
  LoadTypes({}, "", "", 600000000);
  auto map = StartMap(Layout(6, 6));
  for (int32_t i = 0; i < 3; ++i) map->Build(POS(i, 5), 0, ids::SHOP, false, 0, 0, false, true);
  for (const auto& b : map->buildingList_) b->addBonusValue_[0] = 600000000;
  EXPECT_EQ(Map::GetTotalBonus(0), 999999999);
}

}  // namespace
}  // namespace ardel::game::testing
