// One resident's requests as a player meets them: the kept game continues
// with the first resident of an occupied house holding a town meeting (given
// in memory as the town opens); a click on the house opens its screen, a
// click on that resident's row opens the resident's requests, which list
// the meeting with its cost; two clicks on the row (the first selects it)
// open the meeting's information above, and backing out of both returns to
// the house. Everything is done by SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame looked at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/main/FormManager.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace citizen_request_road {

using CitizenRequestRoadTest = PushedInputTest;
using One = SubFormCitizenRequestListSub;

// `c` holds the first topic not yet held.
bool HoldAMeeting(Citizen& c) {
  for (const auto& m : AppData::GetInstance().townMeetingList_)
    if (m && m->data_ && !m->isExecuted_) {
      c.townMeetingData_ = m->data_;
      return true;
    }
  return false;
}

TEST_F(CitizenRequestRoadTest, AHouseResidentsRequestsOpenAndAChosenRowOpensItsMeeting) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels listed;
  std::pair<int32_t, int32_t> house{-1, -1}, row{-1, -1}, request{-1, -1};
  std::string asking, shownName, caption;
  int32_t town = -1, rows = -1, k = 1;
  bool held = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    auto form = FormManager::GetInstance()->GetTopForm();
    if (town == 5) {
      // The first occupied house brought into the middle of the view (as
      // the player's scrolling would); its first resident asks.
      GameForm& t = *GameForm::current_;
      const auto occupied = SubFormHouseSub::OccupiedHouses();
      for (const auto& b : occupied) {
        if (b->pos_ == nullptr || b->citizenList_.empty() || b->citizenList_.front() == nullptr) continue;
        const MapChip& c = t.map_->GetChip(b->pos_->X, b->pos_->Y);
        t.SetCameraPosition(c.GetCenterX() - t.GetGameWidth() / 2, c.GetCenterY() - t.GetGameHeight() / 2);
        held = HoldAMeeting(*b->citizenList_.front());
        asking = Resident::GetName(*b->citizenList_.front()).ToUtf8();
        break;
      }
    }
    if (town == 15) {
      const GameForm& t = *GameForm::current_;
      const auto pixels = host.Device()->ReadScreen();
      k = pixels.width / surface::GameView::GetInstance()->GetGameWidth();
      for (const auto& b : SubFormHouseSub::OccupiedHouses()) {
        if (b->pos_ == nullptr || b->citizenList_.empty() || b->citizenList_.front() == nullptr) continue;
        const MapChip& c = t.map_->GetChip(b->pos_->X, b->pos_->Y);
        house = {(c.GetCenterX() - t.camX_) * pixels.width / t.GetGameWidth(),
                 (c.GetCenterY() - t.camY_) * pixels.height / t.GetGameHeight()};
        break;
      }
    }
    if (house.first >= 0) player.Click(20, town, house.first, house.second);
    if (town == 70)
      if (auto* screen = dynamic_cast<SubFormHouseSub*>(form.get())) {
        const auto& list =
            screen->Elem(screen->isLivingAlone_ ? SubFormHouseSub::UID_ALONE_LIST : SubFormHouseSub::UID_LIST);
        row = {(list.x + 60) * k, (list.y + 12) * k};
      }
    // The resident's row: one click chooses in the list of several, the
    // second one in the one-resident list.
    if (row.first >= 0) {
      player.Click(80, town, row.first, row.second);
      player.Click(95, town, row.first, row.second);
    }
    if (town == 140)
      if (auto* s = dynamic_cast<One*>(form.get())) {
        listed = host.Device()->ReadScreen();
        shownName = s->citizenName_.ToUtf8();
        rows = s->requestTextList_.Length();
        caption = rows > 0 ? s->requestTextList_[0].ToUtf8() : "";
        const auto& list = s->Elem(One::LIST_UID);
        request = {(list.x + 100) * k, (list.y + 18) * k};
      }
    // The meeting's row: the first click selects it, the second opens it.
    if (request.first >= 0) {
      player.Click(150, town, request.first, request.second);
      player.Click(170, town, request.first, request.second);
    }
    player.Key(230, town, SDLK_ESCAPE);
    player.Key(270, town, SDLK_ESCAPE);
    if (town == 310) host.Quit();
  });
  KeepCapture(listed, "citizen-requests.png");
  ASSERT_GE(town, 310) << "the continued town ran";
  ASSERT_TRUE(held) << "the kept town has a topic and a resident in a house";
  ASSERT_GE(house.first, 0);
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormHouseSub") << "the tap opens the house screen";
  EXPECT_EQ(String(tops[140]).ToUtf8(), "SubFormCitizenRequestListSub") << "the row opened the resident's requests";
  EXPECT_EQ(shownName, asking);
  EXPECT_EQ(rows, 1);
  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(String(tops[220]).ToUtf8(), "SubFormTownMeetingInfoSub") << "the chosen row opened the meeting";
  EXPECT_EQ(String(tops[300]).ToUtf8(), "SubFormHouseSub") << "back out of both onto the house";
  ASSERT_GT(listed.width, 0);
  // The window, 233 x 226, centred; the first row's grey label box of the
  // town meeting's block lies 6 right of the list's left and 15 below its top
  // (the list 84 below the window's top).
  const int32_t x0 = (listed.width - 233 * k) / 2, y0 = (listed.height - 226 * k) / 2;
  const int32_t top = y0 + 84 * k;
  EXPECT_GT(PixelsNear(listed, x0 + 14 * k, top + 15 * k, x0 + 49 * k, top + 34 * k, 0x999999, 6), 15 * 10 * k * k);
  // The title's dark letters above the room.
  EXPECT_GT(PixelsNear(listed, x0 + 41 * k, y0 + 8 * k, x0 + 191 * k, y0 + 24 * k, 0x000000, 60), 20 * k * k);
  // The window's top-right corner, where the title's right page arrow
  // stands, holds no close button (a 32 x 32 red button 2 in from the corner
  // when drawn); the window's own border there is blue, its fill light.
  const auto red = [](int32_t r, int32_t g, int32_t b) { return r > 190 && g < 150 && b < 130 && r - g > 60; };
  EXPECT_EQ(ardel::testing::PixelsWhere(listed, x0 + 190 * k, y0, x0 + 233 * k, y0 + 40 * k, red), 0)
      << "no close button over the page arrow's corner";
}

}  // namespace citizen_request_road
