// The native dialogs and text entry: the program's own dialog switch, the
// plugin's answers on a device, and the safe answers where neither the
// plugin nor the editor's tool answers.
#include <gtest/gtest.h>

#include "framework/app/GuiOverlay.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/StringUtil.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

using PluginDialogTest = DeviceTest;

// The fake replies are chosen so that they differ from what the plugin would answer by itself,
// which shows that they really travelled through the bridge.
TEST_F(PluginDialogTest, TheDeviceShowsThemAndThePanelListIsDecoded) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.showDialog"] = JavaValue(int32_t{4});
  fake_->answers["ardel.android.plugin.Utility.imeOnBlock"] = JavaValue(String(u"typed"));
  // Java hands back the panel's two entries packed into a single text. The test packs them with
  // the plugin's own StringUtil, and ShowFepPanel has to unpack them; the Japanese entry checks
  // that characters beyond ASCII survive.
  fake_->answers["ardel.android.plugin.Utility.showInputPanel"] =
      JavaValue(util::StringUtil::GetString(Array<String>{u"OK", u"名前"}));
  EXPECT_EQ(ArdelPlugin::ShowDialog(4, u"t", u"m", String()), 4);
  EXPECT_EQ(fake_->Calls().back().args.size(), 4u);
  EXPECT_EQ(ArdelPlugin::ImeOnBlock(u"preset", 0, 1), u"typed");
  const Array<String> panel = ArdelPlugin::ShowFepPanel(u"t", u"x", 1, u"OK", u"NG", 8);
  ASSERT_EQ(panel.Length(), 2);
  EXPECT_EQ(panel[1], u"名前");
  // The setting is shared by the whole program, so its old value is put back at the end. An ASSERT
  // between here and there would leave the test early and skip that.
  const bool gui = stage::Config::GUI_DIALOG;
  stage::Config::GUI_DIALOG = true;
  fake_->Forget();
  // The fake would still answer 4 for this call, so -1 together with the empty call list shows
  // that the switch is tested before the bridge.
  EXPECT_EQ(ArdelPlugin::ShowDialog(3, u"t", u"m", String()), -1) << "the program's own dialog";
  EXPECT_TRUE(fake_->Calls().empty());
  stage::Config::GUI_DIALOG = gui;
}

// There is no Start here: the build type alone has to keep these calls away from Java, which the
// empty call list confirms.
TEST_F(PluginDialogTest, WhereNothingAnswersTheSafeAnswersCome) {
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  struct Case {
    int32_t type;
    const char16_t* buttons;
    // The code depends on the type alone: 1 for types 0 to 2, 8 for types 3 and 4, and 1 for type
    // 7 with its own button texts.
    int32_t code;
  } cases[] = {{0, nullptr, 1}, {1, nullptr, 1}, {2, nullptr, 1}, {3, nullptr, 8}, {4, nullptr, 8}, {7, u"a,b", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArdelPlugin::ShowDialog(c.type, u"t", u"m", c.buttons ? String(c.buttons) : String()), c.code) << c.type;
  }
  EXPECT_EQ(ArdelPlugin::ImeOnBlock(u"preset", 0, 1), u"preset");
  Array<String> panel = ArdelPlugin::ShowFepPanel(u"t", u"preset", 1, u"OK", u"NG", 8);
  ASSERT_EQ(panel.Length(), 2);
  // The first entry is null and the preset sits in the second, so a caller must test the first
  // entry before using it.
  EXPECT_TRUE(panel[0].IsNull());
  EXPECT_EQ(panel[1], u"preset");
  ArdelPlugin::StartFepPanel(u"t", u"kept", 1, u"OK", u"NG", 8);
  // The polled form has finished as soon as it is started, so a loop that waits for it ends on its
  // first question, and the text stays ready to be fetched.
  EXPECT_TRUE(ArdelPlugin::IsFepPanelFinish());
  panel = ArdelPlugin::GetFepPanelResult();
  ASSERT_EQ(panel.Length(), 2);
  EXPECT_TRUE(panel[0].IsNull());
  EXPECT_EQ(panel[1], u"kept");
  EXPECT_TRUE(ArdelPlugin::isEndInputPanel());
  // This form reports its end but has no result at all: null, not a pair of entries.
  EXPECT_TRUE(ArdelPlugin::getResultInputPanel().IsNull());
  EXPECT_TRUE(fake_->Calls().empty());
  // Another phone's build keeps the preset.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_IPHONE;
  EXPECT_EQ(ArdelPlugin::ImeOnBlock(u"preset", 0, 1), u"preset");
  panel = ArdelPlugin::ShowFepPanel(u"t", u"p", 1, u"OK", u"NG", 8);
  // Here the first entry holds the preset too, unlike the null on the Steam build, so the same
  // call reads as accepted.
  EXPECT_EQ(panel[0], u"p");
  EXPECT_EQ(panel[1], u"p");
}

TEST_F(PluginDialogTest, TheProgramsOwnInputPanelServesThePolledForm) {
  const bool panelSwitch = stage::Config::GUI_INPUTPANEL;
  stage::Config::GUI_INPUTPANEL = true;
  try {
    ArdelPlugin::ShowFepPanel(u"t", u"x", 1, u"OK", u"NG", 8);
    ADD_FAILURE() << "the blocking panel does not exist beside the program's own";
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(String(e.Message()), u"\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
  }
  // The polled form opens the shared overlay and returns at once. It counts as finished only when
  // the overlay has been closed through one of its two end calls.
  ArdelPlugin::StartFepPanel(u"名前", u"たろう", 1, u"OK", u"やめる", 8);
  EXPECT_FALSE(ArdelPlugin::IsFepPanelFinish()) << "the overlay is open";
  stage::ui::GuiOverlay::Instance().EndGUI_InputCancel();
  EXPECT_TRUE(ArdelPlugin::IsFepPanelFinish());
  const Array<String> cancelled = ArdelPlugin::GetFepPanelResult();
  EXPECT_TRUE(cancelled[0].IsNull());
  EXPECT_TRUE(cancelled[1].IsNull()) << "the second button: two nulls";
  // The cancel closed the first panel, so the accepting case needs a start of its own.
  ArdelPlugin::StartFepPanel(u"名前", u"たろう", 1, u"OK", u"やめる", 8);
  stage::ui::GuiOverlay::Instance().EndGUI_InputOK();
  const Array<String> taken = ArdelPlugin::GetFepPanelResult();
  // Both entries carry the entered text; the first is not the label of the button, OK.
  EXPECT_EQ(taken[0], u"たろう");
  EXPECT_EQ(taken[1], u"たろう");
  stage::Config::GUI_INPUTPANEL = panelSwitch;
}
