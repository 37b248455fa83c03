// The player builds from the menu, headless, on the bundled data: the main
// menu's build entry opens the build menu by its registered name, the cafe
// is chosen, placed on a free cell by the road and paid for, construction
// starts, and once it has run its course the new building is celebrated.
// And the road chooser's road, laid over three cells, costs three roads.
#include <gtest/gtest.h>

#include "game/data/Data.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/state/Menu.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace build_from_menu_test {

// Model ids in the bundled data. The same numbers fill the layout, look models up through
// ChipModel::GetInstance and are compared with a cell's modelID_, so they have to match that data.
constexpr int32_t GRASS = 0, ROAD = 1, CAFE = 3000;

class BuildFromMenuTest : public GameScreenTest {
 protected:
  std::shared_ptr<RecordingScreenHost> town = std::make_shared<RecordingScreenHost>();
  // Members initialize in declaration order, so each service has to be declared above the scope
  // that takes it.
  ScopedService<ScreenHost> townScope{town};
  std::shared_ptr<RecordingMapServices> mapServices = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> mapScope{mapServices};
  std::shared_ptr<Map> map;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      // Slots can be empty. Skipping them means a model's place in chipModelList_ need not equal
      // its id.
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    // A grass field with a road along row 4.
    Layout layout(10, 10, GRASS);
    for (int32_t x = 0; x < 10; ++x) layout.Cell(x, 4, ROAD);
    map = StartMap(layout);
    // The tests reach this form through town->town to read its build state and to send it touches
    // on the map.
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    RegisterConstructionScreens();
  }
  void TearDown() override {
    // The registry is static, so the screens SetUp registered would otherwise stay registered
    // after the test.
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // The row of the type, after touching the tab that lists it.
  static int32_t Row(SubFormChipModelListSub& s, int32_t modelId) {
    // This switches the menu's tab as a side effect. The returned row counts within that tab, so
    // it is only good for OnSelectedScrollList while the tab stays selected.
    s.OnSelectedTab0(ChipModel::GetInstance(modelId)->data_->tab_);
    const auto& entries = s.structChipModelList_[s.tab_];
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].chipModel_ && entries[i].chipModel_->data_->id_ == modelId) return static_cast<int32_t>(i);
    // No row matched; callers check for a negative result before indexing with it.
    return -1;
  }
};

TEST_F(BuildFromMenuTest, TheCafeChosenInTheBuildMenuIsPaidForBuiltAndCelebrated) {
  AppData& app = AppData::GetInstance();
  auto cafe = ChipModel::GetInstance(CAFE);
  cafe->isFind_ = true;
  cafe->data_->isOnLineup_ = true;
  // AddMoney takes a difference, so this lands on exactly 5000 from any balance: with 3000 in hand
  // it adds 2000.
  app.AddMoney(5000 - app.GetMoney(), false);

  auto menu = std::dynamic_pointer_cast<SubFormChipModelListSub>(Menu::Execute(Menu::TYPE::BUILD));
  ASSERT_NE(menu, nullptr);
  host->top = menu;
  while (menu->LoopCounterEx() <= 8) Frame(*menu);
  const int32_t row = Row(*menu, CAFE);
  ASSERT_GE(row, 0);
  ASSERT_TRUE(menu->isPossibleList_[row]);
  const int32_t cost = cafe->GetBuildCost();
  ASSERT_GT(cost, 0);
  menu->OnSelectedScrollList(row);
  GameForm& form = *town->town;
  EXPECT_EQ(form.state_, GameForm::STATE_BUILD);
  EXPECT_EQ(town->madeCurrent.size(), 1u);
  ASSERT_EQ(form.buildModel_, cafe);

  // Row 5 lies directly below the road on row 4.
  const POS byTheRoad(3, 5);
  form.TouchEvent_Build(&byTheRoad);
  EXPECT_EQ(app.GetMoney(), 5000 - cost);
  ASSERT_NE(map->FindBuilding(3, 5), nullptr);
  EXPECT_TRUE(map->GetChip(byTheRoad).isConstructing());
  EXPECT_EQ(mapServices->newBuildingScreens, 0);
  // The cap keeps a construction that never ends from hanging the test; the check after the loop
  // then fails instead.
  int32_t ticks = 0;
  while (map->GetChip(byTheRoad).isConstructing() && ticks < 100000) map->UpdateChips(), ++ticks;
  EXPECT_FALSE(map->GetChip(byTheRoad).isConstructing());
  EXPECT_GT(ticks, 1);
  EXPECT_EQ(mapServices->newBuildingScreens, 1);
}

TEST_F(BuildFromMenuTest, TheRoadChosenInTheChooserCostsThreeRoadsOverThreeCells) {
  AppData& app = AppData::GetInstance();
  auto road = ChipModel::GetInstance(ROAD);
  road->isFind_ = true;
  road->data_->isOnLineup_ = true;
  app.AddMoney(1000 - app.GetMoney(), false);
  auto menu = Open<SubFormChipModelListSub>();
  // Row 0 has to be the road entry, since choosing it pushes the chooser instead of going straight
  // to placement.
  ASSERT_EQ(menu->chipModelNameList_[0].ToUtf8(), "道");
  menu->OnSelectedScrollList(0);
  ASSERT_EQ(common->pushed.size(), 1u);
  auto chooser = std::dynamic_pointer_cast<SubFormBuildingRoadSub>(common->pushed[0]);
  ASSERT_NE(chooser, nullptr);
  host->top = chooser;
  while (chooser->LoopCounterEx() <= 8) Frame(*chooser);
  size_t i = 0;
  while (i < chooser->chipModelList_.size() && chooser->chipModelList_[i] != road) ++i;
  // The search compares model pointers, and i equals the list size when the road is absent.
  ASSERT_LT(i, chooser->chipModelList_.size());
  chooser->OnSelectedScrollList(static_cast<int32_t>(i));
  EXPECT_TRUE(Closing(*chooser));
  GameForm& form = *town->town;
  ASSERT_EQ(form.state_, GameForm::STATE_BUILD);
  ASSERT_EQ(form.buildModel_, road);
  const int32_t each = road->GetBuildCost();
  ASSERT_EQ(road->GetBuildType(), ChipModel::BUILD_TYPE::BUILD_COST);
  // From (2, 7) to (4, 7): three grass cells.
  form.buildStartPos_ = std::make_shared<POS>(2, 7);
  const MapChip& end = map->GetChip(4, 7);
  // The far end of the stretch is given through the saved cursor position, set to the centre of
  // cell (4, 7).
  app.SetSaveI(AppData::SAVEI_CURSOR_X, end.GetCenterX());
  app.SetSaveI(AppData::SAVEI_CURSOR_Y, end.GetCenterY());
  form.TouchEvent_Build(&form.curCelPos_);
  // Both ends count: x = 2, 3 and 4 make three cells, each at the full build cost.
  EXPECT_EQ(app.GetMoney(), 1000 - 3 * each);
  for (int32_t x = 2; x <= 4; ++x) EXPECT_EQ(map->GetChip(x, 7).modelID_, ROAD) << x;
  // The cell just past the end stays grass, so the stretch stops at the cursor's cell.
  EXPECT_EQ(map->GetChip(5, 7).modelID_, GRASS);
}

}  // namespace build_from_menu_test
