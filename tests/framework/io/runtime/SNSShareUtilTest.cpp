// Sharing through the plugin's chooser: text shares, the withdrawn screenshot
// share that only reports completion, and the image share's wait for its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "framework/base/JThread.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/SNSShareUtil.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/text/Language.h"

namespace ardel::stage::util {
// Reaches the screenshot share that the public face keeps switched off.
struct SNSShareUtilTestPeer {
  static void ShareScreenshot2(const String& text, const String& url, SNSShareUtil::OnCaptureCompleted method) {
    SNSShareUtil::ShareScreenshot2(text, url, std::move(method));
  }
  static Array<String> GetCaptureTables() { return SNSShareUtil::GetCaptureTables(); }
};
}  // namespace ardel::stage::util

namespace sns_share_util_test {

using namespace ardel;
using ardel::stage::util::SNSShareUtil;

namespace {

using ardel::stage::util::SNSShareUtilTestPeer;

class RecordingPlugin : public stage::native::ArdelPluginServices {
 public:
  void ShowShareChooser(const String& text, const String& url, const String& imagePath) override {
    shares.push_back(text.ToUtf8() + "|" + url.ToUtf8() + "|" + imagePath.ToUtf8());
  }
  void DeleteTmpCaptureDirectory() override { ++deletes; }
  std::vector<std::string> shares;
  int deletes = 0;
};

// A translator that marks the texts it translates.
class MarkingLanguage : public stage::util::LanguageServices {
 public:
  String TranslateText(const String& text, bool) override { return text.IsNull() ? text : String(u"[") + text + u"]"; }
};

class RecordingSink : public stage::util::DebugLogSink {
 public:
  void Write(const String& entry) override {
    std::lock_guard<std::mutex> hold(lock);
    entries.push_back(entry.ToUtf8());
  }
  bool Contains(const std::string& part) {
    std::lock_guard<std::mutex> hold(lock);
    for (const auto& e : entries) {
      if (e.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::mutex lock;
  std::vector<std::string> entries;
};

class FixedCanvas : public stage::ui::Canvas {
 public:
  int32_t GetWidth() override { return 320; }
  int32_t GetHeight() override { return 480; }
};

// A form manager whose capture saves one file and reports it.
class CapturingManager : public stage::form::FormManagerBase {
 public:
  void Capture(const std::shared_ptr<stage::surface::SurfaceBase>&, const Array<String>& captureTables,
               OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen) override {
    tables = captureTables;
    tmp = saveToTmpDirectory;
    full = fullscreen;
    method(Array<String>{u"shot.png"});
  }
  Array<String> tables;
  bool tmp = true;
  bool full = false;
};

class SNSShareUtilTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<stage::native::ArdelPluginServices> pluginScope_;
  ScopedService<stage::util::LanguageServices> languageScope_;
  ScopedService<stage::form::FormManagerServices> managerScope_;
  ScopedService<stage::ui::CanvasServices> canvasScope_;
  void SetUp() override {
    stage::Config::ResetToDefaults();
    Service<stage::native::ArdelPluginServices>::Install(plugin);
    stage::util::Log::SetDebugLogSink(sink);
  }
  void TearDown() override {
    stage::util::Log::SetDebugLogSink(nullptr);
    stage::Config::ResetToDefaults();
  }

  // Drains the UI queue until `done` holds (at most about ten seconds).
  static void DrainUntil(stage::ui::TestHost& host, const std::atomic<bool>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done.load() && std::chrono::steady_clock::now() < deadline) {
      host.DrainUiTasks();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(SNSShareUtilTest, ShareTextShowsTheChooserAtOnce) {
  SNSShareUtil::ShareText(String(), String());
  EXPECT_EQ(plugin->shares, (std::vector<std::string>{"||null"}));
  EXPECT_EQ(SNSShareUtil::PendingShares(), 0);
}

TEST_F(SNSShareUtilTest, ShareTextTranslatesAndBreaksLines) {
  Service<stage::util::LanguageServices>::Install(std::make_shared<MarkingLanguage>());
  SNSShareUtil::ShareText(u"a<br>b", u"https://share.example.invalid/town");
  EXPECT_EQ(plugin->shares, (std::vector<std::string>{"[a\nb]|https://share.example.invalid/town|null"}));
}

TEST_F(SNSShareUtilTest, ShareScreenshotReportsOnTheUiThreadAndSharesNothing) {
  stage::ui::TestHost host;
  std::atomic<bool> called{false};
  std::thread::id calledOn;
  const auto start = std::chrono::steady_clock::now();
  auto worker = SNSShareUtil::ShareScreenshot(u"text", u"url", [&] {
    calledOn = std::this_thread::get_id();
    called.store(true);
  });
  ASSERT_NE(worker, nullptr);
  DrainUntil(host, called);
  worker->Join();
  EXPECT_TRUE(called.load());
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(SNSShareUtil::SCREENSHOT_DELAY_MS));
  EXPECT_TRUE(plugin->shares.empty());
  EXPECT_TRUE(sink->Contains("ストレージにアクセス出来ないのでこの機能は廃止中"));
}

TEST_F(SNSShareUtilTest, AFailingScreenshotCallbackIsLoggedNotFatal) {
  stage::ui::TestHost host;
  std::atomic<bool> called{false};
  auto worker = SNSShareUtil::ShareScreenshot(String(), String(), [&] {
    called.store(true);
    throw InvalidOperationException("callback failed");
  });
  DrainUntil(host, called);
  worker->Join();
  EXPECT_TRUE(sink->Contains("SNSShareUtil.ShareScreenshot"));
  EXPECT_TRUE(sink->Contains("callback failed"));
}

TEST_F(SNSShareUtilTest, AnImageShareWaitsForItsFileAndOneMoreFrame) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sns-share-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Android" / "data");
  stage::ui::TestHost host;
  host.dataPath = String::FromUtf8((folder / "Android" / "data").string());
  auto manager = std::make_shared<CapturingManager>();
  stage::form::FormManagerBase::Install(manager);
  stage::ui::Canvas::Install(std::make_shared<FixedCanvas>());

  int completions = 0;
  SNSShareUtilTestPeer::ShareScreenshot2(u"a<br>b", String(), [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(plugin->deletes, 1);
  ASSERT_EQ(manager->tables.Length(), 1);
  EXPECT_EQ(manager->tables[0], u"320:480,_share_screenshot");
  EXPECT_FALSE(manager->tmp);
  EXPECT_TRUE(manager->full);

  // The image goes beside the "Android" folder, under "ardelworks".
  const std::filesystem::path image = folder / "ardelworks" / "shot.png";
  ASSERT_EQ(SNSShareUtil::PendingShares(), 1);
  SNSShareUtil::OnEndOfFrame();
  SNSShareUtil::OnEndOfFrame();
  EXPECT_TRUE(plugin->shares.empty());
  std::filesystem::create_directories(image.parent_path());
  std::ofstream(image) << "png";
  SNSShareUtil::OnEndOfFrame();  // the file is there
  EXPECT_TRUE(plugin->shares.empty());
  SNSShareUtil::OnEndOfFrame();  // one frame later it is shared
  EXPECT_EQ(plugin->shares, (std::vector<std::string>{"a\nb||" + image.string()}));
  EXPECT_EQ(SNSShareUtil::PendingShares(), 0);
  EXPECT_TRUE(sink->Contains("[SNSShareUtil.ShareScreenshot] textureUrl = " + image.string()));
  std::filesystem::remove_all(folder);
}

TEST_F(SNSShareUtilTest, ACaptureWithoutFilesSharesNothing) {
  // The built-in form manager has no screen and reports no files.
  int completions = 0;
  SNSShareUtilTestPeer::ShareScreenshot2(u"t", u"u", [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(SNSShareUtil::PendingShares(), 0);
  EXPECT_TRUE(plugin->shares.empty());
  // Without a canvas the capture entry has no size.
  EXPECT_EQ(SNSShareUtilTestPeer::GetCaptureTables()[0], u"0:0,_share_screenshot");
}

TEST(ShareBehaviourTest, StepsOfAnImageShare) {
  SNSShareUtil::ShareBehaviour routine(u"t", u"u", u"/nonexistent/folder/image.png");
  EXPECT_EQ(routine.CurrentStep(), SNSShareUtil::ShareBehaviour::Step::Start);
  EXPECT_TRUE(routine.Resume());
  EXPECT_EQ(routine.CurrentStep(), SNSShareUtil::ShareBehaviour::Step::WaitingForImage);
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(routine.Resume());  // no time limit
  EXPECT_EQ(routine.CurrentStep(), SNSShareUtil::ShareBehaviour::Step::WaitingForImage);
}

}  // namespace

}  // namespace sns_share_util_test
