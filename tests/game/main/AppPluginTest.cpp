// The plugin wrapper from the program's real start: set up once as the
// application is created, with the translator's language and the log flag,
// and finished once, on the UI thread, as it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/text/Language.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppPlugin.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/Main.h"
#include "game/main/services/AppPluginServices.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace {

// The first test runs the whole program without a display on a temporary folder, with a recorder
// as the plugin service, and examines the recorded calls once the run is over. The application,
// host and start-up object live in an inner block, so they are destroyed before the checks. The
// second test calls the static wrapper with no recorder installed.
class RecordingPlugin : public AppPluginServices {
 public:
  struct Call {
    const char* name;
    int32_t language = -1;
    bool log = false;
    std::thread::id thread;
  };
  void Init(int32_t language, bool log) override {
    calls.push_back({"init", language, log, std::this_thread::get_id()});
  }
  void Finish() override {
    calls.push_back({"finish", -1, false, std::this_thread::get_id()});
    // A boot form that is already gone counts as not loading.
    loaderRunningAtFinish = AppSetup::frmBoot_ && AppSetup::frmBoot_->IsLoading();
  }
  std::vector<Call> calls;
  // Starts as true, so it turns false only if Finish ran and found no loader at work.
  bool loaderRunningAtFinish = true;
};

TEST(AppPluginTest, ThePluginIsSetUpWhenTheProgramStartsAndFinishedWhenItEnds) {
  const fs::path folder = fs::temp_directory_path() / ("ardel-plugin-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto plugin = std::make_shared<RecordingPlugin>();
  // Installed before the application is constructed, so that the set-up call reaches the recorder.
  ScopedService<AppPluginServices> scoped{plugin};
  stage::io::DataFolder::Set(folder);
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  RegisterCommonScreens();
  int32_t languageAtStart = -1;
  {
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.frames = 3000;
    // Declared ahead of the callback, which captures it by reference; it is assigned before Run
    // starts the frames that use it.
    std::shared_ptr<platform::SdlHost> host;
    o.beforeFrame = [&](int32_t frame) {
      if (frame == 0) languageAtStart = stage::util::Language::Get();
      // Ends the run long before its limit of 3000 frames, so that Finish has a loader to wait
      // for.
      if (frame == 3) host->Quit();  // while the boot still loads
    };
    host = std::make_shared<platform::SdlHost>(o);
    platform::HostStartup startup(host, folder);
    host->Run(app);
  }
  // These settings outlive the test, so they are cleared before the folder goes.
  stage::io::DataFolder::Set({});
  stage::io::PackagedAssetStore::SetRoot({});
  fs::remove_all(folder);
  // Stops here on any other count, as the lines below index both calls.
  ASSERT_EQ(plugin->calls.size(), 2u);
  EXPECT_STREQ(plugin->calls[0].name, "init");
  EXPECT_EQ(plugin->calls[0].language, languageAtStart);
  EXPECT_EQ(plugin->calls[0].log, stage::Config::PRINT);
  EXPECT_STREQ(plugin->calls[1].name, "finish");
  EXPECT_EQ(plugin->calls[1].thread, plugin->calls[0].thread) << "both on the UI thread";
  EXPECT_FALSE(plugin->loaderRunningAtFinish) << "the boot's loader has ended first";
}

// Off the device the wrapper's calls answer the plugin's idle answers.
TEST(AppPluginTest, OffTheDeviceThePurchaseLogAnswersZeroAndTheMailerDoesNothing) {
  EXPECT_EQ(AppPlugin::ShowPurchaseLog(u"title", 3, u"text", false), 0);
  // There is no result to compare; the call only has to return.
  AppPlugin::LaunchMailer(u"subject", u"text");
}

}  // namespace
