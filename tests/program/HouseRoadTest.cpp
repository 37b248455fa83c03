// The house screen as a player meets it, from a store with the road's saved
// town in slot 1 (whose residents moved in during the road's run), by SDL
// events pushed into the host's queue. In the continued town a click on an
// occupied house opens its screen above the town: the first resident's name
// is drawn in its list row; a click on the row asks for the resident's
// profile (or request list) by name, which opens above it (or is recorded
// while that screen is not built yet), and the house screen stays; the
// right soft key "戻る" closes them and the town is on top again.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "game/data/CitizenTables.h"
#include "game/map/Building.h"
#include "game/people/Resident.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/program/PushedInput.h"
#include "tests/program/ResidentHair.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace house_road {

using HouseRoadTest = PushedInputTest;

TEST_F(HouseRoadTest, AHouseTapShowsItsResidentsAndARowAsksForTheResidentsScreen) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels frame;
  std::string expectedName, shownName;
  int32_t nameDark = -1, pages = -1, titleInk = -1, headHair = -1, capacityInk = -1, headTint = 0;
  int32_t letterInk = -1, letterWhite = -1, letterRows = -1;
  bool nameShown = false, asked = false, stayed = false, opened = false;
  std::pair<int32_t, int32_t> house{-1, -1}, row{-1, -1};
  int32_t town = -1, k = 1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    auto form = FormManager::GetInstance()->GetTopForm();
    auto* screen = dynamic_cast<SubFormHouseSub*>(form.get());
    if (town == 5) {
      // The camera brought over the first occupied house (as the player's
      // scrolling would), so that its cell lies in the middle of the view.
      GameForm& t = *GameForm::current_;
      const auto occupied = SubFormHouseSub::OccupiedHouses();
      if (!occupied.empty() && occupied.front()->pos_ != nullptr) {
        const MapChip& c = t.map_->GetChip(occupied.front()->pos_->X, occupied.front()->pos_->Y);
        t.SetCameraPosition(c.GetCenterX() - t.GetGameWidth() / 2, c.GetCenterY() - t.GetGameHeight() / 2);
      }
    }
    if (town == 15) {
      // An occupied house whose base cell lies well inside the view.
      const GameForm& t = *GameForm::current_;
      const auto pixels = host.Device()->ReadScreen();
      k = pixels.width / surface::GameView::GetInstance()->GetGameWidth();
      for (const auto& b : SubFormHouseSub::OccupiedHouses()) {
        if (b->pos_ == nullptr || b->citizenList_.empty() || b->citizenList_.front() == nullptr) continue;
        const MapChip& c = t.map_->GetChip(b->pos_->X, b->pos_->Y);
        const int32_t x = (c.GetCenterX() - t.camX_) * pixels.width / t.GetGameWidth();
        const int32_t y = (c.GetCenterY() - t.camY_) * pixels.height / t.GetGameHeight();
        if (x > 60 && x < 580 && y > 80 && y < 380) {
          house = {x, y};
          expectedName = Resident::GetName(*b->citizenList_.front()).ToUtf8();
          headTint = CitizenData::FigureTint(b->citizenList_.front()->id_, b->citizenList_.front()->age_);
          break;
        }
      }
      ScreenRegistry::ResetMissing();
    }
    if (town == 20) PushMouse(SDL_MOUSEBUTTONDOWN, house.first, house.second);
    if (town == 23) PushMouse(SDL_MOUSEBUTTONUP, house.first, house.second);
    if (town == 70 && screen != nullptr) {
      frame = host.Device()->ReadScreen();
      if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE"))
        platform::StbImageCodec().WritePng(frame, String::FromUtf8(std::string(keep) + "/house.png"));
      pages = screen->maxPage_;
      shownName = screen->citizenNameList_.Length() > 0 ? screen->citizenNameList_[0].ToUtf8() : "";
      const auto& list =
          screen->Elem(screen->isLivingAlone_ ? SubFormHouseSub::UID_ALONE_LIST : SubFormHouseSub::UID_LIST);
      nameShown = list.shownThisFrame;
      // The first row's name box.
      const int32_t nx = list.x + (screen->isLivingAlone_ ? 24 : 25), ny = list.y + (screen->isLivingAlone_ ? 8 : 0);
      const int32_t nw = screen->isLivingAlone_ ? 80 : 78, nh = screen->isLivingAlone_ ? 14 : 26;
      nameDark = 0;
      for (int32_t y = ny * k; y < (ny + nh) * k && y < frame.height; ++y)
        for (int32_t x = nx * k; x < (nx + nw) * k && x < frame.width; ++x) {
          const size_t i = frame.Offset(x, y);
          nameDark += Dark(static_cast<uint8_t>(frame.data[i]), static_cast<uint8_t>(frame.data[i + 1]),
                           static_cast<uint8_t>(frame.data[i + 2]));
        }
      row = {(list.x + 60) * k, (list.y + 12) * k};
      // The title's outlined letters on its line, over the room's picture
      // that reaches into the title band.
      const auto& window = screen->Elem(3);
      titleInk =
          CountPixels(frame, (window.x + 43) * k, (window.y + 8) * k, (window.x + 193) * k, (window.y + 20) * k, Dark);
      // The capacity's letters edged in black over the house's picture.
      const auto& capacity = screen->Elem(54);
      capacityInk =
          CountPixels(frame, capacity.x * k, capacity.y * k, (capacity.x + 39) * k, (capacity.y + 10) * k, Dark);
      // The letters' count "<n>通" in small black figures on the floor: dark
      // ink in its box, at most 8 lines high, and no white letters.
      const auto& letters = screen->Elem(58);
      const int32_t lx0 = letters.x * k, ly0 = letters.y * k, lx1 = (letters.x + 40) * k, ly1 = (letters.y + 12) * k;
      letterInk = CountPixels(frame, lx0, ly0, lx1, ly1, Dark);
      letterWhite = CountPixels(frame, lx0, ly0, lx1, ly1,
                                [](int32_t r, int32_t g, int32_t b) { return r > 230 && g > 230 && b > 230; });
      letterRows = 0;
      for (int32_t y = ly0; y < ly1; ++y) letterRows += CountPixels(frame, lx0, y, lx1, y + 1, Dark) > 0;
      // A house of one: its resident's head above the figure's box (the
      // figure stands 42 high on its feet, 32 below the box's top), not
      // under the balloon.
      if (screen->isLivingAlone_) {
        const auto& box = screen->Elem(140);
        headHair = CountPixels(frame, (box.x + 10) * k, (box.y - 9) * k, (box.x + 27) * k, (box.y + 1) * k,
                               [headTint](int32_t r, int32_t g, int32_t b) { return HairOf(headTint, r, g, b); });
      }
    }
    // The first row: one click chooses in the list of several, the second
    // one in the one-resident list.
    player.Click(80, town, row.first, row.second);
    player.Click(95, town, row.first, row.second);
    if (town == 130) {
      // Asked for by name: opened above the house screen where that screen
      // is built, else recorded.
      const auto missing = ScreenRegistry::Missing();
      asked = missing.count(u"SubFormCitizenInfoSub") > 0 || missing.count(u"SubFormCitizenRequestListSub") > 0 ||
              top == u"SubFormCitizenInfoSub" || top == u"SubFormCitizenRequestListSub";
      stayed = screen != nullptr;
      auto manager = FormManager::GetInstance();
      for (int32_t i = 0; manager && i < manager->GetFormsNum(); ++i)
        stayed = stayed || dynamic_cast<SubFormHouseSub*>(manager->GetForm(i).get()) != nullptr;
    }
    // "戻る", once more when the resident's screen was open above.
    player.Click(140, town, 605, 452);
    if (town == 190 && top != u"GameForm") opened = true;
    if (opened) player.Click(200, town, 605, 452);
    if (town == 260) host.Quit();
  });
  ASSERT_GE(town, 260) << "the continued town ran";
  ASSERT_GE(house.first, 0) << "an occupied house in view";
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormHouseSub") << "the tap opens the house screen";
  EXPECT_GE(pages, 1);
  EXPECT_EQ(shownName, expectedName);
  EXPECT_TRUE(nameShown) << "the residents' list";
  EXPECT_GT(titleInk, 20 * k * k) << "the title \"住宅\" with the page";
  EXPECT_GT(capacityInk, 20 * k * k) << "\"最大 <n>人\" edged, over the house's picture";
  if (headHair >= 0) {
    EXPECT_GT(headHair, 10 * k * k) << "the lone resident's head in its own hair";
  }
  EXPECT_GT(nameDark, 8 * k * k) << "the name's letters in its row";
  EXPECT_GT(letterInk, 6 * k * k) << "the letters' count in black";
  EXPECT_EQ(letterWhite, 0) << "no white letters in the count's box";
  EXPECT_LE(letterRows, 8 * k) << "the count's letters at the small size (size 10 stands 9 high)";
  EXPECT_TRUE(asked) << "the resident's screen asked for by name";
  EXPECT_TRUE(stayed) << "the house screen stays below it";
  if (opened) {
    EXPECT_EQ(String(tops[190]).ToUtf8(), "SubFormHouseSub") << "戻る closes the resident's screen";
  }
  EXPECT_EQ(String(tops[250]).ToUtf8(), "GameForm") << "戻る closes the screen";
}

}  // namespace house_road
