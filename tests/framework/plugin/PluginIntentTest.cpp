// The intent family: the start intent and its result text, launching with
// the store page as the fall-back, the install referrer's parsing, the
// advertising id and the permissions' shortcuts for an empty name.
#include <gtest/gtest.h>

#include "framework/base/JSystem.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/Companion.h"
#include "framework/online/NotifyManager.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/PluginServices.h"
#include "framework/plugin/util/StringUtil.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

// Each row is looked up by exact name, and a nullptr value means the answer must be a null String,
// not an empty one. The rows fix the parser's limits: spaces around a name are dropped but kept in
// a value (" 2 "), nothing is percent-decoded ("%41" stays), a name without "=" counts as absent,
// and a closing "&" does no harm.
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
    // The absent case is tested with IsNull, because an empty text would be a different answer:
    // the name found with nothing after the "=".
    if (c.value) {
      EXPECT_EQ(got, c.value) << String(c.referrer).ToUtf8() << " / " << String(c.key).ToUtf8();
    } else {
      EXPECT_TRUE(got.IsNull()) << String(c.referrer).ToUtf8() << " / " << String(c.key).ToUtf8();
    }
  }
  // A null key asks for no single entry, so the whole referrer comes back untouched. A null
  // referrer gives null whatever the key.
  EXPECT_EQ(ArdelPlugin::ParseInstallReferrer(u"utm_source=abc&utm_medium=x", String()),
            u"utm_source=abc&utm_medium=x");
  EXPECT_TRUE(ArdelPlugin::ParseInstallReferrer(String(), u"a").IsNull());
}

// Each pair is written as name, " = ", the quoted value and a closing space, which is there even
// after the last pair. That is why two spaces stand before the comma between pairs. A quote inside
// a value gets a backslash, so say "hi" becomes "say \"hi\"" in the text.
TEST(PluginIntentTextTest, TheResultTextIsTheBundlesForm) {
  EXPECT_EQ(ArdelPlugin::SetResultText(Array<Array<String>>(0)), u"");
  EXPECT_EQ(ArdelPlugin::SetResultText(Array<Array<String>>{Array<String>{u"k", u"v"}}), u"k = \"v\" ");
  EXPECT_EQ(
      ArdelPlugin::SetResultText(Array<Array<String>>{Array<String>{u"a", u"say \"hi\""}, Array<String>{u"b", u"2"}}),
      u"a = \"say \\\"hi\\\"\"  , b = \"2\" ");
  // An inner array must hold both a name and a value; one element alone is refused with an
  // exception rather than written with an empty value.
  EXPECT_THROW(ArdelPlugin::SetResultText(Array<Array<String>>{Array<String>{u"only"}}), ArgumentException);
}

using PluginIntentTest = DeviceTest;

TEST_F(PluginIntentTest, TheDeviceIsAskedAndItsAnswersPassed) {
  Start();
  auto& a = fake_->answers;
  // The answers are keyed by class and member name. This one must be true for the getters below to
  // get past their first question, since without an intent they stop there.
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
  // The second argument is the extras in the text form of SetResultText, so an array of no pairs
  // arrives as an empty text and not as null.
  EXPECT_EQ(fake_->Calls().back().args[1].As<String>(), u"") << "no extras: the empty text";
  EXPECT_TRUE(ArdelPlugin::LaunchApplication(u"net.example", u"x", true));
  // The device hands over the whole "utm_source=abc"; the cut down to "abc" is made on this side,
  // by name.
  EXPECT_EQ(ArdelPlugin::GetInstallReferrer(u"utm_source"), u"abc");
  EXPECT_FALSE(ArdelPlugin::HasPermission(u"android.permission.CAMERA"));
  EXPECT_TRUE(ArdelPlugin::CheckPermissionConfirmAfter(u"android.permission.CAMERA"));
  // An empty name answers at once, without Java.
  fake_->Forget();
  // The device's answer for hasPermission is still false here, so true can only come from the
  // shortcut: an empty or null name counts as granted. The question about a confirmation is
  // answered false for it, and a request does nothing.
  EXPECT_TRUE(ArdelPlugin::HasPermission(u""));
  EXPECT_TRUE(ArdelPlugin::HasPermission(String()));
  EXPECT_FALSE(ArdelPlugin::CheckPermissionConfirmAfter(u""));
  ArdelPlugin::RequestPermission2(u"");
  EXPECT_TRUE(fake_->Calls().empty());
  // The counterpart to the empty name: a real one goes through to Java, and once only.
  ArdelPlugin::RequestPermission2(u"android.permission.CAMERA");
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.requestPermission"), 1);
  // The extras: the text form parsed; none given, an empty Bundle; a text
  // cut after a key refused.
  struct Extras {
    JavaValue answer;
    bool throws;
    // Compared only when throws is false; a refused text gives no Bundle to count.
    size_t keys;
  };
  // The four answers in order: two pairs give two keys, a null text and an empty text both give a
  // Bundle with no keys, and "a = 1 , b" ends after the key b with no value, which throws.
  for (const Extras& k :
       {Extras{JavaValue(String(u"mode = \"open\" , id = \"7\"")), false, 2}, Extras{JavaValue(String()), false, 0},
        Extras{JavaValue(String(u"")), false, 0}, Extras{JavaValue(String(u"a = 1 , b")), true, 0}}) {
    // Only the extras' answer changes from row to row. hasIntent stays true from above, and it has
    // to, because without an intent there is no Bundle at all.
    a["ardel.android.plugin.Utility.getIntentExtras"] = k.answer;
    if (k.throws) {
      EXPECT_THROW(ArdelPlugin::GetIntentExtras(), Exception);
      continue;
    }
    const auto extras = ArdelPlugin::GetIntentExtras();
    // An assertion that stops the test, because the next line reaches into the value and must not
    // do so when there is none.
    ASSERT_TRUE(extras.has_value());
    EXPECT_EQ(extras->Keys().size(), k.keys);
  }
  a["ardel.android.plugin.Utility.getIntentExtras"] = JavaValue(String(u"mode = \"open\" , id = \"7\""));
  EXPECT_EQ(ArdelPlugin::GetIntentExtras()->GetString(u"mode"), u"open");
  // The id was written in quotes as "7" like any text, and GetInt still reads it as the number 7.
  EXPECT_EQ(ArdelPlugin::GetIntentExtras()->GetInt(u"id"), 7);
  // Without an intent nothing more is asked.
  a["ardel.android.plugin.Utility.hasIntent"] = JavaValue(false);
  // The record is cleared first, so that the count of one below covers GetIntentScheme alone: it
  // asks whether there is an intent, hears no, and does not ask for the scheme.
  fake_->Forget();
  EXPECT_TRUE(ArdelPlugin::GetIntentScheme().IsNull());
  EXPECT_EQ(fake_->Calls().size(), 1u);
  // No value here differs from the empty Bundle above: that one means an intent without extras,
  // this one no intent.
  EXPECT_FALSE(ArdelPlugin::GetIntentExtras().has_value()) << "no intent: no extras";
}

TEST_F(PluginIntentTest, OffTheDeviceEachAnswersItsDefault) {
  // Both conditions are set: the program type is not an Android one, and no bridge is installed,
  // so each answer below has to be made without any Java call.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  Service<JavaBridgeServices>::Install(nullptr);
  EXPECT_FALSE(ArdelPlugin::HasIntent());
  EXPECT_TRUE(ArdelPlugin::GetIntentAction().IsNull());
  EXPECT_FALSE(ArdelPlugin::LaunchApplication(u"net.example", u"", true)) << "the store page is no web page here";
  // Here the default is an empty text, while the intent's action above and the application list
  // below default to null. Callers can tell the two apart, so a default should not be changed from
  // one to the other.
  EXPECT_EQ(ArdelPlugin::GetLaunchArguments(), u"");
  EXPECT_FALSE(ArdelPlugin::IsInstalledApplication(u"net.example"));
  EXPECT_TRUE(ArdelPlugin::InstalledApplicationList().IsNull());
  EXPECT_TRUE(ArdelPlugin::GetInstallReferrer(String()).IsNull());
  EXPECT_EQ(ArdelPlugin::CheckAdvertisingId(), 0);
  EXPECT_EQ(ArdelPlugin::GetAdvertisingId(), u"");
  // Off the device a permission counts as granted even for a real name, so code that waits for it
  // goes on; the confirmation question is answered false to match.
  EXPECT_TRUE(ArdelPlugin::HasPermission(u"android.permission.CAMERA"));
  EXPECT_FALSE(ArdelPlugin::CheckPermissionConfirmAfter(u"android.permission.CAMERA"));
  EXPECT_FALSE(ArdelPlugin::IsTapjoyRestriction());
}

// The companion app: its account from its local store, the address of its
// data script (https, the account encoded), and nothing sent without it.
TEST_F(PluginIntentTest, TheCompanionAppsAccountAndItsDataAddress) {
  Start();
  auto& a = fake_->answers;
  // With the app not installed, GetAccount and GetCloudData give null and SetCloudData returns
  // quietly. The count of SelectSQL shows that the local store is not even opened for reading.
  a["ardel.android.plugin.Utility.isInstalledApplication"] = JavaValue(false);
  EXPECT_TRUE(ArdelPlugin::GetAccount().IsNull());
  EXPECT_TRUE(ArdelPlugin::GetCloudData().IsNull());
  ArdelPlugin::SetCloudData(ByteArray{1});
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.SelectSQL"), 0) << "without the app nothing is read or sent";
  a["ardel.android.plugin.Utility.isInstalledApplication"] = JavaValue(true);
  // PackReply puts a table of rows into the form in which the Java side answers a query. The
  // account holds a space, "&", "=", "/" and a letter outside ASCII, the characters that would
  // break a query string if they were passed on raw.
  a["ardel.android.plugin.Utility.SelectSQL"] =
      JavaValue(SqlRecords::PackReply({SqlRow{{u"id", int32_t{1}}, {u"account", String(u"a b&c=d/ü")}}}));
  EXPECT_EQ(ArdelPlugin::GetAccount(), u"a b&c=d/ü");
  // The first call on record names the companion's package: whether the app is installed is asked
  // before its store is read.
  EXPECT_EQ(fake_->Calls().front().args[0].As<String>(), ArdelPlugin::ZARIRORIV_PACKAGE);
  const String address = ArdelPlugin::CloudDataAddress(u"get_data", u"a b&c=d/ü");
  // Even plain letters are written as percent codes, the underscore stays, and a space becomes
  // "+". So "get_data" turns into %67%65%74_%64%61%74%61, and "ü" gives the two codes %C3%BC of
  // its UTF-8 bytes. The script's address has to match this text character for character.
  EXPECT_EQ(address, String(ArdelPlugin::ZARIRORIV_DATA_HOST) + ArdelPlugin::ZARIRORIV_PRODUCT +
                         u"/cgi/user.php?mode=%67%65%74_%64%61%74%61&userid=%61+%62%26%63%3D%64%2F%C3%BC");
  EXPECT_TRUE(address.OrEmpty().starts_with(u"https://"));
  // No table: no account.
  a["ardel.android.plugin.Utility.SelectSQL"] = JavaValue();
  EXPECT_TRUE(ArdelPlugin::GetAccount().IsNull());
  a["ardel.android.plugin.Utility.closeZarirOriv"] = JavaValue(true);
  EXPECT_TRUE(ArdelPlugin::CloseZarirOriv());
  // The device would answer true as well, so the result alone does not show which path was taken;
  // the empty call record does.
  stage::Config::STAGE_EDITOR = true;
  fake_->Forget();
  EXPECT_TRUE(ArdelPlugin::CloseZarirOriv()) << "the editor: true without Java";
  EXPECT_TRUE(fake_->Calls().empty());
}

// Notifications: the calls a device gets; off it nothing is kept.
TEST_F(PluginIntentTest, NotificationsReachTheDeviceAndAnswerNothingElsewhere) {
  Start();
  auto& a = fake_->answers;
  for (const char* m :
       {"sendNotification", "cancelNotifications", "setNotificationBackground", "removeNotificationData"}) {
    a[std::string("ardel.android.plugin.Utility.") + m] = JavaValue();
  }
  a["ardel.android.plugin.Utility.getNotificationData"] = JavaValue(Array<String>{u"d1"});
  a["ardel.android.plugin.Utility.getNotificationFilter"] = JavaValue(int32_t{3});
  // The device is given a point in time, not a delay. The clock is read before and after the call,
  // so the moment must lie between the two readings plus 60000: with readings of 1000 and 1005,
  // anything from 61000 to 61005 passes.
  const int64_t before = java::lang::JSystem::CurrentTimeMillis();
  ArdelPlugin::SendNotification(60000, u"またね", u"@id 1 ");
  const int64_t after = java::lang::JSystem::CurrentTimeMillis();
  const int64_t at = fake_->Calls().back().args[0].As<int64_t>();
  EXPECT_GE(at, before + 60000);
  EXPECT_LE(at, after + 60000);
  fake_->Forget();
  // Two false flags leave nothing to cancel, and the call ends before Java. With one flag set both
  // are passed on, in the order they were given.
  ArdelPlugin::CancelNotifications(false, false);
  EXPECT_TRUE(fake_->Calls().empty()) << "nothing to cancel: nothing queued";
  ArdelPlugin::CancelNotifications(true, false);
  EXPECT_TRUE(fake_->Calls().back().args[0].As<bool>());
  EXPECT_FALSE(fake_->Calls().back().args[1].As<bool>());
  EXPECT_EQ(ArdelPlugin::GetNotificationData()[0], u"d1");
  EXPECT_EQ(ArdelPlugin::GetNotificationFilter(), 3);
  EXPECT_TRUE(fake_->Calls().back().args[0].IsNull()) << "asked with one null argument";
  // The device's answers stay registered, "d1" and 3 among them, so the null, the empty array and
  // the 0 below can only be the defaults made on this side.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  fake_->Forget();
  EXPECT_TRUE(ArdelPlugin::GetNotificationData().IsNull());
  // The direct form gives an array of length 0 where the other gives null, so its result can be
  // walked without a null check.
  EXPECT_EQ(ArdelPlugin::GetNotificationDataDirect().Length(), 0);
  EXPECT_TRUE(ArdelPlugin::GetGCMRegistrationId().IsNull());
  EXPECT_FALSE(ArdelPlugin::CheckPlayServices());
  EXPECT_EQ(ArdelPlugin::GetNotificationFilter(), 0);
  ArdelPlugin::SendNotification(1, u"x", u"");
  // Covers every call since the record was cleared: neither the questions nor the sending reached
  // Java.
  EXPECT_TRUE(fake_->Calls().empty());
  EXPECT_TRUE(ArdelPlugin::CheckNotification());
}

// The bridge's notification answers, as the notification manager meets them
// once the bridge is installed: a scheduled notification reaches the device
// with its tag string, and delivered values come back; and the companion
// app's close request.
TEST_F(PluginIntentTest, TheNotificationManagerSchedulesThroughTheInstalledBridge) {
  Start();
  // Installed before the manager is made, because the manager gets to the device only through the
  // installed bridge.
  PluginServices::Install();
  auto& a = fake_->answers;
  for (const char* m : {"sendNotification", "cancelNotifications", "removeNotificationData"}) {
    a[std::string("ardel.android.plugin.Utility.") + m] = JavaValue();
  }
  a["ardel.android.plugin.Utility.getNotificationData"] = JavaValue(Array<String>{u"reward=3"});
  a["ardel.android.plugin.Utility.getNotificationFilter"] = JavaValue(int32_t{1});
  {
    // The inner scope ends the manager's life while the bridge is still installed; Remove comes
    // only at the very end.
    stage::system::notification::ui::NotifyManager m;
    // The device's number 1 is read as the level Important.
    EXPECT_EQ(m.GetFilterLevel(), stage::system::notification::ui::NotifyManager::FilterLevel::Important);
    fake_->Forget();
    m.SendString(7, 60000, u"またね", u"");
    ASSERT_FALSE(fake_->Calls().empty());
    EXPECT_EQ(fake_->Calls().back().member, "ardel.android.plugin.Utility.sendNotification");
    // The third argument is the tag string: the id 7 given to SendString, then a level of 0, each
    // followed by a space. The empty last argument adds no tag of its own.
    EXPECT_EQ(fake_->Calls().back().args[2].As<String>(), u"@id 7 @level 0 ");
    // The values are brought up to date before one is read; the delivered text then stands at
    // index 0 as it came, with "reward=3" not split at the "=".
    m.UpdateValues();
    EXPECT_EQ(m.GetValue(0), u"reward=3");
  }
  // The companion app's close request goes through the same bridge.
  a["ardel.android.plugin.Utility.closeZarirOriv"] = JavaValue(true);
  // Cleared so that the last call on record can only come from FinishActivity, which returns the
  // device's own true.
  fake_->Forget();
  EXPECT_TRUE(stage::system::ZarirOriv::FinishActivity());
  ASSERT_FALSE(fake_->Calls().empty());
  EXPECT_EQ(fake_->Calls().back().member, "ardel.android.plugin.Utility.closeZarirOriv");
  PluginServices::Remove();
}

// The other platforms' services answer their fixed values.
TEST(PluginStubTest, OtherPlatformsServicesAnswerTheirFixedValues) {
  // No fixture and no bridge are set up here: these answers are constants and depend on no device.
  EXPECT_FALSE(ArdelPlugin::TrophyIsUnlock(1));
  EXPECT_FALSE(ArdelPlugin::BackupExists());
  EXPECT_FALSE(ArdelPlugin::BackupRestore());
  EXPECT_EQ(ArdelPlugin::iCloudLoadingCount(), 0);
  EXPECT_FALSE(ArdelPlugin::iCloudCheckUpdateSync());
  ArdelPlugin::StartArcadeSplash(0, 0xff293139u, 0xff293139u);
  EXPECT_TRUE(ArdelPlugin::IsEndArcadeSplash()) << "the splash ends on the first poll";
  EXPECT_FALSE(ArdelPlugin::IsAuthenticateNativeUser());
  EXPECT_TRUE(ArdelPlugin::GetAuthenticateNativeUserName().IsNull());
  EXPECT_EQ(ArdelPlugin::GetAuthenticateNativeUserImage(), nullptr);
  // The answer is a number, not a flag. It has to be compared with -1, since -1 used as a
  // condition would count as true.
  EXPECT_EQ(ArdelPlugin::IsEndRankingLoad(), -1);
  EXPECT_EQ(ArdelPlugin::GetResultRankingLoad(), u"");
  EXPECT_EQ(ArdelPlugin::GetServerResponseTime(), 0);
  EXPECT_FALSE(ArdelPlugin::IsPB());
}

// Resetting every achievement: "[AchievementResetAll]End" at once, the
// platform's answer whenever it comes, through one callback reused; with no
// social platform (the desktop) only the first line.
TEST(PluginStubTest, ResettingTheAchievementsLogsItsEndAndThenThePlatformsAnswer) {
  // Keeps every entry written to the debug log in order, as UTF-8, so that the whole sequence can
  // be compared at once.
  struct Lines : stage::util::DebugLogSink {
    std::vector<std::string> lines;
    void Write(const String& entry) override { lines.push_back(entry.ToUtf8()); }
  };
  auto sink = std::make_shared<Lines>();
  stage::util::Log::SetDebugLogSink(sink);
  // PRINT is global to the program, so its old value is kept and put back at the end for the tests
  // that follow.
  const bool print = stage::Config::PRINT;
  stage::Config::PRINT = true;
  ArdelPlugin::AchievementResetAll();
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"[AchievementResetAll]End"})) << "no social platform";
  // Pointers are stored, not copies, because the test is about identity: two requests must hand
  // over the same function object. It also has to outlive the call, as it is run only afterwards.
  std::vector<const std::function<void(bool)>*> asked;
  ArdelPlugin::SetSocialReset([&](const std::function<void(bool)>& done) { asked.push_back(&done); });
  sink->lines.clear();
  ArdelPlugin::AchievementResetAll();
  ArdelPlugin::AchievementResetAll();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], asked[1]) << "one callback, reused";
  (*asked[0])(true);
  (*asked[1])(false);
  // Both End lines come first, because they are logged at the request, while the platform's
  // answers are given later. True is logged as success and false as failed.
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"[AchievementResetAll]End", "[AchievementResetAll]End",
                                                   "AchievementResetAll success", "AchievementResetAll failed"}));
  // The handler holds a reference to the local list of requests, so it must be taken out before
  // the test returns.
  ArdelPlugin::SetSocialReset(nullptr);
  stage::Config::PRINT = print;
  stage::util::Log::SetDebugLogSink(nullptr);
}

// The install-bonus flow: the job's list decoded, an empty bonus item none;
// off the device the response -2.
TEST_F(PluginIntentTest, TheBonusFlowsResult) {
  Start();
  // The text "object:job" stands for a Java object called job; calls on it are then answered under
  // names starting with "job.".
  fake_->answers["ardel.android.plugin.Utility.launchBonusFlowAsync"] = JavaValue(String(u"object:job"));
  // The job is reported as finished from the start, so its result can be fetched at once.
  fake_->answers["job.isRunning"] = JavaValue(false);
  // The job gives its list packed into a single text, so the answer is built with the same helper.
  // Its third entry is empty and must come out as null, while the others stay as they are.
  fake_->answers["job.getResult"] = JavaValue(util::StringUtil::GetString(Array<String>{u"0", u"ok", u""}));
  const Array<String> got = ArdelPlugin::LaunchBonusFlow(u"data", 7);
  ASSERT_EQ(got.Length(), 3);
  EXPECT_EQ(got[0], u"0");
  EXPECT_TRUE(got[2].IsNull()) << "an empty bonus item is none";
  // A list of two entries is refused: the result is read by position, and callers count on three.
  fake_->answers["job.getResult"] = JavaValue(util::StringUtil::GetString(Array<String>{u"0", u"ok"}));
  EXPECT_THROW(ArdelPlugin::LaunchBonusFlow(u"data", 7), FormatException);
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  // The array keeps its three places off the device too: "-2", an empty text and a null item.
  const Array<String> off = ArdelPlugin::LaunchBonusFlow(u"data", 7);
  ASSERT_EQ(off.Length(), 3);
  EXPECT_EQ(off[0], u"-2");
  EXPECT_EQ(off[1], u"");
  EXPECT_TRUE(off[2].IsNull());
}
