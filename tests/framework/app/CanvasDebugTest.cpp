// The canvas's debug overlays: the screen, typed-text and controller lines
// right-aligned from the right edge, the forms' lines with their soft labels,
// the text on its box, nothing outside debug builds, and a failing line that
// ends the overlay quietly.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

// Each test lets the canvas draw an overlay into a RecordingGraphics and compares the recorded
// calls as exact text, covering position, anchor, colour and font size. Fakes supply the typed
// text, the held buttons and the open forms that the lines report. The overlays depend on
// Config::DEBUG, which the fixture turns on and later restores. Controller support starts off, so
// a test that wants the controller lines enables it first.
class TypingHost : public ardel::testing::FakeHost {
 public:
  String typed = u"abc";
  bool failTyping = false;
  String TypedText() override {
    if (failTyping) throw InvalidOperationException("no keyboard");
    return typed;
  }
};

class HeldPad : public ControllerHostServices {
 public:
  std::set<int32_t> held;
  bool Connected() override { return true; }
  bool ButtonHeld(int32_t code) override { return held.count(code) != 0; }
};

// Gives fixed texts, so a test can tell which form and which soft label a line came from.
class NamedForm : public FormServices {
 public:
  NamedForm(String text, String left, String right)
      : text_(std::move(text)), left_(std::move(left)), right_(std::move(right)) {}
  int32_t GetProcessMode() const override { return 2; }
  String GetTypeName() override { return u"NamedForm"; }
  String GetFormText() override { return text_; }
  String GetLeftSoftLabelText() override { return left_; }
  String GetRightSoftLabelText() override { return right_; }

 private:
  String text_, left_, right_;
};

class TwoForms : public FormStackServices {
 public:
  std::vector<std::shared_ptr<FormServices>> forms{std::make_shared<NamedForm>(u"Title", u"", u""),
                                                   std::make_shared<NamedForm>(u"Menu", u"Menu", u"Back")};
  std::vector<std::shared_ptr<FormServices>> GetFormServicesList() override { return forms; }
};

class CanvasDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host->width = 1280;
    host->height = 720;
    Config::DEBUG = true;
    Config::JOYSTICK_ENABLE = false;
  }
  void TearDown() override {
    Config::DEBUG = debug;
    Config::JOYSTICK_ENABLE = joystick;
  }
  // Matches a whole recorded call, so one wrong coordinate or colour is enough to fail.
  bool Has(const std::string& call) const {
    const auto& calls = g.Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // Counts the text lines drawn. Together with Has it shows that no unexpected line was added.
  size_t Strings() const {
    return static_cast<size_t>(std::count_if(g.Calls().begin(), g.Calls().end(),
                                             [](const std::string& c) { return c.rfind("DrawString", 0) == 0; }));
  }

  bool debug = Config::DEBUG;
  bool joystick = Config::JOYSTICK_ENABLE;
  std::shared_ptr<TypingHost> host = std::make_shared<TypingHost>();
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<HeldPad> pad = std::make_shared<HeldPad>();
  ScopedService<ControllerHostServices> padScope{pad};
  Canvas canvas;
  RecordingGraphics g;
};

}  // namespace

TEST_F(CanvasDebugTest, InfoLinesRightAlignedFromTheRightEdge) {
  // With -1 for both, the canvas picks the place itself: x is 1280 - 8 = 1272, y starts at 112,
  // and each line is 38 lower, giving 112, 150 and 188.
  canvas.DrawDebugInfo(g, -1, -1);
  EXPECT_TRUE(Has("DrawString(Screen(1280,720),1272,112,20) ffffffff 36px")) << ::testing::PrintToString(g.Calls());
  // The box is as wide as the text (16 units at 18 px), one pixel down, as high as the font.
  EXPECT_TRUE(Has("FillRect(984,113,288,36) 80000000"));
  EXPECT_TRUE(Has("DrawString(Keyboard[abc],1272,150,20) ffffffff 36px"));
  EXPECT_TRUE(Has("DrawString(hasJoystick_[False],1272,188,20) ffffffff 36px"));
  EXPECT_EQ(Strings(), 3u);
  // The overlay draws at 36 px and must put the caller's font size back.
  EXPECT_EQ(g.FontSize(), RecordingGraphics::FIRST_FONT_SIZE);
}

TEST_F(CanvasDebugTest, ControllerLinesFollowWithControllerSupport) {
  Config::JOYSTICK_ENABLE = true;
  pad->held = {330};  // button A
  // A given position replaces the default one, and the step stays 38. The first stick line is the
  // fourth line, at 10 + 3 * 38 = 124, and D-Pad Down is the twenty-first and last, at 10 + 20 *
  // 38 = 770.
  canvas.DrawDebugInfo(g, 600, 10);
  EXPECT_TRUE(Has("DrawString(Screen(1280,720),600,10,20) ffffffff 36px"));
  EXPECT_TRUE(Has("DrawString(L-Stick-LR[0.00],600,124,20) ffffffff 36px")) << ::testing::PrintToString(g.Calls());
  EXPECT_TRUE(Has("DrawString(R-Stick-UD[0.00],600,238,20) ffffffff 36px"));
  EXPECT_TRUE(Has("DrawString(Button A[o],600,276,20) ffffffff 36px"));
  EXPECT_TRUE(Has("DrawString(Button B[x],600,314,20) ffffffff 36px"));
  EXPECT_TRUE(Has("DrawString(D-Pad Down[x],600,770,20) ffffffff 36px"));
  EXPECT_EQ(Strings(), 3u + 4u + 14u);
}

TEST_F(CanvasDebugTest, FailingLineEndsTheOverlayQuietly) {
  // The typed text is read for the second line, so only the screen line is out when the host
  // throws. The exception must not leave the overlay, and the font size must be restored on this
  // path as well.
  host->failTyping = true;
  EXPECT_NO_THROW(canvas.DrawDebugInfo(g, -1, -1));
  EXPECT_EQ(Strings(), 1u);
  EXPECT_EQ(g.FontSize(), RecordingGraphics::FIRST_FONT_SIZE);
}

TEST_F(CanvasDebugTest, FormLinesBottomFirstWithSoftLabels) {
  ScopedService<FormStackServices> stack{std::make_shared<TwoForms>()};
  canvas.DrawDebugForm(g);
  // Empty labels still leave their brackets and comma. The lines step by 14, from 112 to 126.
  EXPECT_TRUE(Has("DrawString(Title    SoftKey(,),8,112,17) ffffffff 12px")) << ::testing::PrintToString(g.Calls());
  EXPECT_TRUE(Has("DrawString(Menu    SoftKey(Menu,Back),8,126,17) ffffffff 12px"));
  EXPECT_EQ(Strings(), 2u);
}

TEST_F(CanvasDebugTest, StringOnItsBoxAndNothingOutsideDebugBuilds) {
  canvas.DrawStringBG(g, u"abcd", 100, 50, 20, static_cast<int32_t>(0xff00ff00u), static_cast<int32_t>(0x40000000u),
                      Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  // The box has to come first or it would cover the text. Its width follows the current 12 px
  // font, 4 letters * 6 = 24, while its height is the 20 passed in.
  EXPECT_EQ(g.Calls(), (std::vector<std::string>{"SetColor(40000000)", "FillRect(100,51,24,20) 40000000",
                                                 "SetColor(ff00ff00)", "DrawString(abcd,100,50,17) ff00ff00 12px"}));
  Config::DEBUG = false;
  g.ClearCalls();
  // Forms are installed here so that the empty record is due to the debug switch and not to a lack
  // of forms to list.
  ScopedService<FormStackServices> stack{std::make_shared<TwoForms>()};
  canvas.DrawStringBG(g, u"abcd", 100, 50, 20, 0, 0, 0);
  canvas.DrawDebugInfo(g, -1, -1);
  canvas.DrawDebugForm(g);
  EXPECT_TRUE(g.Calls().empty());
}
