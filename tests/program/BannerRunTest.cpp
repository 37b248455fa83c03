// The banner strip under the game view as a build with ads on would lay it
// out (the ad switch on and a strip 50 high; the shipped program keeps ads
// off, where the strip lies below the screen and loads nothing): from a
// real start the title shows one of the game's own banners from the
// packaged banner.dat across the strip, never the ad removal's while the
// title shows, and the strip below the screen, as shipped, loads none.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/services/GameDataServices.h"
#include "game/services/GameBanner.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace banner_run {

using BannerRunTest = PushedInputTest;

struct FiftyHigh : game::OnlineScreenServices {
  int32_t GetAdHeight() override { return 50; }
};

// The strip's rows: not all black (a banner is drawn there).
bool NotBlack(int32_t r, int32_t g, int32_t b) { return r > 40 || g > 40 || b > 40; }

TEST_F(BannerRunTest, TheStripShowsTheGamesOwnBannerOnTheTitle) {
  LayStore(StartingStore());
  const bool ads = stage::Config::ADMOB_ENABLE;
  int32_t title = -1, current = -2, lit = -1, y = -1, h = -1, w = -1;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        // The ad switch after the start has taken the game's settings.
        if (++title == 1) {
          stage::Config::ADMOB_ENABLE = true;
          Service<game::OnlineScreenServices>::Install(std::make_shared<FiftyHigh>());
        }
        if (title == 30) {
          auto banner = game::GameBanner::GetInstance();
          current = banner->Current();
          y = banner->GetY(), h = banner->GetHeight();
          const auto p = host.Device()->ReadScreen();
          w = p.width;
          KeepCapture(p, "banner-strip.png");
          lit = CountPixels(p, 0, p.height - 50 * p.height / 240, p.width, p.height, NotBlack);
          host.Quit();
        }
      },
      [](platform::HostOptions& o) { o.editor = false; });
  Service<game::OnlineScreenServices>::Install(nullptr);
  stage::Config::ADMOB_ENABLE = ads;
  ASSERT_EQ(title, 30) << "the title was shown";
  EXPECT_EQ(current, 0) << "the first banner is the friend feature's";
  EXPECT_GT(h, 0) << "the strip has its height";
  EXPECT_GT(lit, w * 20) << "the banner is drawn across the strip";
}

TEST_F(BannerRunTest, AStripBelowTheScreenLoadsNoBanner) {
  LayStore(StartingStore());
  int32_t title = -1, current = -2;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        if (++title == 30) {
          current = game::GameBanner::GetInstance()->Current();
          host.Quit();
        }
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_EQ(title, 30);
  EXPECT_EQ(current, -1) << "nothing loaded while the strip cannot be seen";
}

}  // namespace banner_run
