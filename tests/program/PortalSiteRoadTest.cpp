// The maker's site as a player reaches it: the main menu's "アーデルプラザ"
// (its "ｼｽﾃﾑ" column) in the continued town and the title's "ｻｲﾄ" key. With
// no online service set up each says so in a message and opens nothing;
// with a service address the menu's entry hands the service's site to the
// desktop's opener (a headless run logs the address it would open). SDL
// events pushed through the host, from kept stores.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/online/ServiceAddress.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/templates/MenuBase.h"
#include "game/state/Menu.h"
#include "tests/platform/plugin/StandInOpener.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace portal_site_road {

using game::Menu;
using stage::system::ServiceAddress;

class PortalSiteRoadTest : public PushedInputTest {
 protected:
  void SetUp() override {
    PushedInputTest::SetUp();
    // The menu's selection as a new process starts it.
    RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
    stage::util::Log::SetDebugLogSink(log_);
  }
  void TearDown() override {
    stage::util::Log::SetDebugLogSink(nullptr);
    unsetenv(ServiceAddress::ENV);
    PushedInputTest::TearDown();
  }

  // What the menu's entry led to.
  struct Met {
    std::string message;     // the text of the message on top, if one
    std::string afterClose;  // the top once Return closed it
    bool menuOpened = false;
  };

  // Opens the menu in the continued town and chooses "アーデルプラザ" by
  // the keys; closes a message it shows with Return.
  Met ChooseThePortal(const char* capture) {
    LayStore(GoldenStore());
    Met met;
    Player player;
    int32_t town = -1, menuAt = -1, chosen = -1;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      player.Click(40, town, 605, 452);
      if (menuAt < 0 && top == u"MenuSub") menuAt = town, met.menuOpened = true;
      if (menuAt < 0) {
        if (town > 400) host.Quit();
        return;
      }
      int32_t at = menuAt + 30;
      for (int32_t i = 0; i < 4; ++i) player.Key(at += 8, town, SDLK_DOWN);  // down to "ｼｽﾃﾑ"
      player.Key(at += 8, town, SDLK_RIGHT);                                 // its first entry, "アーデルプラザ"
      player.Key(at += 8, town, SDLK_RETURN);
      chosen = at;
      if (town == chosen + 40) {
        KeepCapture(host.Device()->ReadScreen(), capture);
        if (auto message = Top<game::SubFormDialogSub>()) met.message = message->msg_.ToUtf8();
      }
      player.Key(chosen + 50, town, SDLK_RETURN);
      if (town == chosen + 90) {
        met.afterClose = String(top).ToUtf8();
        host.Quit();
      }
    });
    return met;
  }

  std::shared_ptr<ardel::testing::LogLines> log_ = std::make_shared<ardel::testing::LogLines>();
};

TEST_F(PortalSiteRoadTest, WithNoServiceSetUpTheMenusEntrySaysSoAndOpensNothing) {
  ASSERT_EQ(std::getenv(ServiceAddress::ENV), nullptr);
  const Met met = ChooseThePortal("portal-offline.png");
  ASSERT_TRUE(met.menuOpened);
  EXPECT_EQ(met.message, String(Menu::NO_SERVICE_TEXT).ToUtf8()) << "the message that the service is not set up";
  EXPECT_EQ(met.afterClose, "GameForm") << "Return closed it onto the town";
  EXPECT_FALSE(log_->Has("[OpenURL")) << "nothing was opened";
}

TEST_F(PortalSiteRoadTest, WithNoServiceSetUpTheTitlesSiteKeySaysSo) {
  ASSERT_EQ(std::getenv(ServiceAddress::ENV), nullptr);
  LayStore(StartingStore());
  std::string message;
  int32_t title = -1;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    // The title's left soft key, "ｻｲﾄ".
    player.Key(25, title, SDLK_LSHIFT);
    if (title == 70) {
      KeepCapture(host.Device()->ReadScreen(), "portal-title-offline.png");
      if (auto shown = Top<game::SubFormDialogSub>()) message = shown->msg_.ToUtf8();
      host.Quit();
    }
  });
  EXPECT_EQ(message, String(Menu::NO_SERVICE_TEXT).ToUtf8());
  EXPECT_FALSE(log_->Has("[OpenURL"));
}

TEST_F(PortalSiteRoadTest, WithAServiceAddressTheMenusEntryOpensTheServicesSite) {
  setenv(ServiceAddress::ENV, "https://service.example.invalid/api/", 1);
  const Met met = ChooseThePortal("portal-site.png");
  ASSERT_TRUE(met.menuOpened);
  EXPECT_EQ(met.message, "") << "no message";
  EXPECT_TRUE(log_->Has("[OpenURL headless] https://service.example.invalid/"))
      << "the desktop layer was asked to open the service's site";
}

}  // namespace portal_site_road
