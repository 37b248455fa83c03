// The frame's key decision as the surfaces and the screens see it: injected
// keys and keyboard rows reach the surface manager (the host code with its
// event, then the key bit), escape cancels the shell's dialog and guards the
// keys, the pad presses the keypad rows the top form assigns, the
// select-as-A switch, the wheel left to zooming, and the pointer's capture
// request with its table and the editor's game skip, F6 in the editor and
// the soft-key rows the configuration chooses, and the wheel locked sideways
// to the top form.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/FormManagerServices.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/time/TickStopwatch.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/app/ScriptedPointers.h"

namespace key_decision_test {

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

class KeySurfaces : public SurfaceServices {
 public:
  std::vector<std::string> heard;
  int32_t wheelMode = 0;
  bool HasSurface() override { return wheelMode != 0; }
  int32_t FirstSurfaceWheelMode() override { return wheelMode; }
  void OnKeyDown(int32_t key) override { heard.push_back("down " + std::to_string(key)); }
  void OnKeyUp(int32_t key) override { heard.push_back("up " + std::to_string(key)); }
  void OnKeyDown(int32_t code, const void* evt) override {
    const auto* e = static_cast<const KeyEvent*>(evt);
    heard.push_back("code down " + std::to_string(code) + "/" + std::to_string(e->GetAction()));
  }
  void OnKeyUp(int32_t code, const void* evt) override {
    const auto* e = static_cast<const KeyEvent*>(evt);
    heard.push_back("code up " + std::to_string(code) + "/" + std::to_string(e->GetAction()));
  }
};

class Pads : public ControllerHostServices {
 public:
  std::vector<int32_t> held;
  bool Connected() override { return true; }
  bool ButtonHeld(int32_t code) override {
    for (int32_t h : held)
      if (h == code) return true;
    return false;
  }
  bool AnyInput() override { return !held.empty(); }
};

class AssigningForm : public FormServices {
 public:
  int32_t GetProcessMode() const override { return 3; }
  String GetTypeName() override { return u"GameForm"; }
  int32_t JoystickAKeycode() override { return Canvas::KEYCODE_KEYPAD_ENTER; }
  int32_t JoystickBKeycode() override { return Canvas::KEYCODE_BACKSPACE; }
};

class OneForm : public FormStackServices {
 public:
  std::shared_ptr<FormServices> top = std::make_shared<AssigningForm>();
  int32_t GetFormsNum() override { return 1; }
  std::shared_ptr<FormServices> GetTopFormServices() override { return top; }
};

class Capturer : public stage::form::FormManagerServices {
 public:
  std::vector<std::vector<String>> tables;
  void CaptureCurrentSurface(const Array<String>& t, OnCaptureCompleted, bool, bool) override {
    tables.push_back(t.IsNull() ? std::vector<String>{} : t.ToVector());
  }
};

class KeyDecisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    ShellClock::Use(clock);
  }
  void TearDown() override {
    ShellClock::Use(nullptr);
    GuiOverlay::Instance().Reset();
    Config::ResetToDefaults();
  }
  void Frame() {
    KInput::Update();
    canvas->DecideKeyState();
  }
  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<KeySurfaces> surfaces = std::make_shared<KeySurfaces>();
  ScopedService<SurfaceServices> surfaceScope{surfaces};
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
};

TEST_F(KeyDecisionTest, InjectedKeysAndKeyRowsReachTheSurfaces) {
  canvas->KeyClick(Canvas::KEY_1);
  canvas->KeyDown(Canvas::KEY_2, true);
  canvas->KeyUp(Canvas::KEY_2);
  EXPECT_EQ(surfaces->heard, (std::vector<std::string>{"down 2", "up 2", "down 4", "up 4"}));
  surfaces->heard.clear();
  host->held = {'w'};
  Frame();
  host->held.clear();
  Frame();
  // The release tells the key bit only.
  EXPECT_EQ(surfaces->heard, (std::vector<std::string>{"code down 273/0", "down 17", "up 17"}));
  // A disabled bit still lets the surfaces hear the host code.
  surfaces->heard.clear();
  canvas->SetDisableKeyBits(Canvas::KEY_UP);
  host->held = {'w'};
  Frame();
  EXPECT_EQ(surfaces->heard, (std::vector<std::string>{"code down 273/0"}));
}

TEST_F(KeyDecisionTest, EscapeCancelsTheShellsDialogAndGuardsTheKeys) {
  GuiOverlay& overlay = GuiOverlay::Instance();
  overlay.StartGUI_Dialog(3, u"確認", u"続けますか", String());
  host->held = {Canvas::KEYCODE_ESCAPE, Canvas::KEYCODE_RETURN};
  Frame();
  EXPECT_EQ(overlay.Mode(), GuiOverlay::GUI_MODE_NONE);
  EXPECT_EQ(overlay.GetGUI_Result(), 4) << "the focused yes";
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SELECT)) << "guarded while a key is held";
  host->held.clear();
  Frame();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SELECT)) << "let go: the guard ends";
  host->held = {Canvas::KEYCODE_RETURN};
  Frame();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_SELECT));
}

TEST_F(KeyDecisionTest, ThePadPressesTheRowsTheTopFormAssigns) {
  Config::JOYSTICK_ENABLE = true;
  auto pads = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> padScope{pads};
  auto forms = std::make_shared<OneForm>();
  ScopedService<FormStackServices> formScope{forms};
  auto pad = std::make_shared<Canvas>();
  pad->SetInputGuardJoystickAppFrame(-10);
  auto press = [&](int32_t code) {
    pads->held = {code};
    KInput::Update();
    pad->DecideKeyState();
    pads->held.clear();
    KInput::Update();
    pad->DecideKeyState();
  };
  struct Case {
    int32_t button;
    int32_t key;
  };
  // A (330) is keypad enter, B (331) backspace, L (334) the left shift.
  for (const Case& c : {Case{330, Canvas::KEY_SELECT}, Case{331, Canvas::KEY_B_BACK}, Case{334, Canvas::KEY_SOFT1}}) {
    press(c.button);
    EXPECT_TRUE(pad->CheckKeyState(c.key)) << c.button << " pressed on its release";
    KInput::Update();
    pad->DecideKeyState();
  }
}

TEST_F(KeyDecisionTest, SelectAnswersThePadsOkButtonInFrameworkBuilds) {
  Config::FRAMEWORK = true;
  Config::JOYSTICK_ENABLE = true;
  auto pads = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> padScope{pads};
  auto pad = std::make_shared<Canvas>();
  pad->SetInputGuardJoystickAppFrame(-10);
  pads->held = {330};
  KInput::Update();
  pad->DecideKeyState();
  EXPECT_TRUE(pad->CheckKeyState(Canvas::KEY_SELECT));
  Config::FRAMEWORK = false;
  auto plain = std::make_shared<Canvas>();
  plain->SetInputGuardJoystickAppFrame(-10);
  KInput::Update();
  plain->DecideKeyState();
  EXPECT_FALSE(plain->CheckKeyState(Canvas::KEY_SELECT));
}

TEST_F(KeyDecisionTest, AZoomingWheelIsNoArrowKey) {
  host->held.clear();
  surfaces->wheelMode = 1;
  struct WheelHost : ardel::testing::FakeHost {
    float wheel = 0;
    float Wheel() override { return wheel; }
  };
  auto wheelHost = std::make_shared<WheelHost>();
  ScopedService<HostServices> scope{wheelHost};
  wheelHost->wheel = 1;
  KInput::Update();
  canvas->DecideKeyState();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_LEFT)) << "a scrolling wheel moves left";
  KInput::Update();
  wheelHost->wheel = 0;
  KInput::Update();
  canvas->DecideKeyState();
  surfaces->wheelMode = 2;
  wheelHost->wheel = 1;
  KInput::Update();
  canvas->DecideKeyState();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_LEFT)) << "a zooming wheel is no key";
}

TEST_F(KeyDecisionTest, ACaptureRequestTakesTheTableOfItsScreenSize) {
  auto capturer = std::make_shared<Capturer>();
  ScopedService<stage::form::FormManagerServices> scope{capturer};
  auto pointers = std::make_shared<ardel::testing::ScriptedPointers>();
  ScopedService<PointerHostServices> pointerScope{pointers};
  // One picture per store size: its size and its name's suffix are one
  // entry (two entries would be two pictures, the second without a size).
  struct Case {
    int32_t width, height;
    std::vector<String> table;
  };
  const Case cases[] = {{1280, 720, {u"1280:720,_1280_720_switch"}},
                        {1920, 1080, {u"1920:1080,_1920_1080_androidLand"}},
                        {1000, 700, {}}};
  for (const Case& c : cases) {
    host->width = c.width, host->height = c.height;
    canvas->Pointer().CaptureStart();
    Frame();
  }
  Frame();
  ASSERT_EQ(capturer->tables.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(capturer->tables[i], cases[i].table) << cases[i].width;
}

TEST_F(KeyDecisionTest, TheEditorsGameSkipIsTheRightButtonOrAControlKey) {
  auto pointers = std::make_shared<ardel::testing::ScriptedPointers>();
  ScopedService<PointerHostServices> pointerScope{pointers};
  Config::STAGE_EDITOR = false;
  pointers->mouse.right = true;
  EXPECT_FALSE(canvas->IsGameSkip());
  Config::STAGE_EDITOR = true;
  EXPECT_TRUE(canvas->IsGameSkip());
  pointers->mouse.right = false;
  EXPECT_FALSE(canvas->IsGameSkip());
  host->held = {Canvas::KEYCODE_LCTRL};
  EXPECT_TRUE(canvas->IsGameSkip());
}

}  // namespace

namespace {

// The editor cycles the pad's button style with F6, on the key's release;
// other builds leave it.
TEST_F(KeyDecisionTest, F6CyclesThePadStyleInTheEditorOnly) {
  for (const bool editor : {true, false}) {
    Config::STAGE_EDITOR = editor;
    auto c = std::make_shared<Canvas>();
    const int32_t before = c->GetJoystickButtonType();
    host->held = {Canvas::KEYCODE_F6};
    KInput::Update();
    c->DecideKeyState();
    EXPECT_EQ(c->GetJoystickButtonType(), before) << "not while held";
    host->held.clear();
    KInput::Update();
    c->DecideKeyState();
    EXPECT_EQ(c->GetJoystickButtonType(), editor ? (before + 1) % Canvas::JOYSTICK_BUTTON_MAX : before) << editor;
  }
}

}  // namespace

namespace {

// The soft-key rows the configuration chooses when the canvas is made: the
// shifts with a pad or the meta keys (z then joins the enter row), the
// controls in the editor's paint mode, else z and x rows of their own (z
// the third soft key).
TEST_F(KeyDecisionTest, TheSoftKeyRowsFollowTheConfiguration) {
  auto prefs = std::make_shared<stage::io::MemoryPreferenceStore>();
  ScopedService<stage::io::PreferenceStore> prefsScope{prefs};
  struct Case {
    const char* name;
    bool joystick, editor;
    const char16_t *paint, *meta;
    int32_t code, key;
  } cases[] = {
      {"pad: the left shift", true, true, u"off", u"off", Canvas::KEYCODE_LSHIFT, Canvas::KEY_SOFT1},
      {"pad: z is enter", true, true, u"off", u"off", u'z', Canvas::KEY_SELECT},
      {"meta keys: the right shift", false, false, u"off", u"on", Canvas::KEYCODE_RSHIFT, Canvas::KEY_SOFT2},
      {"meta keys: z is enter", false, false, u"off", u"on", u'z', Canvas::KEY_SELECT},
      {"paint mode: the left control", false, true, u"on", u"on", Canvas::KEYCODE_LCTRL, Canvas::KEY_SOFT1},
      {"no meta keys: z alone", false, true, u"off", u"off", u'z', Canvas::KEY_SOFT3},
  };
  for (const Case& c : cases) {
    Config::JOYSTICK_ENABLE = c.joystick;
    Config::STAGE_EDITOR = c.editor;
    prefs->SetString(u"DEVCMD_PAINTMODE", c.paint);
    prefs->SetString(u"DEVCMD_METAKEY", c.meta);
    IApplication::ForgetPaintMode();
    auto made = std::make_shared<Canvas>();
    made->SetInputGuardJoystickAppFrame(-10);
    host->held = {c.code};
    KInput::Update();
    made->DecideKeyState();
    EXPECT_TRUE(made->CheckKeyState(c.key)) << c.name;
    host->held.clear();
    KInput::Update();
    made->DecideKeyState();
  }
  IApplication::ForgetPaintMode();
}

}  // namespace

namespace {

// The wheel's lock to the top form. Orientation 0 reads the wheel as up and
// down while the screen reads those keys; a sideways step (no shift+control
// chord) locks the wheel sideways for that form, until the top form changes
// or a key or the pad is used. Each step is one frame, with a frame of no
// input after it that lets the row go.
TEST_F(KeyDecisionTest, ASidewaysWheelStepLocksTheWheelToTheTopForm) {
  struct WheelHost : ardel::testing::FakeHost {
    float wheel = 0;
    float Wheel() override { return wheel; }
  };
  auto wheelHost = std::make_shared<WheelHost>();
  ScopedService<HostServices> scope{wheelHost};
  auto pads = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> padScope{pads};
  auto forms = std::make_shared<OneForm>();
  ScopedService<FormStackServices> formScope{forms};
  surfaces->wheelMode = 1;  // a surface whose wheel scrolls, orientation 0
  struct Step {
    const char* what;
    bool readsUpDown;
    std::set<int32_t> keys;
    bool pad, newTop;
    int32_t key;
  } steps[] = {
      {"up and down read: the wheel is vertical", true, {}, false, false, Canvas::KEY_DOWN},
      {"not read: sideways, and locks", false, {}, false, false, Canvas::KEY_RIGHT},
      {"locked: sideways although up and down are read", true, {}, false, false, Canvas::KEY_RIGHT},
      {"a new top form ends the lock", true, {}, false, true, Canvas::KEY_DOWN},
      {"locks again", false, {}, false, false, Canvas::KEY_RIGHT},
      {"a key ends the lock", true, {'q'}, false, false, Canvas::KEY_DOWN},
      {"locks again", false, {}, false, false, Canvas::KEY_RIGHT},
      {"the pad ends the lock", true, {}, true, false, Canvas::KEY_DOWN},
      {"sideways with the chord does not lock",
       false,
       {Canvas::KEYCODE_LSHIFT, Canvas::KEYCODE_LCTRL},
       false,
       false,
       Canvas::KEY_RIGHT},
      {"so the wheel is vertical again", true, {}, false, false, Canvas::KEY_DOWN},
  };
  for (const Step& s : steps) {
    if (s.newTop) forms->top = std::make_shared<AssigningForm>();
    wheelHost->held = s.keys;
    pads->held = s.pad ? std::vector<int32_t>{330} : std::vector<int32_t>{};
    wheelHost->wheel = -1;
    if (s.readsUpDown) canvas->CheckKeyPulse(Canvas::KEY_UP);  // the screen reads the key
    Frame();
    const int32_t other = s.key == Canvas::KEY_DOWN ? Canvas::KEY_RIGHT : Canvas::KEY_DOWN;
    EXPECT_TRUE(canvas->CheckKeyState(s.key)) << s.what;
    EXPECT_FALSE(canvas->CheckKeyState(other)) << s.what;
    wheelHost->held.clear();
    pads->held.clear();
    wheelHost->wheel = 0;
    Frame();
  }
}

}  // namespace

}  // namespace key_decision_test
