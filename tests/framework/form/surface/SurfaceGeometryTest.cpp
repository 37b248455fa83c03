// Surface geometry: game size at a scale, conversions (scale 0 included),
// window mode, the bezel-less safe area, the scroll background, and the
// mouse cursor while the left button is held.
#include <gtest/gtest.h>

#include <map>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/app/services/StatusBarServices.h"
#include "framework/form/FormBase.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/services/DisplayCutoutServices.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::surface;
using namespace ardel::stage::surface::testing;
using ME = MotionEvent;

namespace {

// A fixed landscape size for the safe area test, whose expected margins are worked out with this
// screen in place.
class LandscapeHost : public ui::HostServices {
 public:
  int32_t ScreenWidth() override { return 1280; }
  int32_t ScreenHeight() override { return 720; }
};

// The test edits this object after installing it and expects new margins at once, so the surface
// must ask again on each call and not keep an earlier answer.
class Cutout : public native::DisplayCutoutServices {
 public:
  int32_t housing = 1;
  std::array<int32_t, 4> insets{44, 0, 44, 0};
  bool IsBezelless() override { return true; }
  int32_t GetSensorHousing() override { return housing; }
  std::array<int32_t, 4> GetSafeArea(int32_t) override { return insets; }
};

class HeldMouse : public ui::PointerHostServices {
 public:
  // Filled by position, so the order must follow HostMouse's fields: the left button is held and
  // the pointer is at 10,10.
  ui::HostMouse Mouse() override { return {true, false, 10, 10, true}; }
};

// A list form that records the touch values the scroll background sets.
class ListForm : public form::FormBase {
 public:
  ListForm() : FormBase(1) {}
  std::map<int32_t, int32_t> values;
  // Reading a type that was never set inserts 0, so the list starts at scroll position 0.
  int32_t GetTouchValue(int32_t type, int32_t) override { return values[type]; }
  void SetTouchValue(int32_t type, int32_t value) override { values[type] = value; }
};

}  // namespace

TEST(SurfaceGeometryTest, GameSizeAtScale) {
  RecordingSurface s;
  struct Case {
    int32_t width;
    float ratio;
    int32_t game;
  } cases[] = {{360, 50, 720}, {1000, 300, 333}, {640, 100, 640}, {100, 0, INT32_MIN}};
  // Game width is width * 100 / ratio, cut to a whole number: 360 at 50 gives 720 and 1000 at 300
  // gives 333. Ratio 0 has no quotient and must give INT32_MIN.
  for (const Case& c : cases) {
    s.SetSize(c.width, 10);
    s.SetScaleRatio(c.ratio);
    EXPECT_EQ(s.GetGameWidth(), c.game) << c.width << " at " << c.ratio;
  }
}

TEST(SurfaceGeometryTest, GraphicsScaleDuringDrawing) {
  struct Probe : RecordingSurface {
    int32_t during = 0;
    void Draw(ui::Graphics& g) override {
      (void)g;
      // While drawing, the graphics' scale of 200 decides the size, 640 * 100 / 200 = 320. Outside
      // OnDraw the surface's own ratio applies again and the width is back to 640.
      during = GetGameWidth();
    }
  } s;
  s.SetSize(640, 480);
  ui::Graphics g;
  g.Scale(200);
  s.OnDraw(g);
  EXPECT_EQ(s.during, 320);
  EXPECT_EQ(s.GetGameWidth(), 640);
}

TEST(SurfaceGeometryTest, ConversionsAndScaleZero) {
  RecordingSurface s;
  s.SetLocation(10, 20);
  s.SetScaleRatio(200);
  // Takes off the location, then the scale: (31 - 10) / 2 = 10.5 becomes 10 and (25 - 20) / 2 =
  // 2.5 becomes 2.
  EXPECT_EQ(s.ToLocal(31, 25), (std::array<int32_t, 2>{10, 2}));
  // Negative results are cut toward zero: (5 - 10) / 2 = -2.5 gives -2, not -3.
  EXPECT_EQ(s.ToLocal(5, 20), (std::array<int32_t, 2>{-2, 0}));
  s.SetScaleRatio(100);
  const std::array<int32_t, 2> local = s.ScreenTouchToLocal(300, 400);
  EXPECT_EQ(s.LocalTouchToScreen(local[0], local[1]), (std::array<int32_t, 2>{300, 400}));
  TouchComponent r;
  r.x = 0, r.y = 0, r.width = 10, r.height = 10;
  // With the surface at 10,20 the screen point 19,29 is local 9,9, the last one inside. The right
  // edge is exclusive, so x = 20, local 10, misses.
  EXPECT_TRUE(s.CheckTouchComponent(r, 19, 29));
  EXPECT_FALSE(s.CheckTouchComponent(r, 20, 29));
  s.SetScaleRatio(0);
  // At scale 0 the conversions give INT32_MIN, which lies in no rectangle, so the hit test below
  // fails too.
  EXPECT_EQ(s.ToLocal(31, 25), (std::array<int32_t, 2>{INT32_MIN, INT32_MIN}));
  EXPECT_EQ(s.ScreenTouchToLocal(10, 20)[0], INT32_MIN);
  EXPECT_FALSE(s.CheckTouchComponent(r, 19, 29));
}

TEST(SurfaceGeometryTest, WindowModeScalesAndRestores) {
  struct Probe : RecordingSurface {
    int32_t w = 0, h = 0, viewW = 800, viewH = 600;
    float scaled = 0;
    bool window = false;
    void Draw(ui::Graphics& g) override {
      // The values are read between BeginWindow and EndWindow because they hold only there. An
      // 800x600 view on a 640x480 surface needs 640 / 800 = 80 percent, and at that scale the game
      // size reads 800x600 again.
      BeginWindow(g, viewW, viewH);
      scaled = g.GetScale();
      w = GetGameWidth(), h = GetGameHeight();
      window = IsWindowMode();
      EndWindow();
    }
  } s;
  s.SetSize(640, 480);
  ui::Graphics g;
  s.OnDraw(g);
  EXPECT_EQ(s.scaled, 80);
  EXPECT_EQ(s.w, 800);
  EXPECT_EQ(s.h, 600);
  EXPECT_TRUE(s.window);
  // The caller's graphics must get its scale back, or whatever is drawn next would shrink too.
  EXPECT_EQ(g.GetScale(), 100);
  // An 800x600 view fits into 800x800 as it is, so the scale stays at 100 and window mode is not
  // entered.
  s.SetSize(800, 800);
  s.OnDraw(g);
  EXPECT_EQ(s.scaled, 100);
  EXPECT_FALSE(s.window);
}

TEST(SurfaceGeometryTest, BezellessSafeArea) {
  ScopedService<ui::HostServices> host(std::make_shared<LandscapeHost>());
  auto cutout = std::make_shared<Cutout>();
  ScopedService<native::DisplayCutoutServices> installed(cutout);
  RecordingSurface s;
  // Only the housing's side gets a margin: the insets at index 0 and 2 are both 44, yet with
  // housing 1 Left is 90 and Right is 0.
  EXPECT_EQ(s.GetBezellessSafeArea().Left, 90);
  EXPECT_EQ(s.GetBezellessSafeArea().Right, 0);
  EXPECT_EQ(s.GetSensorHousing(), 1);
  // A small inset of 10 on the housing's side gives no left margin, while the bottom one is still
  // counted.
  cutout->insets = {10, 0, 10, 5};
  EXPECT_EQ(s.GetBezellessSafeArea().Left, 0);
  EXPECT_EQ(s.GetBezellessSafeArea().Bottom, 15);
  // Housing 3 moves the margin to the right. The surface's ratio is 200 here, so the margin is
  // expected in game pixels.
  cutout->housing = 3;
  cutout->insets = {0, 0, 24, 0};
  s.SetScaleRatio(200);
  EXPECT_EQ(s.GetBezellessSafeArea().Right, 15);
}

TEST(SurfaceGeometryTest, NoCutoutOffTheDevice) {
  // No cutout service is installed in this test, so the surface must fall back to no bezel-less
  // screen, no margin and housing 0.
  RecordingSurface s;
  EXPECT_FALSE(s.IsBezelless());
  EXPECT_EQ(s.GetBezellessSafeArea().Left, 0);
  EXPECT_EQ(s.GetSensorHousing(), 0);
}

TEST(SurfaceGeometryTest, MouseCursorWhileLeftHeldIsEmpty) {
  ScopedService<ui::PointerHostServices> mouse(std::make_shared<HeldMouse>());
  RecordingSurface s;
  EXPECT_TRUE(s.GetMouseCursor(0, 0, 5, 5, 0, 0, 100).IsEmpty());
}

// The surface turns the application's cursor into game pixels: only the
// desktop store build with the mouse as the last input has one.
TEST(SurfaceGeometryTest, MouseCursorIsTheApplicationsInGamePixels) {
  Config::ResetToDefaults();
  auto canvas = std::make_shared<ui::Canvas>();
  ui::Canvas::Install(canvas);
  RecordingSurface s;
  s.SetLocation(100, 50);
  s.SetScaleRatio(200);
  // The cursor is set before the first check, so the empty result there comes from the build type
  // and input device, not from a missing position.
  ui::IApplication::SetMouseCursor(type::Point(300, 250, 0));
  EXPECT_TRUE(s.GetMouseCursor().IsEmpty()) << "not the desktop store build";
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  canvas->SetCurrentInputDevice(ui::Canvas::DEVICE_MOUSE);
  canvas->DecideKeyState();
  const type::Point p = s.GetMouseCursor();
  // (300 - 100) / 2 = 100 across and (250 - 50) / 2 = 100 down.
  EXPECT_EQ(p.X, 100);
  EXPECT_EQ(p.Y, 100);
  ui::Canvas::Install(nullptr);
  Config::ResetToDefaults();
}

TEST(SurfaceScrollTest, VerticalBackgroundSetsTheScrollPosition) {
  TouchOption::ReleasePool();
  auto manager = std::make_shared<form::FormManagerBase>();
  form::FormManagerBase::Install(manager);
  auto list = std::make_shared<ListForm>();
  // The scroll position goes to the top form, so the list has to be on the stack before the touch.
  manager->Push(list);
  struct Case {
    float y;
    int32_t pos;
  } cases[] = {{100, 20}, {0, 0}, {199, 40}};
  // The list is shared by the cases while the rig is new for each, so no touch is carried over.
  // The order matters: 0 comes after 20, so a position that was never written would show, which it
  // would not as the first case.
  for (const Case& c : cases) {
    SurfaceRig rig;
    rig.S().SetScrollComponent(50, Array<int32_t>{51});
    rig.registration = [&] {
      // The bar's 50 and 10 leave positions 0 to 40. Halfway down its height of 200, y = 100 gives
      // 20, and the two ends give 0 and 40.
      rig.S().AddTouchComponent(51, 300, 0, 20, 200, 0x20000, TouchOption::Create(Array<int32_t>{50, 10, -1}));
      // Registered at x = 0, but expected at the bar's 300, so the press at x = 305 falls on it.
      rig.S().AddTouchComponent(50, 0, 0, 10, 200, 0, nullptr);
    };
    rig.Register();
    // The background took the bar's column.
    ASSERT_TRUE(rig.S().GetScrollBgComponent());
    EXPECT_EQ(rig.S().GetScrollBgComponent()->x, 300);
    rig.Step({Touch(ME::ACTION_DOWN, 305, c.y)});
    EXPECT_EQ(list->values[0x20000], c.pos) << c.y;
    // The bar is pressed in the next pass.
    rig.Step({});
    EXPECT_TRUE(rig.S().CheckFirstTouch(51));
  }
  form::FormManagerBase::Install(nullptr);
}

TEST(SurfaceScrollTest, BackgroundWhileTouchedIsNotRegistered) {
  SurfaceRig rig;
  rig.S().SetScrollComponent(50, Array<int32_t>{51});
  rig.registration = [&] { rig.S().AddTouchComponent(1, 0, 0, 100, 100); };
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 10, 10)});
  ASSERT_TRUE(rig.S().IsTouch());
  // The rectangles are not cleared first, so button 1 from the last step still counts. The caller
  // gets a usable background component back, but the length staying at 1 shows that it was not
  // added.
  rig.manager.BeginTouchRegist(rig.g);
  TouchComponentRef bg = rig.S().AddTouchComponent(50, 0, 0, 10, 200, 0, nullptr);
  EXPECT_TRUE(bg);
  EXPECT_EQ(rig.S().GetComponentLength(), 1);
}

namespace {

class Dpi320Host : public ui::HostServices {
 public:
  // Changeable, because the test lowers it between two frames to make the shell see a new screen
  // height.
  int32_t height = 720;
  int32_t ScreenWidth() override { return 1280; }
  int32_t ScreenHeight() override { return height; }
  float Dpi() override { return 320.0f; }
};

class StatusBar : public native::StatusBarServices {
 public:
  int32_t position = 0, height = 50;
  bool fullscreen = false;
  int32_t GetStatusBarPosition() override { return position; }
  int32_t GetStatusBarHeight() override { return height; }
  bool IsFullscreen() override { return fullscreen; }
};

}  // namespace

// The touch offset (-18 at 320 dpi once the shell has seen the screen
// height change in its first frames) loses the status bar's height while
// the bar sits at the top of a windowed screen; full screen or a bar
// elsewhere keeps the plain offset. Only touch conversions use it.
TEST(SurfaceGeometryTest, TouchOffsetLosesTheStatusBarOverAWindowedScreen) {
  auto host = std::make_shared<Dpi320Host>();
  ScopedService<ui::HostServices> hostScope{host};
  auto bar = std::make_shared<StatusBar>();
  ScopedService<native::StatusBarServices> barScope{bar};
  ui::TestHost app;
  RecordingSurface s;
  s.SetSize(1000, 1000);
  EXPECT_EQ(s.GetTouchOffset(), -50);  // the option is off: only the bar
  app.HostFrame();
  host->height = 700;
  app.HostFrame();
  ASSERT_TRUE(app.TouchOffset());
  struct Case {
    int32_t position;
    bool fullscreen;
    int32_t offset;
  } cases[] = {{0, false, -68}, {0, true, -18}, {1, false, -18}, {-1, false, -18}};
  for (const Case& c : cases) {
    bar->position = c.position, bar->fullscreen = c.fullscreen;
    SCOPED_TRACE(c.position);
    // The bar's 50 is added to the plain offset only in the first case: -18 - 50 = -68.
    EXPECT_EQ(s.GetTouchOffset(), c.offset);
    EXPECT_EQ(s.ScreenTouchToLocal(100, 200)[1], 200 + c.offset);
    // The way back takes the offset off again, so the two conversions undo each other: at -68, y =
    // 200 becomes 132 one way and 268 the other.
    EXPECT_EQ(s.LocalTouchToScreen(100, 200)[1], 200 - c.offset);
  }
}
