// The town screen's camera and cursor: the pinch's dead zone, the flick's
// decay, a drag that never counts as a tap, the zoom about the view's centre
// and the cell picked behind a raised block.
#include <gtest/gtest.h>

#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTypes();
    map_ = StartMap(Layout(20, 20));
    map_->viewX_ = -5000, map_->viewY_ = -5000, map_->viewW_ = 10000, map_->viewH_ = 10000;
    form_.map_ = map_;
    form_.state_ = GameForm::STATE_MAIN;
    form_.viewW_ = 400, form_.viewH_ = 300;
    form_.scale_ = 100;
  }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  GameForm form_;
};

TEST_F(CameraTest, ASpreadingPinchFromAHundredJumpsOutOfTheDeadZoneAtOnce) {
  form_.pinchScaleValue_ = 100;
  form_.TypePinch(5, 1000, false);
  EXPECT_EQ(form_.pinchScaleValue_, 145);
  EXPECT_EQ(form_.scale_, 105);
  // The same gesture goes on within 150 ms: the step is only added.
  form_.TypePinch(5, 1100, false);
  EXPECT_EQ(form_.scale_, 110);
}

TEST_F(CameraTest, PinchingInFromOneHundredTenDropsToAHundredThenBelow) {
  form_.scale_ = 110;
  form_.pinchScaleValue_ = 150;
  form_.TypePinch(-5, 1000, false);
  EXPECT_EQ(form_.scale_, 105);
  form_.TypePinch(-5, 1100, false);
  EXPECT_EQ(form_.scale_, 100);
  EXPECT_EQ(form_.pinchScaleValue_, 140);
  // In the dead zone a new gesture drops to its lower edge first.
  form_.TypePinch(-5, 2000, false);
  EXPECT_EQ(form_.pinchScaleValue_, 95);
  EXPECT_EQ(form_.scale_, 95);
  EXPECT_TRUE(form_.isPinch_);
}

TEST_F(CameraTest, TheZoomKeepsTheViewsCentreAndStaysInItsLimits) {
  form_.camX_ = 0, form_.camY_ = 0;
  form_.SetScale(200, true);
  EXPECT_EQ(form_.camX_, 100);
  EXPECT_EQ(form_.camY_, 75);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_SCALE), 200);
  form_.SetScale(10, false);
  EXPECT_EQ(form_.scale_, 50);
  AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_QUALITY, 1);
  form_.SetScale(10, false);
  EXPECT_EQ(form_.scale_, 60);
  AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_QUALITY, 0);
}

TEST_F(CameraTest, ASlowFlickStopsAtOnceAndAFastOneLosesASixthAFrame) {
  struct Case {
    int32_t lastStep, upStep;
    float speedAfterOneFrame;
  };
  const Case cases[] = {{0, 3, 0.0f}, {0, 12, 10.0f}, {2, 5, 0.0f}};
  for (const Case& c : cases) {
    form_.TypeDown();
    form_.TypeDrag(c.lastStep, 0, true);
    form_.TypeUp(c.upStep, 0);
    const int32_t before = form_.camX_;
    form_.CarryFlick();
    EXPECT_FLOAT_EQ(form_.touchCameraSpeedX_, c.speedAfterOneFrame) << c.upStep;
    EXPECT_EQ(form_.camX_ - before, c.upStep - c.lastStep > 3 ? c.upStep - c.lastStep : 0) << c.upStep;
  }
}

TEST_F(CameraTest, ADragThenLiftNeverCountsAsATap) {
  form_.TypeDown();
  EXPECT_TRUE(form_.TypeUp(0, 0));
  form_.TypeDown();
  form_.TypeDrag(4, 2, true);
  form_.TypeOn();
  EXPECT_FALSE(form_.TypeUp(0, 0));
  EXPECT_FALSE(form_.touchDragCamera_);
}

TEST_F(CameraTest, ATapOnARaisedBlocksSideWallSelectsTheBlock) {
  // (5, 6) raised two levels; its side wall covers the diamond of (4, 5)'s
  // front neighbour area just below its own top face.
  map_->GetChip(6, 6).AddLayer(2);
  const MapChip& raised = map_->GetChip(6, 6);
  const int32_t px = raised.GetCenterX() - 10, py = raised.GetCenterY() + 18;
  AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_X, px);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_CURSOR_Y, py);
  form_.InitCursorPos();
  EXPECT_EQ(form_.curCelPos_.X, 6);
  EXPECT_EQ(form_.curCelPos_.Y, 6);
  EXPECT_FALSE(form_.outrange_);
}

}  // namespace
}  // namespace ardel::game::testing
