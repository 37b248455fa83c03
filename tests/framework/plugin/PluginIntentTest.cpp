// The intent family: the start intent and its result text, launching with
// the store page as the fall-back, the install referrer's parsing, the
// advertising id and the permissions' shortcuts for an empty name.
#include <gtest/gtest.h>

#include "framework/plugin/ArdelPlugin.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

TEST(PluginIntentTextTest, TheInstallReferrerIsReadByName) {
  struct Case {
    const char16_t* referrer;
    const char16_t* key;
    const char16_t* value;  // none: absent
  } cases[] = {
      {u"utm_source=abc&utm_medium=x", u"utm_source", u"abc"},
      {u"utm_source=abc&utm_medium=x", u"utm_medium", u"x"},
      {u"utm_source=abc&utm_medium=x", u"none", nullptr},
      {u" utm_source =a", u"utm_source", u"a"},
      {u"a=1&b= 2 ", u"b", u" 2 "},
      {u"a=%41", u"a", u"%41"},
      {u"novalue", u"novalue", nullptr},
      {u"a=1&", u"a", u"1"},
      {u"a=1&&b=2", u"b", nullptr},  // the name read is "&b"
  };
  for (const Case& c : cases) {
    const String got = ArdelPlugin::ParseInstallReferrer(c.referrer, c.key);
    if (c.value) {
      EXPECT_EQ(got, c.value) << String(c.referrer).ToUtf8() << " / " << String(c.key).ToUtf8();
    } else {
      EXPECT_TRUE(got.IsNull()) << String(c.referrer).ToUtf8() << " / " << String(c.key).ToUtf8();
    }
  }
  EXPECT_EQ(ArdelPlugin::ParseInstallReferrer(u"utm_source=abc&utm_medium=x", String()), u"utm_source=abc&utm_medium=x");
  EXPECT_TRUE(ArdelPlugin::ParseInstallReferrer(String(), u"a").IsNull());
}

TEST(PluginIntentTextTest, TheResultTextIsTheBundlesForm) {
  EXPECT_EQ(ArdelPlugin::SetResultText(Array<Array<String>>(0)), u"");
  EXPECT_EQ(ArdelPlugin::SetResultText(Array<Array<String>>{Array<String>{u"k", u"v"}}), u"k = \"v\" ");
  EXPECT_EQ(ArdelPlugin::SetResultText(Array<Array<String>>{Array<String>{u"a", u"say \"hi\""}, Array<String>{u"b", u"2"}}),
            u"a = \"say \\\"hi\\\"\"  , b = \"2\" ");
  EXPECT_THROW(ArdelPlugin::SetResultText(Array<Array<String>>{Array<String>{u"only"}}), ArgumentException);
}

using PluginIntentTest = DeviceTest;

TEST_F(PluginIntentTest, TheDeviceIsAskedAndItsAnswersPassed) {
  Start();
  auto& a = fake_->answers;
  a["ardel.android.plugin.Utility.hasIntent"] = JavaValue(true);
  a["ardel.android.plugin.Utility.getIntentAction"] = JavaValue(String(u"android.intent.action.VIEW"));
  a["ardel.android.plugin.Utility.setResult"] = JavaValue();
  a["ardel.android.plugin.Utility.launchApplication"] = JavaValue(true);
  a["ardel.android.plugin.Utility.getInstallReferrer"] = JavaValue(String(u"utm_source=abc"));
  a["ardel.android.plugin.Utility.hasPermission"] = JavaValue(false);
  a["ardel.android.plugin.Utility.checkPermissionConfirmAfter"] = JavaValue(true);
  a["ardel.android.plugin.Utility.requestPermission"] = JavaValue();
  EXPECT_EQ(ArdelPlugin::GetIntentAction(), u"android.intent.action.VIEW");
  ArdelPlugin::SetResult(-1, Array<Array<String>>(0));
  EXPECT_EQ(fake_->Calls().back().args[1].As<String>(), u"") << "no extras: the empty text";
  EXPECT_TRUE(ArdelPlugin::LaunchApplication(u"net.example", u"x", true));
  EXPECT_EQ(ArdelPlugin::GetInstallReferrer(u"utm_source"), u"abc");
  EXPECT_FALSE(ArdelPlugin::HasPermission(u"android.permission.CAMERA"));
  EXPECT_TRUE(ArdelPlugin::CheckPermissionConfirmAfter(u"android.permission.CAMERA"));
  // An empty name answers at once, without Java.
  fake_->Forget();
  EXPECT_TRUE(ArdelPlugin::HasPermission(u""));
  EXPECT_TRUE(ArdelPlugin::HasPermission(String()));
  EXPECT_FALSE(ArdelPlugin::CheckPermissionConfirmAfter(u""));
  ArdelPlugin::RequestPermission2(u"");
  EXPECT_TRUE(fake_->Calls().empty());
  ArdelPlugin::RequestPermission2(u"android.permission.CAMERA");
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.requestPermission"), 1);
  // Without an intent nothing more is asked.
  a["ardel.android.plugin.Utility.hasIntent"] = JavaValue(false);
  fake_->Forget();
  EXPECT_TRUE(ArdelPlugin::GetIntentScheme().IsNull());
  EXPECT_EQ(fake_->Calls().size(), 1u);
}

TEST_F(PluginIntentTest, OffTheDeviceEachAnswersItsDefault) {
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  Service<JavaBridgeServices>::Install(nullptr);
  EXPECT_FALSE(ArdelPlugin::HasIntent());
  EXPECT_TRUE(ArdelPlugin::GetIntentAction().IsNull());
  EXPECT_FALSE(ArdelPlugin::LaunchApplication(u"net.example", u"", true)) << "the store page is no web page here";
  EXPECT_EQ(ArdelPlugin::GetLaunchArguments(), u"");
  EXPECT_FALSE(ArdelPlugin::IsInstalledApplication(u"net.example"));
  EXPECT_TRUE(ArdelPlugin::InstalledApplicationList().IsNull());
  EXPECT_TRUE(ArdelPlugin::GetInstallReferrer(String()).IsNull());
  EXPECT_EQ(ArdelPlugin::CheckAdvertisingId(), 0);
  EXPECT_EQ(ArdelPlugin::GetAdvertisingId(), u"");
  EXPECT_TRUE(ArdelPlugin::HasPermission(u"android.permission.CAMERA"));
  EXPECT_FALSE(ArdelPlugin::CheckPermissionConfirmAfter(u"android.permission.CAMERA"));
  EXPECT_FALSE(ArdelPlugin::IsTapjoyRestriction());
}

// The companion app: its account from its local store, the address of its
// data script (https, the account encoded), and nothing sent without it.
TEST_F(PluginIntentTest, TheCompanionAppsAccountAndItsDataAddress) {
  Start();
  auto& a = fake_->answers;
  a["ardel.android.plugin.Utility.isInstalledApplication"] = JavaValue(false);
  EXPECT_TRUE(ArdelPlugin::GetAccount().IsNull());
  EXPECT_TRUE(ArdelPlugin::GetCloudData().IsNull());
  ArdelPlugin::SetCloudData(ByteArray{1});
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.SelectSQL"), 0) << "without the app nothing is read or sent";
  a["ardel.android.plugin.Utility.isInstalledApplication"] = JavaValue(true);
  a["ardel.android.plugin.Utility.SelectSQL"] =
      JavaValue(SqlRecords::PackReply({SqlRow{{u"id", int32_t{1}}, {u"account", String(u"a b&c=d/ü")}}}));
  EXPECT_EQ(ArdelPlugin::GetAccount(), u"a b&c=d/ü");
  EXPECT_EQ(fake_->Calls().front().args[0].As<String>(), ArdelPlugin::ZARIRORIV_PACKAGE);
  const String address = ArdelPlugin::CloudDataAddress(u"get_data", u"a b&c=d/ü");
  EXPECT_EQ(address, String(ArdelPlugin::ZARIRORIV_DATA_HOST) + ArdelPlugin::ZARIRORIV_PRODUCT +
                         u"/cgi/user.php?mode=get_data&userid=a%20b%26c%3Dd%2F%C3%BC");
  EXPECT_TRUE(address.OrEmpty().starts_with(u"https://"));
  // No table: no account.
  a["ardel.android.plugin.Utility.SelectSQL"] = JavaValue();
  EXPECT_TRUE(ArdelPlugin::GetAccount().IsNull());
  a["ardel.android.plugin.Utility.closeZarirOriv"] = JavaValue(true);
  EXPECT_TRUE(ArdelPlugin::CloseZarirOriv());
  stage::Config::STAGE_EDITOR = true;
  fake_->Forget();
  EXPECT_TRUE(ArdelPlugin::CloseZarirOriv()) << "the editor: true without Java";
  EXPECT_TRUE(fake_->Calls().empty());
}
