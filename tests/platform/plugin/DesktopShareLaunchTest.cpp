// The share chooser, the social app's launch and the web view's browser tab
// on the desktop layer, the program's own bridge: the browser tab and the
// companion site reach the system's opener (a stand-in "xdg-open" first on
// the search path writes what it got), and a share finds no application on
// the desktop, which is logged; every object the layer made is let go of.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/web/WebBoxPlugin.h"
#include "framework/form/screens/SocialServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/online/Companion.h"
#include "framework/online/GameServicePluginServices.h"
#include "framework/online/PlatformGame.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/PluginServices.h"
#include "framework/plugin/WebBoxPlugin.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "platform/plugin/DesktopOpener.h"
#include "tests/platform/plugin/StandInOpener.h"

using namespace ardel;

namespace {

// The host's opener as the program's window opens pages: the system's.
struct LaunchOpeningHost : stage::ui::HostServices {
  bool OpenUrl(const String& url) override { return platform::DesktopOpener::Open(url, true); }
  // Keeps the path instead of opening a file manager, and reports success as if the folder had
  // been shown.
  bool OpenFolder(const String& path) override {
    folders.push_back(path.ToUtf8());
    return true;
  }
  std::vector<std::string> folders;
};

// A game's social app launcher offered everywhere.
struct LaunchLauncher : stage::system::lobi::LobiManager {
  LaunchLauncher() : LobiManager(u"US") {}
  std::vector<std::vector<int64_t>> GetScoreList() override { return {{5, 6}}; }
  bool IsGlobal() override { return true; }
};

// SetUp replaces process-wide services and settings, and TearDown takes them out again, so a test
// must not leave its own instances installed beyond that.
class DesktopShareLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writes the first argument and a newline for each opening, so one opened page reads as one
    // line, unlike a record that also counts arguments.
    opener_.emplace("launch", "'%s\\n' \"$1\"");
    appliType_ = stage::Config::APPLI_TYPE, editor_ = stage::Config::STAGE_EDITOR;
    stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_ANDROID;
    stage::Config::STAGE_EDITOR = false;
    host_ = std::make_unique<stage::ui::TestHost>();
    // Installed after TestHost is built, so that this host is the one in place when the test body
    // runs.
    Service<stage::ui::HostServices>::Install(std::make_shared<LaunchOpeningHost>());
    stage::native::ArdelPlugin::Reset();
    platform::InstallDesktopPlugin();
    stage::native::PluginServices::Install();
    // Kept as the concrete type for its call counts and its number of live objects.
    layer_ =
        std::dynamic_pointer_cast<platform::DesktopJavaBridge>(Service<stage::native::JavaBridgeServices>::Installed());
  }
  void TearDown() override {
    // Done for all tests though just one sets a launcher; the instance is static and would
    // otherwise be met by the next test.
    stage::system::lobi::LobiManager::SetInstance(nullptr);
    stage::native::PluginServices::Remove();
    platform::RemoveDesktopPlugin();
    Service<stage::ui::HostServices>::Install(nullptr);
    host_.reset();
    stage::Config::APPLI_TYPE = appliType_, stage::Config::STAGE_EDITOR = editor_;
    opener_.reset();
  }
  std::string Opened() const { return opener_->Opened(); }
  const ardel::testing::LogLines& Logged() const { return opener_->Log(); }
  std::optional<ardel::testing::StandInOpener> opener_;
  std::unique_ptr<stage::ui::TestHost> host_;
  std::shared_ptr<platform::DesktopJavaBridge> layer_;
  int32_t appliType_ = 0;
  bool editor_ = false;
};

TEST_F(DesktopShareLaunchTest, TheBrowserTabOpensThePageInTheSystemBrowser) {
  ASSERT_TRUE(layer_);
  // Asserted, because the page load below needs a created web box.
  ASSERT_TRUE(stage::ui::WebBoxPlugin::Create());
  ASSERT_TRUE(stage::ui::WebBoxPlugin::Create()) << "made again, as the overlay does";
  EXPECT_TRUE(stage::ui::WebBoxPlugin::LoadUrl(u"https://page.example/news?id=1"));
  EXPECT_EQ(Opened(), "https://page.example/news?id=1\n");
  EXPECT_EQ(layer_->Calls("androidx.browser.customtabs.CustomTabsIntent.launchUrl"), 1) << "through the custom tab";
  // Has to come before the count of live objects: what the web box holds for its tab is let go of
  // here.
  stage::ui::WebBoxPlugin::Dispose();
  EXPECT_EQ(layer_->Live(), 0);
  EXPECT_FALSE(stage::ui::WebBoxPluginOld::Create()) << "the plugin's own view does not exist here";
}

TEST_F(DesktopShareLaunchTest, TheSocialAppIsMissingSoTheCompanionSiteOpens) {
  stage::system::lobi::LobiManager::SetInstance(std::make_shared<LaunchLauncher>());
  auto open = [] {
    stage::system::lobi::LobiManager::GetInstance()->Open(stage::system::lobi::LobiManager::TYPE_RANKING, 3);
  };
  open();
  // The page as the browser opens pages: with the language after it.
  const std::string site = String(stage::system::ZarirOriv::SiteAddress()).ToUtf8();
  // Compared as a prefix, since the language is appended to the address when the page is opened.
  EXPECT_EQ(Opened().rfind(site, 0), 0u) << Opened();
  // Guards the check before it: an empty site address would be a prefix of any text, so that
  // comparison alone could pass without proving anything.
  EXPECT_EQ(site.rfind("https://", 0), 0u);
  EXPECT_EQ(layer_->Calls("android.content.pm.PackageManager.queryIntentActivities"), 1);
  // The query for an application found none, so no activity is started and the companion site is
  // opened instead.
  EXPECT_EQ(layer_->Calls("android.app.Activity.startActivity"), 0);
  EXPECT_FALSE(Logged().Has("Open Lobi failed"));
  // Taken after the first launch and not before it, so objects that the first use creates and
  // keeps are part of the base. The second launch then has to leave the number unchanged.
  const int32_t live = layer_->Live();
  open();
  EXPECT_EQ(layer_->Calls("android.content.pm.PackageManager.queryIntentActivities"), 2);
  EXPECT_EQ(layer_->Live(), live) << "the launch lets go of every object it made";
}

TEST_F(DesktopShareLaunchTest, ATextShareFindsNoApplicationAndAPictureShowsInItsFolder) {
  const int32_t live = layer_->Live();
  // The fixture installs the host without keeping a pointer, so it is fetched back to read the
  // folders it recorded.
  auto host = std::dynamic_pointer_cast<LaunchOpeningHost>(Service<stage::ui::HostServices>::Installed());
  ASSERT_TRUE(host);
  // The null last argument makes this a text share; the picture share below passes a path there
  // and a null address.
  stage::native::ArdelPluginCalls::ShowShareChooser(u"My town", u"https://game.example/", String());
  EXPECT_TRUE(Logged().Has("[Intent] no application on this desktop answers android.intent.action.CHOOSER"));
  EXPECT_TRUE(host->folders.empty()) << "a text opens no folder";
  stage::native::ArdelPluginCalls::ShowShareChooser(u"A picture", String(), u"/tmp/shots/town.png");
  // One for each share. The text share is counted too, so the chooser was really started and it
  // was the layer that found nobody to answer.
  EXPECT_EQ(layer_->Calls("android.app.Activity.startActivity"), 2);
  // Just the picture needs a file address; the text share asked for none.
  EXPECT_EQ(layer_->Calls("android.support.v4.content.FileProvider.getUriForFile"), 1);
  // The folder is the picture's path without its last part: "/tmp/shots/town.png" gives
  // "/tmp/shots".
  EXPECT_EQ(host->folders, std::vector<std::string>{"/tmp/shots"}) << "the picture's folder is shown";
  EXPECT_EQ(Opened(), "") << "no web page is opened";
  EXPECT_EQ(layer_->Live(), live);
}

TEST_F(DesktopShareLaunchTest, ThePlatformGameServiceAnswersAsWithoutAnAccount) {
  using stage::system::social::Achievement;
  using stage::system::social::Leaderboard;
  EXPECT_FALSE(Achievement::IsLogin());
  EXPECT_FALSE(Leaderboard::IsLogin());
  // A row is split at the tab. The second field, "lb.town", is the key read back further down.
  Leaderboard::SetData(Array<String>{u"0\tlb.town"});
  EXPECT_TRUE(Leaderboard::StartRankingLoad());
  // The load was accepted but stays at -1, so a caller that waits for its end needs another way
  // out of the wait.
  EXPECT_EQ(Leaderboard::IsEndRankingLoad(), -1) << "a ranking load never ends";
  EXPECT_EQ(Leaderboard::GetResultRankingLoad(), u"");
  Achievement::ResetAll();
  EXPECT_TRUE(Logged().Has("[AchievementResetAll]End"));
  // The framework's social menu and splash read them through the installed answers.
  auto social = Service<stage::form::SocialServices>::Get();
  // Stops the test on null, since the first entry is read next.
  ASSERT_NE(social->LeaderboardDatas(), nullptr);
  EXPECT_EQ(social->LeaderboardDatas()->at(0).GetKey(), u"lb.town");
  // No achievement data was set in this test, and the answer is a null pointer rather than an
  // empty table.
  EXPECT_EQ(social->AchievementDatas(), nullptr) << "no achievement table";
  EXPECT_EQ(social->IsEndRankingLoad(), -1);
  EXPECT_TRUE(social->IsEndArcadeSplash());
  EXPECT_FALSE(social->IsAuthenticateNativeUser());
  // The leaderboard row set above is static data; without the resets it would still be there for
  // tests that run later.
  Achievement::Reset();
  Leaderboard::Reset();
}

}  // namespace

// Ads stay off on the desktop layer: no banner and no interstitial.
#include "framework/app/services/AdViewServices.h"
#include "framework/online/Ads.h"
#include "framework/plugin/AdMobPlugin.h"

namespace {

TEST_F(DesktopShareLaunchTest, NoBannerAndNoInterstitialReachTheGame) {
  stage::native::AdMobPlugin::Reset();
  // Asked through the installed service, the way the game does, and not by calling the plugin
  // class directly.
  EXPECT_FALSE(Service<stage::native::AdViewServices>::Get()->CreateAdMobView(0, u"unit", 0));
  EXPECT_EQ(layer_->Calls("ardel.android.plugin.ad.AdMobView.createAdMobView"), 1) << "answered by the layer";
  stage::ad::InterstitialAd ad;
  ad.SetAdUnitId(u"unit");
  ad.SetEnabledCountDown(false);
  EXPECT_FALSE(ad.Load());
  // The failed load is counted at the layer, so the false is its answer and not a stop on the way
  // there.
  EXPECT_EQ(layer_->Calls("ardel.android.plugin.ad.Interstitial.startInterstitialAd"), 1);
  // Showing an advertisement that did not load must not leave the loading state on, which the next
  // check reads.
  ad.Show();
  EXPECT_FALSE(stage::ad::InterstitialAd::IsShowLoading());
  stage::ad::InterstitialAd::ResetOverlay();
  stage::native::AdMobPlugin::Reset();
}

}  // namespace
