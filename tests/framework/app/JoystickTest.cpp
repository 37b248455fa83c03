// Pad-button pictures and show-once hints: when pictures show, their scale,
// the stored hint list (damaged lines skipped), and hints retired when their
// form closes, remembered across a reload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/Joystick.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/Language.h"

namespace joystick_test {

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;
using Buttons = Joystick::Buttons;

namespace {

class RecordingPack : public LibraryPackServices {
 public:
  std::vector<std::string> calls;
  void DrawButtons(Graphics& g, float, float, int32_t frame, int32_t, bool reverse, bool) override {
    // The scale has to be read here, during the call, because the matrix is back at 1 once
    // ShowButton returns. std::to_string prints six decimals, so expected texts need them too.
    calls.push_back(std::to_string(frame) + (reverse ? " swap " : " ") + std::to_string(g.GetMatrix()[0]));
  }
};

// One flag drives both the process mode and IsAlive, so a form closed by a test gives the same
// answer through either. The type name matters as well: it becomes the front part of a hint's key,
// as in FakeForm_tabs.
class FakeForm : public FormServices {
 public:
  bool alive = true;
  int32_t GetProcessMode() const override { return alive ? 2 : 4; }
  String GetTypeName() override { return u"FakeForm"; }
  bool IsAlive() const override { return alive; }
};

class FakeStack : public FormStackServices {
 public:
  std::shared_ptr<FormServices> top;
  std::shared_ptr<FormServices> GetTopFormServices() override { return top; }
};

// The hint list, the installed canvas and the editor flag are static and outlive a test, so both
// SetUp and TearDown put them into a known state.
class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::STAGE_EDITOR = false;
    Canvas::Install(canvas);
    // After device 4 the pictures show, after device 1 they don't; each test therefore starts with
    // pictures on.
    Use(4);
    Joystick::ResetOnceButtons();
    // Unloading makes the next use of the hints read the preference store again.
    Joystick::UnloadOnceButtons();
    stack->top = form;
  }
  void TearDown() override {
    Joystick::ResetOnceButtons();
    Joystick::UnloadOnceButtons();
    Canvas::Install(nullptr);
    Config::STAGE_EDITOR = editor;
  }
  // The frame's input came from `device`; the key decision makes it current.
  void Use(int32_t device) {
    canvas->SetCurrentInputDevice(device);
    canvas->DecideKeyState();
  }
  // Member initializers run before SetUp, so this holds the flag's value from before the fixture
  // changes it.
  bool editor = Config::STAGE_EDITOR;
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  std::shared_ptr<RecordingPack> pack = std::make_shared<RecordingPack>();
  ScopedService<LibraryPackServices> packScope{pack};
  std::shared_ptr<FakeForm> form = std::make_shared<FakeForm>();
  std::shared_ptr<FakeStack> stack = std::make_shared<FakeStack>();
  ScopedService<FormStackServices> stackScope{stack};
  RecordingGraphics g;
};

TEST_F(JoystickTest, PicturesShowOnlyAfterPadInput) {
  Use(1);
  Joystick::ShowButton(g, Buttons::A, 0, 0, 295);
  Joystick::ShowOnceButton(g, Buttons::A, 0, 0, u"k", 295);
  EXPECT_TRUE(pack->calls.empty());
  EXPECT_TRUE(Joystick::GetOnceButtons().empty());
  Use(4);
  Joystick::ShowButton(g, Buttons::None, 0, 0, 295);
  EXPECT_TRUE(pack->calls.empty());
}

// The expected values agree with this rule: take the whole third of the ratio, go to the next even
// number above it, and read that as a percentage. 100 gives 33, then 34; 295 gives 98, then 100;
// 297 gives 99, then 100; 300 gives 100, then 102.
TEST_F(JoystickTest, ScaleIsAThirdOfTheRatio) {
  struct Case {
    int32_t ratio;
    const char* drawn;
  } cases[] = {{295, "1 swap 1.000000"}, {297, "1 swap 1.000000"}, {100, "1 swap 0.340000"}, {300, "1 swap 1.020000"}};
  for (const Case& c : cases) {
    pack->calls.clear();
    Joystick::ShowButton(g, Buttons::B, 3, 4, c.ratio);
    ASSERT_EQ(pack->calls.size(), 1u);
    EXPECT_EQ(pack->calls[0], c.drawn) << c.ratio;
  }
  EXPECT_EQ(g.GetMatrix()[0], 1.0f);
}

// A line is button number, key and visible flag. Of the stored lines one is empty, one has a
// letter for its button and one lacks the flag; the two whole ones keep their order.
TEST_F(JoystickTest, StoredListSkipsEmptyAndDamagedLines) {
  stage::io::PreferenceStore::Instance()->SetString(Joystick::ONCEBUTTON_PREF_KEY,
                                                    u"0,Title_a,1\n\nx,Title_b,1\n3,broken\n2,Title_c,0\n");
  Joystick::UnloadOnceButtons();
  std::vector<Joystick::OnceButton>& list = Joystick::GetOnceButtons();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Pack(), u"0,Title_a,1");
  EXPECT_EQ(list[1].Pack(), u"2,Title_c,0");
  // Later calls use the loaded list and raise nothing.
  EXPECT_NO_THROW(Joystick::ShowOnceButton(g, Buttons::A, 0, 0, u"a", 300));
  // The key FakeForm_a matches neither loaded hint, so it is appended as the third.
  EXPECT_EQ(Joystick::GetOnceButtons().size(), 3u);
}

// A hint is identified by its button together with its key, so ZL (8) and ZR (9) under one key
// stay separate. The list is in the store as soon as the hints are shown, without waiting for a
// form to close.
TEST_F(JoystickTest, OneKeyWithTwoButtonsMakesTwoHints) {
  Joystick::ShowOnceButtonZLZR(g, 10, 10, 50, u"tabs", 300);
  ASSERT_EQ(Joystick::GetOnceButtons().size(), 2u);
  EXPECT_EQ(Joystick::GetOnceButtons()[0].Pack(), u"8,FakeForm_tabs,1");
  EXPECT_EQ(Joystick::GetOnceButtons()[1].Pack(), u"9,FakeForm_tabs,1");
  EXPECT_EQ(stage::io::PreferenceStore::Instance()->GetString(Joystick::ONCEBUTTON_PREF_KEY, u""),
            u"8,FakeForm_tabs,1\n9,FakeForm_tabs,1");
}

TEST_F(JoystickTest, HintOfAClosedFormIsRetiredAndStaysRetired) {
  Joystick::ShowOnceButton(g, Buttons::X, 0, 0, u"help", 300);
  EXPECT_EQ(pack->calls.size(), 1u);
  Joystick::UpdateOnceButtons();
  EXPECT_TRUE(Joystick::GetOnceButtons()[0].visible_);  // not a main window: it stays
  form->alive = false;
  Joystick::UpdateOnceButtons();
  EXPECT_FALSE(Joystick::GetOnceButtons()[0].visible_);
  Joystick::UnloadOnceButtons();  // as after a restart
  pack->calls.clear();
  // A different form object with the same type name yields the same key, FakeForm_help, so the
  // hint retired with the first form is found again and not drawn.
  stack->top = std::make_shared<FakeForm>();
  Joystick::ShowOnceButton(g, Buttons::X, 0, 0, u"help", 300);
  EXPECT_TRUE(pack->calls.empty());
  // The retired entry stays in the list with its flag off; that entry is what keeps the hint from
  // being added anew.
  ASSERT_EQ(Joystick::GetOnceButtons().size(), 1u);
}

// The refused lines cover no fields, one field, two fields, a button that is no number and a
// button that is no whole number.
TEST_F(JoystickTest, UnpackRefusesDamagedLines) {
  for (const char16_t* bad : {u"", u"1", u"1,k", u"a,k,1", u"1.5,k,1"}) {
    EXPECT_FALSE(Joystick::OnceButton::Unpack(bad).has_value()) << String(bad).ToUtf8();
  }
  auto b = Joystick::OnceButton::Unpack(u"7,Menu_r,0");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->button_, Buttons::R);
  EXPECT_FALSE(b->visible_);
}

}  // namespace

// The editor's language setting that emulates a controller: pictures show
// and the canvas keeps a hints list; "keyboard", no setting or a build
// outside the editor leave both off.
TEST(JoystickEmulationTest, EditorEmulatingAControllerShowsPicturesAndKeepsHints) {
  struct Case {
    bool editor;
    const char16_t* setting;
    bool shown;
  };
  const Case cases[] = {{true, u"joystick", true},
                        {true, u"JOYSTICK", true},
                        {true, u"keyboard", false},
                        {true, u"", false},
                        {false, u"joystick", false}};
  const bool editor = Config::STAGE_EDITOR;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(String(c.setting).ToUtf8()) + (c.editor ? " editor" : " device"));
    auto prefs = std::make_shared<stage::io::MemoryPreferenceStore>();
    prefs->SetString(u"JOYSTICK_EMULATION", c.setting);
    ScopedService<stage::io::PreferenceStore> prefScope{prefs};
    // The setting is held by Language and not looked up on each use, so it must be read again
    // after the case's store is in place.
    stage::util::Language::ReadJoystickEmulation();
    Config::STAGE_EDITOR = c.editor;
    auto canvas = std::make_shared<Canvas>();
    Canvas::Install(canvas);
    EXPECT_EQ(canvas->JoystickButtonDraw() != nullptr, c.shown);
    EXPECT_EQ(Joystick::IsShown(), c.shown);
    Canvas::Install(nullptr);
  }
  Config::STAGE_EDITOR = editor;
  // By now the cases' stores are out of scope. Without this second read the last case's "joystick"
  // would stay in force for later tests.
  stage::util::Language::ReadJoystickEmulation();
}

}  // namespace joystick_test
