// The area deed: the event command takes the town screen to the area, the
// builder plays there once the camera has arrived, then the area's cells
// open with their dust, and after a short wait the screen is back in its
// main state with the event message over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/MapTownServices.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

// The builder's animation: `builder` frames.
class BuilderSheet : public LayoutResourceServices {
 public:
  int32_t SpriteFrameCount(PACK pack, int32_t sebId) override {
    if (pack == PACK::GAME && sebId == MapChipConstruct::GetSeb()) return builder;
    return 0;
  }
  int32_t builder = 20;
};

class Sounds : public GameSoundServices {
 public:
  void PlaySe(int32_t se, int32_t, int32_t) override { played.push_back(se); }
  std::vector<int32_t> played;
};

std::string AreaLine(int32_t id, int32_t location) {
  AreaData a;
  a.id_ = id;
  a.locationId_ = location;
  return ToLine(a) + "\n";
}

class AreaOpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTypes({}, "", "", 500, 1, {{"Area.txt", AreaLine(0, 5) + AreaLine(1, 3)}});
    Layout l(12, 12);
    // Area 1 (location 3) is three cells around (8, 8); location 5 stays shut.
    l.Cell(8, 8, ids::GRASS, -1, 0, 0, 3).Cell(9, 8, ids::GRASS, -1, 0, 0, 3).Cell(8, 9, ids::GRASS, -1, 0, 0, 3);
    l.Cell(1, 1, ids::GRASS, -1, 0, 0, 5);
    map_ = StartMap(l);
    map_->mapData_ = std::make_shared<MapData>();
    map_->mapData_->areaPos_ = Array<Array<int32_t>>{Array<int32_t>{1, 1}, Array<int32_t>{8, 8}};
    form_.isTopForm_ = [] { return true; };
    form_.ChangeState(GameForm::STATE_MAIN);
    ScreenRegistry::Clear();
    ScreenRegistry::Register(u"SubFormEventMsgSub", [this](const ScreenRequest& r) -> ScreenRegistry::FormRef {
      made_.push_back(r);
      return nullptr;
    });
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameForm::current_ = nullptr;
  }

  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  ScopedService<TownServices> town_{std::make_shared<MapTownServices>()};
  std::shared_ptr<BuilderSheet> sheet_ = std::make_shared<BuilderSheet>();
  ScopedService<LayoutResourceServices> sheets_{sheet_};
  std::shared_ptr<Sounds> sounds_ = std::make_shared<Sounds>();
  ScopedService<GameSoundServices> soundScope_{sounds_};
  std::shared_ptr<Map> map_;
  GameForm form_;
  std::vector<ScreenRequest> made_;
};

TEST_F(AreaOpeningTest, TheBuilderOpensTheAreaOnceTheCameraHasArrivedAndTheScreenReturnsToItsMainState) {
  // The event command reaches the town screen initialised last.
  GameForm::current_ = &form_;
  Service<TownServices>::Get()->WidenArea(1);
  ASSERT_EQ(form_.state_, GameForm::STATE_USE_AREA_DEED);
  EXPECT_EQ(form_.destroyAreaId_, 1);
  ASSERT_NE(form_.focusPos_, nullptr);
  const MapChip& site = map_->GetChip(8, 8);
  EXPECT_EQ(form_.focusPos_->X, site.GetCenterX());
  EXPECT_EQ(form_.focusPos_->Y, site.GetCenterY());

  const AppData& app = AppData::GetInstance();
  int32_t frames = 0, firstShown = -1, opened = -1, lastFrame = 0;
  std::vector<int32_t> builderFrames;
  while (form_.state_ == GameForm::STATE_USE_AREA_DEED && frames < 2000) {
    form_.Update();
    ++frames;
    if (form_.viewConstructer_) {
      if (firstShown < 0) {
        firstShown = frames;
        // The builder only comes once the camera is over the area.
        EXPECT_EQ(app.SaveI(AppData::SAVEI_CURSOR_X), site.GetCenterX());
        EXPECT_EQ(app.SaveI(AppData::SAVEI_CURSOR_Y), site.GetCenterY());
        EXPECT_EQ(map_->GetChip(8, 8).location_, 3) << "opened before the builder played";
      }
      builderFrames.push_back(form_.constructerFrame_);
    }
    if (opened < 0 && map_->GetChip(8, 8).location_ == -1) opened = frames;
    if (form_.state_ == GameForm::STATE_USE_AREA_DEED) lastFrame = form_.constructerFrame_;
  }
  ASSERT_EQ(form_.state_, GameForm::STATE_MAIN);
  ASSERT_GT(firstShown, 1) << "the builder came before the glide";
  // Frames 1 .. 38 (twice 20 frames less the ends), one a frame.
  ASSERT_FALSE(builderFrames.empty());
  EXPECT_EQ(builderFrames.front(), 1);
  EXPECT_EQ(builderFrames.back(), 37);
  EXPECT_EQ(lastFrame, 38);
  EXPECT_EQ(opened, firstShown + 37);
  // 20 frames later the screen is back in its main state.
  EXPECT_EQ(frames, opened + 20);
  EXPECT_FALSE(form_.viewConstructer_);
  // The main state starts without the builder's count and wait.
  EXPECT_EQ(form_.constructerFrame_, 0);
  EXPECT_EQ(form_.waitFrame_, 0);
  EXPECT_EQ(form_.focusPos_, nullptr);
  EXPECT_FALSE(form_.isFocus_);

  // The area's cells are open and raise their dust; the other lock stays.
  for (const POS& p : {POS(8, 8), POS(9, 8), POS(8, 9)}) {
    const MapChip& c = map_->GetChip(p);
    EXPECT_EQ(c.location_, -1) << p.X << "," << p.Y;
    EXPECT_EQ(c.effect_, MapChip::EFFECT::B_0);
    EXPECT_NE(c.effectFrame_, -1);
  }
  EXPECT_EQ(map_->GetChip(1, 1).location_, 5);
  EXPECT_EQ(map_->GetChip(9, 9).effectFrame_, -1);
  // The builder's two calls, then the opening.
  EXPECT_EQ(sounds_->played,
            (std::vector<int32_t>{GameForm::SePreOpenNewArea, GameForm::SePreOpenNewArea, GameForm::SeOpenNewArea}));
  ASSERT_EQ(made_.size(), 1u);
  EXPECT_EQ(made_[0].args, std::vector<int64_t>{0});
}

TEST_F(AreaOpeningTest, ABuilderOfOneFrameStillOpensTheAreaOnce) {
  sheet_->builder = 1;
  form_.map_ = map_;
  form_.WidenArea(1);
  form_.map_ = map_;
  int32_t frames = 0;
  while (form_.state_ == GameForm::STATE_USE_AREA_DEED && frames < 2000) {
    form_.Update();
    ++frames;
  }
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
  EXPECT_EQ(map_->GetChip(8, 8).location_, -1);
  EXPECT_EQ(std::count(sounds_->played.begin(), sounds_->played.end(), GameForm::SeOpenNewArea), 1);
  EXPECT_EQ(made_.size(), 1u);
}

}  // namespace
}  // namespace ardel::game::testing
