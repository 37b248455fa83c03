// The medals as a player meets them: from a store with a saved game the
// player continues, opens the main menu, its fourth group and "称号"; the
// medals reached and never presented come first in the award list above
// the medal list; its button "受け取る" pays their summed reward once, in
// points of the fourth kind; the medal list then shows them received, and
// opened again presents nothing more. Everything is done by SDL events
// pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the
// frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/screens/missions/SubFormMedalGetList.h"
#include "game/screens/missions/SubFormMedalList.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/Point.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace medal_list_road {

using MedalListRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kKey = 0x10000;

TEST_F(MedalListRoadTest, TheMenuOpensTheAwardListWhoseButtonPaysOnce) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels award, list;
  int32_t town = -1, presented = -1, due = -1, pointsBefore = -1, pointsAfter = -1, sum = 0;
  bool allReceived = false;
  Player player;
  auto pts4 = [] { return AppData::GetInstance().pointList_.at(3)->value_; };
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    auto top = FormManager::GetInstance()->GetTopForm();
    if (town == 30) {
      due = 0;
      for (const Medal* m : Medal::GetMedalList()) {
        if (m->CheckTerm() && m->IsPossibleReceiveReward() && !m->isNotice_) ++due, sum += m->data_->reward_;
      }
      pointsBefore = pts4();
    }
    // "メニュー", its fourth group, "称号".
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_4));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::MEDAL));
    if (town == 160) {
      award = host.Device()->ReadScreen();
      if (auto* a = dynamic_cast<SubFormMedalGetListSub*>(top.get())) presented = static_cast<int32_t>(a->Medals().size());
    }
    // "受け取る", then the reward notice closed by a tap.
    player.ClickArea(170, town, kKey | 1);
    if (town == 220) pointsAfter = pts4();
    player.Click(230, town, 320, 240);
    if (town == 290) {
      list = host.Device()->ReadScreen();
      allReceived = true;
      for (const Medal* m : Medal::GetMedalList())
        if (m->CheckTerm() && m->IsCondOK() && !m->isReceiveReward_) allReceived = false;
    }
    // Closed and opened again: nothing presented again.
    player.Key(300, town, SDLK_ESCAPE);
    player.Click(340, town, 605, 452);
    player.ClickArea(380, town, kMenuButton | static_cast<int32_t>(B::MAIN_4));
    player.ClickArea(410, town, kMenuButton | static_cast<int32_t>(B::MEDAL));
    if (town == 460) host.Quit();
  });
  KeepCapture(award, "medal-award-list.png");
  KeepCapture(list, "medal-list.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GT(due, 0) << "the kept town has a medal reached and never presented";
  EXPECT_EQ(String(tops[150]).ToUtf8(), "SubFormMedalGetListSub") << "the award list came above the medal list";
  EXPECT_EQ(presented, due);
  EXPECT_EQ(pointsAfter, std::min(pointsBefore + sum, 9999)) << "their summed reward, once";
  EXPECT_EQ(pts4(), pointsAfter) << "paid once";
  EXPECT_EQ(String(tops[280]).ToUtf8(), "SubFormMedalListSub") << "the notice closed back to the list";
  EXPECT_TRUE(allReceived);
  EXPECT_EQ(String(tops[330]).ToUtf8(), "GameForm");
  EXPECT_EQ(String(tops[450]).ToUtf8(), "SubFormMedalListSub") << "opened again, nothing is presented";
  ASSERT_GT(award.width, 0);
  const int32_t k = award.width / surface::GameView::GetInstance()->GetGameWidth();
  // The list's rows, light orange under white titles, in the award window.
  const int32_t x0 = (award.width - 232 * k) / 2, y0 = (award.height - 227 * k) / 2;
  EXPECT_GT(PixelsNear(award, x0 + 9 * k, y0 + 86 * k, x0 + 215 * k, y0 + 115 * k, 0xFFC58C, 10), 60 * 10 * k * k);
}

}  // namespace medal_list_road
