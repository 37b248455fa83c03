// The building type records: stock, build cost and type, level and
// experience under a rank's cap, bonuses, visit price, targets and saving.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/state/AppData.h"
#include "tests/game/data/DataFixture.h"

namespace ardel::game::testing {
namespace {

// Levels 1..levels needing `need` experience each, one rank (id 0) capping
// the level at `cap` with bonus caps 50/60/70, and a second rank.
void LoadLevels(int32_t levels, int32_t need, int32_t cap, int32_t capNeed = -1) {
  // Builds the two tables as text and loads them in place of the previous ones, so records fetched
  // from Data before a second call belong to the earlier tables.
  std::string lv;
  for (int32_t i = 1; i <= levels; ++i) {
    BuildingLevelData d;
    d.id_ = i;
    // Only the level equal to cap can get a requirement of its own; the default of -1 leaves every
    // level at need.
    d.value_ = (i == cap && capNeed >= 0) ? capNeed : need;
    lv += ToLine(d) + "\n";
  }
  std::string ranks;
  for (int32_t r = 0; r < 2; ++r) {
    BuildingRankData d;
    d.id_ = r;
    // Rank 1 caps at the last level, so a single RankUp opens the whole level table.
    d.levelDataId_ = r == 0 ? cap : levels;
    d.addBonusList_ = Array<int32_t>{5, 0, 0};
    d.value_ = Array<int32_t>{50, 60, 70};
    d.addVisitPrice_ = 7;
    ranks += ToLine(d) + "\n";
  }
  LoadAndInit(MemoryTables().Set("BuildingLevel.txt", lv).Set("BuildingRank.txt", ranks));
  AppData::Create();
}

std::shared_ptr<ChipModelData> MakeType(bool stocked, int32_t rank = 0) {
  auto d = std::make_shared<ChipModelData>();
  d->id_ = 1000;
  d->isStocked_ = stocked;
  // With -1 the stock starts at 0: the saving test adds 3 and reads back 3.
  d->bootHaveNum_ = -1;
  d->buildingRankDataId_ = rank;
  // First cost 100, ceiling 500, and a step of 50 for each build.
  d->buildCost_ = Array<int32_t>{100, 500, 50};
  // One bonus per kind. A -1 reads as a bonus of 0, even though it is stored as a negative number.
  d->bootAreaBonus_ = Array<int32_t>{10, -1, 0};
  // Price at the first level, price at the last level, and the most that AddVisitPrice may add.
  d->visitPrice_ = Array<int32_t>{100, 1000, 30};
  return d;
}

std::shared_ptr<ChipModel> Bound(std::shared_ptr<ChipModelData> d) {
  auto m = std::make_shared<ChipModel>();
  m->Init(std::move(d));
  return m;
}

TEST(ChipModelTest, StockIsClampedAndOnlyStockedTypesKeepIt) {
  LoadLevels(10, 100, 5);
  auto m = Bound(MakeType(true));
  EXPECT_FALSE(m->isFind_);
  // 98 + 5 would be 103 and stops at 99; 99 - 200 would be negative and stops at 0.
  m->haveNum_ = 98;
  m->AddHaveNum(5);
  EXPECT_EQ(m->haveNum_, 99);
  m->AddHaveNum(-200);
  EXPECT_EQ(m->haveNum_, 0);
  auto plain = Bound(MakeType(false));
  plain->AddHaveNum(5);
  EXPECT_EQ(plain->haveNum_, 0);
  EXPECT_TRUE(plain->isFind_);
  // Both records carry id 1000, so the lookup must give the first one in the list.
  AppData::GetInstance().chipModelList_ = {m, plain};
  EXPECT_EQ(ChipModel::GetInstance(1000), m);
  EXPECT_EQ(ChipModel::GetInstance(5), nullptr);
}

TEST(ChipModelTest, TheBuildCostRisesByItsStepUpToItsCeiling) {
  LoadLevels(10, 100, 5);
  auto m = Bound(MakeType(false));
  // The cost is 100 + 50 per earlier build, so 8 builds reach 500; the last two entries show that
  // it stays there.
  const int32_t expected[] = {100, 150, 200, 250, 300, 350, 400, 450, 500, 500, 500};
  for (int32_t cost : expected) {
    EXPECT_EQ(m->GetBuildCost(), cost) << m->buildCount_ << " builds";
    m->AddBuildCount();
  }
}

TEST(ChipModelTest, AnEmptyStockThatMayNotBeBoughtIsNoneUntilTheRewardUnlocksIt) {
  LoadLevels(10, 100, 5);
  auto d = MakeType(true);
  // Two targets, of which only the second (index 1) brings the reward that lets the type be
  // bought.
  d->buildingTargetList_ = Array<int32_t>{0, 1};
  d->buildingTargetResultList_ = Array<int32_t>{0, ChipModel::TARGET_REWARD::UNLOCK_BUILD_PRICE};
  auto m = Bound(d);
  EXPECT_EQ(m->GetBuildType(), ChipModel::BUILD_TYPE::NONE);
  // targetIndex_ is a bit mask with one bit per target: bit 1 marks the second as met and leaves
  // one open.
  m->targetIndex_ = 1 << 1;
  EXPECT_EQ(m->GetBuildType(), ChipModel::BUILD_TYPE::BUILD_COST);
  EXPECT_EQ(m->GetRemainTargetNum(), 1);
  EXPECT_EQ(m->GetBuildingTargetCompleteNum(), 1);
  // Stock is used before money, and the unlimited flag set below goes before stock. The model sees
  // that change to d without a new Init, because it shares the record.
  m->haveNum_ = 1;
  EXPECT_EQ(m->GetBuildType(), ChipModel::BUILD_TYPE::STOCK);
  d->isUnlimited_ = true;
  EXPECT_EQ(m->GetBuildType(), ChipModel::BUILD_TYPE::UNLIMITED);
}

TEST(ChipModelTest, ExperienceRaisesLevelsUpToTheRanksCapAndLosesWholeRequirementsThere) {
  LoadLevels(10, 100, 5);
  auto m = Bound(MakeType(false));
  EXPECT_EQ(m->GetLevel(), 1);
  // Two levels use up 200 of the 250, which gives level 3 with 50 left over.
  m->AddExp(250);
  EXPECT_EQ(m->GetLevel(), 3);
  EXPECT_EQ(m->exp_, 50);
  m->SetLevel(Data::GetInstance().buildingLevelData().Slot(5));
  m->exp_ = 0;
  // At the cap of 5 the requirement is still taken off, 250 to 150 to 50, but the level stays.
  m->AddExp(250);
  EXPECT_EQ(m->GetLevel(), 5);
  EXPECT_EQ(m->exp_, 50);
  EXPECT_TRUE(m->IsLevelLimited());
  m->RankUp();
  m->AddExp(10000);
  EXPECT_EQ(m->GetLevel(), 10);
  EXPECT_TRUE(m->IsLevelMax());
  EXPECT_EQ(m->GetRemainExp(), 0);
}

TEST(ChipModelTest, ALevelNeedingNoExperienceAtTheCapEndsTheLoop) {
  // Taking off a requirement of 0 never makes 250 smaller, so the loop at the cap needs its own
  // way out.
  LoadLevels(10, 100, 5, 0);
  auto m = Bound(MakeType(false));
  m->SetLevel(Data::GetInstance().buildingLevelData().Slot(5));
  m->AddExp(250);
  EXPECT_EQ(m->GetLevel(), 5);
  // Below the cap a level of 0 experience is simply passed.
  LoadLevels(10, 0, 5);
  // Every level now needs 0, so 1 experience climbs from level 1 and must still stop at the cap of
  // 5.
  auto n = Bound(MakeType(false));
  n->AddExp(1);
  EXPECT_EQ(n->GetLevel(), 5);
}

TEST(ChipModelTest, TheVisitPriceStepsFromTheFirstToTheLastLevel) {
  LoadLevels(10, 100, 5);
  auto m = Bound(MakeType(false));
  m->SetLevel(Data::GetInstance().buildingLevelData().Slot(5));
  // The added price is cut from 50 to its limit of 30.
  m->AddVisitPrice(50);
  EXPECT_EQ(m->visitPrice_, 30);
  const auto d = m->GetVisitPriceDetail();
  // Level 5 of 10 lies 4 of 9 steps along: 100 + 900 * 4 / 9 = 500. The rank's 7 and the added 30
  // make 537.
  EXPECT_EQ(d.BasePrice, 500);
  EXPECT_EQ(d.BuildingRankBonus, 7);
  EXPECT_EQ(d.ActualPrice, 537);
  // One level: its price, no division.
  LoadLevels(1, 100, 1);
  auto one = Bound(MakeType(false));
  EXPECT_EQ(one->GetVisitPriceDetail().BasePrice, 1000);
}

TEST(ChipModelTest, BonusesAddTheRankAndStayWithinItsCap) {
  LoadLevels(10, 100, 5);
  auto m = Bound(MakeType(false));
  // The type's own 10 plus the rank's 5.
  EXPECT_EQ(m->GetBonus(0), 15);
  EXPECT_EQ(m->GetBonus(1), 0);
  // The stored bonus stops at the cap of 50, and the rank's 5 does not lift the total above it.
  m->AddBonus(0, 1000);
  EXPECT_EQ(m->areaBonus_[0], 50);
  EXPECT_EQ(m->GetBonus(0), 50);
  EXPECT_TRUE(m->IsBonusMax(0));
  // Kind 2 has nothing from the type or the rank here, so the 4 comes from the saved counter
  // alone.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_COMFORTABLE_LIVING, 4);
  EXPECT_EQ(m->GetBonus(2), 4);
  // Rank id -1 leaves the model without a rank: its bonuses read 0 despite the type's 10, adding
  // to them leaves 0, and the level still starts at 1.
  auto unranked = Bound(MakeType(false, -1));
  EXPECT_EQ(unranked->GetBonus(0), 0);
  unranked->AddBonus(0, 5);
  EXPECT_EQ(unranked->areaBonus_[0], 0);
  EXPECT_EQ(unranked->GetLevel(), 1);
}

TEST(ChipModelTest, TheRecordIsSavedFieldByFieldWithItsRecordsAsIds) {
  LoadLevels(10, 100, 5);
  auto d = MakeType(true);
  // The rank line is made from the old tables, as the argument is evaluated before LoadAndInit
  // replaces them.
  LoadAndInit(MemoryTables()
                  .Set("BuildingLevel.txt", "1\t100\t0\t0\n2\t100\t0\t0\n")
                  .Set("BuildingRank.txt", ToLine(Data::GetInstance().buildingRankData()[0]) + "\n"));
  AppData::Create();
  auto m = Bound(d);
  m->AddHaveNum(3);
  m->AddExp(40);
  java::io::ByteArrayOutputStream os;
  m->Serialize(os);
  const ByteArray bytes = os.ToByteArray();
  // data (absent from the registry: the id), rank 0, then the fields.
  EXPECT_EQ(bytes.Length(), 5 + 5 + 4 * 4 + (1 + 4 + 3 + 12) + 4 + 5 + 4 + 5 + 4 + 4 + 3);
  ChipModel back;
  java::io::ByteArrayInputStream in(bytes);
  back.Deserialize(in);
  // Id 1000 is in no loaded table, so the type comes back null, while rank 0 is found again by its
  // id.
  EXPECT_EQ(back.data_, nullptr);
  EXPECT_EQ(back.rankData_->id_, 0);
  EXPECT_EQ(back.haveNum_, 3);
  EXPECT_EQ(back.exp_, 40);
  EXPECT_EQ(back.GetLevel(), 1);
  EXPECT_EQ(back.areaBonus_[0], 10);
  LoadBundled();
}

TEST(ChipModelTest, SavingWhatWasLoadedGivesTheSameBytes) {
  LoadBundled();
  AppData::Create();
  for (const auto& record : Data::GetInstance().chipModelData().Slots()) {
    auto m = Bound(record);
    // Values other than the starting ones, so that a field lost in saving or loading shows up in
    // the bytes.
    m->AddExp(30);
    m->targetIndex_ = 5;
    java::io::ByteArrayOutputStream os;
    m->Serialize(os);
    ChipModel back;
    java::io::ByteArrayInputStream in(os.ToByteArray());
    back.Deserialize(in);
    // The same object and not just an equal one: the saved id leads back to the shared record.
    EXPECT_EQ(back.data_, record);
    java::io::ByteArrayOutputStream again;
    back.Serialize(again);
    EXPECT_TRUE(ElementsEqual(again.ToByteArray(), os.ToByteArray())) << record->id_;
  }
}

// The bundled shops sell what a town's residents buy: with every target of
// every type met, each pet, and each food and good that joins the draws, is
// on the unlocked list of a type residents can visit and that draws sales.
TEST(ChipModelTest, EveryPetAndEveryDrawnProductIsSoldByAVisitedShopOnceItsTargetsAreMet) {
  LoadBundled();
  AppData::Create();
  std::map<int32_t, int32_t> soldBy;  // product -> type
  for (const auto& record : Data::GetInstance().chipModelData().Slots()) {
    if (!record) continue;
    auto m = Bound(record);
    // All bits set: every target counts as met, however many the type has.
    m->targetIndex_ = -1;
    std::vector<ProductData*> unlocked;
    m->GetUnlockProductList(unlocked);
    if (unlocked.empty()) continue;
    EXPECT_GT(record->visitMax_, 0) << record->id_ << " sells but takes no visitors";
    EXPECT_GE(record->productSalesRateDataId_, 0) << record->id_ << " sells but draws no sales";
    // emplace keeps the first type found for a product; the check below only asks whether there is
    // one.
    for (const ProductData* p : unlocked) soldBy.emplace(p->id_, record->id_);
  }
  int32_t pets = 0;
  for (const auto& p : Data::GetInstance().productData()) {
    if (!p) continue;
    const bool drawn = p->rate_.Length() == 2 && (p->rate_[0] > 0 || p->rate_[1] > 0);
    const bool pet = p->IsType(ProductData::TYPE::PET);
    pets += pet ? 1 : 0;
    if (pet || (drawn && (p->IsType(ProductData::TYPE::FOOD) || p->IsType(ProductData::TYPE::GOODS)))) {
      EXPECT_TRUE(soldBy.count(p->id_)) << "product " << p->id_ << " is sold by no building";
    }
  }
  // Without this count the loop would also pass if no product were recognised as a pet.
  EXPECT_EQ(pets, 6);
}

}  // namespace
}  // namespace ardel::game::testing
