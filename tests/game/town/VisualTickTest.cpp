// The town's visual tick, run by every shown frame of the town screen: a
// cell's effect plays out its frames and a flying coin turns through its
// animation even while a state other than the main one holds the town still.
#include <gtest/gtest.h>

#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/MapTownServices.h"
#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

// Sheet lengths of the effect and game packs: the two effect sheets of 5 and
// 3 frames, the coin of 4.
class SheetLengths : public LayoutResourceServices {
 public:
  int32_t SpriteFrameCount(PACK pack, int32_t sebId) override {
    if (pack == PACK::EFFECT) return sebId == 1 ? 5 : sebId == 2 ? 3 : 0;
    if (pack == PACK::GAME && sebId == 11) return 4;
    return 0;
  }
};

class VisualTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTypes();
    map_ = StartMap(Layout(8, 8));
    form_.isTopForm_ = [] { return true; };
  }
  void Enter(int32_t state) {
    form_.ChangeState(state);
    form_.map_ = map_;
  }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  ScopedService<TownServices> town_{std::make_shared<MapTownServices>()};
  ScopedService<LayoutResourceServices> sheets_{std::make_shared<SheetLengths>()};
  std::shared_ptr<Map> map_;
  GameForm form_;
};

TEST_F(VisualTickTest, AnEffectEndsAfterAsManyFramesAsItsSheetHoldsWhateverTheState) {
  struct Case {
    int32_t state, effect, frames;
  };
  // clang-format off
  const Case cases[] = {
      {GameForm::STATE_MAIN, MapChip::EFFECT::A_1, 5},
      {GameForm::STATE_BUILD, MapChip::EFFECT::A_00_SECCHI, 5},
      {GameForm::STATE_DESTROY, MapChip::EFFECT::B_0, 3},
      {GameForm::STATE_CHANGE_LAYER, MapChip::EFFECT::B_01_MINUS, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.state << " effect " << c.effect);
    Enter(c.state);
    MapChip& cell = map_->GetChip(3, 4);
    cell.StartEffect(c.effect);
    for (int32_t i = 0; i < c.frames; ++i) {
      EXPECT_TRUE(cell.isEffecting()) << "frame " << i;
      form_.Update();
    }
    EXPECT_EQ(cell.effectFrame_, c.frames);
    EXPECT_FALSE(cell.isEffecting());
    form_.Update();
    EXPECT_EQ(cell.effectFrame_, c.frames) << "an ended effect stays at its end";
    // A cell with no effect started stays without one.
    EXPECT_EQ(map_->GetChip(5, 5).effectFrame_, -1);
  }
}

// One frame ticks cells of both effect sheets and a coin: each runs on the
// length of its own sheet, whichever cell the frame reached first.
TEST_F(VisualTickTest, CellsOfBothSheetsAndACoinTickedInOneFrameEachKeepTheirOwnLength) {
  Enter(GameForm::STATE_MAIN);
  MapChip& shortFirst = map_->GetChip(1, 0);
  MapChip& longer = map_->GetChip(2, 0);
  MapChip& shortLast = map_->GetChip(7, 7);
  shortFirst.StartEffect(MapChip::EFFECT::B_0);
  longer.StartEffect(MapChip::EFFECT::A_1);
  shortLast.StartEffect(MapChip::EFFECT::B_01_KOUKA_ARI);
  auto coin = std::make_shared<MapChip::Coin>();
  coin->parabola_ = std::make_shared<Parabola>();
  coin->parabola_->Set(0, 0, 400, 0, 60, 3.5f);
  map_->GetChip(3, 0).coinList_.push_back(coin);
  for (int32_t i = 0; i < 6; ++i) map_->Update2();
  EXPECT_EQ(shortFirst.effectFrame_, 3);
  EXPECT_EQ(longer.effectFrame_, 5);
  EXPECT_EQ(shortLast.effectFrame_, 3);
  EXPECT_EQ(coin->frame_, 6 % 4);
}

TEST_F(VisualTickTest, OutsideTheMainStateTheTownStandsStillWhileCoinsAndEffectsMove) {
  Enter(GameForm::STATE_REPLACE);
  MapChip& site = map_->GetChip(2, 2);
  site.StartConstruct(10);
  const int32_t built = site.construct_->constructTime_;
  MapChip& till = map_->GetChip(6, 1);
  auto coin = std::make_shared<MapChip::Coin>();
  coin->frame_ = 2;
  // A long flight: still in the air after the frames below.
  coin->parabola_ = std::make_shared<Parabola>();
  coin->parabola_->Set(0, 0, 200, 0, 60, 3.5f);
  till.coinList_.push_back(coin);
  till.StartEffect(MapChip::EFFECT::A_0);
  for (int32_t i = 0; i < 3; ++i) form_.Update();
  EXPECT_EQ(site.construct_->constructTime_, built) << "the construction waits for the main state";
  EXPECT_EQ(form_.townPasses_, 0);
  EXPECT_EQ(coin->frame_, 1) << "2 -> 3 -> 0 -> 1 on a 4-frame coin";
  EXPECT_GT(coin->parabola_->crntPos.x, 0.0f) << "the coin flies while the town stands still";
  EXPECT_EQ(till.coinList_.size(), 1u);
  EXPECT_EQ(till.effectFrame_, 3);

  Enter(GameForm::STATE_MAIN);
  form_.Update();
  EXPECT_NE(site.construct_->constructTime_, built) << "the main state runs the town tick again";
}

TEST_F(VisualTickTest, EffectsTakeTheirSheetAndPictureFromTheirKind) {
  struct Case {
    int32_t effect, seb, img;
  };
  // clang-format off
  const Case cases[] = {
      {MapChip::EFFECT::A_0, 1, 2},          {MapChip::EFFECT::A_4, 1, 9},
      {MapChip::EFFECT::B_0, 2, 1},          {MapChip::EFFECT::B_1, 2, 4},
      {MapChip::EFFECT::A_00_KANSEI, 1, 10}, {MapChip::EFFECT::A_04_LV_UP, 1, 12},
      {MapChip::EFFECT::B_01_KOUKA_ARI, 2, 13}, {MapChip::EFFECT::B_01_MINUS, 2, 16},
      {77, 1, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(MapChip::GetEffectSebId(c.effect), c.seb) << c.effect;
    EXPECT_EQ(MapChip::GetEffectImg(c.effect), c.img) << c.effect;
  }
}

}  // namespace
}  // namespace ardel::game::testing
