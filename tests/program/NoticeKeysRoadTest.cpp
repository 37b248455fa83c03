// The notices a player closes with the keyboard, in a continued town (the
// golden store), by SDL key events pushed into the host's queue: the found
// items ("受け取り画面", opened by the top bar's treasure icon) close on
// Return and hand over what was found; the newcomer's announcement
// ("新しい住民が増えました") has its "OK" beside "名前を付ける" under the
// arrows, and Return on it closes the announcement, the newcomer walking
// home as a resident. Before it, the applicants' box over the house reads
// black on light. Once the found items are collected and the top bar's
// treasure icon goes, no focus frame stays where it stood.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/forms/widgets/KeyFocus.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/map/ChipModel.h"
#include "game/map/Rebuilding.h"
#include "game/people/Walker.h"
#include "game/screens/items/SubFormReceive.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "tests/program/Applicants.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace notice_keys_road {

using NoticeKeysRoadTest = PushedInputTest;
constexpr int32_t kShell = 32, kCafe = 3000;

std::shared_ptr<Item> Shell() {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == kShell) return i;
  return nullptr;
}

// The uid the top screen's shown key focus stands on (-1: none shown).
int32_t FocusedUid() {
  auto* screen = dynamic_cast<SubFormEx*>(TopForm());
  if (screen == nullptr) return -1;
  const auto& focus = screen->KeyFocus_();
  if (!focus.isVisible_ || !focus.RectFocus()) return -1;
  return focus.RectFocus()->uId_;
}

// The focus frame's orange (its breathing keeps it in this range).
bool FrameOrange(int32_t r, int32_t g, int32_t b) { return r > 220 && g > 110 && g < 210 && b < 90; }

TEST_F(NoticeKeysRoadTest, ReturnClosesTheFoundItemsAndHandsThemOver) {
  LayStore(GoldenStore());
  int32_t town = -1, opened = -1, heldBefore = -1, heldAfter = -1, backAt = -1;
  // The orange pixels at the town's right edge, where the top bar's
  // treasure icon stands while something is found: before (the icon's own
  // orange, as the bar shows no focus), and after the found items were
  // collected and the icon went (none: no focus frame stays there either).
  int32_t frameBefore = -1, frameAfter = -1;
  size_t waitingAfter = 99;
  bool back = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (town == 1) {
      heldBefore = Shell()->haveNum_;
      auto t = std::make_shared<Treasure>();
      auto cafe = ChipModel::GetInstance(kCafe);
      t->Init(Shell()->data_, 2, cafe ? cafe->data_ : nullptr);
      AppData::GetInstance().treasureList_.push_back(t);
    }
    player.ClickArea(40, town, 0x10000 | SubFormMainTopBar::KEY_RECEIVE);
    if (top == u"SubFormReceiveSub" && opened < 0) opened = town;
    if (opened > 0) player.Key(opened + 35, town, SDLK_RETURN);
    if (opened > 0 && town > opened + 40 && top == u"GameForm" && !back) {
      back = true;
      heldAfter = Shell()->haveNum_;
      waitingAfter = AppData::GetInstance().treasureList_.size();
    }
    auto edge = [&] {
      const auto p = host.Device()->ReadScreen();
      return CountPixels(p, p.width - 100, 140, p.width, 240, FrameOrange);
    };
    if (town == 38) frameBefore = edge();
    if (back && backAt < 0) backAt = town;
    if (back && town == backAt + 30) {
      frameAfter = edge();
      KeepCapture(host.Device()->ReadScreen(), "found-items-closed.png");
    }
    if ((back && town > backAt + 30) || town > 400) host.Quit();
  });
  ASSERT_GT(opened, 0) << "the treasure icon opened the found items";
  EXPECT_TRUE(back) << "Return collected and closed the found items";
  EXPECT_GT(frameBefore, 40) << "the treasure icon's orange showed at the town's right edge";
  EXPECT_EQ(frameAfter, 0) << "no focus frame stays where the treasure icon was";
  EXPECT_EQ(heldAfter, std::min(heldBefore + 2, 99));
  EXPECT_EQ(waitingAfter, 0u);
}

TEST_F(NoticeKeysRoadTest, TheAnnouncementsOkIsReachedByTheArrowsAndReturnOnItClosesIt) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels waiting, announced;
  int32_t town = -1, announcedAt = -1, firstFocus = -2, rightFocus = -2, leftFocus = -2, againFocus = -2;
  int32_t closedAt = -1, boxLight = -1, boxArea = 1, letters = -1;
  std::pair<int32_t, int32_t> door{-1, -1}, row{-1, -1};
  std::shared_ptr<MapBuilding> house;
  POS at{-1, -1};
  bool walksHome = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      Map& map = *GameForm::current_->map_;
      house = EmptyHouseBesideTheRoad(map, at);
      ASSERT_TRUE(house) << "an empty house beside the road";
      Applicant(map, house, u"app-solo", false);
      door = CellCentre(host, at);
    }
    if (town == 19) {
      waiting = host.Device()->ReadScreen();
      KeepCapture(waiting, "applicants-waiting.png");
      // The applicants' box over the house: 64 x 64 from 90 above the
      // house's cell centre, or from just under the top bar's date panel (55
      // high) where that would reach into it, its letters in the band 10 to
      // 24 below its top.
      const int32_t k = waiting.width / surface::GameView::GetInstance()->GetGameWidth();
      const auto c = CellCentre(host, *house->pos_);
      const int32_t top = std::max(c.second - 90 * k, 57 * k);
      const int32_t x0 = c.first - 30 * k, x1 = c.first + 30 * k, y0 = top + 2 * k, y1 = top + 62 * k;
      boxLight = CountPixels(waiting, x0, y0, x1, y1,
                             [](int32_t r, int32_t g, int32_t b) { return r > 220 && g > 220 && b > 200; });
      boxArea = (x1 - x0) * (y1 - y0);
      letters = CountPixels(waiting, x0, top + 10 * k, x1, top + 24 * k,
                            [](int32_t r, int32_t g, int32_t b) { return r < 70 && g < 70 && b < 70; });
    }
    player.Click(20, town, door.first, door.second);
    if (town == 70) {
      if (auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(TopForm())) {
        const int32_t k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
        row = ApplicantRow(*screen, SubFormPreCitizenList::UID_LIST, 0, k);
      }
    }
    player.Click(80, town, row.first, row.second);
    if (announcedAt < 0 && top == u"SubFormNewCitizenSub") announcedAt = town;
    if (announcedAt < 0) {
      if (town == 400) host.Quit();
      return;
    }
    // On the announcement: its first focus, Right, Left, Right, Return.
    const int32_t on = town - announcedAt;
    if (on == 40) firstFocus = FocusedUid();
    player.Key(45, on, SDLK_RIGHT);
    if (on == 60) rightFocus = FocusedUid();
    player.Key(65, on, SDLK_LEFT);
    if (on == 80) leftFocus = FocusedUid();
    player.Key(85, on, SDLK_RIGHT);
    if (on == 100) {
      againFocus = FocusedUid();
      announced = host.Device()->ReadScreen();
      KeepCapture(announced, "new-resident-ok-focused.png");
    }
    player.Key(105, on, SDLK_RETURN);
    // (The newcomer's first line on the way home may follow.)
    if (closedAt < 0 && on > 105 && top != u"SubFormNewCitizenSub") closedAt = town;
    if (closedAt > 0 && town == closedAt + 40) {
      auto w = Map::GetPsnger(String(u"app-solo"));
      walksHome = w && w->type_ == CitizenData::TYPE::CITIZEN;
      host.Quit();
    }
    if (on == 400) host.Quit();
  });
  // "入居希望者" in black on the box's light face, readable over the town.
  EXPECT_GT(boxLight, boxArea / 2) << "the applicants' box is light";
  EXPECT_GT(letters, 40) << "its letters are black";
  ASSERT_GT(announcedAt, 0) << "the newcomer was announced";
  EXPECT_EQ(firstFocus, 50) << "the first focus is on \"名前を付ける\"";
  EXPECT_EQ(rightFocus, 52) << "Right moves it onto \"OK\"";
  EXPECT_EQ(leftFocus, 50) << "Left moves it back";
  EXPECT_EQ(againFocus, 52);
  EXPECT_GT(closedAt, 0) << "Return on \"OK\" closed the announcement";
  EXPECT_TRUE(walksHome) << "closing the announcement sends the newcomer home";
}

}  // namespace notice_keys_road
