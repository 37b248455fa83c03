// The canvas's game pads: press counters and one-frame flags, the guards and
// the controller switch, controller keys, the stick pointer, the screen
// cursor's clamping and its return effect, and the button hints.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

// The tests script a fake pad by its held button codes and axis values, run the canvas's sample
// and decide steps through Frame(), then ask the canvas what it makes of them. Drawing goes to a
// recording pack, so the cursor and the hints are checked as lists of text calls. No application
// runs here, so a test moves the input guard's remembered frame by hand. Getters answer for the
// state at the last Frame(), so a change to the pad needs another one before it counts.
class FakePads : public ControllerHostServices {
 public:
  std::set<int32_t> held;
  std::map<std::u16string, float> axes;
  bool Connected() override { return true; }
  bool ButtonHeld(int32_t code) override { return held.count(code) != 0; }
  float Axis(const String& name) override {
    auto it = axes.find(std::u16string(name.view()));
    // An axis the test has not set reads 0, a stick or trigger at rest.
    return it == axes.end() ? 0.0f : it->second;
  }
  bool AnyInput() override { return !held.empty(); }
};

class RecordingPack : public LibraryPackServices {
 public:
  // One entry per draw call, in order. Coordinates are cut to whole numbers, so 30.9 would be
  // recorded as 30.
  std::vector<std::string> calls;
  void DrawButtons(Graphics&, float x, float y, int32_t frame, int32_t layer, bool, bool) override {
    calls.push_back("button " + std::to_string(frame) + " " + std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)) + " layer " + std::to_string(layer));
  }
  void DrawScreenCursor(Graphics& g, float x, float y, bool pressed) override {
    calls.push_back("cursor " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                    (pressed ? " pressed" : "") + " scale " + std::to_string(g.GetMatrix()[0]));
  }
};

class CanvasControllerTest : public ::testing::Test {
 protected:
  // The host size and the switches are set before the canvas is made, so its constructor already
  // meets the 1280x720 screen that the cursor margins are worked out from.
  void SetUp() override {
    host->width = 1280;
    host->height = 720;
    Config::JOYSTICK_ENABLE = true;
    Config::USE_FORMEDITOR = false;
    canvas = std::make_shared<Canvas>();
    // Past the guard of the application's first frames.
    canvas->SetInputGuardJoystickAppFrame(-10);
  }
  void TearDown() override {
    Config::JOYSTICK_ENABLE = joystickWas;
    Config::USE_FORMEDITOR = formEditorWas;
  }
  // One frame of the pad pass.
  void Frame() {
    // No input loop fills this flag here, so it is copied from the pad before the canvas samples.
    // Sampling comes before deciding, so that the decision works on this frame's buttons.
    KInput::anyJoystick = pads->AnyInput();
    canvas->SampleJoystick();
    canvas->DecideJoystick();
  }

  // Member initializers run before SetUp, so these hold the values from before the test, which
  // TearDown puts back.
  bool joystickWas = Config::JOYSTICK_ENABLE;
  bool formEditorWas = Config::USE_FORMEDITOR;
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<FakePads> pads = std::make_shared<FakePads>();
  ScopedService<ControllerHostServices> padScope{pads};
  // Declared last so that the fixture lets go of the canvas before the host and pad scopes end.
  std::shared_ptr<Canvas> canvas;
};

// Frame 1 is the press itself. The repeat starts after ten held frames and then answers on each
// further one, here 11 and 12. The release in frame 13 gives the single up, and frame 14 gives
// nothing.
TEST_F(CanvasControllerTest, ButtonHeldTwelveFramesIsDownOnFramesOneElevenAndTwelveAndUpOnce) {
  std::vector<int> downs, ups;
  for (int frame = 1; frame <= 14; ++frame) {
    if (frame <= 12) {
      pads->held = {330};
    } else {
      pads->held.clear();
    }
    Frame();
    if (canvas->GetJoystickDown(CanvasController::JOYSTICK_INDEX_A)) downs.push_back(frame);
    if (canvas->GetJoystickUp(CanvasController::JOYSTICK_INDEX_A)) ups.push_back(frame);
    if (frame == 12) {
      EXPECT_EQ(canvas->GetJoystickPressCount(0), 12);
    }
  }
  EXPECT_EQ(downs, (std::vector<int>{1, 11, 12}));
  EXPECT_EQ(ups, (std::vector<int>{13}));
  EXPECT_TRUE(canvas->HasJoystick());
}

TEST_F(CanvasControllerTest, ControllerSupportOffAnswersNothingButTheHost) {
  pads->held = {330};
  Frame();
  // Switched off only after the press was counted, so the getters themselves must hide a press
  // that is already there.
  Config::JOYSTICK_ENABLE = false;
  EXPECT_FALSE(canvas->GetJoystickPress(0));
  EXPECT_FALSE(canvas->GetJoystickDown(0));
  EXPECT_FALSE(canvas->GetJoystickHoldDown(0, 1));
  EXPECT_EQ(canvas->GetJoystickPressCount(0), 0);
  pads->axes[u"leftstick1horizontal"] = 0.9f;
  EXPECT_EQ(canvas->GetJoystickAnalog(16, false), 0.0f);
  // This read passes the switch by and still finds the host's button held.
  EXPECT_TRUE(canvas->GetJoystickButton(0, false));
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_A));
}

TEST_F(CanvasControllerTest, GuardHoldsUntilReleaseAndOneFrameAfter) {
  pads->held = {330};
  Frame();
  // Taken while the button is down, so the guard has to wait for the release before its last
  // frames begin.
  canvas->SetInputGuardJoystick();
  Frame();
  EXPECT_FALSE(canvas->GetJoystickPress(0));
  pads->held.clear();
  Frame();
  EXPECT_FALSE(canvas->GetJoystickUp(0));  // guard ends now: this frame and the next stay guarded
  pads->held = {330};
  Frame();
  EXPECT_FALSE(canvas->GetJoystickPress(0));
  // Without an application the frame count stays 0: move the remembered
  // frame back as two frames passing would.
  canvas->SetInputGuardJoystickAppFrame(-2);
  // No Frame() ran since the last check: the press was counted under the guard and only hidden by
  // the getter, so it shows as soon as the guard is over.
  EXPECT_TRUE(canvas->GetJoystickPress(0));
}

TEST_F(CanvasControllerTest, ControllerKeysAnswerTheirButton) {
  EXPECT_EQ(CanvasController::GetJoystickIndex(Canvas::KEY_B), 1);
  // -1 stands for a key without a pad button.
  EXPECT_EQ(CanvasController::GetJoystickIndex(Canvas::KEY_SELECT), -1);
  pads->held = {331};
  Frame();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_B));
  // The state is true while the button is held; the pulse comes in the frame of its release.
  EXPECT_FALSE(canvas->CheckKeyPulse(Canvas::KEY_B));
  pads->held.clear();
  Frame();
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::KEY_B));
}

TEST_F(CanvasControllerTest, DpadAndTriggersCountAsHeldPastHalfAndZlPressesKeypadZero) {
  // One axis serves two opposite buttons, and the sign picks which: -0.7 is Down and leaves Up
  // unpressed.
  pads->axes[u"dpad1_vertical"] = -0.7f;           // down
  pads->axes[u"joystick1_right_trigger"] = -0.6f;  // the left trigger
  Frame();
  EXPECT_TRUE(canvas->GetJoystickPress(CanvasController::JOYSTICK_INDEX_Down));
  EXPECT_FALSE(canvas->GetJoystickPress(CanvasController::JOYSTICK_INDEX_Up));
  EXPECT_TRUE(canvas->GetJoystickPress(CanvasController::JOYSTICK_INDEX_ZL));
  EXPECT_EQ(canvas->GetJoystick2Keycode(8), 256);
  // -0.4 is short of half, so Down is released though the axis is not back at rest.
  pads->axes[u"dpad1_vertical"] = -0.4f;
  Frame();
  EXPECT_FALSE(canvas->GetJoystickPress(CanvasController::JOYSTICK_INDEX_Down));
}

TEST_F(CanvasControllerTest, StickPointerRestsBelowItsDeadZone) {
  pads->axes[u"leftstick1horizontal"] = 0.05f;
  Frame();
  EXPECT_FALSE(canvas->GetJoystickPointer(true).has_value());
  pads->axes[u"leftstick1horizontal"] = 0.6f;
  // The third value is the stick's deflection: 0.6 and 0.8 give sqrt(0.36 + 0.64) = 1.
  pads->axes[u"leftstick1vertical"] = 0.8f;
  Frame();
  auto p = canvas->GetJoystickPointer(true);
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ((*p)[2], 1.0f);
}

TEST_F(CanvasControllerTest, ScreenCursorIsClampedToTheCanvasMargins) {
  struct Case {
    // The margin is 8 on each side, so x stays within 8 to 1280 - 8 = 1272 and y within 8 to 720 -
    // 8 = 712. Values inside keep their fraction.
    float x, y, ex, ey;
  } cases[] = {{0, 5000, 8, 712}, {640, 360, 640, 360}, {1272, 7, 1272, 8}, {1271.5f, 711.9f, 1271.5f, 711.9f}};
  canvas->SetControllerType(CanvasController::CONTROLLER_TYPE_SCREENCURSOR);
  for (const Case& c : cases) {
    canvas->SetScreenCursor(c.x, c.y);
    auto at = canvas->GetScreenCursor();
    ASSERT_TRUE(at.has_value());
    EXPECT_FLOAT_EQ((*at)[0], c.ex) << c.x;
    EXPECT_FLOAT_EQ((*at)[1], c.ey) << c.y;
  }
  canvas->SetControllerType(CanvasController::CONTROLLER_TYPE_JOYSTICK);
  EXPECT_FALSE(canvas->GetScreenCursor().has_value());
}

TEST_F(CanvasControllerTest, CursorReturnEffectRunsTwelveDrawsAndEnds) {
  auto pack = std::make_shared<RecordingPack>();
  ScopedService<LibraryPackServices> packScope(pack);
  canvas->SetControllerType(CanvasController::CONTROLLER_TYPE_SCREENCURSOR);
  canvas->JumpScreenCursor(100, 200);
  RecordingGraphics g;
  int enlarged = 0;
  // Twenty draws outlast the effect, so its end is seen too. A draw makes one cursor call, and a
  // second one while the effect runs.
  for (int draw = 0; draw < 20; ++draw) {
    pack->calls.clear();
    canvas->DrawScreenCursor(g);
    ASSERT_FALSE(pack->calls.empty());
    // Only the start is compared, since the scale follows in the same entry.
    EXPECT_EQ(pack->calls[0].rfind("cursor 100,200", 0), 0u) << pack->calls[0];
    if (pack->calls.size() == 2) ++enlarged;
  }
  EXPECT_EQ(enlarged, 12);
  EXPECT_EQ(canvas->ScreenCursorResumptionFrame(), 0);
}

TEST_F(CanvasControllerTest, HintsFadeOnReleaseAndComeBackWhenRaised) {
  auto pack = std::make_shared<RecordingPack>();
  ScopedService<LibraryPackServices> packScope(pack);
  RecordingGraphics g;
  canvas->SetJoystickButtonDraw(2, 10, 20, 7, 100);  // no hints list outside consoles
  EXPECT_EQ(canvas->JoystickButtonDraw(), nullptr);
  canvas->EnableJoystickButtonDraw(true);
  canvas->SetJoystickButtonDraw(2, 10, 20, 7, 100);
  canvas->SetJoystickButtonDraw(2, 30, 40, 7, 100);  // same button and register: moved
  ASSERT_EQ(canvas->JoystickButtonDraw()->size(), 1u);
  canvas->DrawJoystickButtons(g);
  EXPECT_EQ(pack->calls, (std::vector<std::string>{"button 2 30,40 layer 0"}));
  // Each round is one press and one release. Four releases use up the hint's life, but its entry
  // stays in the list with life 0.
  for (int i = 0; i < 4; ++i) {
    pads->held = {333};
    Frame();
    pads->held.clear();
    Frame();
  }
  EXPECT_EQ((*canvas->JoystickButtonDraw())[0][CanvasController::JOYSTICK_BUTTONDRAW_LIFE], 0);
  pack->calls.clear();
  canvas->DrawJoystickButtons(g);
  EXPECT_TRUE(pack->calls.empty());
  // Raising gives the hint its life back, while the reset takes back its mark as shown. It is
  // drawn only after being set again, so a caller has to set its hints anew after each reset.
  canvas->RaiseJoystickButtonDraw();
  canvas->ResetJoystickButtonDraw();
  canvas->DrawJoystickButtons(g);
  EXPECT_TRUE(pack->calls.empty());  // not shown this frame
  canvas->SetJoystickButtonDraw(2, 30, 40, 7, 100);
  canvas->DrawJoystickButtons(g);
  EXPECT_EQ(pack->calls.size(), 1u);
}

}  // namespace
