// The editor's pad mapping: the lines of "stage_joystick.ini" and the key
// rows its buttons press, from a canvas made with the file in the user's
// application-data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/EditorPad.h"
#include "framework/app/KInput.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

// Tests the pad mapping at two levels: a bare EditorPad that is fed text and polled by hand, then
// a whole Canvas that finds the mapping file through XDG_CONFIG_HOME. Both get their button states
// from a scripted host service whose list of held codes the test edits between frames. A change to
// that list is followed by an update before it is checked, either the pad's own or the fixture's
// Frame(). The canvas tests write the file before they construct the canvas meant to use it.
class Pads : public ControllerHostServices {
 public:
  std::vector<int32_t> held;
  bool ButtonHeld(int32_t code) override {
    for (int32_t h : held)
      if (h == code) return true;
    return false;
  }
};

TEST(EditorPadTest, LinesGiveZeroBasedButtonsOrTheirTextAndSkipTheRest) {
  EditorPad pad;
  pad.Parse(
      u"A = 1\r\n"
      u"B=0\n"  // button 0 does not exist: skipped
      u"Up = 12\n"
      u"Mode = Fire\n"  // not a number: kept as written
      u"Left =   \n"    // empty value: skipped
      u"junk line\n"
      u"Num3 = 4\n"
      u"Other = 5\n"      // no such role
      u"Right = 2 = 9\n"  // only the first two parts count
      u"Down = -3\n");
  // Expected values are the file's number minus one, kept as text: "12" becomes "11" and "-3"
  // becomes "-4", so negative numbers are not filtered out. The fields are held by reference, so
  // the pad has to outlive the table.
  struct Case {
    const String& field;
    const char* expected;
  };
  const Case cases[] = {{pad.A, "0"},      {pad.Up, "11"},   {pad.Mode, "Fire"},
                        {pad.Num[3], "3"}, {pad.Right, "1"}, {pad.Down, "-4"}};
  for (const Case& c : cases) EXPECT_EQ(c.field.ToUtf8(), c.expected);
  // B and Left had lines that were skipped, while L has no line at all; the three cases look the
  // same to a caller.
  EXPECT_TRUE(pad.B.IsNullOrEmpty());
  EXPECT_TRUE(pad.Left.IsNullOrEmpty());
  EXPECT_TRUE(pad.L.IsNullOrEmpty());
}

TEST(EditorPadTest, ButtonsAreAskedOfTheHostAndTrackedFrameToFrame) {
  auto pads = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> scope{pads};
  EditorPad pad;
  pad.Parse(u"A = 3\nMode = Fire\n");
  EXPECT_FALSE(pad.GetKey(pad.B)) << "no button named";
  EXPECT_FALSE(pad.GetKey(pad.Mode)) << "a name that is no button of this host";
  EXPECT_FALSE(pad.GetKeyDown(pad.A));
  // "A = 3" is stored as "2", so the host code that matches it is JOYSTICK_BUTTON_0 + 2.
  pads->held = {ControllerHostServices::JOYSTICK_BUTTON_0 + 2};
  pad.Update();
  EXPECT_TRUE(pad.GetKey(pad.A));
  EXPECT_TRUE(pad.GetKeyDown(pad.A));
  pad.Update();
  EXPECT_FALSE(pad.GetKeyDown(pad.A)) << "held on: no second press";
  pads->held.clear();
  pad.Update();
  EXPECT_TRUE(pad.GetKeyUp(pad.A));
}

class EditorPadCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    folder_ = std::filesystem::temp_directory_path() / ("editor-pad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const char* was = std::getenv("XDG_CONFIG_HOME");
    // The value is copied at once because the setenv below may invalidate the pointer getenv
    // returned. hadSaved_ keeps an unset variable apart from one set to an empty string, so
    // TearDown can restore either.
    if (was) saved_ = was;
    hadSaved_ = was != nullptr;
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (hadSaved_) {
      ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
    // The folder name varies by process, not by test, so a leftover file would be found by the
    // next test in the same run.
    std::filesystem::remove_all(folder_);
    Config::ResetToDefaults();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // caller's next line.
  void Write(const std::string& text) { std::ofstream(folder_ / EditorPad::FILE_NAME) << text; }
  void Frame(Canvas& canvas) {
    KInput::Update();
    canvas.DecideKeyState();
  }

  std::filesystem::path folder_;
  std::string saved_;
  bool hadSaved_ = false;
  // Members initialise in declaration order, so each service exists before the scope that installs
  // it. Both scopes are in place before SetUp and last until after TearDown.
  std::shared_ptr<ardel::testing::FakeHost> host_ = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope_{host_};
  std::shared_ptr<Pads> pads_ = std::make_shared<Pads>();
  ScopedService<ControllerHostServices> padScope_{pads_};
};

TEST_F(EditorPadCanvasTest, TheFilesButtonsPressTheirRowsInTheEditor) {
  Write("A = 1\nUp = 5\nNum7 = 8\nB = 2\n");
  auto canvas = std::make_shared<Canvas>();
  struct Case {
    int32_t button;  // 1-based, as the file names it
    int32_t key;
  };
  for (const Case& c :
       {Case{1, Canvas::KEY_SELECT}, Case{5, Canvas::KEY_UP}, Case{8, Canvas::KEY_7}, Case{2, Canvas::KEY_B_BACK}}) {
    // Undoes the file's 1-based numbering: button 8 is held as JOYSTICK_BUTTON_0 + 7 and must
    // press KEY_7.
    pads_->held = {ControllerHostServices::JOYSTICK_BUTTON_0 + c.button - 1};
    Frame(*canvas);
    EXPECT_TRUE(canvas->CheckKeyState(c.key)) << "button " << c.button;
    pads_->held.clear();
    Frame(*canvas);
    EXPECT_FALSE(canvas->CheckKeyState(c.key)) << "button " << c.button << " let go";
  }
}

TEST_F(EditorPadCanvasTest, OutsideTheEditorOrWithoutTheFileThePadPressesNothing) {
  // This is the code that "A = 1" maps to, and it stays held throughout, so the missing file or
  // the editor switch is what keeps the key up.
  pads_->held = {ControllerHostServices::JOYSTICK_BUTTON_0};
  auto noFile = std::make_shared<Canvas>();
  Frame(*noFile);
  EXPECT_FALSE(noFile->CheckKeyState(Canvas::KEY_SELECT));

  Write("A = 1\n");
  Config::STAGE_EDITOR = false;
  auto player = std::make_shared<Canvas>();
  Frame(*player);
  EXPECT_FALSE(player->CheckKeyState(Canvas::KEY_SELECT));
}

}  // namespace
