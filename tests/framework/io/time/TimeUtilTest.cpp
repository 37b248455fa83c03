// The time helpers: the system's current time, the stopwatch and the texts of
// durations (worded, digital and unit-limited with rounding) in a Japanese
// build, plus the spacing of other languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/base/String.h"
#include "framework/io/time/ClockSeam.h"
#include "framework/io/time/ClockTime.h"
#include "framework/io/time/TimeUtil.h"
#include "framework/text/Language.h"
#include "tests/framework/io/time/FakeClockSeam.h"

namespace time_util_test {

using namespace ardel;
using ardel::stage::util::ClockSeam;
using ardel::stage::util::ClockTime;
using ardel::stage::util::Language;
using ardel::stage::util::LanguageServices;
using ardel::stage::util::TimeUtil;
using ardel::testing::FakeClockSeam;

namespace {

constexpr int64_t S = 1000;
constexpr int64_t M = 60 * S;
constexpr int64_t H = 60 * M;
constexpr int64_t D = 24 * H;

// Gives UTF-8 bytes, so a String can be compared with the plain char literals in the tables and
// printed readably when a case fails.
std::string U8(const String& s) { return s.ToUtf8(); }

// TimeOffset is added to the clock's time when it is read, so a negative offset gives an earlier
// time: -D puts the result exactly one day back.
TEST(TimeUtilTest, TheCurrentTimeIsTheTrustedClockPlusTheOffset) {
  auto seam = std::make_shared<FakeClockSeam>();
  ScopedService<ClockSeam> installed(seam);
  // Comes after the seam is installed, so the reads that follow the reset find the fake clock in
  // place.
  ClockTime::ResetForTesting();
  seam->SetDeviceTime(1'700'000'000'000);
  EXPECT_EQ(TimeUtil::GetTimeMillis(), 1'700'000'000'000);
  TimeUtil::TimeOffset = -D;
  EXPECT_EQ(TimeUtil::GetTimeMillis(), 1'700'000'000'000 - D);
  // TimeOffset is static and outlives the test; left at -D it would shift the time by a day for
  // tests that run later. The checks above are EXPECT and not ASSERT, so this line is reached even
  // when one of them fails.
  TimeUtil::TimeOffset = 0;
}

// The first reading must be exactly 0, but another test in this process may already have started
// the stopwatch. The check therefore runs in a child process, which reports through its exit code:
// 0 when the first call returned 0.0f, 1 otherwise.
TEST(TimeUtilTest, TheStopwatchStartsAtZeroAndNeverGoesBack) {
  // The threadsafe style runs the test binary anew for the child instead of only forking it, so
  // the child does not inherit a stopwatch that is already running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(TimeUtil::GetTimeMillisF() == 0.0f ? 0 : 1), ::testing::ExitedWithCode(0), "");
  float before = TimeUtil::GetTimeMillisF();
  float after = TimeUtil::GetTimeMillisF();
  // Equal values pass, since two calls in quick succession can read the same time.
  EXPECT_GE(after, before);
}

// Smaller parts are cut off, not rounded: D - 1 is 23:59:59.999 and gives 23時間と59分. The second
// unit is the one directly below the first and is left out when zero, so H + S gives 1時間 without
// its second. Negative times read as zero.
TEST(TimeUtilTest, WordedTextShowsTheLargestUnitAndTheNextOne) {
  struct Case {
    int64_t time;
    const char* text;
  } cases[] = {
      {0, "0秒"},
      {-5 * M, "0秒"},
      {999, "0秒"},
      {59 * S, "59秒"},
      {M, "1分"},
      {M + S, "1分と1秒"},
      {H + S, "1時間"},
      {H + 59 * M + 59 * S, "1時間と59分"},
      {D - 1, "23時間と59分"},
      {D, "1日"},
      {3 * D + 4 * M, "3日"},
      {2 * D + 3 * H + 4 * M + 5 * S, "2日と3時間"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U8(TimeUtil::GetTimeText(c.time)), c.text) << c.time;
    EXPECT_EQ(U8(TimeUtil::GetTimeText(c.time, false)), c.text) << c.time;
  }
}

// GetTimeText pads to two digits and keeps hours and minutes even when zero, while GetTimeDigital
// drops leading zero parts unless a flag keeps them. For 59 seconds that gives 00:00:59 against
// 59, 0:59 with `minute` and 0:00:59 with `hour`. From one day on, the columns agree.
TEST(TimeUtilTest, DigitalTexts) {
  struct Case {
    int64_t time;
    const char* text;
    const char* plain;   // GetTimeDigital, both flags off
    const char* minute;  // `minute` set
    const char* hour;    // `hour` set
  } cases[] = {
      {-1, "00:00:00", "00", "0:00", "0:00:00"},
      {59 * S, "00:00:59", "59", "0:59", "0:00:59"},
      {2 * M + 5 * S, "00:02:05", "2:05", "2:05", "0:02:05"},
      {H + 2 * M + 5 * S, "01:02:05", "1:02:05", "1:02:05", "1:02:05"},
      {D, "1d 00:00:00", "1d 00:00:00", "1d 00:00:00", "1d 00:00:00"},
      {2 * D + 3 * H + 4 * M + 5 * S + 999, "2d 03:04:05", "2d 03:04:05", "2d 03:04:05", "2d 03:04:05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U8(TimeUtil::GetTimeText(c.time, true)), c.text) << c.time;
    EXPECT_EQ(U8(TimeUtil::GetTimeDigital(c.time, false, false)), c.plain) << c.time;
    EXPECT_EQ(U8(TimeUtil::GetTimeDigital(c.time, false, true)), c.minute) << c.time;
    EXPECT_EQ(U8(TimeUtil::GetTimeDigital(c.time, true, false)), c.hour) << c.time;
    // With both flags set, `hour` decides: the expected text is the same as with `hour` alone.
    EXPECT_EQ(U8(TimeUtil::GetTimeDigital(c.time, true, true)), c.hour) << c.time;
  }
}

TEST(TimeUtilTest, UnitTextRoundsTheLastShownUnitUp) {
  struct Case {
    int64_t time;
    // When off, hours run past 24, so 50 hours stay 50時間. When on, they split into 2 days 2 hours,
    // which one unit rounds up to 3日.
    bool useDay;
    // Counts units from the largest one that is not zero. For 1 hour 2 minutes 5 seconds, 2 units
    // leave 5 seconds over, which raise the minutes to 3; with 3 units nothing is left over and
    // nothing is raised.
    int32_t unitMax;
    // Keeps zero units and pads those after the first to two characters with `fill`; the first
    // unit is never padded.
    bool fig;
    char16_t fill;
    const char* text;
  } cases[] = {
      {H + 2 * M + 5 * S, false, 2, false, u'0', "1時間3分"},
      {H + 2 * M + 5 * S, false, 1, false, u'0', "2時間"},
      {H + 2 * M + 5 * S, false, 3, false, u'0', "1時間2分5秒"},
      {59 * M + 30 * S, false, 1, false, u'0', "1時間"},  // 60 minutes carry into the hour
      {H, false, 3, false, u'0', "1時間"},
      {H, false, 3, true, u'0', "1時間00分00秒"},
      {H + 5 * S, false, 3, true, u' ', "1時間 0分 5秒"},
      {0, false, 2, false, u'0', "0秒"},
      {-H, true, 2, false, u'0', "0秒"},
      {1500, false, 2, false, u'0', "1秒"},  // milliseconds are dropped before rounding
      {50 * H, false, 1, false, u'0', "50時間"},
      {50 * H, true, 1, false, u'0', "3日"},
      {D + H + M + S, true, 2, false, u'0', "1日2時間"},
      {D + H + M + S, true, 2, true, u'0', "1日02時間"},
      {H + 2 * M + 5 * S, false, 0, false, u'0', "1時間"},  // below 1: the first unit, never rounded
      {H + 2 * M + 5 * S, false, -3, true, u'0', "1時間"},
      {D - S, true, 2, false, u'0', "24時間59秒"},  // a carry clears only the rounded unit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U8(TimeUtil::GetTimeTextUnit(c.time, c.useDay, c.unitMax, c.fig, c.fill)), c.text)
        << c.time << " useDay " << c.useDay << " unitMax " << c.unitMax << " fig " << c.fig;
  }
}

// Changes the spacing and nothing else in these texts: the unit words expected below are still the
// Japanese ones.
class NotJapanese : public LanguageServices {
 public:
  bool Japanese() override { return false; }
};

TEST(TimeUtilTest, UnitTextSeparatesUnitsWithASpaceOutsideJapanese) {
  ScopedService<LanguageServices> language(std::make_shared<NotJapanese>());
  EXPECT_EQ(U8(TimeUtil::GetTimeTextUnit(H + 2 * M + 5 * S, false, 2, false, u'0')), "1時間 3分");
  // The separating space and the padding are independent, so both appear: 1 hour is raised to 2 by
  // the minute left over, padded to 02 and set apart from the day.
  EXPECT_EQ(U8(TimeUtil::GetTimeTextUnit(D + H + M + S, true, 2, true, u'0')), "1日 02時間");
}

// Unlike TimeElements built directly from a negative duration, which keeps negative parts, this
// helper clamps to zero first. A positive time passes through unchanged.
TEST(TimeUtilTest, TimeElementsOfANegativeTimeAreZero) {
  auto e = TimeUtil::GetTimeElements(-5);
  EXPECT_EQ(e.GetTime(), 0);
  EXPECT_EQ(e.Days(), 0);
  EXPECT_EQ(e.Milisecond(), 0);
  EXPECT_EQ(TimeUtil::GetTimeElements(D + 5).GetTime(), D + 5);
}

}  // namespace

}  // namespace time_util_test
