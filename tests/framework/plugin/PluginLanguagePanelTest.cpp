// The language chooser: the program's own chooser form (its result taken
// once), the plugin's panel on a device, and the editor's tool elsewhere
// (cancelled where it gives no answer).
#include <gtest/gtest.h>

#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/StringUtil.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

using PluginLanguagePanelTest = DeviceTest;

// Start is not called here: with FORM_LANGUAGESELECT on, the chooser is the program's own and
// needs no bridge, which the empty call record at the end confirms.
TEST_F(PluginLanguagePanelTest, TheOwnFormIsFinishedAtOnceAndItsResultTakenOnce) {
  const bool own = stage::Config::FORM_LANGUAGESELECT;
  stage::Config::FORM_LANGUAGESELECT = true;
  ArdelPlugin::StartLanguagePanel(Array<String>{u"日本語", u"English"}, 0, String(), 0);
  EXPECT_TRUE(ArdelPlugin::IsLanguagePanelFinish());
  const Array<String> first = ArdelPlugin::GetLanguagePanelResult();
  EXPECT_EQ(first.Length(), 2);
  // Taking the result uses it up. The second array still has two places, both null, so a caller
  // can read them by index and see a cancelled choice.
  const Array<String> second = ArdelPlugin::GetLanguagePanelResult();
  ASSERT_EQ(second.Length(), 2);
  EXPECT_TRUE(second[0].IsNull()) << "taken twice: cancelled";
  EXPECT_TRUE(second[1].IsNull());
  EXPECT_TRUE(fake_->Calls().empty());
  stage::Config::FORM_LANGUAGESELECT = own;
}

TEST_F(PluginLanguagePanelTest, ThePluginsPanelOnADeviceAndTheDefaultsElsewhere) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.startLanguagePanel"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.isLanguagePanelFinish"] = JavaValue(false);
  // The panel's result travels as one packed text and is unpacked into two entries on this side.
  fake_->answers["ardel.android.plugin.Utility.getLanguagePanelResult"] =
      JavaValue(util::StringUtil::GetString(Array<String>{u"-1", u"https://example.com/pack.bin"}));
  ArdelPlugin::StartLanguagePanel(Array<String>{u"日本語", u"English"}, 1, u"pack", 3);
  // The arguments keep the order of the call: the names, the 1, the text and the 3.
  const JavaArgs args = fake_->Calls().back().args;
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[0].As<Array<String>>().Length(), 2);
  EXPECT_EQ(args[1].As<int32_t>(), 1);
  EXPECT_EQ(args[3].As<int32_t>(), 3);
  EXPECT_FALSE(ArdelPlugin::IsLanguagePanelFinish());
  const Array<String> result = ArdelPlugin::GetLanguagePanelResult();
  ASSERT_EQ(result.Length(), 2);
  EXPECT_EQ(result[0], u"-1");
  EXPECT_EQ(result[1], u"https://example.com/pack.bin");
  // A hatch build counts the chooser finished at once.
  const int32_t build = stage::Config::BUILD_TYPE;
  // The device still answers false, so the true comes from the build type alone.
  stage::Config::BUILD_TYPE = stage::Config::BUILDTYPE_HATCH;
  EXPECT_TRUE(ArdelPlugin::IsLanguagePanelFinish());
  stage::Config::BUILD_TYPE = build;
  // Off the device and outside the editor nothing answers: cancelled.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  // Again the registered false is not used: off the device the panel counts as finished, so a
  // caller waiting for it goes on to a result of two nulls.
  fake_->Forget();
  ArdelPlugin::StartLanguagePanel(Array<String>{u"日本語"}, 0, String(), 0);
  EXPECT_TRUE(ArdelPlugin::IsLanguagePanelFinish());
  const Array<String> none = ArdelPlugin::GetLanguagePanelResult();
  ASSERT_EQ(none.Length(), 2);
  EXPECT_TRUE(none[0].IsNull());
  EXPECT_TRUE(fake_->Calls().empty());
}
