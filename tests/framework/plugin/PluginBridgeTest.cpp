// The plugin bridge's interfaces: the off-device answers of this build, the
// base runtime's fallbacks when a plugin call fails (JavaPluginCalls), and
// the root-folder rule of the preference keys.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/base/JSystem.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/DisplayMetrics.h"
#include "framework/plugin/JavaPlugin.h"

using namespace ardel;
using namespace ardel::stage::native;

namespace {

class PluginBridgeTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<JavaPluginServices> javaScope_;
  ScopedService<ArdelPluginServices> pluginScope_;
  ScopedService<DisplayMetricsServices> densityScope_;
  void TearDown() override { ArdelPlugin::SetRootFolder(u""); }
};

// A preference store kept in memory, in insertion order.
struct MemoryStore : ArdelPluginServices {
  std::vector<std::pair<String, ByteArray>> entries;
  void PutPreference(const String& key, const ByteArray& data) override {
    RemovePreference(key);
    entries.emplace_back(key, data);
  }
  ByteArray GetPreference(const String& key) override {
    for (auto& [k, v] : entries) {
      if (k == key) return v;
    }
    return nullptr;
  }
  void RemovePreference(const String& key) override {
    std::erase_if(entries, [&](const auto& e) { return e.first == key; });
  }
  Array<String> GetPreferenceKeys() override {
    std::vector<String> keys;
    for (auto& e : entries) keys.push_back(e.first);
    keys.push_back(String());  // an undecodable item
    return Array<String>::FromVector(keys);
  }
};

struct FailingJava : JavaPluginServices {
  Array<String> GetDefaultLocale() override { throw IOException("plugin failed"); }
  String GetDefaultTimeZone() override { throw IOException("plugin failed"); }
  int32_t GetUtcOffset(const String&) override { throw IOException("plugin failed"); }
  int64_t FreeMemory() override { throw IOException("plugin failed"); }
  int64_t TotalMemory() override { throw IOException("plugin failed"); }
};

}  // namespace

TEST_F(PluginBridgeTest, JavaRuntimeAnswersOffTheDevice) {
  Array<String> locale = JavaPlugin::GetDefaultLocale();
  ASSERT_EQ(locale.Length(), 2);
  EXPECT_EQ(locale[0], u"ja");
  EXPECT_EQ(locale[1], u"JP");
  EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), u"Asia/Tokyo");
  EXPECT_GE(JavaPlugin::FreeMemory(), 0);
  EXPECT_LE(JavaPlugin::FreeMemory(), JavaPlugin::TotalMemory());
}

TEST_F(PluginBridgeTest, UtcOffsetsComeFromTheBuiltInTable) {
  struct Case {
    const char16_t* id;
    int32_t offset;
  };
  // clang-format off
  const Case cases[] = {
      {u"Asia/Tokyo", 32400000},        {u"JST", 32400000},
      {u"America/Caracas", -16200000},  {u"Asia/Chita", 28800000},
      {u"Asia/Pyongyang", 32400000},    {u"Turkey", 7200000},
      {u"Pacific/Norfolk", 41400000},   {u"Asia/Kathmandu", 20700000},
      {u"Australia/Eucla", 31500000},   {u"Pacific/Chatham", 45900000},
      {u"Etc/GMT+12", -43200000},       {u"Pacific/Kiritimati", 50400000},
      {u"America/Santiago", -10800000}, {u"Pacific/Easter", -18000000},
      {u"Antarctica/Macquarie", 39600000}, {u"Europe/Dublin", 0},
      {u"Asia/Riyadh87", 11220000},     {u"CNT", -12600000},
      {u"AST", -32400000},              {u"America/Anchorage", -32400000},
      {u"Asia/Tomsk", 0},               {u"asia/tokyo", 0},
      {u"No/Such_Zone", 0},             {u"", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.id).ToUtf8());
    EXPECT_EQ(JavaPlugin::GetUtcOffset(c.id), c.offset);
  }
  EXPECT_EQ(JavaPlugin::GetUtcOffset(String()), 0);
  EXPECT_GT(UtcOffsetTable::Table().size(), 600u);
}

TEST_F(PluginBridgeTest, FailingCallsFallBackToTheOffDeviceAnswers) {
  Service<JavaPluginServices>::Install(std::make_shared<FailingJava>());
  Array<String> locale = JavaPluginCalls::GetDefaultLocale();
  ASSERT_EQ(locale.Length(), 2);
  EXPECT_EQ(locale[0], u"ja");
  EXPECT_EQ(JavaPluginCalls::GetDefaultTimeZone(), u"Asia/Tokyo");
  EXPECT_EQ(JavaPluginCalls::GetUtcOffset(u"Asia/Kathmandu"), 20700000);
  EXPECT_LE(JavaPluginCalls::FreeMemory(), JavaPluginCalls::TotalMemory());

  // A partial answer keeps what was read and fills the rest.
  struct Partial : JavaPluginServices {
    Array<String> GetDefaultLocale() override { return {u"en"}; }
    String GetDefaultTimeZone() override { return u"Europe/Paris"; }
  };
  Service<JavaPluginServices>::Install(std::make_shared<Partial>());
  locale = JavaPluginCalls::GetDefaultLocale();
  ASSERT_EQ(locale.Length(), 2);
  EXPECT_EQ(locale[0], u"en");
  EXPECT_EQ(locale[1], u"JP");
  EXPECT_EQ(JavaPluginCalls::GetDefaultTimeZone(), u"Europe/Paris");
}

TEST_F(PluginBridgeTest, CompanionPluginAnswersOffTheDevice) {
  ArdelPlugin::PutPreference(u"0000", ByteArray{1, 2});
  EXPECT_TRUE(ArdelPlugin::GetPreference(u"0000") == nullptr);
  ArdelPlugin::RemovePreference(u"0000");
  Array<String> keys = ArdelPlugin::GetPreferenceKeys();
  EXPECT_FALSE(keys == nullptr);
  EXPECT_EQ(keys.Length(), 0);
  EXPECT_TRUE(ArdelPlugin::IsOwner());
  EXPECT_EQ(ArdelPlugin::GetSerialNumberForUser(), 0);
  EXPECT_FALSE(ArdelPlugin::SetClockTime(1234567, 1000));
  int64_t before = java::lang::JSystem::CurrentTimeMillis();
  int64_t clock = ArdelPlugin::GetClockTime();
  EXPECT_LE(before, clock);
  EXPECT_LE(clock, java::lang::JSystem::CurrentTimeMillis());
  ArdelPlugin::DeleteTmpCaptureDirectory();
  ArdelPlugin::ShowShareChooser(u"text", u"https://example.invalid/", String());
  EXPECT_EQ(DisplayMetrics::Density(), 1.6f);
}

TEST_F(PluginBridgeTest, PreferenceKeysFollowTheRootFolder) {
  auto store = std::make_shared<MemoryStore>();
  Service<ArdelPluginServices>::Install(store);
  for (const char16_t* key : {u"0000", u"0001", u"ADMOB_POSITION"}) ArdelPlugin::PutPreference(key, ByteArray{7});
  ArdelPlugin::SetRootFolder(u"sub/");
  ArdelPlugin::PutPreference(u"0000", ByteArray{9});
  EXPECT_EQ(store->entries.back().first, u"sub/0000");
  EXPECT_EQ(ArdelPlugin::GetPreference(u"0000")[0], 9);

  Array<String> sub = ArdelPlugin::GetPreferenceKeys();
  ASSERT_EQ(sub.Length(), 1);
  EXPECT_EQ(sub[0], u"sub/0000");

  ArdelPlugin::SetRootFolder(u"");
  Array<String> root = ArdelPlugin::GetPreferenceKeys();
  ASSERT_EQ(root.Length(), 3);
  EXPECT_EQ(root[0], u"0000");
  EXPECT_EQ(root[2], u"ADMOB_POSITION");
  EXPECT_EQ(ArdelPlugin::GetPreference(u"0000")[0], 7);
  ArdelPlugin::RemovePreference(u"0000");
  EXPECT_TRUE(ArdelPlugin::GetPreference(u"0000") == nullptr);
  ArdelPlugin::SetRootFolder(String());  // absent counts as empty
  EXPECT_EQ(ArdelPlugin::RootFolder(), u"");
}

TEST_F(PluginBridgeTest, InstalledDisplayMetrics) {
  struct Dense : DisplayMetricsServices {
    float Density() override { return 3.0f; }
  };
  Service<DisplayMetricsServices>::Install(std::make_shared<Dense>());
  EXPECT_EQ(Service<DisplayMetricsServices>::Get()->Density(), 3.0f);
  Service<DisplayMetricsServices>::Install(nullptr);
  EXPECT_EQ(Service<DisplayMetricsServices>::Get()->Density(), 1.6f);
}
