// The vacant lot, nature and decoration information on the town map tests'
// types: the three area-bonus rates (white when not 0, grey when 0), the
// land price grouped in thousands and the upkeep plain, the pages of the
// tapped object's kind (one object: page 1 of 1), and the left soft key
// following the object on the first page or opening its command pop-up
// when the game's rebuild list holds a recipe from the type whose view
// condition is met.
#include <gtest/gtest.h>

#include <string>

#include "game/data/BuildingData.h"
#include "game/hud/SubFormCommand.h"
#include "game/map/Building.h"
#include "game/map/Rebuilding.h"
#include "game/screens/facilities/SubFormChipModelInfo.h"
#include "game/state/AppData.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace chip_model_info_test {

using T = ChipModelData::TYPE;
using Info = SubFormChipModelInfoSub;
constexpr int32_t TREE = 3200, FLOWERS = 3201, STATUE = 3202;

class ChipModelInfoTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<MapBuilding> tree, flowers, statue;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto treeType = Listed(TREE, T::NATURE, 1, u"木");
    treeType->areaBonusRate_ = Array<int32_t>{0, 0, 0};
    auto flowerType = Listed(FLOWERS, T::NATURE, 1, u"花壇");
    flowerType->areaBonusRate_ = Array<int32_t>{5, 0, 12};
    auto statueType = Listed(STATUE, T::DECORATION, 1, u"像");
    statueType->areaBonusRate_ = Array<int32_t>{3, 4, 5};
    Start({treeType, flowerType, statueType});
    map->Build(POS(2, 2), 0, TREE, false, 1, 0, false, true);
    map->Build(POS(4, 2), 0, FLOWERS, false, 1, 0, false, true);
    map->Build(POS(6, 2), 0, STATUE, false, 1, 0, false, true);
    tree = map->FindBuilding(2, 2), flowers = map->FindBuilding(4, 2), statue = map->FindBuilding(6, 2);
    ASSERT_NE(tree, nullptr);
    GameForm::current_ = town->town.get();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    AppData::GetInstance().rebuildingList_.clear();
    ConstructionRulesTest::TearDown();
  }
  std::shared_ptr<Info> OpenOn(const std::shared_ptr<MapBuilding>& b) {
    auto s = Open<Info>(Info::ListFor(b), b);
    Frame(*s);
    return s;
  }
  bool Drawn(LayoutScreen& s, int32_t uid) { return s.Elem(uid).shownThisFrame; }
};

TEST_F(ChipModelInfoTest, TheRatesAreWhiteUnlessZeroAndThePagesAreTheTappedKinds) {
  struct Row {
    std::shared_ptr<MapBuilding> tapped;
    std::vector<int32_t> rates;
    std::string title;
  };
  const std::vector<Row> rows = {
      {tree, {0, 0, 0}, "木 1 / 2"},
      {flowers, {5, 0, 12}, "花壇 2 / 2"},
      {statue, {3, 4, 5}, "像 1 / 1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    auto s = OpenOn(r.tapped);
    EXPECT_EQ(s->Title().ToUtf8(), r.title);
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(s->addAreaBonusList_[i], r.rates[static_cast<size_t>(i)]);
      const bool white = r.rates[static_cast<size_t>(i)] != 0;
      EXPECT_EQ(static_cast<uint32_t>(s->addAreaBonusColorList_[i]), white ? 0xFFFFFFFFu : 0xFF828282u);
      // The row's white or grey label and "+n%" drawn, the other not.
      EXPECT_EQ(Drawn(*s, 30 + 4 * i), white);
      EXPECT_EQ(Drawn(*s, 31 + 4 * i), !white);
      EXPECT_EQ(Drawn(*s, 32 + 4 * i), white);
      EXPECT_EQ(Drawn(*s, 33 + 4 * i), !white);
    }
    EXPECT_EQ(s->GetTimeLineEventId(), Info::p1) << "nothing to rebuild: the camera's page";
    s->Final(true);
  }
}

// An old tree shows the old tree's picture while its tree-age effect shows;
// a type without one keeps its own picture.
TEST_F(ChipModelInfoTest, AnOldTreeShowsItsOldTreePictureWhileItsAgeShows) {
  const int32_t own = tree->modelData_->GetImageId();
  struct Case {
    bool aged;
    int32_t oldImage, shown;
  };
  for (const Case& c : {Case{false, 77, own}, Case{true, 77, 77}, Case{true, -1, own}}) {
    SCOPED_TRACE(std::to_string(c.aged) + " " + std::to_string(c.oldImage));
    tree->modelData_->treeAgeMaxImgId_ = c.oldImage;
    tree->hasTreeAgeEffect_ = c.aged;
    auto s = OpenOn(tree);
    EXPECT_EQ(s->buildingImgId_, c.shown);
    DrawList(*s);
    EXPECT_EQ(s->Elem(5).drawn.imageId, c.shown) << "the preview's picture";
    s->Final(true);
  }
}

TEST_F(ChipModelInfoTest, TheLandPriceIsGroupedAndTheUpkeepPlain) {
  auto s = OpenOn(tree);
  s->landPrice_ = 12345, s->buildingCost_ = 6789;
  Frame(*s);
  EXPECT_EQ(s->LandPriceText().ToUtf8(), "12,345");
  EXPECT_EQ(s->CostText().ToUtf8(), "6789");
}

TEST_F(ChipModelInfoTest, TheLeftSoftKeyFollowsTheObjectOrOpensItsCommandsWhenARecipeIsInView) {
  {
    auto s = OpenOn(statue);
    const size_t before = common->pushed.size();
    s->OnTouch(KeyID::SOFT1);
    EXPECT_EQ(common->pushed.size(), before) << "no pop-up on the camera's page";
    EXPECT_EQ(town->town->state_, GameForm::STATE_FOCUS) << "the town follows the statue";
    s->Final(true);
  }
  // A recipe from the statue, seen in the game's list.
  auto data = std::make_shared<RebuildingData>();
  data->beforeModelId_ = STATUE;
  auto recipe = std::make_shared<Rebuilding>();
  recipe->Init(data);
  recipe->isPossibleViewCond_ = true;
  AppData::GetInstance().rebuildingList_.push_back(recipe);
  auto s = OpenOn(statue);
  EXPECT_EQ(s->GetTimeLineEventId(), Info::p2);
  const size_t before = common->pushed.size();
  s->OnTouch(KeyID::SOFT1);
  ASSERT_EQ(common->pushed.size(), before + 1);
  auto popUp = std::dynamic_pointer_cast<SubFormCommandSub>(common->pushed.back());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->building_, statue);
}

}  // namespace chip_model_info_test
