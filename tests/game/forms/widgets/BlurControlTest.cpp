// The background blur's cycle: idle, three frames of rendering the scene
// behind, held, idle again; the permission, the forced frame and the stop at
// the held frame; and no instance before the town screen sets its layer.
#include "game/forms/widgets/BlurControl.h"

#include <gtest/gtest.h>

#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/layer/BlurEffect.h"
#include "framework/graphics/layer/Offscreen.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;

namespace {

class BlurControlTest : public game::testing::ScreenTest {
 protected:
  std::shared_ptr<stage::ui::BlurEffect> effect = std::make_shared<stage::ui::BlurEffect>(nullptr);
  void SetUp() override {
    ScreenTest::SetUp();
    effect->enabled = true;
  }
  // A control that has seen the current game width.
  BlurControl Control() {
    BlurControl c(effect);
    c.IsChangedScreenSize();
    return c;
  }
};

TEST_F(BlurControlTest, NoInstanceWithoutTheTownScreensLayer) {
  BlurControl::SetOffscreen(nullptr);
  EXPECT_EQ(BlurControl::GetInstance(), nullptr);
  EXPECT_EQ(BlurControl::ResetInstance(), nullptr);
}

TEST_F(BlurControlTest, TheCycleRendersThreeFramesThenHolds) {
  BlurControl c = Control();
  EXPECT_FALSE(effect->enabled);  // made disabled
  EXPECT_EQ(c.BlurFrame(), -1);
  EXPECT_FALSE(c.CheckMainBlurDraw());
  const struct {
    int32_t frame;
    bool draw;
  } steps[] = {{1, true}, {2, true}, {3, false}, {3, false}};
  for (const auto& s : steps) {
    c.UpdateMainBlur();
    EXPECT_EQ(c.BlurFrame(), s.frame);
    EXPECT_EQ(c.CheckMainBlurDraw(), s.draw);
    EXPECT_TRUE(c.IsShowingBlur());
    EXPECT_TRUE(effect->enabled);  // not stopped at the held frame by default
  }
  c.FinishMainBlur();
  EXPECT_EQ(c.BlurFrame(), -1);
  EXPECT_FALSE(c.IsShowingBlur());
  EXPECT_FALSE(effect->enabled);
  c.UpdateMainBlur();
  EXPECT_EQ(c.BlurFrame(), 1);
}

TEST_F(BlurControlTest, StoppingAtTheHeldFrameTurnsTheEffectOff) {
  BlurControl c = Control();
  c.IsStopBlurOnCounterMax = true;
  for (int32_t i = 0; i < 3; ++i) c.UpdateMainBlur();
  EXPECT_EQ(c.BlurFrame(), 3);
  EXPECT_TRUE(effect->enabled);
  c.UpdateMainBlur();
  EXPECT_EQ(c.BlurFrame(), 3);
  EXPECT_FALSE(effect->enabled);
}

TEST_F(BlurControlTest, PermissionAndForcedFrame) {
  BlurControl c = Control();
  c.SetEnableBlur(false);
  c.UpdateMainBlur();
  EXPECT_FALSE(effect->enabled);
  EXPECT_TRUE(c.IsShowingBlur());
  c.SetEnableBlur(true);
  EXPECT_TRUE(effect->enabled);
  c.UpdateMainBlur();
  c.UpdateMainBlur();
  ASSERT_EQ(c.BlurFrame(), 3);
  c.ForceBlur();
  EXPECT_EQ(c.BlurFrame(), 2);
  EXPECT_TRUE(c.CheckMainBlurDraw());
  c.FinishMainBlur();
  c.ForceBlur();  // not showing: nothing
  EXPECT_EQ(c.BlurFrame(), -1);
  EXPECT_FALSE(effect->enabled);
  c.SetEnableBlur(true);  // allowed but not showing: stays off
  EXPECT_FALSE(effect->enabled);
}

TEST_F(BlurControlTest, AResizeWhileTheEffectIsOffStartsTheCycleAgain) {
  BlurControl c = Control();
  c.IsStopBlurOnCounterMax = true;
  for (int32_t i = 0; i < 4; ++i) c.UpdateMainBlur();
  ASSERT_FALSE(effect->enabled);
  c.UpdateMainBlur();  // same width: held
  EXPECT_EQ(c.BlurFrame(), 3);
  EXPECT_FALSE(effect->enabled);
  view->SetSize(320, 240);
  c.UpdateMainBlur();
  EXPECT_EQ(c.BlurFrame(), 1);
  EXPECT_TRUE(effect->enabled);
  EXPECT_FALSE(c.IsChangedScreenSize());
}

// The instance on a real layer: its blur runs as the layer's camera renders.
class BlurOnLayerTest : public game::testing::ScreenTest {
 protected:
  using Kind = stage::ui::backend::RecordedCall::Kind;
  std::shared_ptr<stage::ui::backend::RecordingBackend> recording =
      std::make_shared<stage::ui::backend::RecordingBackend>(64, 64);
  std::shared_ptr<stage::ui::Offscreen> layer;
  void SetUp() override {
    ScreenTest::SetUp();
    stage::ui::backend::RenderBackend::Install(recording);
    layer = stage::ui::Offscreen::CreateOffscreen(
        [](stage::ui::Graphics&, stage::ui::Offscreen&) { return true; }, nullptr,
        [](int32_t& w, int32_t& h, stage::ui::Image::Format& f, stage::ui::Image::Filter& m) {
          w = 32, h = 32, f = stage::ui::Image::Format::ARGB32, m = stage::ui::Image::Filter::Point;
        },
        0, 1);
  }
  void TearDown() override {
    BlurControl::SetOffscreen(nullptr);
    layer.reset();
    stage::ui::Offscreen::DisposeAll();
    stage::ui::backend::RenderBackend::Install(nullptr);
    ScreenTest::TearDown();
  }
  size_t BlurPasses() {
    recording->ClearCalls();
    layer->Render();
    return recording->CallsOf({Kind::Draw}).size();
  }
};

TEST_F(BlurOnLayerTest, TheLayerIsBlurredWhileTheCycleRuns) {
  BlurControl::SetOffscreen(layer);
  auto control = BlurControl::GetInstance();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(BlurControl::GetInstance(), control);
  EXPECT_EQ(BlurPasses(), 0u);  // made disabled
  control->UpdateMainBlur();
  EXPECT_EQ(BlurPasses(), 2u);  // there and back through the second target
  control->FinishMainBlur();
  EXPECT_EQ(BlurPasses(), 0u);

  // A new instance replaces the old blur on the camera instead of adding to it.
  auto fresh = BlurControl::ResetInstance();
  ASSERT_NE(fresh, control);
  control->UpdateMainBlur();
  EXPECT_EQ(BlurPasses(), 0u);
  fresh->UpdateMainBlur();
  EXPECT_EQ(BlurPasses(), 2u);
}

}  // namespace
