// The rebuild candidate list's rules: the types ordered found first and by
// their buildings in town, the revealed and locked counts per type, the
// footer, and a found type opening the rebuild screen with its recipes
// (hint-only ones first), whose bought hint refreshes the counts.
#include <gtest/gtest.h>

#include "game/data/BuildingData.h"
#include "game/map/Building.h"
#include "game/map/Rebuilding.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/construction/SubFormRebuildingList.h"
#include "game/state/Point.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace rebuilding_list_test {

class RebuildingListTest : public ConstructionRulesTest {
 protected:
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    auto& points = AppData::GetInstance().pointList_;
    points.clear();
    for (int32_t i = 0; i < 4; ++i) points.push_back(std::make_shared<Point>()), points.back()->value_ = 50;
    AppData::GetInstance().rebuildingList_.clear();
  }
  static std::shared_ptr<Rebuilding> Recipe(int32_t from, bool revealed, int32_t hintRank) {
    auto d = std::make_shared<RebuildingData>();
    d->beforeModelId_ = from;
    d->afterModelId_ = ids::HOTEL;
    d->cost_ = Array<int32_t>{1, 1, 1, 1};
    d->hintCost_ = Array<int32_t>{1, 1, 1, 1};
    d->cond_ = Array<int32_t>{0, 0, 0, 0, 0};
    d->period_ = 999;
    d->hintTownRank_ = hintRank;
    auto r = std::make_shared<Rebuilding>();
    r->data_ = d;
    r->isPossibleViewCond_ = revealed;
    AppData::GetInstance().rebuildingList_.push_back(r);
    return r;
  }
};

TEST_F(RebuildingListTest, TypesAreOrderedAndCountedAndAFoundOneOpensItsRecipes) {
  // The shop stands twice, the weekday shop once, the big type is not found.
  map->Build(POS(1, 1), 0, ids::SHOP, false, 0, 0, false, true);
  map->Build(POS(3, 1), 0, ids::SHOP, false, 0, 0, false, true);
  map->Build(POS(5, 1), 0, ids::WEEKDAY_SHOP, false, 0, 0, false, true);
  TypeRecord(ids::SHOP)->isFind_ = true;
  TypeRecord(ids::WEEKDAY_SHOP)->isFind_ = true;
  TypeRecord(ids::BIG)->isFind_ = false;
  auto weekdayRevealed = Recipe(ids::WEEKDAY_SHOP, true, -1);
  auto shopRevealed = Recipe(ids::SHOP, true, -1);
  auto shopHint = Recipe(ids::SHOP, false, 0);
  Recipe(ids::BIG, false, 0);
  Recipe(ids::HOTEL, false, -1);  // neither revealed nor for sale: not listed
  map->FindBuilding(1, 1)->isPossibleRebuilding_ = true;

  auto s = Open<SubFormRebuildingListSub>();
  struct Row {
    int32_t id, built, revealed, locked;
    bool found;
  } rows[] = {{ids::SHOP, 2, 1, 1, true}, {ids::WEEKDAY_SHOP, 1, 1, 0, true}, {ids::BIG, 0, 0, 0, false}};
  ASSERT_EQ(s->chipModels_.size(), std::size(rows));
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(rows)); ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(s->chipModels_[static_cast<size_t>(i)]->data_->id_, r.id) << i;
    EXPECT_EQ(s->builtNums_[i], r.built) << i;
    EXPECT_EQ(s->dataCounts_[i], r.revealed) << i;
    EXPECT_EQ(s->lockNumList_[i], r.locked) << i;
    EXPECT_EQ(s->viewLockList_[i], r.locked > 0) << i;
    EXPECT_EQ(s->isFindList_[i], r.found) << i;
  }
  EXPECT_EQ(s->footerText_, MyFormBase::LT(u"町に<0>件の建替可能な建物があります", 1));

  // A type not found does nothing; the shop opens its recipes, hint first.
  sound->se.clear();
  s->OnSelectedScrollList(2);
  EXPECT_TRUE(sound->se.empty());
  s->OnSelectedScrollList(0);
  EXPECT_EQ(sound->Count(8), 1);
  EXPECT_FALSE(Closing(*s));
  ASSERT_EQ(common->pushed.size(), 1u);
  auto screen = std::dynamic_pointer_cast<SubFormRebuildingSub>(common->pushed[0]);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->rebuildingList_, (std::vector<std::shared_ptr<Rebuilding>>{shopHint, shopRevealed}));
  EXPECT_FALSE(screen->viewRebuildBtn_);
  ASSERT_TRUE(screen->viewHintBtn_);
  screen->OnClick(SubFormRebuilding::KEY_HINT);
  EXPECT_EQ(s->dataCounts_[0], 2);
  EXPECT_EQ(s->lockNumList_[0], 0);
}

TEST_F(RebuildingListTest, NoRebuildableBuildingSaysSo) {
  auto s = Open<SubFormRebuildingListSub>();
  EXPECT_TRUE(s->chipModels_.empty());
  EXPECT_EQ(s->footerText_, MyFormBase::LT(u"建替情報はありません"));
}

}  // namespace rebuilding_list_test
