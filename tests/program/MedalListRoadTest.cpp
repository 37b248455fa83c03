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
#include <vector>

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
      if (auto* a = dynamic_cast<SubFormMedalGetListSub*>(top.get()))
        presented = static_cast<int32_t>(a->Medals().size());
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

// Presented, backed out of and saved before they are received: the saved
// bytes hold those medals waiting (presented, not received); opened again
// the list presents nothing, and "一括受取り" pays their summed reward once.
TEST_F(MedalListRoadTest, MedalsSavedBeforeTheyAreReceivedArePaidOnce) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::vector<int32_t> due;
  int32_t town = -1, pointsBefore = -1, pointsAfter = -1, sum = 0, back = -1;
  bool saving = false;
  std::u16string again;
  ByteArray saved;
  Player player;
  auto pts4 = [] { return AppData::GetInstance().pointList_.at(3)->value_; };
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& name, platform::SdlHost& host) {
    tops[town] = name;
    if (town == 1300) host.Quit();
    if (town == 30) {
      for (const Medal* m : Medal::GetMedalList())
        if (m->CheckTerm() && m->IsPossibleReceiveReward() && !m->isNotice_)
          due.push_back(m->data_->id_), sum += m->data_->reward_;
      pointsBefore = pts4();
    }
    // "称号": the award list; Escape backs out of it and of the list.
    player.Click(40, town, 605, 452);
    player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_4));
    player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::MEDAL));
    player.Key(170, town, SDLK_ESCAPE);
    player.Key(210, town, SDLK_ESCAPE);
    // The menu's left soft key saves; the right one closes the finished
    // save's dialog.
    player.Click(250, town, 605, 452);
    player.Click(330, town, 40, 452);
    player.Click(420, town, 605, 452);
    if (name == u"SubFormDialogSaveSub") saving = true;
    if (saving && back < 0 && name == u"GameForm") back = town, saved = SavedRecord();
    if (back < 0) return;
    // "称号" again, "一括受取り", the reward notice closed by a tap.
    const int32_t on = town - back;
    player.Click(10, on, 605, 452);
    player.ClickArea(50, on, kMenuButton | static_cast<int32_t>(B::MAIN_4));
    player.ClickArea(80, on, kMenuButton | static_cast<int32_t>(B::MEDAL));
    if (on == 130) again = name;
    player.ClickArea(140, on, kKey | 1);
    if (on == 190) pointsAfter = pts4();
    player.Click(200, on, 320, 240);
    if (on == 260) host.Quit();
  });
  std::string seen;
  std::u16string last;
  for (const auto& [f, t] : tops)
    if (t != last) seen += std::to_string(f) + " " + String(t).ToUtf8() + "\n", last = t;
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_FALSE(due.empty()) << "the kept town has a medal reached and never presented";
  EXPECT_EQ(String(tops[160]).ToUtf8(), "SubFormMedalGetListSub") << seen;
  EXPECT_EQ(String(tops[240]).ToUtf8(), "GameForm") << "backed out, nothing paid";
  ASSERT_GT(back, 0) << "saved, back in the town\n" << seen;
  EXPECT_EQ(String(again).ToUtf8(), "SubFormMedalListSub") << "opened again, nothing is presented\n" << seen;
  EXPECT_EQ(pointsAfter, std::min(pointsBefore + sum, 9999)) << "their summed reward, once";
  EXPECT_EQ(pts4(), pointsAfter) << "paid once";
  ASSERT_FALSE(saved.IsNull());
  ASSERT_GT(saved.Length(), 0) << "the menu's left soft key saved";
  // The saved bytes, read back through the game's own load of its lists:
  // presented and unpaid, so a loaded game presents them no more and pays
  // them once, when they are received.
  AppData& app = AppData::GetInstance();
  app.save_ = AppData::LoadGameSave(saved);
  app.DeserializeProgress();
  for (int32_t id : due) {
    SCOPED_TRACE(id);
    const Medal* m = nullptr;
    for (const Medal* x : Medal::GetMedalList())
      if (x->data_ && x->data_->id_ == id) m = x;
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isNotice_) << "saved as presented";
    EXPECT_FALSE(m->isReceiveReward_) << "saved unpaid";
  }
}

}  // namespace medal_list_road
