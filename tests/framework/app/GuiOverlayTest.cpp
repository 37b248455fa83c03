// The fallback overlays: scale, button rows, keys of the dialog and of the
// input (the focused negative button cancels), pointer presses reported by
// the GUI, and the overlay standing in for the text-entry panel.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/app/GuiOverlay.h"
#include "framework/app/TestHost.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/app/panel/OverlayFepPanel.h"
#include "framework/app/services/GuiOverlayServices.h"
#include "framework/io/runtime/Config.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::FepPanelServices;
using ardel::stage::ui::GuiOverlay;
using ardel::stage::ui::GuiOverlayAction;
using ardel::stage::ui::GuiOverlayServices;
using ardel::stage::ui::GuiOverlayView;

namespace {

// Runs the overlay singleton against a scripted GUI that keeps a copy of each view it is asked to
// draw and answers with an action prepared by the test. Keys take another path: they are clicked
// on an installed canvas of fixed size and reach the overlay from there. A test opens an overlay,
// sends keys or draws, then asks whether it ended and with which result. The overlay outlives the
// single test, so the fixture resets it before and after.
class ScriptedGui : public GuiOverlayServices {
 public:
  GuiOverlayAction Draw(const GuiOverlayView& view) override {
    views.push_back(view);
    // The action is not used up: every later draw returns it again until the test changes it.
    return next;
  }
  void SetTextInput(bool on) override { textInput = on; }
  std::vector<GuiOverlayView> views;
  GuiOverlayAction next;
  bool textInput = false;
};

class SizedCanvas : public Canvas {
 public:
  // 720 by 1280 gives scale 3, the factor behind the font sizes expected in the views below.
  int32_t GetWidth() override { return 720; }
  int32_t GetHeight() override { return 1280; }
};

class GuiOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Canvas::Install(canvas);
    GuiOverlay::Instance().Reset();
  }
  void TearDown() override {
    GuiOverlay::Instance().Reset();
    Canvas::Install(nullptr);
    Config::ResetToDefaults();
  }
  // Clicks at once, so a test can send several keys in a row without running frames between them.
  void Press(int32_t key) { canvas->KeyClickImmediate(key); }

  std::shared_ptr<SizedCanvas> canvas = std::make_shared<SizedCanvas>();
  std::shared_ptr<ScriptedGui> gui = std::make_shared<ScriptedGui>();
  ScopedService<GuiOverlayServices> guiScope{gui};
  GuiOverlay& overlay = GuiOverlay::Instance();
};

TEST_F(GuiOverlayTest, ScaleOfTheScreen) {
  EXPECT_EQ(GuiOverlay::Scale(720, 1280), 3);
  EXPECT_EQ(GuiOverlay::Scale(400, 300), 1);
  // Even a very small screen gets scale 1, never 0, which would make the scaled fonts vanish.
  EXPECT_EQ(GuiOverlay::Scale(100, 100), 1);
}

TEST_F(GuiOverlayTest, InputKeysAndTheFocusedNegativeButton) {
  // Result 1 is the positive button and 2 the negative one. Down leaves the text field for the
  // negative button, so Select then gives 2; a Right in between moves on to the positive button
  // and gives 1.
  struct Case {
    std::vector<int32_t> keys;
    int32_t result;
  };
  // clang-format off
  const Case cases[] = {
      {{Canvas::KEY_SELECT}, 1},
      {{Canvas::KEY_DOWN, Canvas::KEY_SELECT}, 2},
      {{Canvas::KEY_DOWN, Canvas::KEY_RIGHT, Canvas::KEY_SELECT}, 1},
      {{Canvas::KEY_RIGHT, Canvas::KEY_SELECT}, 1},  // with the field focused right changes nothing
      {{Canvas::KEY_B_BACK}, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    overlay.StartGUI_Input(u"名前", u"太郎", 2, u"OK", u"Cancel");
    EXPECT_TRUE(gui->textInput);
    bool closed = false;
    for (int32_t key : c.keys) {
      Press(key);
      // Overwritten after each key, so the check below sees the state after the last one.
      closed = overlay.IsEndGUI();
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(overlay.GetGUI_Result(), c.result);
    EXPECT_FALSE(gui->textInput);
    EXPECT_TRUE(overlay.IsEndGUI()) << "nothing open answers at once";
    // The cases share one canvas, so its input guard is set to zero before the next case presses
    // keys.
    canvas->SetInputGuard(0);
  }
}

TEST_F(GuiOverlayTest, KeysWaitWhileTheInputMethodComposes) {
  overlay.StartGUI_Input(u"t", u"", 2, u"OK", u"Cancel");
  GuiOverlay::ImeComposition = true;
  Press(Canvas::KEY_SELECT);
  EXPECT_FALSE(overlay.IsEndGUI());
  // The flag is static and would carry over into other tests. The check above is an EXPECT, so
  // this line is reached even when that check fails.
  GuiOverlay::ImeComposition = false;
  Press(Canvas::KEY_SELECT);
  EXPECT_TRUE(overlay.IsEndGUI());
}

TEST_F(GuiOverlayTest, DialogRowsKeysAndLayout) {
  overlay.StartGUI_Dialog(3, u"確認<br>二行", u"よろしいですか", u"買う,やめる");
  EXPECT_EQ(overlay.ButtonTexts(), (std::vector<String>{u"買う", u"やめる"}));
  // The results belong to the dialog type, here 3, and line up with the button texts by index: the
  // first button gives 4, the second 8.
  EXPECT_EQ(overlay.ButtonResults(), (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(overlay.LabelFontSize(), 15);
  overlay.DrawGUI();
  ASSERT_EQ(gui->views.size(), 1u);
  EXPECT_EQ(gui->views[0].scale, 3);
  // The overlay's own size is unscaled; the view gets 15 * 3 = 45.
  EXPECT_EQ(gui->views[0].labelFontSize, 45);
  EXPECT_TRUE(gui->views[0].resetFocus);
  Press(Canvas::KEY_RIGHT);
  EXPECT_FALSE(overlay.IsEndGUI());
  Press(Canvas::KEY_RIGHT);  // no third button
  EXPECT_FALSE(overlay.IsEndGUI());
  // Two presses to the right end on index 1, the last of the two buttons, so the selection stops
  // there and does not wrap. Back then returns the second result, 8, unlike in the input overlay,
  // where it cancels.
  EXPECT_EQ(overlay.Select(), 1);
  Press(Canvas::KEY_B_BACK);
  EXPECT_TRUE(overlay.IsEndGUI());
  EXPECT_EQ(overlay.GetGUI_Result(), 8) << "back chooses the focused button";

  overlay.StartGUI_Dialog(0, u"t", u"m", u"a,b,c");
  EXPECT_EQ(overlay.ButtonResults(), std::vector<int32_t>{1}) << "a message shows one button";
  EXPECT_EQ(overlay.ButtonTexts()[0], u"a");
  // A pressed value is a button index, not a result: index 0 is looked up in the row and gives 1.
  // The draw itself closes the overlay, with no key and no IsEndGUI call before the mode is
  // checked.
  gui->next.pressed = 0;
  overlay.DrawGUI();
  EXPECT_EQ(overlay.Mode(), GuiOverlay::GUI_MODE_NONE);
  EXPECT_EQ(overlay.GetGUI_Result(), 1);
}

TEST_F(GuiOverlayTest, TheOverlayStandsInForTheTextEntryPanel) {
  Config::STAGE_EDITOR = false;
  ScopedService<FepPanelServices> panels(std::make_shared<stage::ui::OverlayFepPanelServices>());
  auto panel = std::make_shared<afw::panel::MainPanel>(u"名前は？", u"太郎", 8, 2, u"名前");
  // Being optional, it tells a callback that never ran from one that delivered an empty text.
  std::optional<String> result;
  panel->Show(canvas, [&](const String& r) { result = r; });
  EXPECT_EQ(overlay.Mode(), GuiOverlay::GUI_MODE_INPUT);
  // The typed text enters through the draw's action, so DrawGUI has to run before Select confirms
  // it; the panel then passes it to the callback.
  gui->next.textChanged = true;
  gui->next.text = u"花子";
  overlay.DrawGUI();
  EXPECT_FALSE(panel->Update());
  Press(Canvas::KEY_SELECT);
  EXPECT_TRUE(panel->Update());
  ASSERT_TRUE(result);
  // The confirmed text arrives with a backspace character appended, which a receiver of the
  // callback must expect.
  EXPECT_EQ(*result, u"花子\b");
  EXPECT_FALSE(gui->textInput);
}

}  // namespace

namespace {

// A shell whose style slot records the scales it is asked for.
class StyledShell : public ardel::stage::ui::TestHost {
 public:
  std::vector<float> scales;
  void InitGUI(float scale) override {
    // Records first, then forwards, so the base shell's own styling still runs.
    scales.push_back(scale);
    TestHost::InitGUI(scale);
  }
};

// The drawn fonts follow each opening (a title with a break gets the
// smaller label) through the shell's style slot, at the canvas's scale 3.
TEST_F(GuiOverlayTest, EachOpeningAppliesItsFontsThroughTheShellsStyleSlot) {
  // Constructing the shell is enough to make it the application's current instance; it is not
  // passed to the overlay.
  StyledShell shell;
  overlay.StartGUI_Input(u"名前を<br>入力", u"", 0, u"OK", u"Cancel");
  overlay.DrawGUI();
  overlay.DrawGUI();
  // Opens again without closing the first input; the next draw must already use the new title's
  // fonts.
  overlay.StartGUI_Input(u"名前", u"", 0, u"OK", u"Cancel");
  overlay.DrawGUI();
  ASSERT_EQ(gui->views.size(), 3u);
  EXPECT_EQ(gui->views[0].labelFontSize, 45);
  EXPECT_EQ(gui->views[1].labelFontSize, 45);
  // With no break in the title the label is 20 unscaled, so 20 * 3 = 60, against 15 * 3 = 45
  // before.
  EXPECT_EQ(gui->views[2].labelFontSize, 60);
  EXPECT_EQ(gui->views[2].buttonFontSize, 60);
  // Two openings and three draws leave three entries, matching the draws.
  EXPECT_EQ(shell.scales, (std::vector<float>{3, 3, 3}));
}

}  // namespace
