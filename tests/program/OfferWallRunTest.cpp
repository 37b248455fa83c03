// The offer wall's hand-over as the shipped program shows it, from a real
// start: with tickets earned, the hand-over opens over the title and draws
// its window "報告" with the stage, the helper, the ticket and its stamp
// from the packaged pictures, slides the ticket count in and reveals its
// message; Return skips to the end and a second Return closes it, the
// pictures let go. ARDEL_KEEP_CAPTURE=<folder> keeps its frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include "game/services/TapjoyForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace offer_wall_run {

using OfferWallRunTest = PushedInputTest;

// The ticket's orange (FF9A3C inside, E8701C at its rim).
bool TicketOrange(int32_t r, int32_t g, int32_t b) { return r > 220 && g > 100 && g < 170 && b < 90; }
// The stamp's red (D8281C).
bool StampRed(int32_t r, int32_t g, int32_t b) { return r > 190 && g < 70 && b < 60; }

TEST_F(OfferWallRunTest, TheHandOverDrawsItsPicturesAndClosesByTheSelectKey) {
  LayStore(StartingStore());
  int32_t title = -1, openedAt = -1, orange = -1, red = -1, closedAt = -1;
  bool loaded = false, letGo = false;
  Player player;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        ++title;
        if (title == 10) {
          game::MyTapjoy::GetInstance()->AddBalance(3);
          FormManager::GetInstance()->Push(std::make_shared<game::TapjoyForm>(game::TapjoyForm::TYPE_GET_TAP_JOY));
        }
        if (openedAt < 0 && top == u"TapjoyForm") openedAt = title;
        if (openedAt < 0) return;
        const int32_t t = title - openedAt;
        if (t == 8) KeepCapture(host.Device()->ReadScreen(), "offer-wall-arriving.png");
        if (t == 60) {
          loaded = game::TapjoyForm::BillingLoaded();
          const auto p = host.Device()->ReadScreen();
          KeepCapture(p, "offer-wall-handed-over.png");
          orange = CountPixels(p, 0, 0, p.width, p.height, TicketOrange);
          red = CountPixels(p, 0, 0, p.width, p.height, StampRed);
        }
        player.Key(openedAt + 70, title, SDLK_RETURN);
        if (closedAt < 0 && t > 70 && top == u"TitleForm") {
          closedAt = t;
          letGo = !game::TapjoyForm::BillingLoaded();
        }
        if (closedAt > 0 || t > 200) host.Quit();
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_GE(openedAt, 0) << "the hand-over opened";
  EXPECT_TRUE(loaded) << "its pictures are loaded from billing.dat";
  EXPECT_GT(orange, 300) << "the ticket is drawn";
  EXPECT_GT(red, 60) << "its stamp is drawn";
  EXPECT_GT(closedAt, 0) << "Return closes it once the animation has run";
  EXPECT_TRUE(letGo) << "the pictures let go with the screen";
}

}  // namespace offer_wall_run
