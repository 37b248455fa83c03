// Calendar fields: normalisation (out-of-range values roll over), the weekday
// setter, the conversion to an instant in TimeUtil's zone, and the fields of
// an instant. Off the device the default zone is Asia/Tokyo (+9 hours).
#include <gtest/gtest.h>

#include <memory>

#include "framework/base/JTimeZone.h"
#include "framework/io/time/Calendar.h"
#include "framework/io/time/TimeUtil.h"

using ardel::java::util::JTimeZone;
using ardel::stage::util::Calendar;
using ardel::stage::util::TimeUtil;

namespace {

// Checks calendar fields and instants against each other around the start of 2024. 09:00 on 1
// January in the default zone is this instant, so one constant serves both directions. Weekdays
// count from 0 for Sunday to 6 for Saturday.
constexpr int64_t kNewYear2024Utc = 1'704'067'200'000;  // 2024-01-01 00:00 UTC
constexpr int64_t H = 3'600'000;

void ExpectDate(const Calendar& c, int year, int month, int day, int hour, int dayOfWeek) {
  EXPECT_EQ(c.Year(), year);
  EXPECT_EQ(c.Month(), month);
  EXPECT_EQ(c.Day(), day);
  EXPECT_EQ(c.Hour(), hour);
  EXPECT_EQ(c.DeyOfWeek(), dayOfWeek);
}

class CalendarTest : public ::testing::Test {
 protected:
  // The zone is shared by all tests, so a UTC set in one would otherwise carry over into the next.
  void TearDown() override { TimeUtil::SetTimeZone(nullptr); }
};

TEST_F(CalendarTest, FieldsOutOfRangeRollOver) {
  // February 2023 has 28 days, so day 31 lies three days into March.
  ExpectDate(Calendar(2023, 2, 31, 10, 0, 0, 0), 2023, 3, 3, 10, 5);
  ExpectDate(Calendar(2024, 1, 32, 0, 0, 0, 0), 2024, 2, 1, 0, 4);
  ExpectDate(Calendar(2024, 12, 31, 24, 0, 0, 0), 2025, 1, 1, 0, 3);
  ExpectDate(Calendar(2024, 13, 1, 0, 0, 0, 0), 2025, 1, 1, 0, 3);

  Calendar c(2024, 1, 31, 12, 0, 0, 0);
  c.SetDay(0);  // the day before the first
  ExpectDate(c, 2023, 12, 31, 12, 0);
  // 12:00 plus 90 minutes carries one hour and leaves 30 minutes.
  c.SetMinute(90);
  EXPECT_EQ(c.Hour(), 13);
  EXPECT_EQ(c.Minute(), 30);
}

TEST_F(CalendarTest, SettingTheWeekdayMovesTheDateForward) {
  Calendar monday(2024, 1, 1, 8, 0, 0, 0);
  ExpectDate(monday, 2024, 1, 1, 8, 1);
  Calendar c = monday;
  c.SetDeyOfWeek(1);
  ExpectDate(c, 2024, 1, 1, 8, 1);
  // From Monday, Sunday is six days ahead, on the 7th, not one day back.
  c.SetDeyOfWeek(0);
  ExpectDate(c, 2024, 1, 7, 8, 0);
  c.SetDeyOfWeek(6);
  ExpectDate(c, 2024, 1, 13, 8, 6);
}

TEST_F(CalendarTest, GetTimeReadsTheFieldsInTheTimeUtilZone) {
  EXPECT_EQ(Calendar(2024, 1, 1, 9, 0, 0, 0).GetTime(), kNewYear2024Utc);
  EXPECT_EQ(TimeUtil::GetCalendarTime(2024, 1, 1, 9, 0, 0, 0), kNewYear2024Utc);
  // Hour 33 is 09:00 of the next day.
  EXPECT_EQ(TimeUtil::GetCalendarTime(2023, 12, 31, 33, 0, 0, 0), kNewYear2024Utc);

  TimeUtil::SetTimeZone(std::make_shared<JTimeZone>(u"UTC"));
  // 09:00 in UTC comes nine hours later than 09:00 in Tokyo.
  EXPECT_EQ(Calendar(2024, 1, 1, 9, 0, 0, 0).GetTime(), kNewYear2024Utc + 9 * H);
}

TEST_F(CalendarTest, TheFieldsOfAnInstant) {
  ExpectDate(TimeUtil::GetCalendar(kNewYear2024Utc), 2024, 1, 1, 9, 1);
  ExpectDate(TimeUtil::GetCalendar(-5), 1970, 1, 1, 9, 4);  // negative: the epoch
  TimeUtil::SetTimeZone(std::make_shared<JTimeZone>(u"UTC"));
  ExpectDate(TimeUtil::GetCalendar(kNewYear2024Utc), 2024, 1, 1, 0, 1);
}

}  // namespace
