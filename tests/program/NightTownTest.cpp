// The continued town through an evening into the night and the next
// morning: the golden save with its clock moved on to the afternoon's last
// hour continues from the title, and the frames of the town show it by day,
// darker in the evening, darkest at night with the houses' windows lit, and
// light again in the morning, once every resident slept and the night
// passed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/data/Define.h"
#include "game/state/services/TownServices.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace night_town {

// Continue slot 1: the title, the slot, "つづきから". The saved town opens
// on its café with nothing left waiting.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
// The town by day (the afternoon's last hour, as it opens at about frame
// 190), in the evening's first hour (from about 240), at night (about 640 to
// 840) and in the next morning.
constexpr int32_t kDayAt = 230, kEveningAt = 380, kNightAt = 780, kMorningAt = 930;
// The first frame of the night and the last frame looked at.
constexpr int32_t kNightFrom = 630, kFrames = 960;
// The town's part of the screen left of the notices, below the top bar and
// above the information panel, and the front of the house at its right
// below the top bar.
constexpr int32_t kX0 = 0, kY0 = 110, kX1 = 380, kY1 = 390;
constexpr int32_t kHousesX0 = 420, kHousesX1 = 640, kHousesY0 = 108, kHousesY1 = 235;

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
// The pixels of the house's front that are a window's pale blue glass in
// `day` (not a resident's darker blue coat walking by) and a lit window's
// warm yellow (under the night's tint) at `night`; with `other`, only those
// of them that are lit there too. A resident's balloon by day in front of a
// wall that the evening tints warm is no window: only the night's lit glass
// is looked at in the evening.
inline int32_t LitWindows(const stage::ui::RgbaPixels& day, const stage::ui::RgbaPixels& night,
                          const stage::ui::RgbaPixels* other = nullptr) {
  int32_t n = 0;
  for (int32_t y = kHousesY0; y < kHousesY1; ++y)
    for (int32_t x = kHousesX0; x < kHousesX1; ++x) {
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

class NightTownTest : public ContinueRunTest {};

TEST_F(NightTownTest, TheTownDarkensIntoTheNightWithLitWindowsAndWakesInTheMorning) {
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  save.ints[AppData::SAVEI_HOUR] = 9;
  save.ints[AppData::SAVEI_TIME] = 150;
  WriteReplayFrom(kTaps, kFrames, GoldenStore(save.ToByteArray()));
  std::map<int32_t, stage::ui::RgbaPixels> shots;
  std::map<int32_t, int32_t> zone;
  // Night frames on which the clock went on although a resident was awake
  // before and after them (one may fall asleep between the looks and the
  // clock's own); the frame the night comes in was the evening's.
  int32_t ranAwake = 0;
  bool wasAwake = false, wasNight = false;
  int32_t lastTime = -1;
  int32_t nightFrames = 0;
  const int32_t played = Play([&](int32_t at, const std::u16string&, platform::SdlHost& host) {
    AppData& app = AppData::GetInstance();
    if (at == kDayAt || at == kEveningAt || at == kNightAt || at == kMorningAt) {
      shots[at] = host.Device()->ReadScreen();
      zone[at] = app.GetTimeZone();
    }
    const int32_t time = app.SaveI(AppData::SAVEI_TIME);
    const bool awake = TownServices::Get()->IsAnyCitizenAwake();
    const bool night = app.IsTimeZone(AppData::TIME_ZONE::NIGHT);
    if (at >= kNightFrom && night) {
      ++nightFrames;
      ranAwake += wasNight && wasAwake && awake && time != lastTime ? 1 : 0;
    }
    wasAwake = awake;
    wasNight = night;
    lastTime = time;
  });
  ASSERT_GE(played, kMorningAt);
  EXPECT_EQ(zone[kDayAt], AppData::TIME_ZONE::AFTERNOON);
  EXPECT_EQ(zone[kEveningAt], AppData::TIME_ZONE::EVENING);
  EXPECT_EQ(zone[kNightAt], AppData::TIME_ZONE::NIGHT) << "the clock reached the night";
  EXPECT_EQ(zone[kMorningAt], AppData::TIME_ZONE::MORNING) << "the night passed";
  for (const auto& [at, shot] : shots) ASSERT_EQ(shot.width, 640) << "frame " << at;
  const double day = MeanLight(shots[kDayAt], kX0, kY0, kX1, kY1);
  const double evening = MeanLight(shots[kEveningAt], kX0, kY0, kX1, kY1);
  const double night = MeanLight(shots[kNightAt], kX0, kY0, kX1, kY1);
  const double morning = MeanLight(shots[kMorningAt], kX0, kY0, kX1, kY1);
  EXPECT_LT(evening, day - 20) << "the evening is darker than the day";
  EXPECT_LT(night, evening - 20) << "the night is darker than the evening";
  EXPECT_LT(night, 0.6 * day) << "the night is much darker than the day";
  EXPECT_GT(morning, night + 50) << "the morning is light again";
  EXPECT_GT(PixelsWhere(shots[kMorningAt], kX0, kY0, kX1, kY1, Grass), 15000) << "the morning's grass";
  // The house's windows, blue glass by day, are lit at night, and not yet
  // in the evening's first hour.
  EXPECT_GT(LitWindows(shots[kDayAt], shots[kNightAt]), 200) << "lit windows at night";
  EXPECT_EQ(LitWindows(shots[kDayAt], shots[kNightAt], &shots[kEveningAt]), 0)
      << "no lit window before the evening's last hour";
  // The night's clock waits while a resident is awake: it went on through
  // the night (an hour's worth of frames and more) with every resident
  // asleep at home.
  EXPECT_GE(nightFrames, Define::TIME_FRAME - 40) << "the night lasted its hour";
  EXPECT_EQ(ranAwake, 0) << "every resident sleeps while the night's clock runs";
}

}  // namespace night_town
