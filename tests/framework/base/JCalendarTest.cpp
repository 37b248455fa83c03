// The calendar: fields of zone time, changing a field by adding the
// difference, month-end clamping, the range, Clear and the token template.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <date/date.h>

#include "framework/base/DeviceTimeZone.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JDate.h"
#include "framework/base/JInteger.h"
#include "framework/base/JTimeZone.h"

using namespace ardel;
using namespace ardel::java::util;
using ardel::java::lang::JInteger;
using C = JCalendar;

namespace {

// Milliseconds since 1970 of a UTC date and time.
int64_t Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  // sys_days is midnight UTC of that date, so no time zone takes part in the expected values.
  auto day = date::sys_days{date::year{y} / mo / d};
  // The milliseconds term, even when it is 0, makes the whole sum a count of milliseconds. Without
  // it, count() would give seconds.
  auto t =
      day + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s} + std::chrono::milliseconds{ms};
  return t.time_since_epoch().count();
}

constexpr int64_t HOUR_MS = 3600 * 1000;

// A calendar in Asia/Tokyo (+09:00 in the built-in zone table) whose zone
// time is the given wall-clock reading.
std::shared_ptr<JCalendar> TokyoAt(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  // Takes the wall-clock reading as if it were UTC and subtracts the nine hours: 10:00 in Tokyo is
  // stored as 01:00Z. Early hours land on the previous UTC day.
  auto cal = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"Asia/Tokyo"));
  cal->SetTimeInMillis(Utc(y, mo, d, h, mi, s, ms) - 9 * HOUR_MS);
  return cal;
}

// Prints every part from the year to the millisecond in zone time, so a comparison also catches a
// part that should have stayed as it was.
String Stamp(const JCalendar& cal) { return cal.GetString(u"[YYYY]-[MM]-[DD] [HH]:[mm]:[ss].[ms]"); }

// Fixture for all calendar tests, needed because some of them choose a device zone that would
// otherwise carry over.
class JCalendarTest : public ::testing::Test {
 protected:
  // Runs after a failed test as well, so a zone chosen there does not reach the next one.
  void TearDown() override { DeviceTimeZone::Use(String()); }
};

}  // namespace

TEST_F(JCalendarTest, FieldsAreReadInZoneTime) {
  // 2024-01-31T20:00Z is 1 February 2024, 05:00 at +09:00.
  auto cal = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"Asia/Tokyo"));
  cal->SetTimeInMillis(Utc(2024, 1, 31, 20));
  struct Case {
    int32_t field;
    int32_t value;
  };
  // The day of the year is 31 days of January plus 1, so 32. HOUR and HOUR_OF_DAY agree here only
  // because it is morning.
  for (Case c : std::vector<Case>{{C::YEAR, 2024},
                                  {C::MONTH, C::FEBRUARY},
                                  {C::DAY_OF_MONTH, 1},
                                  {C::DAY_OF_YEAR, 32},
                                  {C::DAY_OF_WEEK, C::THURSDAY},
                                  {C::AM_PM, C::AM},
                                  {C::HOUR, 5},
                                  {C::HOUR_OF_DAY, 5},
                                  {C::MINUTE, 0},
                                  {C::SECOND, 0},
                                  {C::MILLISECOND, 0}}) {
    EXPECT_EQ(cal->Get(c.field), c.value) << "field " << c.field;
  }
  EXPECT_EQ(cal->GetString(u"[YYYY]/[MM]/[DD] [HH]:[mm]:[ss].[ms] [w]"), u"2024/02/01 05:00:00.000 Thu.");

  // The same instant in UTC is still 31 January.
  auto utc = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"UTC"));
  utc->SetTimeInMillis(cal->GetTimeInMillis());
  // 20:00Z is still the day before, and on the 12-hour clock it is 20 - 12 = 8 PM.
  EXPECT_EQ(utc->Get(C::DAY_OF_MONTH), 31);
  EXPECT_EQ(utc->Get(C::AM_PM), C::PM);
  EXPECT_EQ(utc->Get(C::HOUR), 8);
}

// Set(field, v) adds v minus the field's value in the field's unit, so values
// outside the field's range carry into the larger units. Start: Friday
// 2024-03-15 16:20:30.250, day 75 of a leap year.
TEST_F(JCalendarTest, SetAddsTheDifferenceForEveryField) {
  struct Case {
    int32_t field;
    int32_t value;
    const char16_t* expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {C::YEAR, 2023, u"2023-03-15 16:20:30.250"},
      {C::YEAR, 9999, u"9999-03-15 16:20:30.250"},
      {C::MONTH, C::JANUARY, u"2024-01-15 16:20:30.250"},
      {C::MONTH, 12, u"2025-01-15 16:20:30.250"},
      {C::MONTH, -1, u"2023-12-15 16:20:30.250"},
      {C::MONTH, -25, u"2021-12-15 16:20:30.250"},
      {C::DAY_OF_MONTH, 1, u"2024-03-01 16:20:30.250"},
      {C::DAY_OF_MONTH, 32, u"2024-04-01 16:20:30.250"},
      {C::DAY_OF_MONTH, 0, u"2024-02-29 16:20:30.250"},
      {C::DATE, -365, u"2023-03-01 16:20:30.250"},
      {C::DAY_OF_YEAR, 1, u"2024-01-01 16:20:30.250"},
      {C::DAY_OF_YEAR, 366, u"2024-12-31 16:20:30.250"},
      {C::DAY_OF_YEAR, 367, u"2025-01-01 16:20:30.250"},
      {C::DAY_OF_WEEK, C::SUNDAY, u"2024-03-10 16:20:30.250"},
      {C::DAY_OF_WEEK, C::SATURDAY, u"2024-03-16 16:20:30.250"},
      {C::DAY_OF_WEEK, 8, u"2024-03-17 16:20:30.250"},
      {C::AM_PM, C::AM, u"2024-03-15 04:20:30.250"},
      {C::AM_PM, C::PM, u"2024-03-15 16:20:30.250"},
      {C::AM_PM, 2, u"2024-03-16 04:20:30.250"},
      {C::HOUR, 3, u"2024-03-15 15:20:30.250"},
      {C::HOUR, 0, u"2024-03-15 12:20:30.250"},
      {C::HOUR, 12, u"2024-03-16 00:20:30.250"},
      {C::HOUR, -1, u"2024-03-15 11:20:30.250"},
      {C::HOUR_OF_DAY, 0, u"2024-03-15 00:20:30.250"},
      {C::HOUR_OF_DAY, 24, u"2024-03-16 00:20:30.250"},
      {C::HOUR_OF_DAY, -1, u"2024-03-14 23:20:30.250"},
      {C::MINUTE, 0, u"2024-03-15 16:00:30.250"},
      {C::MINUTE, 60, u"2024-03-15 17:00:30.250"},
      {C::MINUTE, -1, u"2024-03-15 15:59:30.250"},
      {C::SECOND, 0, u"2024-03-15 16:20:00.250"},
      {C::SECOND, 60, u"2024-03-15 16:21:00.250"},
      {C::SECOND, -31, u"2024-03-15 16:19:29.250"},
      {C::MILLISECOND, 0, u"2024-03-15 16:20:30.000"},
      {C::MILLISECOND, 1000, u"2024-03-15 16:20:31.000"},
      {C::MILLISECOND, -1, u"2024-03-15 16:20:29.999"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Every row starts from a new calendar, so results do not build on each other. Some
    // differences worked out: the start is a Friday, 6 with Sunday as 1, so DAY_OF_WEEK 8 adds 2
    // days and gives the 17th. March is 2, so MONTH -25 goes back 27 months to December 2021.
    // AM_PM counts in steps of 12 hours, and HOUR starts at 4, so HOUR 12 adds 8 hours and reaches
    // midnight.
    auto cal = TokyoAt(2024, 3, 15, 16, 20, 30, 250);
    cal->Set(c.field, c.value);
    EXPECT_EQ(Stamp(*cal), c.expected) << "Set(" << c.field << ", " << c.value << ")";
  }
}

TEST_F(JCalendarTest, YearsAndMonthsClampToTheMonthEnd) {
  struct Case {
    int y;
    unsigned mo, d;
    int32_t field, value;
    const char16_t* expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {2024, 1, 31, C::MONTH, C::FEBRUARY, u"2024-02-29 10:00:00.000"},
      {2023, 1, 31, C::MONTH, C::FEBRUARY, u"2023-02-28 10:00:00.000"},
      {2024, 2, 29, C::YEAR, 2025, u"2025-02-28 10:00:00.000"},
      {2024, 2, 29, C::YEAR, 2028, u"2028-02-29 10:00:00.000"},
      {2024, 3, 31, C::MONTH, C::APRIL, u"2024-04-30 10:00:00.000"},
      {2024, 3, 31, C::MONTH, -11, u"2023-02-28 10:00:00.000"},
      {2024, 1, 30, C::MONTH, C::FEBRUARY, u"2024-02-29 10:00:00.000"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Month arithmetic first finds the target month and then lowers the day if that month is too
    // short. MONTH -11 from March 2024 goes back 13 months to February 2023, where 31 becomes 28.
    // Days are cut, not carried, unlike with DAY_OF_MONTH.
    auto cal = TokyoAt(c.y, c.mo, c.d, 10);
    cal->Set(c.field, c.value);
    EXPECT_EQ(Stamp(*cal), c.expected) << c.y << "-" << c.mo << "-" << c.d;
  }
  // The clamp does not come back: 31 January, to February, to March is 29 March.
  auto cal = TokyoAt(2024, 1, 31, 10);
  // The day becomes 29 here and the calendar does not remember the 31, so the next month change
  // starts from 29.
  cal->Set(C::MONTH, C::FEBRUARY);
  cal->Set(C::MONTH, C::MARCH);
  EXPECT_EQ(Stamp(*cal), u"2024-03-29 10:00:00.000");
}

TEST_F(JCalendarTest, SetOfSeveralFieldsRunsInOrder) {
  // YEAR, then MONTH (31 January clamps to 29 February), then DATE 30 carries
  // into March.
  auto cal = TokyoAt(2023, 1, 31, 8, 15, 40, 123);
  cal->Set(2024, C::FEBRUARY, 30);
  EXPECT_EQ(Stamp(*cal), u"2024-03-01 08:15:40.123");
  // From 1 March the month goes to December first and then the day moves from 1 to 31. Seconds and
  // milliseconds are not among the arguments and keep their 40.123.
  cal->Set(2024, C::DECEMBER, 31, 23, 59);
  EXPECT_EQ(Stamp(*cal), u"2024-12-31 23:59:40.123");
  // Second 61 is 21 more than the current 40, which carries one minute: 00:00:40 becomes 00:01:01.
  // The milliseconds are still untouched.
  cal->Set(2025, C::JANUARY, 1, 0, 0, 61);
  EXPECT_EQ(Stamp(*cal), u"2025-01-01 00:01:01.123");
}

TEST_F(JCalendarTest, AddMovesByTheAmount) {
  auto cal = TokyoAt(2024, 6, 1, 10);
  cal->Add(C::MINUTE, 90);
  EXPECT_EQ(Stamp(*cal), u"2024-06-01 11:30:00.000");
  // Add on DAY_OF_WEEK moves by whole days, not to a weekday: two days before 1 June is 30 May.
  cal->Add(C::DAY_OF_WEEK, -2);
  EXPECT_EQ(Stamp(*cal), u"2024-05-30 11:30:00.000");
  cal->Add(C::MONTH, 1);  // 30 June exists
  EXPECT_EQ(Stamp(*cal), u"2024-06-30 11:30:00.000");
}

TEST_F(JCalendarTest, LargeDifferencesDoNotWrap) {
  // Two int32 values can lie more than the int32 range apart: the difference
  // is taken exactly, so a very negative value moves backward.
  auto cal = TokyoAt(2024, 3, 15, 16, 20, 30, 250);
  int64_t before = cal->GetTimeInMillis();
  cal->Set(C::MILLISECOND, JInteger::MIN_VALUE);
  // The current millisecond is 250, so the difference is -2147483898, below the int32 range.
  // Wrapped to 32 bits it would be 2147483398 and move the calendar forward. The expected value is
  // therefore computed in 64 bits too.
  EXPECT_EQ(cal->GetTimeInMillis(), before + (int64_t{JInteger::MIN_VALUE} - 250));

  cal = TokyoAt(2024, 3, 15, 16, 20, 30, 250);
  cal->Add(C::MILLISECOND, JInteger::MAX_VALUE);
  // The second Add takes the total past the int32 range, so the stored instant must be 64 bits
  // wide.
  cal->Add(C::MILLISECOND, JInteger::MAX_VALUE);
  EXPECT_EQ(cal->GetTimeInMillis(), before + 2 * int64_t{JInteger::MAX_VALUE});
}

TEST_F(JCalendarTest, FieldsThatAreNotFieldsAreNotSupported) {
  auto cal = TokyoAt(2024, 3, 15, 16, 20, 30, 250);
  int64_t before = cal->GetTimeInMillis();
  // Numbers between, below and above the field constants. None may be taken for a neighbouring
  // field.
  for (int32_t field : {0, 3, 4, 8, 15, -1, JInteger::MAX_VALUE}) {
    EXPECT_THROW(cal->Get(field), NotSupportedException) << field;
    EXPECT_THROW(cal->Set(field, 0), NotSupportedException) << field;
    EXPECT_THROW(cal->Add(field, 1), NotSupportedException) << field;
    // A refused call must leave the instant alone, otherwise the next field in the loop would
    // start from a different time.
    EXPECT_EQ(cal->GetTimeInMillis(), before);
  }
}

TEST_F(JCalendarTest, LeavingTheYearRangeFailsAndKeepsTheDate) {
  auto cal = TokyoAt(2024, 3, 15, 16, 20, 30, 250);
  int64_t before = cal->GetTimeInMillis();
  // The flag selects Add or Set. Add uses the value as the whole difference, while Set first
  // subtracts the field's current value.
  struct Case {
    int32_t field, value;
    bool add;
  };
  for (Case c : std::vector<Case>{{C::YEAR, 10000, false},
                                  {C::YEAR, 0, false},
                                  {C::YEAR, JInteger::MIN_VALUE, false},
                                  {C::MONTH, JInteger::MAX_VALUE, false},
                                  {C::DAY_OF_MONTH, JInteger::MAX_VALUE, true},
                                  {C::DAY_OF_YEAR, JInteger::MIN_VALUE, true},
                                  {C::AM_PM, JInteger::MAX_VALUE, true},
                                  {C::HOUR_OF_DAY, JInteger::MIN_VALUE, true}}) {
    // The accepted years are 1 to 9999. Even the hour row is far outside: about 2.1 billion hours
    // are some 245,000 years.
    if (c.add) {
      EXPECT_THROW(cal->Add(c.field, c.value), ArgumentOutOfRangeException) << c.field;
    } else {
      EXPECT_THROW(cal->Set(c.field, c.value), ArgumentOutOfRangeException) << c.field;
    }
    // The one calendar is used for all rows, so each failure has to leave it exactly where it was.
    EXPECT_EQ(cal->GetTimeInMillis(), before);
  }

  // Zone time of the first instant of year 1 in a zone west of UTC, and of the
  // last instant of 9999 east of it, lies outside the range.
  auto west = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"America/New_York"));
  // Setting the instant succeeds because it is in range as UTC. Only reading a field fails, since
  // New York's clock is then still on the day before year 1 begins.
  west->SetTimeInMillis(Utc(1, 1, 1));
  EXPECT_THROW(west->Get(C::YEAR), ArgumentOutOfRangeException);
  auto east = TokyoAt(9999, 12, 31, 23, 0);
  // Hour 24 would be midnight of 1 January 10000 in zone time, although the UTC instant, 15:00Z on
  // 31 December 9999, is in range. Both readings have to fit.
  EXPECT_THROW(east->Set(C::HOUR_OF_DAY, 24), ArgumentOutOfRangeException);
  EXPECT_EQ(Stamp(*east), u"9999-12-31 23:00:00.000");
  // Zone time in range whose UTC instant is not: 0001-01-01 05:00 at +09:00.
  auto first = TokyoAt(1, 1, 1, 10);
  // Going from 10:00 to 05:00 stays on the first day in zone time but would be 20:00Z of the day
  // before, so the UTC check must refuse it.
  EXPECT_THROW(first->Set(C::HOUR_OF_DAY, 5), ArgumentOutOfRangeException);
  EXPECT_EQ(Stamp(*first), u"0001-01-01 10:00:00.000");
}

TEST_F(JCalendarTest, SetKeepsTheTimeToTheMillisecond) {
  // The fraction of a millisecond is dropped toward zero, also before 1970.
  using std::chrono::microseconds;
  auto cal = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"UTC"));
  auto after = std::make_shared<JDate>(UtcDateTime{microseconds{1'500'700}});
  cal->SetTime(after);
  // Setting the minute to its own value adds nothing, yet the time is rewritten in whole
  // milliseconds: 1,500,700 microseconds become 1,500,000. The change shows in the JDate because
  // the calendar works on that same object.
  cal->Set(C::MINUTE, cal->Get(C::MINUTE));
  EXPECT_EQ(after->GetDateTime(), UtcDateTime{microseconds{1'500'000}});

  auto before = std::make_shared<JDate>(UtcDateTime{microseconds{-1'500}});
  cal->SetTime(before);
  // -1.5 ms reads as -1, toward zero. Rounding down would give -2 and move the instant by a
  // millisecond.
  EXPECT_EQ(cal->GetTimeInMillis(), -1);
  cal->Set(C::SECOND, cal->Get(C::SECOND));
  EXPECT_EQ(before->GetDateTime(), UtcDateTime{microseconds{-1'000}});
}

TEST_F(JCalendarTest, CalendarsShareTheirDateAndZoneObjects) {
  // 03:00Z is 12:00 in Tokyo, so setting hour 20 below adds 8 hours and gives 11:00Z.
  auto date = std::make_shared<JDate>(Utc(2024, 5, 5, 3));
  auto tokyo = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"Asia/Tokyo"));
  auto utc = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"UTC"));
  tokyo->SetTime(date);
  utc->SetTime(date);
  tokyo->Set(C::HOUR_OF_DAY, 20);  // 11:00Z
  // The UTC calendar sees the change without another SetTime, because both hold the same date
  // object. Code that passes a JDate to a calendar has to expect it to change.
  EXPECT_EQ(utc->Get(C::HOUR_OF_DAY), 11);
  EXPECT_EQ(date->GetTime(), Utc(2024, 5, 5, 11));
  utc->SetTimeInMillis(0);
  EXPECT_EQ(date->GetTime(), 0);

  // GetTime and GetTimeZone hand out copies.
  auto copy = tokyo->GetTime();
  EXPECT_NE(copy.get(), date.get());
  // Changing the copy leaves the calendar at 0. SetTime is thus the way to share a date, and
  // GetTime is not.
  copy->SetTime(int64_t{5});
  EXPECT_EQ(tokyo->GetTimeInMillis(), 0);
  auto zone = JTimeZone::GetTimeZone(u"Asia/Tokyo");
  tokyo->SetTimeZone(zone);
  EXPECT_NE(tokyo->GetTimeZone().get(), zone.get());
  EXPECT_EQ(tokyo->GetTimeZone()->GetID(), u"Asia/Tokyo");

  // Null is refused before the held date or zone is replaced, so the calendar still works and
  // reads 0 at the end.
  EXPECT_THROW(tokyo->SetTime(nullptr), ArgumentNullException);
  EXPECT_THROW(tokyo->SetTimeZone(nullptr), ArgumentNullException);
  EXPECT_THROW(JCalendar(std::shared_ptr<JTimeZone>()), ArgumentNullException);
  EXPECT_EQ(tokyo->GetTimeInMillis(), 0);
}

TEST_F(JCalendarTest, DefaultCalendarIsNowInTheDefaultZone) {
  // Taking the time before and after creation brackets "now" without assuming how fast the test
  // runs.
  int64_t before = JDate().GetTime();
  auto cal = JCalendar::GetInstance();
  int64_t after = JDate().GetTime();
  EXPECT_GE(cal->GetTimeInMillis(), before);
  EXPECT_LE(cal->GetTimeInMillis(), after);
  // No device zone is chosen in this test, so this is the zone that GetInstance falls back to.
  EXPECT_EQ(cal->GetString(u"[tz]"), u"Asia/Tokyo");
}

TEST_F(JCalendarTest, EqualityAndOrderCompareTheInstantOnly) {
  auto tokyo = TokyoAt(2024, 7, 7, 7);
  auto utc = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"UTC"));
  // The same instant in two zones: the fields differ by nine hours, but the comparisons ignore
  // both fields and zone.
  utc->SetTimeInMillis(tokyo->GetTimeInMillis());
  EXPECT_TRUE(tokyo->Equals(utc.get()));
  EXPECT_FALSE(tokyo->After(utc.get()));
  EXPECT_FALSE(tokyo->Before(utc.get()));

  // One millisecond is enough to order the two, and each direction is checked so that After and
  // Before cannot both hold.
  utc->Add(C::MILLISECOND, 1);
  EXPECT_FALSE(tokyo->Equals(utc.get()));
  EXPECT_TRUE(utc->After(tokyo.get()));
  EXPECT_TRUE(tokyo->Before(utc.get()));
  EXPECT_FALSE(utc->Before(tokyo.get()));

  // Anything but a calendar, an absent one included, is neither.
  JDate sameInstant(tokyo->GetTimeInMillis());
  // The argument has the same instant but another type, so the type decides before any time is
  // compared.
  EXPECT_FALSE(tokyo->Equals(&sameInstant));
  EXPECT_FALSE(tokyo->After(&sameInstant));
  EXPECT_FALSE(tokyo->Before(nullptr));
  EXPECT_FALSE(tokyo->Equals(nullptr));

  // The hash is the object's identity: it does not follow the instant.
  int32_t hash = tokyo->GetHashCode();
  // Equal calendars may therefore have different hashes, and changing one does not lose it as a
  // key.
  tokyo->Add(C::YEAR, 1);
  EXPECT_EQ(tokyo->GetHashCode(), hash);
}

TEST_F(JCalendarTest, TemplateTokens) {
  // Sunday 0987-12-09 12:05:09.045 at +09:00.
  auto cal = TokyoAt(987, 12, 9, 12, 5, 9, 45);
  struct Case {
    const char16_t* format;
    const char16_t* expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {u"[YYYY] [YY] [MM] [M] [DD] [D]", u"0987 87 12 12 09 9"},
      {u"[HH] [H] [hh] [h] [ap]", u"12 12 00 0 PM"},
      {u"[hh][ap]", u"00PM"},
      {u"[mm] [m] [ss] [s] [ms]", u"05 5 09 9 045"},
      {u"[w] [wj] [we]", u"Sun. 日 Sun."},
      {u"[tz] [tzs] [tzd]", u"Asia/Tokyo Asia/Tokyo Asia/Tokyo"},
      {u"[date]", u"-30990891290955"},
      {u"[D]/[D] [x] [YYY] no tokens", u"9/9 [x] [YYY] no tokens"},
      {u"", u""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(cal->GetString(c.format), c.expected) << String(c.format).ToUtf8();
  EXPECT_EQ(cal->GetString(String()), String());

  auto morning = TokyoAt(2024, 2, 3, 9, 7, 8, 5);
  // The short tokens drop the leading zeros that [HH], [mm] and [ss] would have.
  EXPECT_EQ(morning->GetString(u"[H]:[m]:[s] [h][ap] [wj] [YY]"), u"9:7:8 9AM 土 24");
  auto midnight = TokyoAt(2000, 1, 1, 0);
  // Midnight gives 00 as noon does, so only [ap] tells them apart. Year 2000 keeps both zeros in
  // [YY].
  EXPECT_EQ(midnight->GetString(u"[hh] [ap] [YY]"), u"00 AM 00");
}

TEST_F(JCalendarTest, ClearGoesToTheFirstDayOfYearOneByTheDeviceRules) {
  // A device zone of the calendar's offset gives 0001-01-01T00:00:00Z.
  DeviceTimeZone::Use(u"Etc/GMT-9");  // +09:00 at every date
  auto cal = TokyoAt(2024, 3, 15, 16);
  // The calendar's zone supplies the reading, 09:00 on the first day of year 1, and the device
  // zone turns that reading back into an instant. With both at +09:00 the offsets cancel out.
  cal->Clear();
  EXPECT_EQ(cal->GetTimeInMillis(), Utc(1, 1, 1));
  EXPECT_EQ(Stamp(*cal), u"0001-01-01 09:00:00.000");

  // A device in UTC reads 09:00 as UTC.
  DeviceTimeZone::Use(u"Etc/UTC");
  cal->Clear();
  // Nothing is subtracted on a UTC device, so the instant ends up nine hours later than with the
  // device at +09:00.
  EXPECT_EQ(cal->GetTimeInMillis(), Utc(1, 1, 1, 9));
  auto utc = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"UTC"));
  utc->Clear();
  EXPECT_EQ(utc->GetTimeInMillis(), Utc(1, 1, 1));

  // A zone west of UTC would fall before year 1.
  auto west = JCalendar::GetInstance(JTimeZone::GetTimeZone(u"America/New_York"));
  west->SetTimeInMillis(1234);
  // New York's reading of the first instant lies on the previous day, which has no valid date, so
  // Clear fails before it stores anything and 1234 remains.
  EXPECT_THROW(west->Clear(), ArgumentOutOfRangeException);
  EXPECT_EQ(west->GetTimeInMillis(), 1234);
}

TEST_F(JCalendarTest, ClearNeverFailsOnADeviceInTheRealTokyoZone) {
  // The database gives Tokyo in year 1 its local mean time, +09:18:59: a
  // reading before 09:18:59 falls before year 1 and takes the range's first
  // instant; a later one keeps its place.
  DeviceTimeZone::Use(u"Asia/Tokyo");
  struct Case {
    const char16_t* zone;
    int64_t expected;
  };
  const Case cases[] = {
      {u"Asia/Tokyo", Utc(1, 1, 1)},                    // 09:00 local
      {u"UTC", Utc(1, 1, 1)},                           // 00:00 local
      {u"Australia/Brisbane", Utc(1, 1, 1, 0, 41, 1)},  // 10:00 local
  };
  // Worked out: 09:00 and 00:00 are earlier than 09:18:59 and are raised to the first instant,
  // while Brisbane's 10:00 minus 09:18:59 leaves 00:41:01.
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.zone).ToUtf8());
    auto cal = JCalendar::GetInstance(JTimeZone::GetTimeZone(c.zone));
    // A starting time far from year 1, so a Clear that did nothing could not pass.
    cal->SetTimeInMillis(Utc(2024, 3, 15, 16));
    // Stops at the first exception, since the comparison after it would only report the old time.
    ASSERT_NO_THROW(cal->Clear());
    EXPECT_EQ(cal->GetTimeInMillis(), c.expected);
  }
}
