// The café of the kept second road's town seen at every hour of a weekday
// and of a holiday: each case continues the store the road's game wrote
// before one of its first-year sessions, at the day's first hour, and lets
// the town's own clock run through the day, the notices that come taken by
// Return; on the holiday the player first shows the buildings' insides with
// "切替" (the left Shift key). At every hour the café stands drawn on its
// cell, wherever the town's camera stands: its walls (or, insides shown,
// its floor and back walls) in the box over its cell, by day, in the
// evening and at night; and on the holiday's night (once the season report
// that opens it has played) its sales stand on a small plate above it, not
// on a card over the town, while the residents asleep at home lie on their
// house's floor.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/data/Define.h"
#include "game/data/OwnerTables.h"
#include "game/state/Owner.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace shop_all_day {

// The kept sessions whose stores the cases continue: the first year's
// third month's weekday and its first month's holiday, each at its first
// hour.
constexpr int32_t kWeekdaySession = 7, kHolidaySession = 4;
// The frames an hour is drawn before it is looked at.
constexpr int32_t kSettle = 3;

// The cafe's own colours over its cell: its cream walls and wooden floor
// (warm greys and browns, not the red of its "CLOSE" sign), under any
// tint; grass (green), the road at night (bluish), the cursor's and the
// pop-ups' white, the residents' balloons' cream and the sign are not.
bool CafeWarm(int32_t r, int32_t g, int32_t b) {
  return r > 90 && r >= g && r > b + 4 && g * 100 > r * 55 && std::min({r, g, b}) <= 230;
}

// The box over the cafe's cell where its walls stand (in the view's units,
// 32 wide, from 24 above the cell's centre to 4 below) in the frame's
// pixels.
int32_t CafePixels(const stage::ui::RgbaPixels& f, const POS& cafe) {
  const auto [x, y] = OnWindow(cafe);
  const int32_t s = f.width / GameForm::current_->GetGameWidth();
  return PixelsWhere(f, x - 16 * s, y - 24 * s, x + 16 * s, y + 4 * s, CafeWarm);
}

// Light pixels: the sales plate's inside (and the cursor's white) at night.
bool Light(int32_t r, int32_t g, int32_t b) { return std::min({r, g, b}) > 150; }

// The sales plate at the cafe on a holiday's night: its light inside in
// its box above the cafe's cell (from 24 left to 22 right of the cell's
// centre, 22 to 4 above it), and the light pixels round it where a plate
// drawn too large would lie (below the cell, left of the pointer).
struct Plate {
  int32_t inside = -1, around = -1;
};
Plate PlateNow(const stage::ui::RgbaPixels& f, const POS& cafe) {
  const auto [x, y] = OnWindow(cafe);
  const int32_t s = f.width / GameForm::current_->GetGameWidth();
  return {PixelsWhere(f, x - 24 * s, y - 22 * s, x + 22 * s, y - 4 * s, Light),
          PixelsWhere(f, x - 18 * s, y + 13 * s, x + 2 * s, y + 32 * s, Light)};
}

// Whether a cell's centre on the window lies in plain view: clear of the
// window's edges, the top bar and the information panel, with room below
// it for the plate's surroundings.
bool InPlainView(const std::pair<int32_t, int32_t>& at) {
  return at.first >= 120 && at.first <= 520 && at.second >= 150 && at.second <= 320;
}

// The base cell of the town's café (the café owner's building); none:
// (-1, -1).
POS CafeCell() {
  const Owner* owner = Owner::Get(0);
  const int32_t model = owner && owner->data_ ? owner->data_->chipModelId_ : -1;
  for (const auto& b : Map::GetAllBuildingList(false))
    if (b && b->pos_ && b->modelData_ && b->modelData_->id_ == model) return *b->pos_;
  return POS(-1, -1);
}

// The residents at home and shown (insides shown): how many stand on a
// cell of their house behind its front row (on its floor, not at its door
// or on a wall), and how many elsewhere.
struct AtHome {
  int32_t onFloor = 0, elsewhere = 0;
};
AtHome ResidentsAtHome(const GameForm& town) {
  AtHome n;
  if (town.map_ == nullptr) return n;
  for (const auto& w : town.map_->psnger_) {
    if (w == nullptr || !w->isInside_ || !w->isView()) continue;
    const auto house = Map::GetHouse(w->citizenId_);
    if (house == nullptr || !house->pos_) continue;
    const POS cell = town.map_->GetCellLocation(w->crntX_, w->crntY_);
    const bool floor = house->CheckLot(cell.X, cell.Y) && cell.X < house->pos_->X && cell.Y < house->pos_->Y;
    (floor ? n.onFloor : n.elsewhere) += 1;
  }
  return n;
}

// What a day's run saw: per hour, the café's pixels, whether insides were
// shown and the frame looked at; the sales plate on the night; the most
// residents at home on their house's floor and elsewhere in the night.
struct Look {
  int32_t pixels = -1, inside = -1, at = -1;
};
struct Day {
  std::map<int32_t, Look> looks;
  Plate plate;
  AtHome atHome;
  POS cafe{-1, -1};
};

class ShopAllDayTest : public KeptTownTest {
 protected:
  // The day of kept session `session` played through its last hour;
  // `showInside`: "切替" pressed first.
  Day PlayTheDay(int32_t session, bool showInside) {
    Day d;
    int32_t hourFrom = -1, hour = -1, lastHoliday = -1, keyUp = -1;
    bool over = false;
    // The keys pressed, each let go three frames later.
    std::vector<std::pair<int32_t, SDL_Keycode>> arrows;
    EventPlayer player;
    const char* captures = std::getenv("ARDEL_REPLAY_CAPTURE");
    PlayFrom(
        session, player,
        [&](platform::SdlHost& host) {
          GameForm& town = *GameForm::current_;
          AppData& app = AppData::GetInstance();
          const int32_t now = player.Now();
          for (const auto& [at, key] : arrows)
            if (at == now) PushKey(key, false);
          if (d.cafe.X < 0) d.cafe = CafeCell();
          const int32_t holiday = app.SaveI(AppData::SAVEI_HOLIDAY);
          if (lastHoliday != -1 && holiday != lastHoliday) over = true;
          lastHoliday = holiday;
          if (over || d.cafe.X < 0) return true;
          if (TopName() != "GameForm") {
            // A notice or a talk over the town: Return takes it.
            if (now % 8 == 0) PushKey(SDLK_RETURN, true);
            if (now % 8 == 3) PushKey(SDLK_RETURN, false);
            return false;
          }
          if (app.GetHour() == Define::TIME_HOUR_MAX - 1) {
            // Through the night, as the residents come home to sleep.
            const AtHome n = ResidentsAtHome(town);
            d.atHome.onFloor = std::max(d.atHome.onFloor, n.onFloor);
            d.atHome.elsewhere = std::max(d.atHome.elsewhere, n.elsewhere);
          }
          if (app.GetHour() != hour) hour = app.GetHour(), hourFrom = now;
          // The season report plays over the town on the holiday's night:
          // the café is looked at after it.
          if (town.uiReportSub_ != nullptr) hourFrom = now;
          if (now - hourFrom < kSettle || now <= keyUp) return false;
          if (!InPlainView(OnWindow(d.cafe))) {
            // The player brings the café into view with the arrow keys
            // (the town's cursor, which the view follows).
            const SDL_Keycode arrow = ArrowTowards(d.cafe);
            PushKey(arrow, true);
            arrows.emplace_back(now + 3, arrow);
            keyUp = now + 3;
            return false;
          }
          const int32_t inside = app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING);
          if (showInside && inside == 0) {
            PushKey(SDLK_LSHIFT, true);
            arrows.emplace_back(now + 3, SDLK_LSHIFT);
            keyUp = now + 3;
            return false;
          }
          // Each hour is looked at every tenth frame once settled, and the
          // best look kept (a resident's balloon may pass over the café).
          if ((now - hourFrom) % 10 != 0) return false;
          const auto pixels = host.Device()->ReadScreen();
          const int32_t cafe = CafePixels(pixels, d.cafe);
          const bool first = !d.looks.count(hour);
          if (!first && cafe <= d.looks[hour].pixels) return false;
          d.looks[hour] = {cafe, inside, now};
          if (hour == Define::TIME_HOUR_MAX - 1 && first) d.plate = PlateNow(pixels, d.cafe);
          if (captures) {
            platform::StbImageCodec().WritePng(
                pixels, String::FromUtf8(std::string(captures) + "/cafe-" + std::to_string(session) + "-" +
                                         std::to_string(hour) + ".png"));
          }
          return false;
        },
        4000);
    return d;
  }
  void ExpectEveryHour(const Day& d, int32_t inside) {
    ASSERT_GE(d.cafe.X, 0) << "the town's café";
    for (int32_t hour = 0; hour < Define::TIME_HOUR_MAX; ++hour) {
      const auto it = d.looks.find(hour);
      ASSERT_NE(it, d.looks.end()) << "hour " << hour << " was looked at";
      EXPECT_EQ(it->second.inside, inside) << "hour " << hour << ": insides shown";
      // (drawn: some 1700 to 3600; its sign and a passer-by alone: 560 at
      // most)
      EXPECT_GT(it->second.pixels, 1000) << "hour " << hour << " (frame " << it->second.at
                                         << "): the cafe is drawn on its cell";
    }
  }
};

TEST_F(ShopAllDayTest, TheCafeIsDrawnAtEveryHourOfAWeekday) {
  const Day d = PlayTheDay(kWeekdaySession, false);
  ExpectEveryHour(d, 0);
}

TEST_F(ShopAllDayTest, TheCafeIsDrawnInsidesShownAtEveryHourOfAHolidayAndItsSalesPlateOnItsNight) {
  const Day d = PlayTheDay(kHolidaySession, true);
  ExpectEveryHour(d, 1);
  // The holiday's night shows the cafe's sales on a plate above it, the
  // amount on the plate, and nothing of it over the cafe's neighbours.
  EXPECT_GT(d.plate.inside, 400) << "the sales plate above the cafe";
  EXPECT_LT(d.plate.around, 40) << "nothing of the plate beyond its place";
  // The holiday's night with insides shown: the residents asleep at home
  // lie on their house's floor, inside it.
  EXPECT_GT(d.atHome.onFloor, 0) << "residents at home are shown on their house's floor";
  EXPECT_EQ(d.atHome.elsewhere, 0) << "no resident at home lies at its door or on a wall";
}

}  // namespace shop_all_day
