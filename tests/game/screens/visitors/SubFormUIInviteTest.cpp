// The invitation banner as the town screen holds it: drawn in full from its
// first draw without being opened, 240 x 40 with its bottom 37 above the
// view's bottom in a portrait view and 240 x 26 with its bottom 20 above it
// in a landscape one (switching on the next draw when the view turns),
// centred across the view, the one sentence in it; no touch area, and the
// maker installed over the town's HUD makes it for the invitation state.
#include <gtest/gtest.h>

#include "game/screens/visitors/SubFormUIInvite.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownHudServices.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace invite_banner_test {

using InviteBannerTest = GameScreenTest;

TEST_F(InviteBannerTest, TheBannerFollowsTheViewsOrientationAlongItsBottom) {
  InvitePanel panel;
  struct Case {
    int32_t w, h;
    int32_t box, text, boxH, above;
  };
  // The same banner, turned between the draws.
  for (const Case& c : {Case{240, 320, 3, 4, 40, 37}, Case{320, 240, 5, 6, 26, 20}, Case{240, 320, 3, 4, 40, 37}}) {
    view->SetSize(c.w, c.h);
    panel.Update();
    const auto list = DrawList(panel.Sub());
    auto& s = panel.Sub();
    const int32_t other = c.box == 3 ? 5 : 3;
    EXPECT_TRUE(s.Elem(c.box).shownThisFrame) << c.w << "x" << c.h;
    EXPECT_TRUE(s.Elem(c.text).shownThisFrame);
    EXPECT_FALSE(s.Elem(other).shownThisFrame);
    const auto& box = s.Elem(c.box);
    EXPECT_EQ(box.drawn.width, 240);
    EXPECT_EQ(box.drawn.height, c.boxH);
    EXPECT_EQ(box.x, (c.w - 240) / 2);
    EXPECT_EQ(box.y + c.boxH, c.h - c.above);
    EXPECT_EQ(String(s.Elem(c.text).text).ToUtf8(), "招待したい場所を選んでください");
    EXPECT_TRUE(KeyAreas().empty()) << "the banner takes no touch";
  }
}

TEST_F(InviteBannerTest, TheVisitorsHudMakesTheBannerAndPassesTheOtherPanelsOn) {
  struct Next : TownHudServices {
    int reports = 0;
    std::shared_ptr<TownHudPanel> MakeReport(GameForm&) override { return ++reports, nullptr; }
  };
  auto next = std::make_shared<Next>();
  VisitorTownHud hud(next);
  auto form = std::make_shared<GameForm>();
  EXPECT_NE(std::dynamic_pointer_cast<InvitePanel>(hud.MakeInvite(*form)), nullptr);
  EXPECT_NE(hud.MakeInvite(*form), hud.MakeInvite(*form)) << "a fresh banner for every invitation";
  hud.MakeReport(*form);
  EXPECT_EQ(next->reports, 1);
}

}  // namespace invite_banner_test
