// The companion app's close request and the social app launcher on a plugin
// that records what it is asked: the send data's forms and sizes, who may
// open the social app, the packed data handed over after a save, and a
// failed launch written to the log.
#include "framework/online/Companion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/codec/IntentUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/CompanionPluginServices.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::ServiceClient;
using ardel::stage::system::ZarirOriv;
using ardel::stage::system::lobi::LobiManager;

namespace {

// With fails set the launch throws before it records anything, so launched and types hold
// successful launches only and always have the same length.
class RecordingCompanion : public stage::system::CompanionPluginServices {
 public:
  bool closes = true;
  bool fails = false;
  std::vector<std::string> launched;
  std::vector<int32_t> types;
  bool CloseZarirOriv() override { return closes; }
  void LaunchLobi(const String& sendData, int32_t type, int32_t number) override {
    (void)number;
    if (fails) throw IOException("no social app");
    launched.push_back(sendData.ToUtf8());
    types.push_back(type);
  }
};

// One list of three scores and one empty list put both a filled and a zero count into the ranking
// data. The country defaults to "JP" so that Open works in tests that are not about the country.
class Game : public LobiManager {
 public:
  explicit Game(const String& country = u"JP") : LobiManager(country) {}
  bool global = false;
  std::vector<std::vector<int64_t>> GetScoreList() override { return {{5, 6, 7}, {}}; }
  bool IsGlobal() override { return global; }
};

class Lines : public stage::util::DebugLogSink {
 public:
  std::vector<std::string> lines;
  void Write(const String& text) override { lines.push_back(text.ToUtf8()); }
};

class CompanionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    Config::PID = 169;
  }
  void TearDown() override { Config::ResetToDefaults(); }
  // Declared before pluginScope, which is initialised from it. The tests keep this pointer to
  // change the plugin's answers and to read its records.
  std::shared_ptr<RecordingCompanion> plugin = std::make_shared<RecordingCompanion>();
  ScopedService<stage::system::CompanionPluginServices> pluginScope{plugin};
};

TEST_F(CompanionTest, TheSendDataHasItsFormAndSize) {
  Game g;
  // Three 32-bit numbers make the 12 bytes: the PID set in SetUp, 0 for a chat, and the number
  // passed in.
  const ByteArray chat = g.WriteSendData(LobiManager::TYPE_CHAT, 9);
  ASSERT_EQ(chat.Length(), 12);
  EXPECT_EQ(Str(chat), Int32(169) + Int32(0) + Int32(9));
  // The ranking data goes on after the same 12 bytes: the number of lists (2), the first list's
  // count (3), three 64-bit scores and the second list's count (0). That is 12 + 4 + 4 + 24 + 4 =
  // 48, with the last count at offset 44.
  const ByteArray ranking = g.WriteSendData(LobiManager::TYPE_RANKING, 9);
  ASSERT_EQ(ranking.Length(), 48);
  EXPECT_EQ(Str(ranking).substr(12, 8), Int32(2) + Int32(3));
  EXPECT_EQ(Str(ranking).substr(44, 4), Int32(0)) << "the empty list's count";
}

TEST_F(CompanionTest, OnlyAJapaneseDeviceOrAGlobalGameOpensTheSocialApp) {
  struct Case {
    const char16_t* country;
    bool global;
    bool enabled;
  } cases[] = {
      {u"JP", false, true}, {u"JP", true, true}, {u"US", false, false}, {u"US", true, true}, {u"", false, false}};
  for (const Case& c : cases) {
    Game g(c.country);
    g.global = c.global;
    EXPECT_EQ(g.IsEnabled(), c.enabled) << String(c.country) << " " << c.global;
    // Cleared for each case so the count below belongs to this Open alone. When the app is not
    // enabled, Open returns quietly without reaching the plugin.
    plugin->launched.clear();
    g.Open(LobiManager::TYPE_CHAT, 3);
    EXPECT_EQ(plugin->launched.size(), c.enabled ? 1u : 0u);
  }
}

TEST_F(CompanionTest, OpeningSavesThenHandsOverThePackedDataAndAFailureIsLogged) {
  auto client = std::make_shared<ServiceClient>(std::make_shared<ListTransport>(), u"https://h.example.invalid/");
  int saves = 0;
  client->SetSaveHook([&saves](const ByteArray&) { ++saves; });
  // Open finds the client through the registered service, so the save hook counts only while this
  // scope lives.
  ScopedService<stage::system::ArdelBaseServices> clientScope{client};
  Game g;
  g.Open(LobiManager::TYPE_RANKING, 4);
  EXPECT_EQ(saves, 1) << "saved first";
  ASSERT_EQ(plugin->launched.size(), 1u);
  EXPECT_EQ(plugin->types[0], LobiManager::TYPE_RANKING);
  // The plugin receives packed text, so it is unpacked before comparing. Writing the data a second
  // time gives the same bytes because the game's scores are fixed.
  EXPECT_EQ(Str(stage::util::IntentUtil::UnpackReceivedData(String::FromUtf8(plugin->launched[0]))),
            Str(g.WriteSendData(LobiManager::TYPE_RANKING, 4)));
  auto lines = std::make_shared<Lines>();
  // Installed after the successful launch, so the lines belong to the failing one only. The sink
  // is removed again before they are read.
  stage::util::Log::SetDebugLogSink(lines);
  Config::PRINT = true;
  plugin->fails = true;
  // The plugin's IOException must not leave Open; if it did, the test would end here.
  g.Open(LobiManager::TYPE_CHAT, 4);
  stage::util::Log::SetDebugLogSink(nullptr);
  size_t failed = 0, cause = 0;
  // Each line adds one when it contains the text. The message has to appear exactly once, while
  // the cause may be spread over several lines.
  for (const std::string& l : lines->lines) {
    failed += l.find("LobiManager: Open Lobi failed.") != std::string::npos;
    cause += l.find("no social app") != std::string::npos;
  }
  EXPECT_EQ(failed, 1u);
  EXPECT_GE(cause, 1u) << "with PRINT the failure follows";
  // The companion app's close request is the plugin's answer.
  EXPECT_TRUE(ZarirOriv::FinishActivity());
  plugin->closes = false;
  EXPECT_FALSE(ZarirOriv::FinishActivity());
  EXPECT_EQ(ZarirOriv::SITE_URL(), u"android/zariroriv/guide.html");
}

}  // namespace
