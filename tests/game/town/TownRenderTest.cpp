// The town map's insertion into the draw list: depths of covered cells, which
// pass carries which cell, the hidden-buildings assist mode, the height
// numbers, the dynamic cell walk; and the screen's frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/town/GameForm.h"
#include "game/town/TownWalkers.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

using stage::ui::Graphics;

class TownRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto big = Type(ids::BIG, ChipModelData::TYPE::BUILDING_2x2, 1);
    big->depth_ = 3;
    auto sea = Type(ids::SEA, ChipModelData::TYPE::ROAD, 0);
    sea->category_ = ChipModelData::CATEGORY::SEA;
    sea->move_ = true;
    LoadTypes({big, sea});
    map_ = StartMap(Layout(12, 12).Cell(0, 0, ids::SEA).Cell(1, 0, ids::SEA));
    form_.map_ = map_;
    form_.state_ = GameForm::STATE_MAIN;
    form_.isTopForm_ = [] { return true; };
  }
  std::vector<DrawList::Record> Records(int32_t type) const {
    std::vector<DrawList::Record> out;
    const DrawList& list = GameForm::GameObjects();
    for (int32_t i = 0; i < list.Count(); ++i) {
      if (list.At(i)[DrawList::GOBJP_TYPE] == type) out.push_back(list.At(i));
    }
    return out;
  }
  void Insert(int32_t draw) {
    GameForm::GameObjects().ClearZSortObjects();
    form_.InsertMapChip_Main(g_, 0, 0, draw, nullptr);
  }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  GameForm form_;
  Graphics g_;
};

TEST_F(TownRenderTest, EveryCoveredCellOfASizeOneBuildingTakesTheDepthOfItsFrontRow) {
  map_->Build(POS(10, 10), 1, ids::BIG, false, 0, 0, false, true);
  Insert(GameForm::DRAW::STATIC);
  const auto grounds = Records(DrawList::GOBJTYPE_MAPCHIP_LOW);
  int32_t covered = 0;
  for (const auto& r : grounds) {
    const int32_t x = r[DrawList::GOBJP_ID] % 100, y = r[DrawList::GOBJP_ID] % 10000 / 100;
    if ((x == 9 || x == 10) && (y == 9 || y == 10)) {
      ++covered;
      EXPECT_EQ(r[DrawList::GOBJP_DEPTH], DrawList::FixedDepth(252.0f - 3.0f - 1.0f)) << x << "," << y;
    }
  }
  EXPECT_EQ(covered, 4);
  // An uncovered cell keeps its own depth: (3, 4) lies at 24 + 7 x 12.
  const auto own = std::find_if(grounds.begin(), grounds.end(),
                                [](const auto& r) { return r[DrawList::GOBJP_ID] % 10000 == 3 + 100 * 4; });
  ASSERT_NE(own, grounds.end());
  EXPECT_EQ((*own)[DrawList::GOBJP_DEPTH], DrawList::FixedDepth(24.0f + 7 * 12 - 1));
}

TEST_F(TownRenderTest, StillGroundIsStaticAndTheAnimatedSeaAndItsShoreAreDynamic) {
  Insert(GameForm::DRAW::STATIC);
  const auto still = Records(DrawList::GOBJTYPE_MAPCHIP_LOW);
  EXPECT_EQ(still.size(), 12u * 12u - 2u);
  EXPECT_TRUE(std::none_of(still.begin(), still.end(),
                           [](const auto& r) { return r[DrawList::GOBJP_ID] / 10000 == ids::SEA; }));

  form_.camX_ = -300, form_.camY_ = -100;
  Insert(GameForm::DRAW::DYNAMIC);
  const auto moving = Records(DrawList::GOBJTYPE_MAPCHIP_LOW);
  const auto seaCells = std::count_if(moving.begin(), moving.end(), [](const auto& r) {
    return r[DrawList::GOBJP_ID] / 10000 == ids::SEA && r[DrawList::GOBJP_LAYER] == 8;
  });
  EXPECT_EQ(seaCells, 2);
  // Land cells whose front neighbours are not land (the sea, the map's edge)
  // get shore waves of the sea model.
  const auto waves = std::count_if(moving.begin(), moving.end(), [](const auto& r) {
    return r[DrawList::GOBJP_ID] / 10000 == ids::SEA && r[DrawList::GOBJP_LAYER] != 8;
  });
  EXPECT_GT(waves, 0);
}

TEST_F(TownRenderTest, HidingBuildingsLeavesTheGroundButInsertsNoBuilding) {
  map_->Build(POS(5, 5), 1, ids::BIG, false, 0, 0, false, true);
  map_->GetChip(5, 5).StopConstruct();
  form_.state_ = GameForm::STATE_DESTROY;
  AppData::GetInstance().SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, GameForm::BUILD_ASSIST_BTN::HIDE);
  Insert(GameForm::DRAW::STATIC);
  EXPECT_TRUE(Records(DrawList::GOBJTYPE_MAPCHIP).empty());
  EXPECT_FALSE(Records(DrawList::GOBJTYPE_MAPCHIP_LOW).empty());
  AppData::GetInstance().SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, GameForm::BUILD_ASSIST_BTN::NORMAL);
  Insert(GameForm::DRAW::STATIC);
  const auto tops = Records(DrawList::GOBJTYPE_MAPCHIP);
  ASSERT_EQ(tops.size(), 1u);
  EXPECT_EQ(tops[0][DrawList::GOBJP_ID], 5 + 100 * 5 + 10000 * ids::BIG);
}

TEST_F(TownRenderTest, TheHeightModeNumbersEachOpenCellSeaAsZero) {
  form_.state_ = GameForm::STATE_CHANGE_LAYER;
  map_->GetChip(4, 4).AddLayer(2);
  Insert(GameForm::DRAW::STATIC);
  const auto numbers = Records(DrawList::GOBJTYPE_NUM_IMAGE);
  EXPECT_EQ(numbers.size(), 12u * 12u - 2u);
  Insert(GameForm::DRAW::DYNAMIC);
  const auto dyn = Records(DrawList::GOBJTYPE_NUM_IMAGE);
  ASSERT_FALSE(dyn.empty());
  for (const auto& r : dyn) EXPECT_EQ(r[DrawList::GOBJP_ID], 0);  // only the animated sea is dynamic
  Insert(GameForm::DRAW::STATIC);
  const auto raised = std::find_if(numbers.begin(), numbers.end(), [&](const auto& r) {
    return r[DrawList::GOBJP_X] == map_->GetChip(4, 4).GetCenterX();
  });
  ASSERT_NE(raised, numbers.end());
}

TEST_F(TownRenderTest, TheDynamicWalkVisitsOnlyCellsThatCanBeInView) {
  std::vector<GameForm::CellLocation> all, visible;
  form_.EnumerateCellLocations(GameForm::DRAW::STATIC, all);
  EXPECT_EQ(all.size(), 144u);
  EXPECT_EQ(all[1].Xi, 1);
  EXPECT_EQ(all[1].Yi, 0);
  form_.viewW_ = 96, form_.viewH_ = 48;
  form_.camX_ = 0, form_.camY_ = 100;
  form_.EnumerateCellLocations(GameForm::DRAW::DYNAMIC, visible);
  EXPECT_LT(visible.size(), all.size());
  // Every cell whose diamond reaches into the view (0..96, 100..148) is visited.
  for (const auto& c : all) {
    const MapChip& chip = map_->GetChip(c.Xi, c.Yi);
    const bool inView = chip.drawX_ + 48 > 0 && chip.drawX_ < 96 && chip.drawY_ + 24 > 100 && chip.drawY_ < 148;
    if (!inView) continue;
    EXPECT_TRUE(
        std::any_of(visible.begin(), visible.end(), [&](const auto& v) { return v.Xi == c.Xi && v.Yi == c.Yi; }))
        << c.Xi << "," << c.Yi;
  }
}

TEST_F(TownRenderTest, TheZoomIsClampedIntoItsLimitsAndThePictureFitsTheWidestZoom) {
  form_.viewW_ = 480, form_.viewH_ = 320;
  form_.scale_ = 10;
  EXPECT_TRUE(form_.ClampScale());
  EXPECT_EQ(form_.scale_, 50);
  form_.scale_ = 900;
  form_.ClampScale();
  EXPECT_EQ(form_.scale_, 240);
  int32_t w = 0, h = 0;
  form_.GameScreenLayout(w, h);
  EXPECT_EQ(w, 961);
  EXPECT_EQ(h, 641);
}

TEST_F(TownRenderTest, FastModeRunsTwoLogicPassesAFrameAndOtherStatesNone) {
  AppData& app = AppData::GetInstance();
  form_.ChangeState(GameForm::STATE_MAIN);
  form_.map_ = map_;
  app.SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 0);
  form_.Update();
  EXPECT_EQ(form_.townPasses_, 1);
  app.SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 1);
  form_.Update();
  EXPECT_EQ(form_.townPasses_, 3);
  EXPECT_EQ(form_.frame2_, 2);
  form_.ChangeState(GameForm::STATE_BUILD);
  form_.Update();
  EXPECT_EQ(form_.townPasses_, 3);
  EXPECT_EQ(GameForm::PassesPerFrame(true, true), 10);
}

// A saved pinch value of 0 restores the value the pinch's mapping gives the
// zoom: the next gesture goes on from the zoom in its direction, spreading
// in and pinching out, at every zoom.
TEST_F(TownRenderTest, ASavedPinchOfZeroGoesOnFromTheZoomInTheGesturesDirection) {
  struct Case {
    int32_t scale, spread, pinch;
  };
  // Steps of 5: spreading from 100 % leaves the dead zone at once (140 +
  // 5), pinching in from it drops to its lower edge (100 - 5).
  const Case cases[] = {{80, 85, 75}, {100, 105, 95}, {110, 115, 105}, {150, 155, 145}};
  AppData& app = AppData::GetInstance();
  int64_t now = 100000;
  for (const Case& c : cases) {
    EXPECT_EQ(GameForm::PinchZoom(GameForm::PinchValueOf(c.scale)), c.scale) << c.scale << " %";
    for (const int32_t step : {5, -5}) {
      app.SetSaveI(AppData::SAVEI_SCALE, c.scale);
      app.SetSaveI(AppData::SAVEI_PINCH_SCALE_VALUE, 0);
      form_.ChangeState(GameForm::STATE_MAIN);
      ASSERT_EQ(form_.scale_, c.scale);
      form_.TypePinch(step, now += 1000, false);  // a new gesture
      EXPECT_EQ(form_.scale_, step > 0 ? c.spread : c.pinch) << "from " << c.scale << " % by " << step;
    }
  }
}

TEST_F(TownRenderTest, EnteringAStateRestoresTheViewAndASavedPinchOfZeroKeepsTheZoom) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_SCALE, 110);
  app.SetSaveI(AppData::SAVEI_PINCH_SCALE_VALUE, 0);
  app.SetSaveI(AppData::SAVEI_CAMERA_X, 33);
  form_.ChangeState(GameForm::STATE_ANALYTICS);
  EXPECT_EQ(form_.scale_, 110);
  EXPECT_EQ(form_.pinchScaleValue_, 150) << "the pinch value that means 110 %";
  EXPECT_EQ(form_.camX_, 33);
  EXPECT_TRUE(form_.resetOffscreen_);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_GAME_STATE), GameForm::STATE_ANALYTICS);
  EXPECT_EQ(form_.GetBuildAssistBtn(), GameForm::BUILD_ASSIST_BTN::HIDE);
  form_.ChangeState(GameForm::STATE_MAIN);
  EXPECT_EQ(form_.GetBuildAssistBtn(), GameForm::BUILD_ASSIST_BTN::NONE);
}

// The distribution map: a level tile on every open land cell at the cell's
// flat centre, under the buildings' depth; its frame is the value of the
// shown kind of the building standing there; the buildings over it follow
// the assist mode, slopes and the sea get nothing of theirs.
TEST_F(TownRenderTest, TheDistributionMapTilesEachOpenLandCellWithItsBuildingsLevel) {
  map_ = StartMap(Layout(12, 12)
                      .Cell(0, 0, ids::SEA)
                      .Cell(1, 0, ids::SEA)
                      .Cell(3, 0, ids::GRASS, -1, 0, 0, 0)
                      .Cell(2, 2, ids::GRASS, ids::SLOPE)
                      .Cell(4, 6, ids::GRASS, -1, 0, 0, -1, 1));
  form_.map_ = map_;
  form_.state_ = GameForm::STATE_ANALYTICS;
  map_->Build(POS(5, 5), 0, ids::SHOP, false, 0, 0, false, true);
  map_->Build(POS(8, 6), 2, ids::HOUSE, false, 0, 0, false, true);
  map_->Build(POS(10, 10), 1, ids::BIG, false, 0, 0, false, true);
  for (const POS& p : {POS(5, 5), POS(8, 6), POS(10, 10)}) map_->GetChip(p).StopConstruct();
  const auto shop = map_->GetBuildingAt(5, 5), house = map_->GetBuildingAt(8, 6);
  ASSERT_TRUE(shop && house);
  const auto tiles = [&] {
    GameForm::GameObjects().ClearZSortObjects();
    form_.InsertAnalytics(g_, 0, 0);
    std::map<std::pair<int32_t, int32_t>, DrawList::Record> out;
    for (const auto& r : Records(DrawList::GOBJTYPE_GAME)) {
      EXPECT_EQ(r[DrawList::GOBJP_SEB], Res::RESGAME_SEB::SELECT_FRAME_2);
      const POS cell = map_->GetCellLocation(r[DrawList::GOBJP_X], r[DrawList::GOBJP_Y]);
      out[{cell.X, cell.Y}] = r;
    }
    return out;
  };
  using K = GameForm::ANALYTICS_TYPE;
  struct Case {
    int32_t kind, shopBonus, houseBonus, sales, shopLevel, houseLevel;
  };
  // clang-format off
  const Case cases[] = {
      // The shop's land price is its type's 100 and what it was given, up to 500.
      {K::LAND_PRICE, 250, 0, 0, 3, 0},
      {K::LAND_PRICE, 0, 0, 0, 1, 0},
      {K::LAND_PRICE, 900, 0, 0, 5, 0},
      // The house's popularity is its type's 10 and what it was given; the
      // shop has none.
      {K::POPULAR, 300, 380, 0, 0, 3},
      {K::POPULAR, 0, 80, 0, 0, 0},
      // Neither has comfort.
      {K::COMFORTABLE_LIVING, 300, 300, 0, 0, 0},
      // Sales by fifties, up to 9; nothing for none or a loss.
      {K::SALES, 0, 0, 360, 7, 7},
      {K::SALES, 0, 0, 49, 0, 0},
      {K::SALES, 0, 0, 2000, 9, 9},
      {K::SALES, 0, 0, -400, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    form_.analyticsType_ = c.kind;
    shop->bonusValue_[0] = c.shopBonus, shop->bonusValue_[1] = c.shopBonus;
    house->bonusValue_[1] = c.houseBonus, house->bonusValue_[2] = c.houseBonus;
    shop->yearlySales_ = house->yearlySales_ = c.sales;
    const auto shown = tiles();
    const std::string what = "kind " + std::to_string(c.kind) + " sales " + std::to_string(c.sales);
    ASSERT_EQ(shown.count({5, 5}), 1u) << what;
    EXPECT_EQ(shown.at({5, 5})[DrawList::GOBJP_FRAME], c.shopLevel) << what;
    // Every cell of the house's 3 x 3 footprint shows its level.
    for (int32_t y = 4; y <= 6; ++y) {
      for (int32_t x = 6; x <= 8; ++x) {
        ASSERT_EQ(shown.count({x, y}), 1u) << x << "," << y;
        EXPECT_EQ(shown.at({x, y})[DrawList::GOBJP_FRAME], c.houseLevel) << what << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(shown.at({1, 5})[DrawList::GOBJP_FRAME], 0) << "bare ground is level 0";
  }

  const auto shown = tiles();
  // Every open land cell has one tile: not the two sea cells, nor the closed one.
  EXPECT_EQ(shown.size(), 12u * 12u - 3u);
  EXPECT_EQ(shown.count({0, 0}) + shown.count({1, 0}) + shown.count({3, 0}), 0u);
  // At the cell's flat centre, a raised cell too, just under its depth.
  const MapChip& raised = map_->GetChip(4, 6);
  ASSERT_EQ(shown.count({4, 6}), 1u);
  EXPECT_EQ(shown.at({4, 6})[DrawList::GOBJP_X], raised.drawX_ + 24);
  EXPECT_EQ(shown.at({4, 6})[DrawList::GOBJP_Y], raised.drawY_ + 12);
  EXPECT_EQ(shown.at({4, 6})[DrawList::GOBJP_DEPTH], DrawList::FixedDepth(map_->GetDepth(raised) - 1.0f));
  // A covered cell of the big building lies under the building's front row:
  // (10, 9) at 24 + 19 x 12, less its depth 3, less 1.
  EXPECT_EQ(shown.at({9, 9})[DrawList::GOBJP_DEPTH], DrawList::FixedDepth(252.0f - 3.0f - 1.0f));

  // The buildings over the tiles: none while hidden (as the map opens), solid
  // when shown, see-through when so chosen; the slope never.
  AppData& app = AppData::GetInstance();
  struct Assist {
    int32_t mode;
    size_t tops;
    int32_t render;
  };
  for (const Assist& a :
       {Assist{GameForm::BUILD_ASSIST_BTN::HIDE, 0, 0}, Assist{GameForm::BUILD_ASSIST_BTN::NORMAL, 3, 0},
        Assist{GameForm::BUILD_ASSIST_BTN::RENDER, 3, 1}}) {
    app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, a.mode);
    tiles();
    const auto tops = Records(DrawList::GOBJTYPE_MAPCHIP);
    ASSERT_EQ(tops.size(), a.tops) << "mode " << a.mode;
    for (const auto& r : tops) {
      EXPECT_EQ(r[DrawList::GOBJP_RENDER], a.render) << "mode " << a.mode;
      EXPECT_EQ(r[DrawList::GOBJP_LAYER], 0);
      EXPECT_EQ(r[DrawList::GOBJP_DARK], 0);
      EXPECT_NE(r[DrawList::GOBJP_ID] / 10000, ids::SLOPE);
    }
  }
  EXPECT_TRUE(Records(DrawList::GOBJTYPE_MAPCHIP_LOW).empty()) << "the map shows no ground of its own";
}

// A building drawn half see-through while it is being built stands in the
// static layer; the town tick that finishes it has the town form draw that
// layer again (the map asks through the town screen's own services), so it
// does not stay see-through once built.
TEST_F(TownRenderTest, TheTownTickThatFinishesABuildingHasTheStaticLayerDrawnAgain) {
  ScopedService<TownPeopleServices> people;
  ScopedService<TownScreenServices> screen;
  InstallTownServices();
  GameForm* const before = GameForm::current_;
  GameForm::current_ = &form_;
  ChipModelData::FindData(ids::BIG)->constructTimeInterval_ = 1;
  map_->Build(POS(6, 6), 1, ids::BIG, true, 0, 0, false, true);
  Insert(GameForm::DRAW::STATIC);
  const auto built = Records(DrawList::GOBJTYPE_MAPCHIP);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0][DrawList::GOBJP_RENDER], 1) << "see-through while being built";
  int32_t asked = 0, ticks = 0;
  while (map_->GetChip(6, 6).isConstructing() && ticks < 20) {
    form_.resetOffscreen_ = false;
    map_->UpdateChips();
    ++ticks;
    asked += form_.resetOffscreen_ ? 1 : 0;
  }
  EXPECT_EQ(ticks, 6) << "three stages of two ticks";
  EXPECT_TRUE(form_.resetOffscreen_) << "the finishing tick asks for the static layer again";
  EXPECT_EQ(asked, 1) << "only the finishing tick asks";
  Insert(GameForm::DRAW::STATIC);
  const auto finished = Records(DrawList::GOBJTYPE_MAPCHIP);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0][DrawList::GOBJP_RENDER], 0) << "drawn solid once built";
  GameForm::current_ = before;
}

// The digit key 4 held runs five times the passes in a debug build, and
// nothing more in another.
TEST_F(TownRenderTest, TheDigitKeyFourHeldRunsFiveTimesThePassesOnlyInADebugBuild) {
  auto host = std::make_shared<FakeHost>();
  ScopedService<surface::ScreenHostServices> hostScope{host};
  AppData& app = AppData::GetInstance();
  form_.ChangeState(GameForm::STATE_MAIN);
  form_.map_ = map_;
  app.SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 0);
  const bool debug = stage::Config::DEBUG;
  struct Case {
    bool debug;
    int32_t held, passes;
  } cases[] = {{false, 16, 1}, {true, 0, 1}, {true, 16, 5}, {true, 8, 1}};
  for (const Case& c : cases) {
    stage::Config::DEBUG = c.debug;
    host->heldKeys = c.held;
    const int32_t before = form_.townPasses_;
    form_.Update();
    EXPECT_EQ(form_.townPasses_ - before, c.passes) << "debug " << c.debug << ", keys " << c.held;
  }
  stage::Config::DEBUG = debug;
}

// Entering a state leaves nothing of the last one moving: the flick, the
// glide's speed, the area builder and its wait, the form's dialog; and a
// screen that comes over the town stops the flick.
TEST_F(TownRenderTest, EnteringAStateStopsTheFlickTheGlideAndTheBuilderAndACoveringScreenStopsTheFlick) {
  struct Town : GameForm {
    void SetDialog(std::shared_ptr<SubForm> d) { dialog_ = std::move(d); }
  } town;
  town.map_ = map_;
  town.SetDialog(std::make_shared<SubForm>());
  town.touchCameraSpeedX_ = 12, town.touchCameraSpeedZ_ = -7;
  town.focusSpeed_ = 77;
  town.viewConstructer_ = true, town.constructerFrame_ = 9, town.waitFrame_ = 5;
  town.ChangeState(GameForm::STATE_BUILD);
  EXPECT_EQ(town.Dialog(), nullptr);
  EXPECT_EQ(town.touchCameraSpeedX_, 0.0f);
  EXPECT_EQ(town.touchCameraSpeedZ_, 0.0f);
  EXPECT_EQ(town.focusSpeed_, GameForm::FOCUS_SPEED_DEF);
  EXPECT_FALSE(town.viewConstructer_);
  EXPECT_EQ(town.constructerFrame_, 0);
  EXPECT_EQ(town.waitFrame_, 0);

  town.ChangeState(GameForm::STATE_MAIN);
  town.map_ = map_;
  town.touchCameraSpeedX_ = 12, town.touchCameraSpeedZ_ = -7;
  town.OnTopFormChangedToSubForm();
  const int32_t camX = town.camX_, camY = town.camY_;
  town.CarryFlick();
  EXPECT_EQ(town.touchCameraSpeedX_, 0.0f);
  EXPECT_EQ(town.touchCameraSpeedZ_, 0.0f);
  EXPECT_EQ(town.camX_, camX);
  EXPECT_EQ(town.camY_, camY);
}

}  // namespace
}  // namespace ardel::game::testing
