/*
 * Reads and moves a date through a zone's fixed offset. Get splits zone time into a Civil and
 * picks one part. Set turns the wanted value into a difference from Get and hands it to Shift, as
 * Add does with its amount; Shift moves zone time, takes the offset off again and writes the
 * JDate. Range checks come before that write, so a failed move changes nothing.
 */
#include "framework/base/JCalendar.h"

#include <array>
#include <chrono>
#include <string>

#include "framework/base/DeviceTimeZone.h"
#include "framework/base/Exceptions.h"
#include "framework/base/IdentityHash.h"
#include "framework/base/JString.h"
#include "framework/base/StringUtil.h"

namespace ardel::java::util {

using ardel::stage::util::StringUtil;

namespace {

constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

[[noreturn]] void OutOfRange() { throw ArgumentOutOfRangeException("The date-time lies outside the years 1 to 9999."); }

[[noreturn]] void NotAField(int32_t field) {
  throw NotSupportedException("Not a calendar field: " + std::to_string(field));
}

// A wall-clock reading split into the calendar's parts.
struct Civil {
  // Must stay declared first: members are initialised in this order, and ymd and timeOfDay are
  // computed from day.
  date::sys_days day;
  date::year_month_day ymd;
  Ticks timeOfDay;

  // Floor, not truncation, keeps timeOfDay non-negative before 1970: one tick before the epoch is
  // 31 December 1969 with timeOfDay at TICKS_PER_DAY - 1.
  explicit Civil(Ticks t)
      : day(date::floor<date::days>(UtcDateTime{t})), ymd(day), timeOfDay(t - Ticks{day.time_since_epoch()}) {}

  int32_t Year() const { return static_cast<int>(ymd.year()); }
  int32_t Month0() const { return static_cast<int32_t>(static_cast<unsigned>(ymd.month())) - 1; }
  int32_t Day() const { return static_cast<int32_t>(static_cast<unsigned>(ymd.day())); }
  int32_t DayOfYear() const { return static_cast<int32_t>((day - date::sys_days{ymd.year() / 1 / 1}).count()) + 1; }
  // c_encoding counts from Sunday as 0, so adding 1 matches SUNDAY to SATURDAY, 1 to 7.
  int32_t DayOfWeek() const { return static_cast<int32_t>(date::weekday{day}.c_encoding()) + 1; }
  int32_t Hour() const { return static_cast<int32_t>(timeOfDay.count() / TICKS_PER_HOUR); }
  int32_t Minute() const { return static_cast<int32_t>(timeOfDay.count() / TICKS_PER_MINUTE % 60); }
  int32_t Second() const { return static_cast<int32_t>(timeOfDay.count() / TICKS_PER_SECOND % 60); }
  int32_t Millisecond() const { return static_cast<int32_t>(timeOfDay.count() / TICKS_PER_MILLISECOND % 1000); }
};

// `t` moved by `months` calendar months; the day of the month is kept unless
// the target month is shorter.
Ticks AddMonths(Ticks t, int64_t months) {
  Civil c(t);
  // Months counted from year 0. January 2024 less one month is 24288 - 1 = 24287, which splits
  // into year 2023 and month0 11.
  int64_t total = int64_t{c.Year()} * 12 + c.Month0() + months;
  int64_t year = total >= 0 ? total / 12 : (total - 11) / 12;
  int32_t month0 = static_cast<int32_t>(total - year * 12);
  // Checked while still 64-bit: a large shift can give a year that the int cast below could not
  // hold.
  if (year < 1 || year > 9999) OutOfRange();
  date::year_month ym{date::year{static_cast<int>(year)}, date::month{static_cast<unsigned>(month0 + 1)}};
  date::day last = (ym / date::last).day();
  // 31 January 2024 plus one month has no 31st to land on and becomes 29 February.
  date::day day = c.ymd.day() > last ? last : c.ymd.day();
  return Ticks{date::sys_days{ym / day}.time_since_epoch()} + c.timeOfDay;
}

// `t` moved by `amount` units of `unit` ticks.
Ticks AddTicks(Ticks t, int64_t amount, int64_t unit) {
  int64_t delta = 0;
  int64_t result = 0;
  // Overflow is a real case here: the largest int32 number of days, in ticks, exceeds 64 bits. It
  // is reported like any other result out of range.
  if (__builtin_mul_overflow(amount, unit, &delta) || __builtin_add_overflow(t.count(), delta, &result)) {
    OutOfRange();
  }
  if (!InDateRange(Ticks{result})) OutOfRange();
  return Ticks{result};
}

// Both tables start at Sunday and are indexed by DayOfWeek() - 1.
constexpr std::array<const char16_t*, 7> WEEKDAY_EN = {u"Sun.", u"Mon.", u"Tue.", u"Wed.", u"Thu.", u"Fri.", u"Sat."};
constexpr std::array<const char16_t*, 7> WEEKDAY_JA = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

}  // namespace

JCalendar::JCalendar() : JCalendar(JTimeZone::GetDefault()) {}

// The zone passes through SetTimeZone so that its null check also guards construction.
JCalendar::JCalendar(std::shared_ptr<JTimeZone> zone) : date_(std::make_shared<JDate>()) {
  SetTimeZone(std::move(zone));
}

Ticks JCalendar::ZoneTime() const {
  Ticks t = Date().GetDateTime().time_since_epoch() + Ticks{Zone().UtcOffset() * TICKS_PER_MILLISECOND};
  // A valid instant can still leave the range here: 20:00 UTC on 31 December 9999 read at +09:00
  // falls in year 10000. Get, Set, Add and GetString then all fail.
  if (!InDateRange(t)) OutOfRange();
  return t;
}

int32_t JCalendar::Get(int32_t field) const {
  // Rejects unknown numbers before zone time is computed, so they give the same error whatever the
  // date. It also lets the default of the second switch stand for MILLISECOND alone. DATE has the
  // same number as DAY_OF_MONTH and needs no case.
  switch (field) {
    case YEAR:
    case MONTH:
    case DAY_OF_MONTH:
    case DAY_OF_YEAR:
    case DAY_OF_WEEK:
    case AM_PM:
    case HOUR:
    case HOUR_OF_DAY:
    case MINUTE:
    case SECOND:
    case MILLISECOND:
      break;
    default:
      NotAField(field);
  }
  Civil c(ZoneTime());
  switch (field) {
    case YEAR:
      return c.Year();
    case MONTH:
      return c.Month0();
    case DAY_OF_MONTH:
      return c.Day();
    case DAY_OF_YEAR:
      return c.DayOfYear();
    case DAY_OF_WEEK:
      return c.DayOfWeek();
    case AM_PM:
      return c.Hour() < 12 ? AM : PM;
    case HOUR:
      // Runs from 0 to 11, so midnight and noon both give 0.
      return c.Hour() % 12;
    case HOUR_OF_DAY:
      return c.Hour();
    case MINUTE:
      return c.Minute();
    case SECOND:
      return c.Second();
    default:
      return c.Millisecond();
  }
}

void JCalendar::Set(int32_t field, int32_t value) {
  int32_t current = Get(field);
  // Widened first, since the difference of two int32 values may not fit one. With the 15th as
  // current day, setting DAY_OF_MONTH to 0 shifts by -15 and lands on the last day of the previous
  // month.
  Shift(field, int64_t{value} - current);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date) {
  Set(YEAR, year);
  Set(MONTH, month);
  // The day must come last: setting 31 while the month is still February would carry into March.
  Set(DATE, date);
}

// Seconds and milliseconds keep their current values.
void JCalendar::Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute) {
  Set(year, month, date);
  Set(HOUR_OF_DAY, hourOfDay);
  Set(MINUTE, minute);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute, int32_t second) {
  Set(year, month, date, hourOfDay, minute);
  Set(SECOND, second);
}

void JCalendar::Add(int32_t field, int32_t value) { Shift(field, value); }

// One of the two unit sizes is set per field: years and months vary in length and go through
// AddMonths, the rest are fixed numbers of ticks.
void JCalendar::Shift(int32_t field, int64_t amount) {
  int64_t monthsPerUnit = 0;
  int64_t ticksPerUnit = 0;
  switch (field) {
    case YEAR:
      monthsPerUnit = 12;
      break;
    case MONTH:
      monthsPerUnit = 1;
      break;
    case DAY_OF_MONTH:
    // Setting DAY_OF_WEEK stays within the week that starts on Sunday: from Wednesday (4) to
    // SUNDAY (1) moves back three days.
    case DAY_OF_WEEK:
    case DAY_OF_YEAR:
      ticksPerUnit = TICKS_PER_DAY;
      break;
    case AM_PM:
      ticksPerUnit = 12 * TICKS_PER_HOUR;
      break;
    case HOUR:
    case HOUR_OF_DAY:
      ticksPerUnit = TICKS_PER_HOUR;
      break;
    case MINUTE:
      ticksPerUnit = TICKS_PER_MINUTE;
      break;
    case SECOND:
      ticksPerUnit = TICKS_PER_SECOND;
      break;
    case MILLISECOND:
      ticksPerUnit = TICKS_PER_MILLISECOND;
      break;
    default:
      NotAField(field);
  }
  Ticks zone = ZoneTime();
  // |amount| stays below 2^33 (two int32 apart), so months never overflow.
  Ticks moved = monthsPerUnit != 0 ? AddMonths(zone, amount * monthsPerUnit) : AddTicks(zone, amount, ticksPerUnit);
  Ticks utc = moved - Ticks{Zone().UtcOffset() * TICKS_PER_MILLISECOND};
  // The moved zone time was in range, but its UTC instant may not be: midnight of 1 January of
  // year 1 at +09:00 is nine hours too early.
  if (!InDateRange(utc)) OutOfRange();
  // The division drops ticks below a millisecond, even when the amount is 0.
  date_->SetTime(utc.count() / TICKS_PER_MILLISECOND);
}

void JCalendar::Clear() {
  int64_t offset = Zone().UtcOffset();
  // A negative offset would name a reading before year 1, which the range cannot hold.
  if (offset < 0) OutOfRange();
  // The device's rules for year 1 may lie east of the calendar's offset (the
  // database gives Asia/Tokyo its local mean time, +09:18:59, there): the
  // reading then falls before year 1, and the calendar takes the first
  // instant of the range instead.
  UtcDateTime utc = DeviceTimeZone::ToUtc(LocalDateTime{MIN_DATE_TICKS + Ticks{offset * TICKS_PER_MILLISECOND}});
  // With a +09:00 calendar on such a device, 09:00 less 09:18:59 is 18 minutes 59 seconds before
  // the range, and SetTime would throw.
  if (utc.time_since_epoch() < MIN_DATE_TICKS) utc = UtcDateTime{MIN_DATE_TICKS};
  date_->SetTime(utc);
}

void JCalendar::SetTime(std::shared_ptr<JDate> date) {
  if (!date) throw ArgumentNullException("The calendar's date is absent.");
  date_ = std::move(date);
}

void JCalendar::SetTimeZone(std::shared_ptr<JTimeZone> value) {
  if (!value) throw ArgumentNullException("The calendar's time zone is absent.");
  timezone_ = std::move(value);
}

// Compared in whole milliseconds: two instants within the same millisecond are neither after nor
// before each other.
bool JCalendar::After(const java::lang::JObject* when) const {
  auto other = dynamic_cast<const JCalendar*>(when);
  return other != nullptr && other->GetTimeInMillis() < GetTimeInMillis();
}

bool JCalendar::Before(const java::lang::JObject* when) const {
  auto other = dynamic_cast<const JCalendar*>(when);
  return other != nullptr && other->GetTimeInMillis() > GetTimeInMillis();
}

bool JCalendar::Equals(const java::lang::JObject* obj) const {
  auto other = dynamic_cast<const JCalendar*>(obj);
  return other != nullptr && other->GetTimeInMillis() == GetTimeInMillis();
}

int32_t JCalendar::GetHashCode() const { return IdentityHash(this); }

String JCalendar::GetString(const String& format) const {
  Civil c(ZoneTime());
  const FixedOffsetZone& zone = Zone().GetTimeZoneInfo();
  auto padded = [](int64_t value, int32_t width) { return StringUtil::FormatString(value, width, u'0'); };
  auto plain = [](int64_t value) { return java::lang::JString::ValueOf(value); };
  int32_t hour = c.Hour();

  String s = format;
  // The closing bracket is part of the token, so "[M]" does not match inside "[MM]". Each call
  // rewrites s, so later tokens also see text filled in earlier.
  auto fill = [&s](const char16_t* token, const String& value) { s = StringUtil::Replace(s, token, value); };
  fill(u"[YYYY]", padded(c.Year(), 4));
  fill(u"[YY]", padded(c.Year() % 100, 2));
  fill(u"[MM]", padded(c.Month0() + 1, 2));
  fill(u"[M]", plain(c.Month0() + 1));
  fill(u"[DD]", padded(c.Day(), 2));
  fill(u"[D]", plain(c.Day()));
  fill(u"[HH]", padded(hour, 2));
  fill(u"[H]", plain(hour));
  fill(u"[hh]", padded(hour % 12, 2));
  // Noon and midnight print as 0, not 12.
  fill(u"[h]", plain(hour % 12));
  fill(u"[ap]", hour < 12 ? u"AM" : u"PM");
  fill(u"[mm]", padded(c.Minute(), 2));
  fill(u"[m]", plain(c.Minute()));
  fill(u"[ss]", padded(c.Second(), 2));
  fill(u"[s]", plain(c.Second()));
  fill(u"[ms]", padded(c.Millisecond(), 3));
  fill(u"[w]", WEEKDAY_EN[c.DayOfWeek() - 1]);
  fill(u"[wj]", WEEKDAY_JA[c.DayOfWeek() - 1]);
  fill(u"[we]", WEEKDAY_EN[c.DayOfWeek() - 1]);
  fill(u"[tz]", zone.Id());
  fill(u"[tzs]", zone.StandardName());
  fill(u"[tzd]", zone.DisplayName());
  // The instant itself, in milliseconds from 1970 UTC, without the zone's offset.
  fill(u"[date]", plain(GetTimeInMillis()));
  return s;
}

}  // namespace ardel::java::util
