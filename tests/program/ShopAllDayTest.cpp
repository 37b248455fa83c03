// The continued town's cafe seen at every hour of two days: the golden save
// continues from the title at the first hour of a weekday; the first day
// passes with the buildings' insides hidden, and on the second the player
// shows them with "切替" (the left Shift key). The clock is let run to the
// end of each hour once the hour has been looked at, the notices that come
// are taken with Return, and the camera is held on the cafe (as a player
// keeps it in view). At every hour the cafe stands drawn on its cell: its
// walls (or, insides shown, its floor and back walls) in the box over its
// cell, by day, in the evening and at night; and on the holiday's night
// (once the season report that opens it has played) its sales stand on a
// small plate above it, not on a card over the town.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/Define.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace shop_all_day {

const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
constexpr int32_t kFrames = 1600;
// The frames an hour is drawn before it is looked at.
constexpr int32_t kSettle = 3;

// A key pressed on one frame and let go three frames later.
void PushKey(SDL_Keycode key, SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = code;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The cafe's own colours over its cell: its cream walls and wooden floor
// (warm greys and browns, not the red of its "CLOSE" sign), under any
// tint; grass (green), the road at night (bluish), the cursor's and the
// pop-ups' white and the sign are not.
bool CafeWarm(int32_t r, int32_t g, int32_t b) { return r > 90 && r >= g && r > b + 4 && g * 100 > r * 55; }

// The box over the cafe's cell where its walls stand (in the view's units,
// 32 wide, from 24 above the cell's centre to 4 below) in the frame's
// pixels.
int32_t CafePixels(const TownFrame& f) {
  const auto at = f.centres.find({kCafeCell.X, kCafeCell.Y});
  if (at == f.centres.end() || GameForm::current_ == nullptr) return -1;
  const auto [x, y] = at->second;
  const int32_t s = f.pixels.width / GameForm::current_->GetGameWidth();
  return PixelsWhere(f.pixels, x - 16 * s, y - 24 * s, x + 16 * s, y + 4 * s, CafeWarm);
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
Plate PlateNow(const TownFrame& f) {
  const auto at = f.centres.find({kCafeCell.X, kCafeCell.Y});
  if (at == f.centres.end() || GameForm::current_ == nullptr) return {};
  const auto [x, y] = at->second;
  const int32_t s = f.pixels.width / GameForm::current_->GetGameWidth();
  return {PixelsWhere(f.pixels, x - 24 * s, y - 22 * s, x + 22 * s, y - 4 * s, Light),
          PixelsWhere(f.pixels, x - 18 * s, y + 13 * s, x + 2 * s, y + 32 * s, Light)};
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

class ShopAllDayTest : public ContinueRunTest {};

TEST_F(ShopAllDayTest, TheCafeIsDrawnAtEveryHourOfTwoDaysAndItsSalesPlateOnTheHolidaysNight) {
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  save.ints[AppData::SAVEI_HOLIDAY] = AppData::HOLIDAY::WEEKDAY;
  save.ints[AppData::SAVEI_HOUR] = 0;
  save.ints[AppData::SAVEI_TIME] = 0;
  save.ints[AppData::SAVEI_SHOW_INSIDE_BUILDING] = 0;
  WriteReplayFrom(kTaps, kFrames, GoldenStore(save.ToByteArray()));
  // Per hour of the two days (day 0 the weekday, 1 the weekend): the cafe's
  // pixels, whether insides were shown, and the frame looked at.
  struct Look {
    int32_t pixels = -1, inside = -1, at = -1;
  };
  std::map<int32_t, Look> looks;
  int32_t hourKey = -1, hourFrom = 0, day = 0, lastHoliday = -1;
  int32_t camX = 0, camY = 0;
  bool held = false, toggling = false;
  Plate plate;
  AtHome atHome;
  const char* captures = std::getenv("ARDEL_REPLAY_CAPTURE");
  Play([&](int32_t at, const std::u16string& top, platform::SdlHost& host) {
    if (at < 0 || GameForm::current_ == nullptr) return;
    GameForm& town = *GameForm::current_;
    AppData& app = AppData::GetInstance();
    if (!held && top == u"GameForm") {
      camX = town.camX_, camY = town.camY_;
      held = true;
    }
    if (!held) return;
    town.camX_ = camX, town.camY_ = camY;
    if (top != u"GameForm") {
      // A notice or a talk over the town: Return takes it.
      if (at % 8 == 0) PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
      if (at % 8 == 3) PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
      return;
    }
    if (toggling) {
      PushKey(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, false);
      toggling = false;
      return;
    }
    const int32_t holiday = app.SaveI(AppData::SAVEI_HOLIDAY);
    if (lastHoliday != -1 && holiday != lastHoliday) ++day;
    lastHoliday = holiday;
    // Both days looked at: the run ends.
    if (day > 1) {
      host.Quit();
      return;
    }
    const int32_t key = day * 100 + app.GetHour();
    if (key == 100 + Define::TIME_HOUR_MAX - 1) {
      // Through the holiday's night, as the residents come home to sleep.
      const AtHome now = ResidentsAtHome(town);
      atHome.onFloor = std::max(atHome.onFloor, now.onFloor);
      atHome.elsewhere = std::max(atHome.elsewhere, now.elsewhere);
    }
    if (key != hourKey) hourKey = key, hourFrom = at;
    if (town.uiReportSub_ != nullptr && !looks.count(key)) {
      // The season report plays over the town on the holiday's night: the
      // hour is held until it has ended, and the cafe looked at after it.
      app.SetSaveI(AppData::SAVEI_TIME, std::min(app.SaveI(AppData::SAVEI_TIME), 10));
      hourFrom = at;
      return;
    }
    if (at - hourFrom < kSettle || looks.count(key)) {
      return;
    }
    // The second day's first hour: the player shows the insides first.
    const int32_t inside = app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING);
    if (day == 1 && inside == 0) {
      PushKey(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, true);
      toggling = true;
      hourFrom = at;
      return;
    }
    const TownFrame f = TownFrameNow(host);
    looks[key] = {CafePixels(f), inside, at};
    if (key == 100 + Define::TIME_HOUR_MAX - 1) plate = PlateNow(f);
    if (captures) {
      platform::StbImageCodec().WritePng(
          f.pixels, String::FromUtf8(std::string(captures) + "/cafe-" + std::to_string(key) + ".png"));
    }
    // On to the end of the hour: the game's own clock turns it.
    app.SetSaveI(AppData::SAVEI_TIME, std::max(app.SaveI(AppData::SAVEI_TIME), Define::TIME_FRAME - 2));
  });
  for (int32_t d = 0; d < 2; ++d) {
    for (int32_t hour = 0; hour < Define::TIME_HOUR_MAX; ++hour) {
      const auto it = looks.find(d * 100 + hour);
      ASSERT_NE(it, looks.end()) << "day " << d << " hour " << hour << " was looked at";
      EXPECT_EQ(it->second.inside, d) << "day " << d << " hour " << hour << ": insides shown on the second day";
      EXPECT_GT(it->second.pixels, 450) << "day " << d << " hour " << hour << " (frame " << it->second.at
                                        << "): the cafe is drawn on its cell";
    }
  }
  // The holiday's night shows the cafe's sales on a plate above it, the
  // amount on the plate, and nothing of it over the cafe's neighbours.
  EXPECT_GT(plate.inside, 400) << "the sales plate above the cafe";
  EXPECT_LT(plate.around, 40) << "nothing of the plate beyond its place";
  // The holiday's night with insides shown: the residents asleep at home
  // lie on their house's floor, inside it.
  EXPECT_GT(atHome.onFloor, 0) << "residents at home are shown on their house's floor";
  EXPECT_EQ(atHome.elsewhere, 0) << "no resident at home lies at its door or on a wall";
}

}  // namespace shop_all_day
