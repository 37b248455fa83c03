// The form pass and an open text-entry panel: the pass polls the panel each
// frame and the top form waits without updates until the panel has ended;
// the keys the panel reads are decided once per frame.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/panel/OverlayFepPanel.h"
#include "framework/app/services/FepPanelServices.h"
#include "tests/framework/form/screens/ScreenFixture.h"

using namespace ardel;
using namespace ardel::stage;

namespace {

// Update counts its own calls, so two readings of updates show whether the form pass reached this
// form in between.
class CountingForm : public form::FormBase {
 public:
  CountingForm() : FormBase(2) {}
  bool Update() override {
    ++updates;
    return true;
  }
  int32_t updates = 0;
};

// A platform panel that closes when the test says so.
class ClosingPanels : public ui::FepPanelServices {
 public:
  bool IsFepPanelFinish() override { return closed; }
  std::array<String, 2> GetFepPanelResult() override { return {u"ok", u"text"}; }
  bool closed = false;
};

class Entry : public panel::FepPanel {
 public:
  void ComponentAction(const std::shared_ptr<panel::Component>&, int32_t type, int32_t) override {
    if (type == BUTTON_PRESSED) ++answers;
  }
  int32_t answers = 0;
};

class FormTextEntryTest : public form::testing::ScreenFixture {
 protected:
  // The overlay and the current panel are reached through statics and would outlive the test, so
  // both are reset before the base fixture goes down.
  void TearDown() override {
    ui::GuiOverlay::Instance().Reset();
    panel::FepPanel::ResetCurrent();
    ScreenFixture::TearDown();
  }
  std::shared_ptr<ClosingPanels> panels = std::make_shared<ClosingPanels>();
  ScopedService<ui::FepPanelServices> panelScope{panels};
};

TEST_F(FormTextEntryTest, TheTopFormWaitsWhileThePassPollsThePanel) {
  Config::STAGE_EDITOR = false;
  auto form = std::make_shared<CountingForm>();
  Open(form);
  // Read after Open, so updates made while opening do not count against the wait.
  const int32_t before = form->updates;
  auto entry = std::make_shared<Entry>();
  entry->Start();
  ASSERT_EQ(panel::FepPanel::Current(), entry);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(form->updates, before) << "no updates while the panel is open";
  EXPECT_EQ(entry->answers, 0);
  panels->closed = true;
  // This one frame must both deliver the answer and clear the current panel; updates are checked
  // one frame later.
  Frame();
  EXPECT_EQ(entry->answers, 1) << "the pass polled the panel";
  EXPECT_EQ(panel::FepPanel::Current(), nullptr);
  Frame();
  EXPECT_GT(form->updates, before) << "updates resume";
}

TEST_F(FormTextEntryTest, ReturnClosesTheDesktopInputOverlay) {
  Config::STAGE_EDITOR = false;
  for (const bool frameworkPanel : {false, true}) {
    Config::GUI_INPUTPANEL = frameworkPanel;
    // Until the end of the loop body this replaces ClosingPanels, whose closed flag stays false
    // here and would keep the panel open.
    ScopedService<ui::FepPanelServices> overlay{std::make_shared<ui::OverlayFepPanelServices>()};
    auto entry = std::make_shared<Entry>();
    entry->Start();
    Frame();
    Frame();
    ASSERT_EQ(panel::FepPanel::Current(), entry) << frameworkPanel;
    host->held = {ui::Canvas::KEYCODE_RETURN};
    Frame();
    host->held.clear();
    Frame();
    Frame();
    EXPECT_EQ(entry->answers, 1) << frameworkPanel;
    EXPECT_EQ(panel::FepPanel::Current(), nullptr) << frameworkPanel;
    ui::GuiOverlay::Instance().Reset();
  }
}

TEST_F(FormTextEntryTest, KeysAreDecidedOncePerFrameWhileThePanelIsOpen) {
  Config::STAGE_EDITOR = false;
  for (const bool frameworkPanel : {false, true}) {
    Config::GUI_INPUTPANEL = frameworkPanel;
    auto entry = std::make_shared<Entry>();
    entry->Start();
    Frame();
    host->held = {ui::Canvas::KEYCODE_RETURN};
    // A held key repeats on its first frame and again ten frames later.
    int32_t repeats = 0;
    for (int i = 0; i < 10; ++i) {
      Frame();
      // Ten frames cover the first repeat and stop before the next, due in frame 11. If keys were
      // decided twice a frame, the hold would age twice as fast and a second repeat would fall
      // inside the loop.
      repeats += canvas->CheckKeyRepeat(ui::Canvas::KEY_SELECT);
    }
    EXPECT_EQ(repeats, 1) << frameworkPanel;
    host->held.clear();
    // ClosingPanels never reports an end in this test, so the panel is dropped by hand. The frame
    // after it runs with Return released, before the next round presses the key again.
    panel::FepPanel::ResetCurrent();
    Frame();
  }
}

}  // namespace
