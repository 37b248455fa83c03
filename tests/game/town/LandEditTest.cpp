// The town screen's decides outside the build state: removal over a range,
// moving a building (back putting a picked-up one back, the applicants it
// sends away), rebuilding for
// points, the land change with its prices, the walkers standing on a changed
// cell, and the cursor preview's frames, price and head positions.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/Canvas.h"

#include "game/map/ChipModel.h"
#include "game/people/PeopleRecords.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

using LAYER_MODE = GameForm::CHANGE_LAYER_MODE;
// The id under which SetUp registers a one-cell tree that is kept in stock; the other types take
// their ids from the fixture's list.
constexpr int32_t EDIT_TREE = 7000;

// Drives GameForm without real touches: a test enters a state, sets the cursor cell or a dragged
// range, and calls the handler or Decide. Money, stock and toasts live outside the form, so SetUp
// resets the money and the toasts, and tests read or set the stock they depend on.
class LandEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto grass = Type(ids::GRASS, ChipModelData::TYPE::ROAD, 0);
    grass->isWalkable_ = true;
    grass->isPossibleReplace_ = true;
    auto road = Type(ids::ROAD, ChipModelData::TYPE::ROAD, 0);
    road->isWalkable_ = true;
    road->isPossibleReplace_ = true;
    road->buildCost_ = Array<int32_t>{5, 5, 0};
    auto tree = Type(EDIT_TREE, ChipModelData::TYPE::NATURE, 0);
    tree->shape_ = ChipModelData::SHAPE::SOLID;
    tree->isStocked_ = true;
    // The 2 is the size the tests pass to Build as well. It gives a 3 x 3 footprint whose base is
    // the corner with the highest x and y: a house built at (6, 6) covers (4, 4) to (6, 6).
    auto house = Type(ids::HOUSE, ChipModelData::TYPE::HOUSE, 2);
    house->shape_ = ChipModelData::SHAPE::SOLID;
    auto huge = Type(ids::HUGE, ChipModelData::TYPE::BUILDING_3x3, 2);
    huge->shape_ = ChipModelData::SHAPE::SOLID;
    huge->isStocked_ = true;
    auto shop = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
    shop->shape_ = ChipModelData::SHAPE::SOLID;
    LoadTypes({grass, road, tree, house, huge, shop});
    // The single sea cell gives the land prices a second kind of ground to be checked on.
    map_ = StartMap(Layout(14, 14).Cell(1, 1, ids::SEA));
    form_.map_ = map_;
    form_.isTopForm_ = [] { return true; };
    // The messages are shared by all tests, and several tests expect exactly one, so the list has
    // to start empty.
    Toast::Clear();
    SetMoney(1000);
  }
  void SetMoney(int64_t value) {
    AppData& app = AppData::GetInstance();
    // AddMoney takes a difference, so the wanted balance is reached by adding the gap: from 1000
    // to 9 it adds -991.
    app.AddMoney(value - app.GetMoney(), false);
  }
  // Writes the state directly and runs InitBuild by hand instead of going through ChangeState.
  // Tests set the mode, the remembered house or the invited guest after this call, so that the
  // initialisation comes first.
  void Enter(int32_t state) {
    form_.state_ = state;
    form_.InitBuild();
  }
  void Cursor(POS at) { form_.curCelPos_ = at; }
  // Plays a drag without touch events. The start cell goes straight into buildStartPos_, while the
  // end is given as a saved cursor pixel at the centre of its cell; GetBuildPosList then works out
  // the range between them. Both ends must therefore be written before that call. From (4, 4) to
  // (6, 6) the range has nine cells.
  void DragTo(POS from, POS to) {
    form_.buildStartPos_ = std::make_shared<POS>(from);
    const MapChip& c = map_->GetChip(to);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_X, c.GetCenterX());
    AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_Y, c.GetCenterY());
    form_.buildPosList_ = form_.GetBuildPosList();
  }
  // Goes through the form's common click handler, so the state set by Enter selects what the click
  // does.
  void Decide() { form_.TouchEvent_Decide(stage::surface::TouchEvent::TYPE_CLICK); }
  // Counts buildings, not cells: a 3 x 3 counts once.
  int32_t Count(int32_t id) const {
    int32_t n = 0;
    for (const auto& b : map_->buildingList_) n += b->modelData_->id_ == id ? 1 : 0;
    return n;
  }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  GameForm form_;
};

// ---- Removal ----

TEST_F(LandEditTest, ARangeOverEveryCellOfAThreeByThreeRemovesItOnceAndReturnsOneToStock) {
  map_->Build(POS(6, 6), 2, ids::HUGE, false, 0, 0, false, true);
  // Read after the building is placed, so the +1 expected below measures the removal alone.
  const int32_t stock = TypeRecord(ids::HUGE)->haveNum_;
  Enter(GameForm::STATE_DESTROY);
  // All nine cells of the range belong to the one building based at (6, 6), so the stock may rise
  // by 1, not by 9.
  DragTo(POS(4, 4), POS(6, 6));
  EXPECT_EQ(form_.GetBuildPosList().size(), 9u);
  form_.TouchEvent_Destroy();
  EXPECT_EQ(Count(ids::HUGE), 0);
  EXPECT_EQ(TypeRecord(ids::HUGE)->haveNum_, stock + 1);
  // A middle cell of the footprint: it has to forget its base too, not only the base cell itself.
  EXPECT_EQ(map_->GetChip(5, 5).basePos_, nullptr);
  // With the start cleared, the next removal works on the cursor's cell instead of the old range.
  EXPECT_EQ(form_.buildStartPos_, nullptr);
  // A single cell of a footprint removes the whole building.
  map_->Build(POS(6, 6), 2, ids::HUGE, false, 0, 0, false, true);
  Cursor(POS(4, 5));
  form_.TouchEvent_Destroy();
  EXPECT_EQ(Count(ids::HUGE), 0);
}

// ---- Moving ----

TEST_F(LandEditTest, AMoveFromTheMenuStaysForTheNextBuildingAndADirectMoveReturnsToTheMainState) {
  map_->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  map_->Build(POS(8, 3), 0, ids::SHOP, false, 0, 0, false, true);
  Enter(GameForm::STATE_REPLACE);
  // One handler does both halves of a move. While buildStartPos_ is null it picks up the building
  // at the given cell; once that is set, the next call puts the building down.
  form_.TouchEvent_Replace(POS(3, 3), map_->GetChip(3, 3));
  ASSERT_NE(form_.buildStartPos_, nullptr);
  form_.TouchEvent_Replace(POS(5, 9), map_->GetChip(5, 9));
  EXPECT_NE(map_->FindBuilding(5, 9), nullptr);
  EXPECT_EQ(map_->FindBuilding(3, 3), nullptr);
  EXPECT_EQ(form_.state_, GameForm::STATE_REPLACE);
  EXPECT_EQ(form_.buildStartPos_, nullptr);

  // The move type alone makes the difference here: the first move kept its default and stayed in
  // the replace state, this one ends in the main state.
  form_.replaceType_ = GameForm::REPLACE_TYPE::DIRECT;
  form_.TouchEvent_Replace(POS(8, 3), map_->GetChip(8, 3));
  // Put down where it was picked up: no obstacle, no question.
  bool asked = false;
  // Installed after the pick-up, so it notes only a question asked by the putting down. It never
  // answers, so a move that waited for a reply would not reach the main state either.
  form_.confirm_ = [&](int32_t, std::function<void(bool)>) { asked = true; };
  form_.TouchEvent_Replace(POS(8, 3), map_->GetChip(8, 3));
  EXPECT_FALSE(asked);
  EXPECT_NE(map_->FindBuilding(8, 3), nullptr);
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
}

// Every cell's top model and base cell, the part of the map a move changes.
std::vector<int32_t> Cells(const Map& map) {
  std::vector<int32_t> out;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y)
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) {
      const MapChip& c = map.GetChip(x, y);
      out.push_back(c.topModelID_);
      // Packs the base into one number, so (3, 3) becomes 3003; -1 marks a cell without a base.
      // Two bases cannot collide while Y stays below 1000.
      out.push_back(c.basePos_ != nullptr ? c.basePos_->X * 1000 + c.basePos_->Y : -1);
    }
  return out;
}

TEST_F(LandEditTest, BackDuringAMoveFromTheMenuLeavesTheBuildingWhereItStoodForTheNextPickUp) {
  auto host = std::make_shared<FakeHost>();
  ScopedService<surface::ScreenHostServices> hostScope{host};
  map_->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  map_->Build(POS(8, 3), 0, ids::SHOP, false, 0, 0, false, true);
  // Taken before the pick-up, so the comparison after the back key covers both steps: neither may
  // leave a trace on the map.
  const std::vector<int32_t> before = Cells(*map_);
  Enter(GameForm::STATE_REPLACE);
  form_.TouchEvent_Replace(POS(3, 3), map_->GetChip(3, 3));
  ASSERT_NE(form_.buildStartPos_, nullptr) << "picked up";
  // The key is set for a single UpdateSoftKeys call and cleared right after it, so it counts as
  // one press.
  host->pulseKeys = stage::ui::Canvas::KEY_SOFT2;  // "戻る"
  EXPECT_TRUE(form_.UpdateSoftKeys());
  host->pulseKeys = 0;
  // The building never left its cell, and the move goes on for the next one.
  EXPECT_EQ(Cells(*map_), before);
  EXPECT_EQ(form_.state_, GameForm::STATE_REPLACE);
  EXPECT_EQ(form_.buildStartPos_, nullptr);
  // A tap on free ground now moves nothing there.
  form_.TouchEvent_Replace(POS(5, 9), map_->GetChip(5, 9));
  // A start left over from the cancelled move would have made this tap a putting down at (5, 9).
  // With none, the tap looks for a building to pick up and finds free ground.
  EXPECT_EQ(form_.buildStartPos_, nullptr);
  EXPECT_EQ(Cells(*map_), before);
  // The other building is picked up and moved as usual.
  form_.TouchEvent_Replace(POS(8, 3), map_->GetChip(8, 3));
  form_.TouchEvent_Replace(POS(5, 9), map_->GetChip(5, 9));
  EXPECT_NE(map_->FindBuilding(5, 9), nullptr);
  EXPECT_EQ(map_->FindBuilding(8, 3), nullptr);
  EXPECT_NE(map_->FindBuilding(3, 3), nullptr) << "the building put back stays";
}

TEST_F(LandEditTest, PickingUpAHouseWithApplicantsAsksFirstAndPuttingItDownSendsThemAway) {
  map_->Build(POS(6, 6), 2, ids::HOUSE, false, 0, 0, false, true);
  auto house = map_->FindBuilding(6, 6);
  ASSERT_NE(house, nullptr);
  auto applicant = std::make_shared<Citizen>();
  applicant->id_ = u"applicant";
  house->preCitizenList_.push_back(Array<std::shared_ptr<Citizen>>{applicant});
  std::vector<int32_t> dialogs;
  std::function<void(bool)> answer;
  // Keeps the callback instead of answering at once, so the form can be checked while the question
  // is still open.
  form_.confirm_ = [&](int32_t id, std::function<void(bool)> a) {
    dialogs.push_back(id);
    answer = std::move(a);
  };
  Enter(GameForm::STATE_REPLACE);
  form_.TouchEvent_Replace(POS(5, 5), map_->GetChip(5, 5));
  ASSERT_EQ(dialogs, std::vector<int32_t>{GameForm::DIALOG_PICK_UP_APPLICANTS});
  EXPECT_EQ(form_.buildStartPos_, nullptr);
  // A refusal leaves nothing picked up, so the next tap is a new pick-up and asks again.
  answer(false);
  EXPECT_EQ(form_.buildStartPos_, nullptr);
  form_.TouchEvent_Replace(POS(5, 5), map_->GetChip(5, 5));
  answer(true);
  ASSERT_NE(form_.buildStartPos_, nullptr);
  // The tap was on (5, 5), but the start holds the base cell of the house.
  EXPECT_TRUE(form_.buildStartPos_->Equals(POS(6, 6)));
  form_.TouchEvent_Replace(POS(11, 11), map_->GetChip(11, 11));
  auto moved = map_->FindBuilding(11, 11);
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(moved->preCitizenList_.empty());
}

TEST_F(LandEditTest, ARebuildShortInOneCurrencyTakesNothingAndShowsThePointsShortNotice) {
  AppData& app = AppData::GetInstance();
  app.pointList_.clear();
  for (int32_t i = 0; i < 2; ++i) {
    auto p = std::make_shared<Point>();
    p->value_ = 10;
    app.pointList_.push_back(p);
  }
  map_->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  auto recipe = std::make_shared<RebuildingData>();
  // Each price is set against the point entry with the same index: 10 of 10 is enough, 11 of 10 is
  // one short. The affordable one comes first, so code that deducted while still checking would
  // leave the first entry at 0 and fail the test.
  recipe->cost_ = Array<int32_t>{10, 11};
  Enter(GameForm::STATE_REPLACE);
  form_.replaceType_ = GameForm::REPLACE_TYPE::REBUILD;
  form_.StartRebuild(POS(3, 3), TypeRecord(ids::SHOP), recipe);
  // A rebuild stays on its cell, so both positions passed are (3, 3).
  form_._replace(POS(3, 3), *ChipModelData::FindData(ids::SHOP), recipe.get(), 0, 0, POS(3, 3), 0);
  EXPECT_EQ(app.pointList_[0]->value_, 10);
  EXPECT_EQ(app.pointList_[1]->value_, 10);
  EXPECT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(form_.state_, GameForm::STATE_REPLACE);
  // With enough of both every price is taken.
  app.pointList_[1]->value_ = 11;
  // StartRebuild is not called again: a refused attempt leaves the form ready for another try with
  // the same recipe.
  form_._replace(POS(3, 3), *ChipModelData::FindData(ids::SHOP), recipe.get(), 0, 0, POS(3, 3), 0);
  EXPECT_EQ(app.pointList_[0]->value_, 0);
  EXPECT_EQ(app.pointList_[1]->value_, 0);
  EXPECT_NE(map_->FindBuilding(3, 3), nullptr);
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
}

// ---- Land height ----

TEST_F(LandEditTest, LandPricesPerCellByModeLayerAndGround) {
  struct Case {
    POS cell;
    int32_t layer;
    LAYER_MODE mode;
    // Zero where the mode has nothing to change: UP at level 4, DOWN on sea, FLAT on land at level
    // 0, and NONE.
    int32_t cost;
  };
  // clang-format off
  const Case cases[] = {
      {{1, 1}, 0, LAYER_MODE::UP, 20},   {{3, 3}, 0, LAYER_MODE::UP, 5},    {{3, 3}, 1, LAYER_MODE::UP, 10},
      {{3, 3}, 2, LAYER_MODE::UP, 30},   {{3, 3}, 3, LAYER_MODE::UP, 50},   {{3, 3}, 4, LAYER_MODE::UP, 0},
      {{3, 3}, 0, LAYER_MODE::DOWN, 10}, {{3, 3}, 1, LAYER_MODE::DOWN, 2},  {{3, 3}, 4, LAYER_MODE::DOWN, 2},
      {{1, 1}, 0, LAYER_MODE::DOWN, 0},  {{3, 3}, 0, LAYER_MODE::FLAT, 0},  {{3, 3}, 3, LAYER_MODE::FLAT, 20},
      {{1, 1}, 0, LAYER_MODE::FLAT, 20}, {{3, 3}, 2, LAYER_MODE::NONE, 0},
  };
  // clang-format on
  Enter(GameForm::STATE_CHANGE_LAYER);
  for (const Case& c : cases) {
    // The layer is written straight into the cell because many cases share (3, 3) and each needs
    // its own starting level.
    map_->GetChip(c.cell).layer_ = c.layer;
    Cursor(c.cell);
    EXPECT_EQ(form_.GetChangeLayerCost(c.mode), c.cost)
        << c.cell.X << "," << c.cell.Y << " layer " << c.layer << " mode " << static_cast<int32_t>(c.mode);
  }
  // Entry 0 of the raising prices is for sea, so land at layer n matches entry n + 1: layer 0
  // costs 5 and layer 3 costs 50. The lowering prices match the layer itself: 10 at layer 0, 2
  // above it.
  EXPECT_EQ(GameForm::CHANGE_LAYER_UP_COSTS, (std::array<int32_t, 5>{20, 5, 10, 30, 50}));
  EXPECT_EQ(GameForm::CHANGE_LAYER_DOWN_COSTS, (std::array<int32_t, 5>{10, 2, 2, 2, 2}));
}

TEST_F(LandEditTest, RaisingALevelFourCellCostsNothingAndLeavesItAtFour) {
  map_->GetChip(4, 4).layer_ = 4;
  Enter(GameForm::STATE_CHANGE_LAYER);
  form_.changeLayerMode_ = LAYER_MODE::UP;
  Cursor(POS(4, 4));
  Decide();
  // The price of 0 at the top level stands for no change, not for a free rise, so level and money
  // are both checked.
  EXPECT_EQ(map_->GetChip(4, 4).layer_, 4);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 1000);
  // A level-3 cell rises to 4 for 50.
  map_->GetChip(4, 4).layer_ = 3;
  Decide();
  EXPECT_EQ(map_->GetChip(4, 4).layer_, 4);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 950);
}

TEST_F(LandEditTest, LoweringLandUnderAHouseCarvesItsFootprintIntoSeaAndRemovesIt) {
  map_->Build(POS(6, 6), 2, ids::HOUSE, false, 0, 0, false, true);
  Enter(GameForm::STATE_CHANGE_LAYER);
  form_.changeLayerMode_ = LAYER_MODE::DOWN;
  Cursor(POS(5, 5));
  // The cursor is on one cell, yet the price covers all nine cells the house stands on, each at
  // level 0 and so 10 apiece.
  EXPECT_EQ(form_.GetChangeLayerCost(), 9 * 10);
  Decide();
  EXPECT_EQ(map_->FindBuilding(6, 6), nullptr);
  EXPECT_EQ(Count(ids::HOUSE), 0);
  for (int32_t y = 4; y <= 6; ++y) {
    for (int32_t x = 4; x <= 6; ++x) EXPECT_EQ(map_->GetChip(x, y).modelID_, ids::SEA) << x << "," << y;
  }
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 1000 - 90);
}

TEST_F(LandEditTest, TooLittleMoneyForTheWholeRangeChangesNothing) {
  // Raising one level-0 cell costs 5, so 9 would pay for one of the two cells but not for both at
  // 10. A raise done cell by cell would leave one cell at level 1 and 4 in money.
  SetMoney(9);
  Enter(GameForm::STATE_CHANGE_LAYER);
  form_.changeLayerMode_ = LAYER_MODE::UP;
  Cursor(POS(4, 4));
  DragTo(POS(3, 4), POS(4, 4));
  Decide();
  EXPECT_EQ(map_->GetChip(3, 4).layer_, 0);
  EXPECT_EQ(map_->GetChip(4, 4).layer_, 0);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 9);
  EXPECT_EQ(Toast::Messages().size(), 1u);
}

TEST_F(LandEditTest, WalkersOnAChangedCellMoveTwelvePixelsALevel) {
  auto walker = std::make_shared<Psnger>();
  walker->crntPos_ = std::make_shared<POS>(7, 7);
  walker->crntY_ = 300;
  map_->psnger_.push_back(walker);
  // A control on the neighbouring cell: only walkers whose crntPos_ is the changed cell may be
  // shifted.
  auto elsewhere = std::make_shared<Psnger>();
  elsewhere->crntPos_ = std::make_shared<POS>(8, 7);
  elsewhere->crntY_ = 300;
  map_->psnger_.push_back(elsewhere);
  Enter(GameForm::STATE_CHANGE_LAYER);
  Cursor(POS(7, 7));
  form_.changeLayerMode_ = LAYER_MODE::UP;
  Decide();
  Decide();
  // Higher ground means a smaller y: two raises of 12 take the walker from 300 to 276.
  EXPECT_EQ(walker->crntY_, 300 - 24);
  form_.changeLayerMode_ = LAYER_MODE::FLAT;
  Decide();
  EXPECT_EQ(map_->GetChip(7, 7).layer_, 0);
  // Flattening drops both levels in one step, so the walker gets the whole 24 back at once.
  EXPECT_EQ(walker->crntY_, 300);
  EXPECT_EQ(elsewhere->crntY_, 300);
}

// ---- The cursor preview ----

TEST_F(LandEditTest, TwoTreesInStockDraggedOverFourFreeCellsMarkTheThirdAndFourthRed) {
  Enter(GameForm::STATE_BUILD);
  form_.StartBuild(TypeRecord(EDIT_TREE));
  TypeRecord(EDIT_TREE)->haveNum_ = 2;
  DragTo(POS(2, 5), POS(5, 5));
  std::vector<int32_t> frames;
  for (const auto& d : form_.GetBuildPosFrames()) frames.push_back(d.frame);
  // Frame 0 marks a cell that can be built on, 1 a red one. The stock of 2 is handed out along the
  // drag, to x = 2 and x = 3, which leaves nothing for x = 4 and x = 5.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(form_.GetBuildStockLeft(), 0);
  // A cell already carrying a tree is red and does not use up the stock.
  map_->Build(POS(3, 5), 0, EDIT_TREE, false, 0, 0, false, true);
  frames.clear();
  for (const auto& d : form_.GetBuildPosFrames()) frames.push_back(d.frame);
  // Now x = 2 takes the first tree, the occupied x = 3 is passed over, x = 4 takes the second and
  // x = 5 finds the stock used up.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 0, 1}));
}

TEST_F(LandEditTest, ARoadOverThreeCellsOneAlreadyRoadCostsTwiceAndShowsRedWhenMoneyIsOneShort) {
  map_->SetModelId(map_->GetChip(4, 8), ChipModelData::GetData(ids::ROAD));
  Enter(GameForm::STATE_BUILD);
  form_.StartBuild(TypeRecord(ids::ROAD));
  DragTo(POS(3, 8), POS(5, 8));
  // Of the three cells, (4, 8) is already road and is not charged, so two are paid for.
  const int64_t cost = 2 * TypeRecord(ids::ROAD)->GetBuildCost();
  struct Case {
    int64_t money;
    bool red;
  };
  // The two sides of the limit: having exactly the cost is enough, one less is not. The price
  // shown stays the same in both.
  for (const Case c : {Case{cost - 1, true}, Case{cost, false}}) {
    SetMoney(c.money);
    const auto label = form_.GetBuildPriceLabel();
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->cost, cost);
    EXPECT_EQ(label->red, c.red) << c.money;
  }
}

TEST_F(LandEditTest, PlacingABuildingOverTheOnlyFrontCellOfAnotherShowsItsNoRoadBalloon) {
  map_->Build(POS(6, 6), 0, ids::SHOP, false, 0, 0, false, true);
  auto shop = map_->FindBuilding(6, 6);
  const auto fronts = map_->GetFrontPosList(map_->GetChip(6, 6), true);
  // With a single front cell, covering it is sure to leave the shop without one; the index 0 used
  // below needs this check too.
  ASSERT_EQ(fronts.size(), 1u);
  Enter(GameForm::STATE_BUILD);
  form_.StartBuild(TypeRecord(ids::SHOP));
  // The cursor cell is written by hand here, so the out-of-range flag is cleared by hand as well.
  form_.outrange_ = false;
  Cursor(POS(fronts[0].X, fronts[0].Y));
  // The second argument says whether the shop has its road at present. It is true here, so the
  // balloon can come only from the building about to be placed on the front cell.
  EXPECT_TRUE(form_.NoRoadBalloon(*shop, true));
  Cursor(POS(10, 10));
  EXPECT_FALSE(form_.NoRoadBalloon(*shop, true));
  // Outside the placement modes only a missing road shows it.
  Enter(GameForm::STATE_MAIN);
  Cursor(POS(fronts[0].X, fronts[0].Y));
  EXPECT_FALSE(form_.NoRoadBalloon(*shop, true));
  EXPECT_TRUE(form_.NoRoadBalloon(*shop, false));
}

// ---- Remembered houses and invitations ----

TEST_F(LandEditTest, ARememberedHouseComesBackWithItsResidentsUnlessTheMapIsFull) {
  auto resident = std::make_shared<Citizen>();
  resident->id_ = u"00000000-0000-0000-0000-00000000000a";
  resident->age_ = CitizenData::AGE::ADULT;
  auto backup = std::make_shared<BackupHouse>();
  backup->modelData_ = TypeRecord(ids::HOUSE)->data_;
  backup->citizenList_.push_back(resident);
  map_->backupHouseList_.push_back(backup);
  map_->mapData_ = std::make_shared<MapData>();
  // A limit of 0 makes even a map without buildings count as full.
  map_->mapData_->buildingMax_ = 0;
  Enter(GameForm::STATE_RESTORE_HOUSE);
  form_.bkHouse_ = backup;
  Cursor(POS(6, 6));
  form_.TouchEvent_RestoreHouse(POS(6, 6));
  EXPECT_EQ(map_->FindBuilding(6, 6), nullptr);
  EXPECT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(form_.state_, GameForm::STATE_RESTORE_HOUSE);

  map_->mapData_->buildingMax_ = 10;
  // The form still holds the same remembered house after the refusal, so the second try succeeds
  // without choosing it again.
  form_.TouchEvent_RestoreHouse(POS(6, 6));
  auto house = map_->FindBuilding(6, 6);
  ASSERT_NE(house, nullptr);
  ASSERT_EQ(house->citizenList_.size(), 1u);
  // The very same Citizen object moves back in, not a copy.
  EXPECT_EQ(house->citizenList_[0], resident);
  EXPECT_TRUE(map_->backupHouseList_.empty());
  // The resident is also out on the map as a walker straight away, recognised by the id.
  EXPECT_TRUE(std::any_of(map_->psnger_.begin(), map_->psnger_.end(),
                          [&](const auto& p) { return p->citizenId_ == resident->id_; }));
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
}

TEST_F(LandEditTest, AnInvitationMarksTheSpotBringsTheGuestOnTheMapAndReturnsToTheMainStateAtOnce) {
  auto guest = std::make_shared<PreCitizen>();
  guest->data_ = std::make_shared<CitizenData>();
  guest->data_->id_ = 42;
  guest->data_->inviteTalk_ = u"hello";
  Enter(GameForm::STATE_INVITE);
  form_.invitePreCitizen_ = guest;
  Cursor(POS(7, 8));
  Decide();
  ASSERT_NE(map_->invite_, nullptr);
  EXPECT_TRUE(map_->invite_->pos_->Equals(POS(7, 8)));
  EXPECT_EQ(map_->invite_->stat_, Map::Invite::STAT::NOT_READY);
  ASSERT_EQ(map_->psnger_.size(), 1u);
  EXPECT_EQ(map_->psnger_[0]->category_, CitizenData::CATEGORY::INVITE);
  EXPECT_EQ(form_.invitePreCitizen_, nullptr);
  // The form goes back while the invitation is still NOT_READY; it doesn't wait for the guest to
  // reach the spot.
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
}

// ---- Opening a tapped building ----

TEST_F(LandEditTest, ASecondTapOpensTheScreenOfTheBuildingsKindByNameAndNothingWhereNoneIsRegistered) {
  map_->Build(POS(6, 6), 2, ids::HOUSE, false, 0, 0, false, true);
  map_->Build(POS(10, 3), 0, ids::SHOP, false, 0, 0, false, true);
  auto house = map_->FindBuilding(6, 6);
  // The house gets a resident, so this test covers the screen of a lived-in house only.
  house->citizenList_.push_back(std::make_shared<Citizen>());
  std::vector<ScreenRequest> made;
  const auto record = [&](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    made.push_back(r);
    return std::make_shared<GameForm>();
  };
  ScreenRegistry::Clear();
  EXPECT_FALSE(form_.openBuilding_(*house));
  ScreenRegistry::Register(u"SubFormHouseSub", record);
  ScreenRegistry::Register(u"SubFormBuildingInfoSub", record);
  EXPECT_TRUE(form_.openBuilding_(*house));
  EXPECT_TRUE(form_.openBuilding_(*map_->FindBuilding(10, 3)));
  // The registered function refers to the local list made, so it must not stay in the registry
  // after the test ends.
  ScreenRegistry::Clear();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].name, String(u"SubFormHouseSub"));
  // The first two arguments are the base cell of the building.
  EXPECT_EQ(made[0].args, (std::vector<int64_t>{6, 6, 0}));
  EXPECT_EQ(made[1].name, String(u"SubFormBuildingInfoSub"));
  EXPECT_EQ(made[1].args, (std::vector<int64_t>{10, 3, 0}));
}

TEST(HeadList, OneHeadStartsTwelveLeftOfTheCentreThreeStartThirtyNineLeftTwentySevenApart) {
  GameForm form;
  EXPECT_EQ(form.HeadListX(1, 100), (std::vector<int32_t>{88}));
  // The middle head of three stands where a single one does, at 88; the others are one step of 27
  // to either side, at 61 and 115.
  EXPECT_EQ(form.HeadListX(3, 100), (std::vector<int32_t>{61, 88, 115}));
  EXPECT_TRUE(form.HeadListX(0, 100).empty());
}

// A ripe plant zone is harvested on the tap (four of its crop, the plot
// emptied) and a school's finished item handed over (one, the development
// cleared) instead of the kind's screen; unripe or unfinished, the kind's
// screen opens and nothing is taken.
TEST_F(LandEditTest, ATapHarvestsARipePlotAndCollectsAFinishedSchoolItem) {
  map_->Build(POS(10, 3), 0, ids::SHOP, false, 0, 0, false, true);
  auto b = map_->FindBuilding(10, 3);
  auto item = std::make_shared<ItemData>();
  item->id_ = 77;
  AppData& app = AppData::GetInstance();
  app.itemList_.clear();
  for (int32_t i = 0; i < 3; ++i) {
    app.itemList_.push_back(std::make_shared<Item>());
    auto d = std::make_shared<ItemData>();
    // The school's item has the id 77 but sits at index 2. The expected arguments carry the index,
    // so passing the id instead would fail.
    d->id_ = i == 2 ? 77 : i;
    app.itemList_.back()->data_ = d;
  }
  struct Case {
    const char* name;
    int32_t category;
    bool done;
    const char16_t* screen;
    std::vector<int64_t> args;
  };
  // clang-format off
  const Case cases[] = {
      {"ripe plot",
       ChipModelData::CATEGORY::PLANT_ZONE,
       true,
       u"SubFormGetChipModelSub",
       {EDIT_TREE, 4}},
      {"growing plot",
       ChipModelData::CATEGORY::PLANT_ZONE,
       false,
       u"SubFormPlantZoneSub",
       {10, 3, 0}},
      {"finished item",
       ChipModelData::CATEGORY::SCHOOL,
       true,
       u"SubFormGetSub",
       {-1, 2, 1}},
      {"item under way",
       ChipModelData::CATEGORY::SCHOOL,
       false,
       u"SubFormItemDevelopListSub",
       {10, 3, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    b->modelData_->category_ = c.category;
    if (c.category == ChipModelData::CATEGORY::PLANT_ZONE) {
      b->SetPlant(TypeRecord(EDIT_TREE)->data_, 10);
      // Ten steps are needed: 10 makes the crop ripe, 9 leaves it one short. The school's item
      // below uses the same numbers.
      b->AddPlantProgress(c.done ? 10 : 9);
    } else {
      b->itemDevelop_ = std::make_shared<Item::Develop>();
      b->itemDevelop_->Init(item, 10);
      b->itemDevelop_->AddProgress(c.done ? 10 : 9);
    }
    std::vector<ScreenRequest> made;
    ScreenRegistry::Clear();
    // Only the expected screen is registered, so a request for a different one would leave the
    // list empty and fail the size check.
    ScreenRegistry::Register(c.screen, [&](const ScreenRequest& r) -> ScreenRegistry::FormRef {
      made.push_back(r);
      return std::make_shared<GameForm>();
    });
    EXPECT_TRUE(form_.openBuilding_(*b));
    ScreenRegistry::Clear();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].name, String(c.screen));
    EXPECT_EQ(made[0].args, c.args);
    if (c.category == ChipModelData::CATEGORY::PLANT_ZONE) {
      EXPECT_EQ(b->IsPlanting(), !c.done);
      // A harvest sets the progress back to 0, while a tap on a growing plot leaves its 9
      // untouched.
      EXPECT_EQ(b->plantProgress_, c.done ? 0 : 9);
    } else {
      EXPECT_EQ(b->itemDevelop_ == nullptr, c.done);
    }
    // Crop and development are both cleared whatever the case was, so the next one starts with
    // neither.
    b->InitPlant();
    b->itemDevelop_ = nullptr;
  }
  // The category was changed in place on the building's type data and the item list belongs to
  // AppData, so both are reset by hand.
  b->modelData_->category_ = -1;
  app.itemList_.clear();
}

}  // namespace
}  // namespace ardel::game::testing
