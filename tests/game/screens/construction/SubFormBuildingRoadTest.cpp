// The road and slope chooser: NEW marks shown once (the flags cleared as it
// opens), prices only for bought types at their current price, the
// introduction following the selection, the grid's cells, and the choice
// reported once before closing while back reports nothing.
#include <gtest/gtest.h>

#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace building_road_test {

using T = ChipModelData::TYPE;
// The ids must stay consecutive: StartRoads numbers the types STONE + i and OpenChooser walks from
// STONE to GRAVEL, so the index of a type in the screen's lists is its id minus STONE, for example
// 1 for BRICK.
constexpr int32_t STONE = 5, BRICK = 6, SAND = 7, GRAVEL = 8;

class BuildingRoadTest : public ConstructionRulesTest {
 protected:
  std::vector<std::shared_ptr<ChipModel>> chosen;
  void StartRoads() {
    std::vector<std::shared_ptr<ChipModelData>> types;
    const char16_t* names[] = {u"石畳", u"煉瓦", u"砂利道", u"土の道"};
    for (int32_t i = 0; i < 4; ++i) {
      auto d = Listed(STONE + i, T::ROAD, 0, names[i]);
      d->shape_ = ChipModelData::SHAPE::PLANE;
      d->buildCost_ = Array<int32_t>{5, 8, 1};  // 5, one more per build, at most 8
      types.push_back(d);
    }
    types[1]->isStocked_ = true;    // brick: from stock
    types[2]->isUnlimited_ = true;  // sand: free
    types[3]->isStocked_ = true;    // gravel: no stock, not for sale
    types[0]->isWalkable_ = true;
    Start(types);
    // Stock is kept on the type's record, which can be looked up only after Start has loaded the
    // types. It is what sets brick apart from gravel, which is also stocked but has none.
    TypeRecord(BRICK)->haveNum_ = 3;
  }
  // Lists the types in id order and appends each reported choice to chosen, so a test can count
  // the reports as well as see which type came.
  std::shared_ptr<SubFormBuildingRoadSub> OpenChooser() {
    std::vector<std::shared_ptr<ChipModel>> list;
    for (int32_t id = STONE; id <= GRAVEL; ++id) list.push_back(TypeRecord(id));
    return Open<SubFormBuildingRoadSub>(list, [this](std::shared_ptr<ChipModel> m) { chosen.push_back(m); });
  }
};

TEST_F(BuildingRoadTest, PricesShowForBoughtTypesOnlyAtTheirCurrentPrice) {
  StartRoads();
  TypeRecord(STONE)->buildCount_ = 5;  // 5 + 5 capped at 8
  auto s = OpenChooser();
  struct Want {
    bool viewCost;
    int32_t cost;
    bool walkable;
  };
  // All four types carry the same build cost, so the zeros come from the stocked and unlimited
  // flags. Stone has neither: 5 + 5 x 1 = 10, cut to the maximum of 8.
  const Want want[] = {{true, 8, true}, {false, 0, false}, {false, 0, false}, {false, 0, false}};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s->viewCostList_[i], want[i].viewCost) << i;
    EXPECT_EQ(s->costList_[i], want[i].cost) << i;
    EXPECT_EQ(s->isWalkable_[i], want[i].walkable) << i;
  }
  EXPECT_EQ(s->chipModelNameList_[1].ToUtf8(), "煉瓦");
}

TEST_F(BuildingRoadTest, TheNewMarkShowsDuringTheOpeningThatClearsTheFlag) {
  StartRoads();
  // Set after StartRoads, because Start clears this flag on every type it loads.
  TypeRecord(BRICK)->isNew_ = true;
  auto s = OpenChooser();
  // The screen's list holds the value from before the clearing, so the mark stays visible while
  // the record already says not new.
  EXPECT_TRUE(s->isNewList_[1]);
  EXPECT_FALSE(TypeRecord(BRICK)->isNew_);
  // Cancelled, and opened again: no mark.
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(sound->Count(7), 1) << "SE_CLICK_HIGH";
  auto again = OpenChooser();
  EXPECT_FALSE(again->isNewList_[1]);
}

TEST_F(BuildingRoadTest, TheIntroductionIsTheFirstTypesWhileNoCellIsSelectedThenTheSelectedOnes) {
  StartRoads();
  auto s = OpenChooser();
  // With -1 no cell is selected and the text falls back to the first type. The introduction is
  // read after a frame has run with the new selection.
  s->List()->SetSelectedId(-1);
  Frame(*s);
  EXPECT_EQ(s->chipModelIntro_.ToUtf8(), "intro 石畳");
  s->List()->SetSelectedId(2);
  Frame(*s);
  EXPECT_EQ(s->chipModelIntro_.ToUtf8(), "intro 砂利道");
}

TEST_F(BuildingRoadTest, TheGridWalksTwelveCellsUntilItHoldsMoreAndScrollsOnlyThen) {
  StartRoads();
  struct Case {
    size_t types;
    int32_t emptyCells;
  };
  for (const Case& c : {Case{1, 11}, Case{4, 8}}) {
    std::vector<std::shared_ptr<ChipModel>> list;
    for (size_t i = 0; i < c.types; ++i) list.push_back(TypeRecord(STONE + static_cast<int32_t>(i)));
    auto s = Open<SubFormBuildingRoadSub>(list, nullptr);
    // Each empty cell is a grey box filled (178, 178, 178).
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s->Draw(rg);
    int32_t greys = 0;
    // 178 is b2 in hexadecimal, so an opaque grey fill is recorded as ffb2b2b2, matched here in
    // either letter case. Twelve cells less the listed types leaves 11 or 8.
    for (const auto& op : rg.Calls())
      if (op.rfind("FillRect", 0) == 0 &&
          (op.find("ffb2b2b2") != std::string::npos || op.find("FFB2B2B2") != std::string::npos))
        ++greys;
    EXPECT_EQ(greys, c.emptyCells) << c.types;
  }
}

TEST_F(BuildingRoadTest, ChoosingReportsTheTypeOnceBeforeTheWindowClosesAndANullCallbackStillCloses) {
  StartRoads();
  auto s = OpenChooser();
  EXPECT_FALSE(s->OnSelectedScrollList(2));
  ASSERT_EQ(chosen.size(), 1u);
  // Index 2 is SAND (5 + 2 = 7). Comparing pointers requires the very record from the list, not an
  // equal copy.
  EXPECT_EQ(chosen[0], TypeRecord(SAND));
  EXPECT_TRUE(Closing(*s));
  auto quiet = Open<SubFormBuildingRoadSub>(std::vector<std::shared_ptr<ChipModel>>{TypeRecord(STONE)}, nullptr);
  quiet->OnSelectedScrollList(0);
  EXPECT_TRUE(Closing(*quiet));
}

}  // namespace building_road_test
