// The blocking text entries as a player meets them in the shipped program
// (outside the editor, so through the plugin bridge and its desktop layer):
// a screen that fails in its frame brings the support screen with the error
// row, whose Return shows the error text in the one-line entry; the player
// types after it and Return closes the entry, back on the support screen.
// A blocking text panel (the keyboard form) holds its frame while the
// player types into it and closes with the text typed, which the form keeps
// as its answer. Both show over the game's last frame. Every input is an SDL
// event pushed into the host's queue, also while an entry holds the frame.
// ARDEL_KEEP_CAPTURE=<folder> keeps the entries' frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/base/Exceptions.h"
#include "game/main/SpForm.h"
#include "game/services/KeyboardForm.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;
using ardel::stage::ui::GuiOverlay;

namespace text_entry_run {

using TextEntryRunTest = PushedInputTest;

// A screen whose frame fails, as a broken screen's does.
class FailingForm : public MyFormBase {
 public:
  FailingForm() : MyFormBase(999) {}
  bool Update() override { throw InvalidOperationException(u"a screen failed in its frame"); }
  String ToString() override { return u"FailingForm"; }
};

bool EntryOpen() { return GuiOverlay::Instance().Mode() == GuiOverlay::GUI_MODE_INPUT; }

// The entry's box about the screen's middle, dark (the overlay's) against
// the bright title.

TEST_F(TextEntryRunTest, TheSupportScreensErrorRowShowsTheErrorInTheEntryThePlayerTypesInto) {
  LayStore(StartingStore());
  int32_t title = -1, support = -1, entryAt = -1, closedAt = -1, entryFrames = 0, darkInEntry = -1;
  std::u16string preset, typed, after;
  std::shared_ptr<platform::DesktopJavaBridge> layer;
  Player player;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        ++title;
        if (title == 1)
          layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(
              Service<stage::native::JavaBridgeServices>::Installed());
        if (title == 10) FormManager::GetInstance()->Push(std::make_shared<FailingForm>());
        if (support < 0 && top == u"SpForm") support = title;
        if (support < 0) return;
        const int32_t s = title - support;
        player.Key(20, s, SDLK_DOWN);
        player.Key(40, s, SDLK_RETURN);
        if (entryAt < 0) {
          if (EntryOpen()) {
            entryAt = s;
            preset = GuiOverlay::Instance().GetGUI_InputText().OrEmpty();
          }
          if (s > 200) host.Quit();
          return;
        }
        if (EntryOpen()) ++entryFrames;
        const int32_t e = s - entryAt;
        if (e == 15) PushTyped(" 確認しました");
        if (e == 25) {
          typed = GuiOverlay::Instance().GetGUI_InputText().OrEmpty();
          const auto p = host.Device()->ReadScreen();
          KeepCapture(p, "support-error-entry.png");
          darkInEntry = CountPixels(p, 200, 200, 440, 280, DarkBelow<60>);
        }
        player.Key(entryAt + 30, s, SDLK_RETURN);
        if (closedAt < 0 && e > 30 && !EntryOpen()) closedAt = e;
        if (closedAt > 0 && e == closedAt + 10) {
          after = top;
          host.Quit();
        }
        if (e > 300) host.Quit();
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_GE(support, 0) << "the failing frame brought the support screen";
  ASSERT_GE(entryAt, 0) << "Return on the error row opened the entry";
  EXPECT_NE(String(preset).ToUtf8().find("a screen failed in its frame"), std::string::npos)
      << "the entry shows the error text: " << String(preset).ToUtf8();
  // (The field takes the focus with its text chosen whole, as every entry
  // of the overlay does: what is typed first stands in its place.)
  EXPECT_EQ(String(typed).ToUtf8(), " 確認しました") << "the typed text is in the entry";
  EXPECT_GT(entryFrames, 20) << "the entry held its frame over many turns";
  EXPECT_GT(darkInEntry, 1000) << "the entry's box is drawn";
  EXPECT_GT(closedAt, 0) << "Return closed the entry";
  EXPECT_EQ(String(after).ToUtf8(), "SpForm") << "back on the support screen";
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->Calls("ardel.android.plugin.Utility.imeOnBlock"), 1) << "through the plugin bridge's desktop layer";
}

TEST_F(TextEntryRunTest, ABlockingPanelKeepsTheTextThePlayerTyped) {
  LayStore(StartingStore());
  int32_t title = -1, entryAt = -1, closedAt = -1;
  std::shared_ptr<game::KeyboardForm> form;
  std::u16string inField, after;
  std::shared_ptr<platform::DesktopJavaBridge> layer;
  Player player;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        ++title;
        if (title == 1)
          layer = std::dynamic_pointer_cast<platform::DesktopJavaBridge>(
              Service<stage::native::JavaBridgeServices>::Installed());
        if (title == 10) {
          form = game::KeyboardForm::MakeKeyboardForm(4, u"町の名前", u"", 8);
          FormManager::GetInstance()->Push(form);
        }
        if (entryAt < 0 && EntryOpen()) entryAt = title;
        if (entryAt < 0) {
          if (title > 100) host.Quit();
          return;
        }
        const int32_t e = title - entryAt;
        if (e == 15) PushTyped("浜田");
        if (e == 25) {
          inField = GuiOverlay::Instance().GetGUI_InputText().OrEmpty();
          KeepCapture(host.Device()->ReadScreen(), "blocking-panel.png");
        }
        player.Key(entryAt + 30, title, SDLK_RETURN);
        if (closedAt < 0 && e > 30 && !EntryOpen()) closedAt = e;
        if (closedAt > 0 && e == closedAt + 10) {
          after = top;
          host.Quit();
        }
        if (e > 300) host.Quit();
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_GE(entryAt, 0) << "the panel opened";
  EXPECT_EQ(String(inField).ToUtf8(), "浜田");
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isChange_) << "closed by its first button";
  // The panel's answer ends with its end mark, as every answer of the
  // framework's panel does unless its opener turns the mark off.
  EXPECT_EQ(form->resultText_.ToUtf8(), "浜田" + String(std::u16string(1, afw::panel::MainPanel::END_MARK)).ToUtf8())
      << "the form keeps the text typed";
  EXPECT_EQ(String(after).ToUtf8(), "TitleForm") << "the form closed with the panel";
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->Calls("ardel.android.plugin.Utility.showInputPanel"), 1)
      << "through the plugin bridge's desktop layer";
}

}  // namespace text_entry_run
