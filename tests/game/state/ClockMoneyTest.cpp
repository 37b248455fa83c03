// The clock, money and the property helpers as the game state keeps them.
#include <gtest/gtest.h>

#include "framework/base/Service.h"
#include "framework/text/Language.h"
#include "framework/text/services/LanguageHostServices.h"
#include "game/data/LibRandom.h"
#include "game/data/services/MasterDataServices.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "tests/game/state/StateFixture.h"
#include "tests/support/ScopedEnglish.h"

namespace ardel::game::testing {
namespace {

// One clock step: the first row of numbers is the saved clock before a single UpdateTime call, the
// second is the flags it answers and the clock after it. The flags add up: 1 for the hour, 2 for
// the season, 4 for the year, 8 for the day and 16 for the time zone, so a season's end gives 1 +
// 2 + 8 + 16 = 27.
struct ClockCase {
  const char* name;
  int32_t year, month, hour, time, holiday;
  int32_t flags, yearAfter, monthAfter, hourAfter, holidayAfter;
};

// Frame 199 is the last of an hour and hour 12 the last of a day, so one more frame ends the day.
// A day that ends with holiday 0 only sets it to 1; one that ends with 1 clears it and moves the
// month on. Month 3 wraps to 0 and takes the year along, and year 999 goes back to 1.
TEST(ClockMoneyTest, UpdateTimeMovesThroughHoursZonesDaysSeasonsAndYears) {
  // clang-format off
  const ClockCase cases[] = {
      {"day end on a weekday", 1, 0, 12, 199, 0, 25, 1, 0, 0, 1},
      {"year end on the last holiday", 999, 3, 12, 199, 1, 31, 1, 0, 0, 0},
      {"season end on a holiday", 4, 1, 12, 199, 1, 27, 4, 2, 0, 0},
      {"morning to afternoon", 1, 0, 3, 199, 0, 17, 1, 0, 4, 0},
      {"an hour inside the afternoon", 1, 0, 4, 199, 0, 1, 1, 0, 5, 0},
      {"a frame inside the hour", 1, 0, 4, 10, 0, 0, 1, 0, 4, 0},
  };
  // clang-format on
  for (const ClockCase& c : cases) {
    AppData& app = FreshState();
    app.SetSaveI(AppData::SAVEI_YEAR, c.year);
    app.SetSaveI(AppData::SAVEI_MONTH, c.month);
    app.SetSaveI(AppData::SAVEI_HOUR, c.hour);
    app.SetSaveI(AppData::SAVEI_TIME, c.time);
    app.SetSaveI(AppData::SAVEI_HOLIDAY, c.holiday);
    EXPECT_EQ(app.UpdateTime(app.timeFrame_), c.flags) << c.name;
    EXPECT_EQ(app.GetYear(), c.yearAfter) << c.name;
    EXPECT_EQ(app.GetMonth(), c.monthAfter) << c.name;
    EXPECT_EQ(app.GetHour(), c.hourAfter) << c.name;
    EXPECT_EQ(app.SaveI(AppData::SAVEI_HOLIDAY), c.holidayAfter) << c.name;
  }
}

// Counts the flags over a whole year instead of setting the clock by hand. Each of the four
// seasons has two days (holiday 0, then 1), which makes 8 days or 200 * 13 * 8 = 20800 frames.
TEST(ClockMoneyTest, ADayHasThirteenHoursAndAYearEightDays) {
  AppData& app = FreshState();
  int32_t days = 0, years = 0, zones = 0;
  for (int32_t f = 0; f < 200 * 13 * 8; ++f) {
    const int32_t flags = app.UpdateTime(app.timeFrame_);
    days += (flags & AppData::FLAG_CHG_DAILY) ? 1 : 0;
    years += (flags & AppData::FLAG_CHG_YEAR) ? 1 : 0;
    zones += (flags & AppData::FLAG_CHG_TIME_ZONE) ? 1 : 0;
  }
  EXPECT_EQ(days, 8);
  EXPECT_EQ(years, 1);
  // The zone changes on entering hours 4, 10, 12 and 0, so the wrap at midnight counts as the
  // fourth change of a day.
  EXPECT_EQ(zones, 8 * 4);
  EXPECT_EQ(app.GetYear(), 2);
  // This is the index of the last hour, one less than the number of hours.
  EXPECT_EQ(AppData::GetHourMax(), 12);
}

// The frame counter still rises, to 500 and so well past the 200 frames of a normal hour, but no
// flag is raised.
TEST(ClockMoneyTest, ATimeFrameOfZeroNeverAdvancesTheHour) {
  AppData& app = FreshState();
  for (int32_t f = 0; f < 500; ++f) EXPECT_EQ(app.UpdateTime(0), 0);
  EXPECT_EQ(app.GetHour(), 0);
  EXPECT_EQ(app.GetTime(), 500);
}

TEST(ClockMoneyTest, TimeZonesFollowTheHours) {
  AppData& app = FreshState();
  const int32_t zones[13] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 3};
  for (int32_t h = 0; h < 13; ++h) {
    app.SetSaveI(AppData::SAVEI_HOUR, h);
    EXPECT_EQ(app.GetTimeZone(), zones[h]) << h;
    EXPECT_EQ(app.IsActivityTime(), zones[h] <= 1) << h;
  }
  // An hour past the end of the day gets MAX, not the last zone, 3.
  app.SetSaveI(AppData::SAVEI_HOUR, 13);
  EXPECT_EQ(app.GetTimeZone(), AppData::TIME_ZONE::MAX);
}

// An English device with the translator's pack "en-US" and a text table.
TEST(ClockMoneyTest, TheTimeZoneNamesAreTranslatedWhenTheGameStateIsMade) {
  {
    const ardel::testing::ScopedEnglish english;
    stage::util::Language::SetTextTable({{u"朝", u"Morning"}, {u"夜", u"Night"}});
    // The names are translated while the state is made, so the text table has to be set before
    // this call.
    AppData::Create();
    EXPECT_EQ(AppData::TIME_ZONE_TEXT()[0].ToUtf8(), "Morning");
    // The table has no entry for this text, so it stays untranslated.
    EXPECT_EQ(AppData::TIME_ZONE_TEXT()[1].ToUtf8(), "昼");
    EXPECT_EQ(AppData::TIME_ZONE_TEXT()[3].ToUtf8(), "Night");
  }
  // Back in Japanese, a new game state shows the texts as written.
  AppData::Create();
  EXPECT_EQ(AppData::TIME_ZONE_TEXT()[0].ToUtf8(), "朝");
  EXPECT_EQ(AppData::TIME_ZONE_TEXT()[3].ToUtf8(), "夜");
}

TEST(ClockMoneyTest, MoneyStaysWithinItsBoundsAndPaysWithASoundOnlyWhenAsked) {
  auto sound = std::make_shared<RecordingSound>();
  ScopedService<GameSoundServices> scoped(sound);
  AppData& app = FreshState();
  EXPECT_EQ(app.GetMoney(), 500);
  // One above the lower bound, so that taking 5 away would pass it and has to stop at the bound.
  app.SetMoney(-AppData::MONEY_MAX + 1);
  app.AddMoney(-5, false);
  EXPECT_EQ(app.GetMoney(), -AppData::MONEY_MAX);
  EXPECT_TRUE(sound->effects.empty());
  app.SetMoney(AppData::MONEY_MAX - 5);
  app.AddMoney(10, true);
  EXPECT_EQ(app.GetMoney(), AppData::MONEY_MAX);
  // The sound plays once even though only 5 of the 10 fit under the upper bound.
  EXPECT_EQ(sound->effects, std::vector<int32_t>{49});
  // Money is already at its maximum here, so a plain 64-bit sum would overflow before it could be
  // clamped.
  app.AddMoney(INT64_MAX, false);
  EXPECT_EQ(app.GetMoney(), AppData::MONEY_MAX);
  app.AddMoney(INT64_MIN, false);
  EXPECT_EQ(app.GetMoney(), -AppData::MONEY_MAX);
  app.SetMoney(INT64_MAX);
  EXPECT_EQ(app.GetMoney(), AppData::MONEY_MAX);
}

// Halves go away from zero on both sides: 50% of 5 is 2.5 and gives 3, 50% of -5 gives -3. Below a
// half the fraction is dropped, as with 20% of 7, which is 1.4 and gives 1.
TEST(ClockMoneyTest, RateValuesRoundHalfAwayFromZeroInSinglePrecision) {
  EXPECT_EQ(AppData::GetRateValue(20, 7), 1);
  EXPECT_EQ(AppData::GetRateValue(50, 5), 3);
  EXPECT_EQ(AppData::GetRateValue(50, -5), -3);
  EXPECT_EQ(AppData::GetRateValue(1, int64_t{12345}), 123);
  EXPECT_EQ(AppData::GetRateValue(1, int64_t{-500}), -5);
  // Single precision: 2^24 + 1 loses its last digit before the rate.
  EXPECT_EQ(AppData::GetRateValue(100, int64_t{16777217}), 16777216);
}

TEST(ClockMoneyTest, RandomIndexesFollowTheWeights) {
  LibRandom::SetRandSeed(7);
  for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(AppData::GetRandIndex({0, 0, 5}), 2);
  EXPECT_EQ(AppData::GetRandIndex({}), -1);
  // A single entry is picked even with weight 0, while two or more weights that sum to 0 answer
  // -1, as an empty list does.
  EXPECT_EQ(AppData::GetRandIndex({0}), 0);
  EXPECT_EQ(AppData::GetRandIndex({0, 0}), -1);
}

TEST(ClockMoneyTest, PropertiesAreMoneyOrPointsAndShowAsTaggedTexts) {
  AppData& app = FreshState();
  EXPECT_EQ(AppData::GetPropertyString(2, 15), String(u"<pic=pts2> 15"));
  EXPECT_EQ(AppData::GetPropertyString(9, 15), String(u""));
  EXPECT_EQ(AppData::GetPropertyString(0, 15).ToUtf8().rfind("<pic=money> ", 0), 0u);
  app.AddProperty(AppData::PROPERTY_TYPE::MONEY, 100);
  EXPECT_EQ(app.GetProperty(AppData::PROPERTY_TYPE::MONEY), 600);
  for (int32_t i = 0; i < 4; ++i) {
    auto p = std::make_shared<Point>();
    p->Init(Data::GetInstance().pointData().Slot(i));
    app.pointList_.push_back(p);
  }
  const int64_t before = app.GetProperty(AppData::PROPERTY_TYPE::PTS3);
  app.AddProperty(AppData::PROPERTY_TYPE::PTS3, 20);
  // Points stop at 9999, so the expected sum is capped in the same way.
  EXPECT_EQ(app.GetProperty(AppData::PROPERTY_TYPE::PTS3), std::min<int64_t>(before + 20, 9999));
  // A type that is neither money nor points is ignored when added to and reads as 0.
  app.AddProperty(7, 20);
  EXPECT_EQ(app.GetProperty(7), 0);
}

// Only the saved month is set; the master data service has to answer the new season without being
// told of it.
TEST(ClockMoneyTest, TheMasterRecordsFollowTheGameSeason) {
  AppData& app = FreshState();
  app.SetSaveI(AppData::SAVEI_MONTH, 2);
  EXPECT_EQ(Service<MasterDataServices>::Get()->GetSeason(), 2);
}

}  // namespace
}  // namespace ardel::game::testing
