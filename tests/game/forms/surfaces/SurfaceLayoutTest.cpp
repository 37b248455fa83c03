// The layout of the surfaces for screen sizes and orientations, the set-up
// of the surface manager, and the removal of a resized surface's effects.
#include "game/forms/surfaces/SurfaceLayout.h"

#include <gtest/gtest.h>

#include "framework/app/services/SurfaceServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/SurfaceManager.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::surface;
using ardel::game::testing::ScreenTest;

namespace {

SurfaceLayoutInput Screen(int32_t w, int32_t h, float scale) {
  SurfaceLayoutInput in;
  in.appWidth = in.canvasWidth = w;
  in.appHeight = in.canvasHeight = h;
  in.wide = false;
  in.side = w > h;
  in.autoScale = in.viewScale = scale;
  return in;
}

TEST(SurfaceLayoutTest, PortraitAndLandscapeCanvases) {
  struct Case {
    const char* name;
    SurfaceLayoutInput in;
    SurfaceRect view, pad;
  };
  SurfaceLayoutInput layoutMode = Screen(1080, 1920, 450);
  layoutMode.layoutMode = true;
  SurfaceLayoutInput narrowScale = Screen(1080, 1920, 300);
  // clang-format off
  const Case cases[] = {
      // The view is the scaled design width (450 x 240 / 100 = 1080), as tall as the canvas.
      {"portrait", Screen(1080, 1920, 450), {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
      {"portrait, smaller scale", narrowScale, {180, 0, 720, 1920}, {0, 0, 1080, 1920}},
      // With the layout switch the view takes the design height at the bottom.
      {"layout mode", layoutMode, {0, 840, 1080, 1080}, {0, 0, 1080, 1920}},
      {"landscape", Screen(1920, 1080, 450), {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const SurfaceLayoutResult r = ComputeSurfaceLayout(c.in);
    EXPECT_EQ(r.view, c.view) << c.name;
    EXPECT_EQ(r.pad, c.pad) << c.name;
    EXPECT_EQ(r.banner.y, c.in.canvasHeight) << c.name;
  }
  const SurfaceLayoutResult r = ComputeSurfaceLayout(Screen(1080, 1920, 450));
  EXPECT_FLOAT_EQ(r.padScale, 450.0f * 240 / 100 * 100 / 320);
}

class SurfaceManagerTest : public ScreenTest {
 protected:
  ScopedService<stage::ui::SurfaceServices> managerScope;
  void SetUp() override {
    ScreenTest::SetUp();
    SurfaceManager::Reset();
  }
  void TearDown() override {
    SurfaceManager::Reset();
    ScreenTest::TearDown();
  }
};

TEST_F(SurfaceManagerTest, SetupAddsTheThreeSurfacesOnce) {
  SurfaceManager::Setup();
  auto manager = SurfaceManager::GetInstance();
  ASSERT_TRUE(manager);
  auto& list = manager->GetSurfaceList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], GameView::GetInstance());
  EXPECT_EQ(list[1], GamePad::GetInstance());
  EXPECT_STREQ(list[2]->ClassName(), "GameBanner");
  // Without "system.dat" the surfaces are there, without pictures.
  SurfaceManager::Setup();
  EXPECT_EQ(SurfaceManager::GetInstance(), manager);
  EXPECT_EQ(manager->GetSurfaceList().size(), 3u);
}

TEST_F(SurfaceManagerTest, AResizedViewLosesItsRunningEffects) {
  SurfaceManager::Setup();
  auto manager = SurfaceManager::GetInstance();
  manager->ApplyLayout(ComputeSurfaceLayout(Screen(1080, 1920, 450)));
  auto& effects = TouchEffectManager::GetInstance();
  effects.AddEffect(view.get(), 0, 10, 10, nullptr);
  effects.AddEffect(GamePad::GetInstance().get(), 0, 10, 10, nullptr);
  // The same size again keeps them.
  manager->ApplyLayout(ComputeSurfaceLayout(Screen(1080, 1920, 450)));
  EXPECT_EQ(effects.Effects().size(), 2u);
  // Rotated: both change size.
  manager->ApplyLayout(ComputeSurfaceLayout(Screen(1920, 1080, 450)));
  EXPECT_TRUE(effects.Effects().empty());
  EXPECT_EQ(view->GetWidth(), 1920);
}

}  // namespace
