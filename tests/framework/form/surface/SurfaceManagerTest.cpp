// The surface manager's pass over all surfaces (priority order across
// surfaces, pad-button clicks, right-click rectangles, the press a canvas
// key clear drops), the safe-area switches, and delivery through option
// handlers and form hooks.
#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Service.h"
#include "framework/form/FormBase.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::surface;
using namespace ardel::stage::surface::testing;
using ME = MotionEvent;

namespace {

// A pad with one button (R unless told otherwise) that is held or not.
class OnePad : public ui::ControllerHostServices {
 public:
  bool held = false;
  int32_t code = ui::CanvasController::JOYSTICK_CODE[ui::CanvasController::JOYSTICK_INDEX_R];
  bool Connected() override { return true; }
  bool ButtonHeld(int32_t c) override { return held && c == code; }
  bool AnyInput() override { return held; }
};

class SquareHost : public ui::HostServices {
 public:
  int32_t w = 600, h = 600;
  int32_t ScreenWidth() override { return w; }
  int32_t ScreenHeight() override { return h; }
};

}  // namespace

// Both surfaces register the same 100x100 area, so the press at (50, 50) lies in each. The surface
// with the higher index takes the whole press, and the one behind gets nothing, not even an ENTER.
TEST(SurfaceManagerTest, LaterSurfaceGoesFirstAndConsumes) {
  TouchOption::ReleasePool();
  SurfaceRig rig(2);
  // Rectangles are added inside this callback because AddTouchComponent returns null outside a
  // registration, which rig.Register() starts.
  rig.registration = [&] {
    rig.S(0).AddTouchComponent(1, 0, 0, 100, 100);
    rig.S(1).AddTouchComponent(2, 0, 0, 100, 100);
  };
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 50, 50)});
  EXPECT_EQ(rig.S(0).Types(), "");
  EXPECT_EQ(rig.S(1).Types(), "ENTER ON DOWN");
}

// Priority is weighed across all surfaces before surface order counts. Surface 0 lies behind
// surface 1, yet its top-priority rectangle takes the press from five ordinary ones at the same
// point.
TEST(SurfaceManagerTest, TopPriorityRegisteredFirstWins) {
  TouchOption::ReleasePool();
  SurfaceRig rig(2);
  rig.registration = [&] {
    rig.S(0).AddTouchComponent(1, 0, 0, 100, 100, 0, TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY));
    for (int32_t i = 0; i < 5; ++i) rig.S(1).AddTouchComponent(10 + i, 0, 0, 100, 100);
  };
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 50, 50)});
  EXPECT_EQ(rig.S(0).Types(), "ENTER ON DOWN");
  EXPECT_EQ(rig.S(1).Types(), "");
}

// The click comes from releasing the button, not from holding it: the pass after padFrame(true)
// gives none, the pass after padFrame(false) gives one. The steps carry no touch input, so no
// finger competes for the rectangle.
TEST(SurfaceManagerTest, PadButtonClicksOnceWhenNoFingerTakesTheTouch) {
  TouchOption::ReleasePool();
  // This setting is static, so the old value is put back on the last line for the tests that
  // follow.
  const bool joystickWas = Config::JOYSTICK_ENABLE;
  Config::JOYSTICK_ENABLE = true;
  auto pads = std::make_shared<OnePad>();
  ScopedService<ui::ControllerHostServices> padScope(pads);
  auto canvas = std::make_shared<ui::Canvas>();
  canvas->SetInputGuardJoystickAppFrame(-10);
  ScopedService<ui::CanvasServices> canvasScope(canvas);
  // One frame of the controller state with the pad's R button held or not.
  auto padFrame = [&](bool held) {
    pads->held = held;
    ui::KInput::anyJoystick = held;
    canvas->SampleJoystick();
    canvas->DecideJoystick();
  };
  SurfaceRig rig;
  int32_t clicks = 0;
  TouchOption::Ref o;
  rig.registration = [&] {
    // The option is made once and reused by later registrations, so its spent handler stays spent.
    // Setting o to null makes the next registration build a new option with a new handler.
    if (!o) {
      o = TouchOption::Create();
      o->Button(ui::CanvasController::JOYSTICK_INDEX_R, 0, 0, 0, 100);
      // The comparison adds 1 for a click and 0 for other event types, so only clicks are counted.
      o->OnTouchEvent([&](TouchEvent& e) { clicks += e.type == TouchEvent::TYPE_CLICK; });
    }
    o->Lock = true;
    rig.S().AddTouchComponent(3, 0, 0, 10, 10, 0, o);
  };
  rig.Register();
  padFrame(true);
  rig.Step({});
  EXPECT_EQ(clicks, 0);  // held, not yet pulsed
  padFrame(false);
  rig.Step({});
  EXPECT_EQ(clicks, 1);
  // A second full press and release, this time with no pass in between.
  padFrame(true);
  padFrame(false);
  rig.Step({});
  EXPECT_EQ(clicks, 1);  // the handler is spent until it is set anew
  // Another button's pulse does not click the rectangle.
  o = nullptr;
  // The new option has an unspent handler. If the count still stays at 1, the reason is the button
  // that differs and not a used-up handler.
  rig.Register();
  pads->code = ui::CanvasController::JOYSTICK_CODE[ui::CanvasController::JOYSTICK_INDEX_A];
  padFrame(true);
  padFrame(false);
  rig.Step({});
  EXPECT_EQ(clicks, 1);
  Config::JOYSTICK_ENABLE = joystickWas;
}

TEST(SurfaceManagerTest, ClearingTheCanvasKeysDropsThePressUnderWay) {
  TouchOption::ReleasePool();
  SurfaceRig rig;
  rig.registration = [&] { rig.S().AddTouchComponent(1, 0, 0, 100, 100); };
  rig.Register();
  // The rig's manager serves the canvas for this test only; the rig owns it.
  ScopedService<ui::SurfaceServices> manager{
      std::shared_ptr<ui::SurfaceServices>(&rig.manager, [](ui::SurfaceServices*) {})};
  auto canvas = std::make_shared<ui::Canvas>();
  ScopedService<ui::CanvasServices> canvasScope(canvas);
  // The first round, without a clear, is the control: the same moves must give DRAG and ON there.
  // Only the second round shows the effect of the clear.
  for (const bool clear : {false, true}) {
    rig.Step({Touch(ME::ACTION_DOWN, 50, 50)});
    ASSERT_EQ(rig.S().Types(), "ENTER ON DOWN");
    // The canvas reaches the rig's manager through the service installed above, so without that
    // scope this call would not touch the rig's surface.
    if (clear) canvas->ClearKeyBuffer();
    // The finger goes on moving over the rectangle.
    rig.Step({Touch(ME::ACTION_MOVE, 51, 50)});
    // The list must be empty exactly when the keys were cleared, hence the comparison with the
    // flag itself.
    EXPECT_EQ(rig.S().LastTouchList().empty(), clear) << clear;
    rig.Step({Touch(ME::ACTION_MOVE, 52, 50)});
    EXPECT_EQ(rig.S().Types(), clear ? "" : "DRAG ON") << clear;
    EXPECT_EQ(rig.S().CheckTouch(1), !clear) << clear;
    // The release and the empty pass end the touch. Without them the next round's press would not
    // start with a new ENTER.
    rig.Step({Touch(ME::ACTION_UP, 52, 50)});
    rig.Step({});
  }
}

// At (150, 150) only rectangle 2 lies under the point, and its top priority does not make it
// answer a right click. Once rectangle 1 is no longer registered, (50, 50) fails as well.
TEST(SurfaceManagerTest, RightClickAsksOnlyRightClickRectangles) {
  TouchOption::ReleasePool();
  SurfaceRig rig;
  bool right = true;
  rig.registration = [&] {
    if (right) rig.S().AddTouchComponent(1, 0, 0, 100, 100, 0, TouchOption::Create(TouchOption::FLAG_RIGHT_CLICK));
    rig.S().AddTouchComponent(2, 0, 0, 200, 200, 0, TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY));
  };
  rig.Register();
  EXPECT_TRUE(rig.manager.CheckTouchRightComponent(50, 50));
  EXPECT_FALSE(rig.manager.CheckTouchRightComponent(150, 150));
  right = false;
  rig.Register();
  EXPECT_FALSE(rig.manager.CheckTouchRightComponent(50, 50));
}

// A square screen counts as portrait: at 600x600 the portrait type draws and the landscape type
// does not, while at 800x600 it is the other way round. The type NONE does not draw, and type 3
// does at 600x800.
TEST(SurfaceManagerTest, SafeAreaSwitches) {
  Config::ResetToDefaults();
  auto host = std::make_shared<SquareHost>();
  ScopedService<ui::HostServices> installed(host);
  struct Case {
    int32_t type, w, h;
    bool draw;
  } cases[] = {{Config::SAFEAREA_B_NONE, 600, 600, false},      {Config::SAFEAREA_B_PORTRAIT, 600, 600, true},
               {Config::SAFEAREA_B_PORTRAIT, 800, 600, false},  {Config::SAFEAREA_B_LANDSCAPE, 800, 600, true},
               {Config::SAFEAREA_B_LANDSCAPE, 600, 600, false}, {3, 600, 800, true}};
  for (const Case& c : cases) {
    Config::SAFEAREA_TYPE_BOTTOM = c.type;
    host->w = c.w, host->h = c.h;
    EXPECT_EQ(SurfaceManagerBase::IsDrawAutoSafeArea(), c.draw) << c.type << " " << c.w << "x" << c.h;
  }
  Config::ResetToDefaults();
  // GetAutoSafeArea reads stored values, so they are brought up to date after the settings change.
  SurfaceManagerBase::UpdateAutoSafeArea();
  EXPECT_EQ(SurfaceManagerBase::GetAutoSafeArea(7), 0);
}

TEST(SurfaceManagerTest, BoundingRectOfAllSurfaces) {
  SurfaceRig rig(2);
  rig.S(0).SetLocation(10, 20), rig.S(0).SetSize(100, 50);
  rig.S(1).SetLocation(50, 0), rig.S(1).SetSize(100, 30);
  const auto& r = rig.manager.GetBoundingRect();
  // The result is x, y, width and height. The left edge is min(10, 50) = 10 and the top min(20, 0)
  // = 0; the right edge is max(110, 150) = 150 and the bottom max(70, 30) = 70, so the size is 140
  // by 70.
  EXPECT_EQ(r, (std::array<int32_t, 4>{10, 0, 140, 70}));
  // With no surfaces the result is all zeros, not the start values of a minimum search.
  TestManager empty;
  EXPECT_EQ(empty.GetBoundingRect(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST(SurfaceDeliveryTest, OptionHandlerBeforeHookBeforeSurface) {
  TouchOption::ReleasePool();
  SurfaceRig rig;
  int32_t own = 0;
  TouchOption::Ref handled;
  TouchOption::Ref cancelled;
  rig.registration = [&] {
    handled = TouchOption::Create();
    handled->OnTouchEvent([&](TouchEvent&) { ++own; });
    rig.S().AddTouchComponent(1, 0, 0, 50, 50, 0, handled);
    cancelled = TouchOption::Create(TouchOption::FLAG_CANCEL_TOUCH);
    // The deny flag switches off the option's own cancel flag, so rectangle 2 delivers as usual.
    // Rectangle 3 has the same flag without the denial and stays silent.
    cancelled->denyFlag = TouchOption::FLAG_CANCEL_TOUCH;
    rig.S().AddTouchComponent(2, 100, 0, 50, 50, 0, cancelled);
    rig.S().AddTouchComponent(3, 200, 0, 50, 50, 0, TouchOption::Create(TouchOption::FLAG_CANCEL_TOUCH));
  };
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 10, 10)});
  // ENTER, ON and DOWN each reach the option's handler, and none of them goes on to the surface.
  EXPECT_EQ(own, 3);
  EXPECT_EQ(rig.S().Types(), "");
  rig.Step({Touch(ME::ACTION_UP, 10, 10)});
  rig.Step({Touch(ME::ACTION_DOWN, 110, 10)});
  EXPECT_EQ(rig.S().Types(), "ENTER ON DOWN");
  rig.Step({Touch(ME::ACTION_UP, 110, 10)});
  rig.Step({Touch(ME::ACTION_DOWN, 210, 10)});
  EXPECT_EQ(rig.S().Types(), "");
}

TEST(SurfaceDeliveryTest, HookOfTheTopFormFilters) {
  TouchOption::ReleasePool();
  auto manager = std::make_shared<form::FormManagerBase>();
  form::FormManagerBase::Install(manager);
  auto top = std::make_shared<form::FormBase>(1);
  manager->Push(top);
  SurfaceRig rig;
  rig.registration = [&] { rig.S().AddTouchComponent(1, 0, 0, 50, 50); };
  rig.Register();
  int32_t seen = 0;
  // The hook sees each event first; returning true lets it through and false drops it. Here all
  // three events of the press are seen, but ON does not reach the surface.
  rig.S().RegistTouchEventHook(top, [&](TouchEvent& e) {
    ++seen;
    return e.type != TouchEvent::TYPE_ON;
  });
  rig.Step({Touch(ME::ACTION_DOWN, 10, 10)});
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(rig.S().Types(), "ENTER DOWN");
  rig.S().UnregistTouchEventHook(top);
  // A resting finger still gives ON in each pass, which now arrives because the hook is gone.
  rig.Step({});
  EXPECT_EQ(rig.S().Types(), "ON");
  // The form manager is installed globally, so it is taken out again for later tests.
  form::FormManagerBase::Install(nullptr);
}

TEST(SurfaceDeliveryTest, TouchCancelOnceDropsUntilDown) {
  TouchOption::ReleasePool();
  SurfaceRig rig;
  rig.registration = [&] { rig.S().AddTouchComponent(1, 0, 0, 50, 50); };
  rig.Register();
  rig.Step({Touch(ME::ACTION_DOWN, 10, 10)});
  rig.S().touchCancelOnce = true;
  rig.Step({Touch(ME::ACTION_MOVE, 30, 10)});
  EXPECT_EQ(rig.S().Types(), "");
  rig.Step({Touch(ME::ACTION_UP, 30, 10)});
  // The move and the UP are dropped, but LEAVE and LOST still arrive, so the surface learns that
  // the touch has ended. The flag is off again after this pass.
  EXPECT_EQ(rig.S().Types(), "LEAVE LOST");
  EXPECT_FALSE(rig.S().touchCancelOnce);
}

TEST(SurfaceRegistrationTest, OutsideTheWindowNothingRegisters) {
  SurfaceRig rig;
  EXPECT_EQ(rig.S().AddTouchComponent(1, 0, 0, 10, 10), nullptr);
  EXPECT_EQ(rig.S().GetComponentLength(), 0);
  rig.registration = [&] {
    TouchComponentRef a = rig.S().AddTouchComponent(1, 0, 0, 10, 10, 5, nullptr);
    // A failed ASSERT here returns from the lambda only, and the test body goes on after Register.
    ASSERT_TRUE(a);
    // This lookup needs both id and value to match, so value 6 finds nothing, while GetComponentId
    // goes by the id alone.
    EXPECT_EQ(rig.S().GetComponent(1, 5), a);
    EXPECT_EQ(rig.S().GetComponentId(1), a);
    EXPECT_EQ(rig.S().GetComponent(1, 6), nullptr);
  };
  rig.Register();
  EXPECT_EQ(rig.S().GetComponentLength(), 1);
}
