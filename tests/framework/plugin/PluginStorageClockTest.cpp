// Preferences and files, the plugin's clock, battery, toast, vibration and
// the device-only log: the calls a device gets, and the answers off it.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "framework/base/JSystem.h"
#include "framework/io/runtime/Log.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/PluginServices.h"
#include "framework/plugin/util/StringUtil.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

namespace {

// Keeps each log entry in the order written, so a test can count entries and read them back. It is
// handed to the static Log as a shared pointer, so a test that installs it has to detach it again.
struct Lines : stage::util::DebugLogSink {
  std::vector<String> lines;
  void Write(const String& entry) override { lines.push_back(entry); }
};

}  // namespace

using PluginStorageClockTest = DeviceTest;

// Goes through ArdelPluginCalls, which needs PluginServices::Install first, and looks at the
// arguments the fake recorded to see which key really left for Java.
TEST_F(PluginStorageClockTest, PreferencesReachThePluginByFullKey) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.putPreference"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.removePreference"] = JavaValue();
  // getPreference already has an answer ready here, so a null result below can only come from
  // existPreference saying no, not from a missing reply.
  fake_->answers["ardel.android.plugin.Utility.existPreference"] = JavaValue(false);
  fake_->answers["ardel.android.plugin.Utility.getPreference"] = JavaValue(ByteArray{7});
  PluginServices::Install();
  // The root folder is put in front of the key as it stands, with no separator added: "sub/" and
  // "0000" give "sub/0000".
  ArdelPluginCalls::SetRootFolder(u"sub/");
  ArdelPluginCalls::PutPreference(u"0000", ByteArray{1, 2});
  EXPECT_EQ(fake_->Calls().back().args[0].As<String>(), u"sub/0000");
  EXPECT_TRUE(ArdelPluginCalls::GetPreference(u"0000").IsNull()) << "absent: getPreference is not asked";
  EXPECT_EQ(fake_->Count("ardel.android.plugin.Utility.getPreference"), 0);
  // With only this answer changed, the same call now goes on to getPreference and returns its byte
  // 7.
  fake_->answers["ardel.android.plugin.Utility.existPreference"] = JavaValue(true);
  EXPECT_EQ(ArdelPluginCalls::GetPreference(u"0000").ToVector(), std::vector<uint8_t>{7});
  ArdelPluginCalls::RemovePreference(u"0000");
  EXPECT_EQ(fake_->Calls().back().args[0].As<String>(), u"sub/0000");
  // The key lists: the plugin's list text, filtered by the root folder; an
  // empty store (the empty list text, or no reply) is an empty array.
  struct Case {
    // The root is both the folder to set and the filter. An empty root leaves out "sub/0000", so
    // four stored keys give three; the root "sub/" keeps that one key, and it comes back with its
    // prefix still on.
    const char16_t* root;
    JavaValue reply;
    std::vector<std::u16string> keys;
  } cases[] = {
      {u"",
       JavaValue(
           stage::native::util::StringUtil::GetString(Array<String>{u"0000", u"0001", u"ADMOB_POSITION", u"sub/0000"})),
       {u"0000", u"0001", u"ADMOB_POSITION"}},
      {u"sub/",
       JavaValue(stage::native::util::StringUtil::GetString(Array<String>{u"0000", u"sub/0000"})),
       {u"sub/0000"}},
      {u"", JavaValue(String(u"")), {}},
      {u"", JavaValue(), {}},
  };
  for (const Case& c : cases) {
    ArdelPluginCalls::SetRootFolder(c.root);
    // Set anew for each case, since the same member has to answer with a list, an empty text and
    // no reply in turn.
    fake_->answers["ardel.android.plugin.Utility.getPreferenceKeys"] = c.reply;
    const Array<String> keys = ArdelPluginCalls::GetPreferenceKeys();
    ASSERT_FALSE(keys.IsNull());
    std::vector<std::u16string> got;
    for (const String& k : keys) {
      // The list decoder turns an empty text into one null entry, so an empty store must be caught
      // before that entry reaches a caller who walks the keys.
      ASSERT_FALSE(k.IsNull()) << "never a null item";
      got.push_back(k.OrEmpty());
    }
    EXPECT_EQ(got, c.keys);
  }
  // The root folder is static and outlives the test; left at "sub/" it would change the keys of
  // whatever runs next.
  ArdelPluginCalls::SetRootFolder(u"");
  PluginServices::Remove();
}

TEST_F(PluginStorageClockTest, ClockBatteryToastAndVibrationOnTheDevice) {
  Start();
  fake_->answers["ardel.android.plugin.Utility.setClockTime"] = JavaValue();
  // Too large for 32 bits, so a reply narrowed anywhere on its way back would fail the comparison
  // below.
  fake_->answers["ardel.android.plugin.Utility.getClockTime"] = JavaValue(int64_t{1234567890123});
  fake_->answers["ardel.android.plugin.Utility.getBatteryInfo"] = JavaValue(Array<int32_t>{2, 80});
  fake_->answers["ardel.android.plugin.Utility.showToast"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.vibrator"] = JavaValue();
  EXPECT_TRUE(ArdelPlugin::PluginSetClockTime(1000, 100));
  // The time travels as a 64-bit value and the second argument as a 32-bit one; the types have to
  // match what the Java method declares.
  EXPECT_EQ(fake_->Calls().back().args[0].As<int64_t>(), 1000);
  EXPECT_EQ(fake_->Calls().back().args[1].As<int32_t>(), 100);
  EXPECT_EQ(ArdelPlugin::PluginGetClockTime(), 1234567890123);
  const Array<int32_t> battery = ArdelPlugin::GetBatteryInfo();
  ASSERT_EQ(battery.Length(), 2);
  EXPECT_EQ(battery[0], 2);
  EXPECT_EQ(battery[1], 80);
  ArdelPlugin::ShowToast(u"保存しました", 0);
  EXPECT_EQ(fake_->Calls().back().args[0].As<String>(), u"保存しました");
  ArdelPlugin::Vibrator(Array<int64_t>{0, 300});
  // The pattern goes over as one array argument, not as one argument per number.
  const Array<int64_t> sent = fake_->Calls().back().args[0].As<Array<int64_t>>();
  ASSERT_EQ(sent.Length(), 2);
  EXPECT_EQ(sent[1], 300);
}

// Needs no Start(): each call must decide from APPLI_TYPE alone and answer without the bridge. The
// check for an empty call list near the end covers every call above it.
TEST_F(PluginStorageClockTest, OffTheDeviceEachAnswersItsDefault) {
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  // Read before the call, so the answer can only be equal or later; an exact comparison would fail
  // whenever a millisecond passes between the two.
  const int64_t before = java::lang::JSystem::CurrentTimeMillis();
  EXPECT_FALSE(ArdelPlugin::PluginSetClockTime(1000, 100)) << "the caller keeps its own counter";
  EXPECT_GE(ArdelPlugin::PluginGetClockTime(), before) << "the device time";
  // Still two items, both zero, so a caller may index the pair without asking which platform it
  // runs on.
  const Array<int32_t> battery = ArdelPlugin::GetBatteryInfo();
  ASSERT_EQ(battery.Length(), 2);
  EXPECT_EQ(battery[0], 0);
  EXPECT_EQ(battery[1], 0);
  ArdelPlugin::Vibrator(Array<int64_t>{0, 300});
  auto sink = std::make_shared<Lines>();
  stage::util::Log::SetDebugLogSink(sink);
  ArdelPlugin::ShowToast(u"text", 0);
  ASSERT_EQ(sink->lines.size(), 1u) << "the host's debug log has the toast";
  EXPECT_EQ(sink->lines[0], u"text");
  // The put is dropped rather than kept in memory, which is why the get right after it finds
  // nothing and the key list stays empty.
  ArdelPlugin::PluginPutPreference(u"k", ByteArray{1});
  EXPECT_TRUE(ArdelPlugin::PluginGetPreference(u"k").IsNull());
  EXPECT_EQ(ArdelPlugin::PluginPreferenceKeys().Length(), 0);
  // Files from the host's file system.
  const auto file = std::filesystem::temp_directory_path() / "ardel-plugin-readfile.bin";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is looked for and read.
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_TRUE(ArdelPlugin::FileExists(String::FromUtf8(file.string())));
  EXPECT_EQ(ArdelPlugin::ReadFile(String::FromUtf8(file.string())).Length(), 3);
  std::filesystem::remove(file);
  EXPECT_TRUE(ArdelPlugin::ReadFile(String::FromUtf8(file.string())).IsNull()) << "missing: none";
  EXPECT_FALSE(ArdelPlugin::CopySaveDirectory(u"a", u"b"));
  EXPECT_TRUE(fake_->Calls().empty()) << "nothing reached Java";
  // The device-only log writes nothing with the log switch off, even there.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
  // The switch is static, so its value is kept here and put back once both settings have been
  // tried.
  const bool print = stage::Config::PRINT;
  stage::Config::PRINT = false;
  ArdelPlugin::LogAndroidOnly(u"line");
  // Still the one entry from the toast. The next call, with the switch on, brings the count to
  // two.
  EXPECT_EQ(sink->lines.size(), 1u);
  stage::Config::PRINT = true;
  ArdelPlugin::LogAndroidOnly(u"line");
  EXPECT_EQ(sink->lines.size(), 2u) << "on the device with the log on";
  stage::Config::PRINT = print;
  // Log would otherwise hold on to this test's sink and go on writing later entries into it.
  stage::util::Log::SetDebugLogSink(nullptr);
}

// A picture saved to the device's shared storage: its name made from the
// local time's stamp, sent with the bytes to saveToSd, the name answered
// only when the plugin saved it; a name that is not one plain file name is
// refused before anything is sent.
TEST_F(PluginStorageClockTest, APictureSavedToSharedStorageIsNamedAndSentToThePlugin) {
  // 2026-01-02 03:04:05 in the local time.
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from zero, so 126 and 0 are January 2026.
  local.tm_year = 126, local.tm_mon = 0, local.tm_mday = 2, local.tm_hour = 3, local.tm_min = 4, local.tm_sec = 5;
  // A negative value lets mktime work out daylight saving itself. As mktime also reads the fields
  // as local time, the expected stamp holds in any time zone.
  local.tm_isdst = -1;
  const int64_t at = static_cast<int64_t>(std::mktime(&local)) * 1000;
  struct Name {
    const char16_t* file;
    const char16_t* saved;
  };
  // A name without a dot counts as an extension, and the stamp and a dot go before it. That is why
  // "{date}" alone gives the stamp twice, while "shot.png", with a dot and no placeholder, is left
  // alone.
  for (const Name& k : {Name{u"png", u"20260102-030405.png"}, Name{u"{date}_gm169.png", u"20260102-030405_gm169.png"},
                        Name{u"shot.png", u"shot.png"}, Name{u"{date}", u"20260102-030405.20260102-030405"}}) {
    EXPECT_EQ(ArdelPlugin::SavedFileName(k.file, at), k.saved) << String(k.file).ToUtf8();
  }
  Start();
  PluginServices::Install();
  fake_->answers["ardel.android.plugin.Utility.saveToSd"] = JavaValue(true);
  const String name = ArdelPluginCalls::SaveToSd(ByteArray{1, 2, 3}, u"{date}_gm169.png");
  ASSERT_FALSE(name.IsNull());
  // This call takes its stamp from the current time, so only the ending and the length can be
  // fixed: 15 characters of stamp and 10 of "_gm169.png" make 25.
  EXPECT_TRUE(name.OrEmpty().ends_with(u"_gm169.png"));
  EXPECT_EQ(name.Length(), static_cast<int32_t>(std::u16string(u"20260102-030405_gm169.png").size()));
  EXPECT_EQ(fake_->Calls().back().member, "ardel.android.plugin.Utility.saveToSd");
  EXPECT_EQ(fake_->Calls().back().args[0].As<String>(), name);
  EXPECT_EQ(fake_->Calls().back().args[1].As<ByteArray>().Length(), 3);
  fake_->answers["ardel.android.plugin.Utility.saveToSd"] = JavaValue(false);
  EXPECT_TRUE(ArdelPluginCalls::SaveToSd(ByteArray{1}, u"png").IsNull()) << "not saved: no name";
  // Clears the two saves above, so the empty call list below speaks for the refused names alone.
  fake_->Forget();
  EXPECT_THROW(ArdelPluginCalls::SaveToSd(ByteArray{1}, u"../x.png"), Exception);
  EXPECT_THROW(ArdelPluginCalls::SaveToSd(ByteArray{1}, u"a/b.png"), Exception);
  EXPECT_TRUE(fake_->Calls().empty()) << "a refused name sends nothing";
  PluginServices::Remove();
}
