// The continued town through an evening into the night and the next
// morning: the kept second road's town, continued from the title in the
// afternoon of its first day (where the road's player left it), plays on
// by itself, its notices tapped away; the frames of the town show it by
// day, darker in the evening, darkest at night with the houses' windows
// lit, and light again in the morning, once every resident slept and the
// night passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/data/Define.h"
#include "game/state/services/TownServices.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace night_town {

// The kept session whose store the town continues from: the first day's
// afternoon, two hours before the evening.
constexpr int32_t kNightSession = 3;
// The kept session of a town whose residents are not all home as the
// night comes in: the fifth year's first day.
constexpr int32_t kAwakeSession = 35;
// The night's clock when it is looked at (of its 200).
constexpr int32_t kIntoTheNight = 140;
// The town's part of the screen left of the notices, below the top bar and
// above the information panel.
constexpr int32_t kX0 = 0, kY0 = 110, kX1 = 380, kY1 = 390;

// The mean of the three channels over a region.
inline double MeanLight(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  double sum = 0;
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const auto i = static_cast<int32_t>(p.Offset(x, y));
      for (int c = 0; c < 3; ++c) sum += static_cast<uint8_t>(p.data[i + c]);
    }
  return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// A box of the window: x0, y0, x1, y1.
struct Box {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The fronts of the residents' houses whose lot's middle lies in view, on
// the window as the town draws it now: from the lot's left corner to its
// right, 16 pixels beyond, and from 80 above its back corner to its front
// corner, within the window.
inline std::vector<Box> HouseFronts() {
  std::vector<Box> boxes;
  for (const auto& any : Map::GetAllBuildingList(false)) {
    const auto b = std::dynamic_pointer_cast<MapBuilding>(any);
    if (!b || !b->pos_ || !b->IsHouse() || b->citizenList_.empty()) continue;
    const int32_t s = b->GetSize(), x = b->pos_->X, y = b->pos_->Y;
    const std::pair<int32_t, int32_t> corners[] = {OnWindow(POS(x, y)), OnWindow(POS(x - s, y)),
                                                   OnWindow(POS(x, y - s)), OnWindow(POS(x - s, y - s))};
    Box box{640, 480, 0, 0};
    for (const auto& [cx, cy] : corners) {
      box.x0 = std::min(box.x0, cx - 16), box.x1 = std::max(box.x1, cx + 16);
      box.y0 = std::min(box.y0, cy - 80), box.y1 = std::max(box.y1, cy);
    }
    const int32_t midX = (box.x0 + box.x1) / 2, midY = (box.y0 + 80 + box.y1) / 2;
    if (midX < 0 || midX >= 640 || midY < 0 || midY >= 480) continue;
    boxes.push_back({std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, 640), std::min(box.y1, 480)});
  }
  return boxes;
}

// The pixels of a house's front that are a window's pale blue glass in
// `day` (not a resident's darker blue coat walking by) and a lit window's
// warm yellow (under the night's tint) at `night`; with `other`, only those
// of them that are lit there too. A resident's balloon by day in front of a
// wall that the evening tints warm is no window: only the night's lit glass
// is looked at in the evening.
inline int32_t LitWindows(const Box& box, const stage::ui::RgbaPixels& day, const stage::ui::RgbaPixels& night,
                          const stage::ui::RgbaPixels* other = nullptr) {
  int32_t n = 0;
  for (int32_t y = box.y0; y < box.y1; ++y)
    for (int32_t x = box.x0; x < box.x1; ++x) {
      const auto i = static_cast<int32_t>(day.Offset(x, y));
      auto at = [i](const stage::ui::RgbaPixels& p, int c) {
        return static_cast<int32_t>(static_cast<uint8_t>(p.data[i + c]));
      };
      auto lit = [&](const stage::ui::RgbaPixels& p) {
        return at(p, 0) > 120 && at(p, 1) > 100 && at(p, 0) - at(p, 2) > 50;
      };
      const bool glass = at(day, 2) > at(day, 0) + 30 && at(day, 0) > 120;
      n += glass && lit(night) && (other == nullptr || lit(*other)) ? 1 : 0;
    }
  return n;
}

// A frame of the town looked at: its pixels, its time of day and where
// its camera stood.
struct Look {
  stage::ui::RgbaPixels pixels;
  int32_t zone = -1, camX = 0, camY = 0, at = -1;
};

enum Phase { kDay, kEvening, kNight, kMorning };

// What a run from a kept store into the next morning saw.
struct NightRun {
  std::map<int32_t, Look> looks;
  std::vector<Box> fronts;
  // Night frames on which the clock went on although a resident was awake
  // before and after them (one may fall asleep between the looks and the
  // clock's own; the frame the night comes in was the evening's), the
  // night's frames with a resident awake, and the night's clock's steps.
  int32_t ranAwake = 0, awakeAtNight = 0, nightTicks = 0, played = -1;
};

class NightTownTest : public KeptTownTest {
 protected:
  NightRun RunIntoTheMorning(int32_t session) {
    NightRun r;
    int32_t onTop = 0, lastTime = -1;
    bool wasAwake = false, wasNight = false;
    EventPlayer player;
    r.played = PlayFrom(
        session, player,
        [&](platform::SdlHost& host) {
          AppData& app = AppData::GetInstance();
          const GameForm& town = *GameForm::current_;
          const int32_t time = app.SaveI(AppData::SAVEI_TIME);
          const bool awake = TownServices::Get()->IsAnyCitizenAwake();
          const bool night = app.IsTimeZone(AppData::TIME_ZONE::NIGHT);
          if (night) {
            r.awakeAtNight += awake ? 1 : 0;
            r.nightTicks += wasNight && time > lastTime ? time - lastTime : 0;
            r.ranAwake += wasNight && wasAwake && awake && time != lastTime ? 1 : 0;
          }
          wasAwake = awake, wasNight = night, lastTime = time;
          onTop = TopName() == "GameForm" ? onTop + 1 : 0;
          // The town looked at once it has stood on top a few frames: in the
          // afternoon's last hour, the evening's first, well into the night
          // and in the next morning.
          int32_t phase = -1;
          if (app.GetHour() == 9 && time >= 20) phase = kDay;
          if (app.GetHour() == 10 && time >= 20) phase = kEvening;
          if (night && time >= kIntoTheNight) phase = kNight;
          if (r.looks.count(kNight) && app.IsTimeZone(AppData::TIME_ZONE::MORNING) && time >= 30) phase = kMorning;
          if (phase >= 0 && onTop >= 5 && !r.looks.count(phase)) {
            r.looks[phase] = {host.Device()->ReadScreen(), app.GetTimeZone(), town.camX_, town.camY_, player.Now()};
            if (phase == kDay) r.fronts = HouseFronts();
            KeepCapture(r.looks[phase].pixels,
                        "night-town-" + std::to_string(session) + "-" + std::to_string(phase) + ".png");
          }
          return r.looks.count(kMorning) > 0;
        },
        3000);
    return r;
  }
};

TEST_F(NightTownTest, TheTownDarkensIntoTheNightWithLitWindowsAndWakesInTheMorning) {
  NightRun r = RunIntoTheMorning(kNightSession);
  auto& looks = r.looks;
  const auto& fronts = r.fronts;
  ASSERT_GT(r.played, 0) << "the continued town opened";
  for (int32_t phase : {kDay, kEvening, kNight, kMorning}) {
    ASSERT_TRUE(looks.count(phase)) << "phase " << phase << " looked at";
    ASSERT_EQ(looks[phase].pixels.width, 640) << "phase " << phase;
    // The same view of the town in each: its camera left where it stood.
    EXPECT_EQ(looks[phase].camX, looks[kDay].camX) << "phase " << phase;
    EXPECT_EQ(looks[phase].camY, looks[kDay].camY) << "phase " << phase;
  }
  EXPECT_EQ(looks[kDay].zone, AppData::TIME_ZONE::AFTERNOON);
  EXPECT_EQ(looks[kEvening].zone, AppData::TIME_ZONE::EVENING);
  EXPECT_EQ(looks[kNight].zone, AppData::TIME_ZONE::NIGHT) << "the clock reached the night";
  EXPECT_EQ(looks[kMorning].zone, AppData::TIME_ZONE::MORNING) << "the night passed";
  const double day = MeanLight(looks[kDay].pixels, kX0, kY0, kX1, kY1);
  const double evening = MeanLight(looks[kEvening].pixels, kX0, kY0, kX1, kY1);
  const double night = MeanLight(looks[kNight].pixels, kX0, kY0, kX1, kY1);
  const double morning = MeanLight(looks[kMorning].pixels, kX0, kY0, kX1, kY1);
  EXPECT_LT(evening, day - 20) << "the evening is darker than the day";
  EXPECT_LT(night, evening - 20) << "the night is darker than the evening";
  EXPECT_LT(night, 0.6 * day) << "the night is much darker than the day";
  EXPECT_GT(morning, night + 50) << "the morning is light again";
  EXPECT_GT(PixelsWhere(looks[kMorning].pixels, kX0, kY0, kX1, kY1, Grass), 15000) << "the morning's grass";
  // The houses' windows, blue glass by day, are lit at night, and not yet
  // in the evening's first hour.
  ASSERT_FALSE(fronts.empty()) << "a resident's house in view";
  int32_t lit = 0, litEarly = 0;
  for (const Box& b : fronts) {
    lit += LitWindows(b, looks[kDay].pixels, looks[kNight].pixels);
    litEarly += LitWindows(b, looks[kDay].pixels, looks[kNight].pixels, &looks[kEvening].pixels);
  }
  EXPECT_GT(lit, 200) << "lit windows at night";
  EXPECT_EQ(litEarly, 0) << "no lit window before the evening's last hour";
  // The night's clock went on for its hour.
  EXPECT_GE(r.nightTicks, Define::TIME_FRAME - 40) << "the night lasted its hour";
  EXPECT_EQ(r.ranAwake, 0) << "every resident sleeps while the night's clock runs";
}

// The night's clock waits while a resident is awake: in the fifth year's
// town, where residents are still out as the night comes in, it went on
// through the night (an hour's worth and more) only with every resident
// asleep at home.
TEST_F(NightTownTest, TheNightsClockWaitsForTheResidentsToSleep) {
  const NightRun r = RunIntoTheMorning(kAwakeSession);
  ASSERT_GT(r.played, 0) << "the continued town opened";
  ASSERT_TRUE(r.looks.count(kMorning)) << "the night passed";
  EXPECT_GT(r.awakeAtNight, 0) << "a resident still awake in the night";
  EXPECT_GE(r.nightTicks, Define::TIME_FRAME - 40) << "the night lasted its hour";
  EXPECT_EQ(r.ranAwake, 0) << "every resident sleeps while the night's clock runs";
}

}  // namespace night_town
