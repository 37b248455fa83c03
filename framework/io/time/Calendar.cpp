/*
 * Keeps date fields consistent by writing them into a JCalendar and copying the result back. The
 * field constructor and the setters end in Normalize, which hands its calendar to Read, so the
 * weekday is worked out again with every change. GetTime goes the other way and leaves the
 * conversion to TimeUtil.
 */
#include "framework/io/time/Calendar.h"

#include "framework/io/time/TimeUtil.h"

namespace ardel::stage::util {

using java::util::JCalendar;

Calendar::Calendar(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t milisecond) {
  Normalize(year, month, day, hour, minute, second, milisecond);
}

Calendar::Calendar(const JCalendar& cal) { Read(cal); }

void Calendar::Read(const JCalendar& cal) {
  year_ = static_cast<int16_t>(cal.Get(JCalendar::YEAR));
  // JCalendar counts months from 0, the field from 1; Normalize takes the 1 off again.
  month_ = static_cast<int8_t>(cal.Get(JCalendar::MONTH) + 1);
  day_ = static_cast<int8_t>(cal.Get(JCalendar::DAY_OF_MONTH));
  hour_ = static_cast<int8_t>(cal.Get(JCalendar::HOUR_OF_DAY));
  minute_ = static_cast<int8_t>(cal.Get(JCalendar::MINUTE));
  second_ = static_cast<int8_t>(cal.Get(JCalendar::SECOND));
  milisecond_ = static_cast<int16_t>(cal.Get(JCalendar::MILLISECOND));
  deyOfWeek_ = static_cast<int8_t>(cal.Get(JCalendar::DAY_OF_WEEK) - 1);
}

// The fields are set one after another, each rolling over into the larger
// ones, on a calendar of the device's default zone; then read back whole.
void Calendar::Normalize(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                         int32_t milisecond) {
  JCalendar cal;
  cal.Set(JCalendar::YEAR, year);
  cal.Set(JCalendar::MONTH, month - 1);
  cal.Set(JCalendar::DAY_OF_MONTH, day);
  cal.Set(JCalendar::HOUR_OF_DAY, hour);
  cal.Set(JCalendar::MINUTE, minute);
  cal.Set(JCalendar::SECOND, second);
  cal.Set(JCalendar::MILLISECOND, milisecond);
  Read(cal);
}

int64_t Calendar::GetTime() const {
  return TimeUtil::GetCalendarTime(year_, month_, day_, hour_, minute_, second_, milisecond_);
}

// Each setter passes the other stored fields along, so a rollover can change them too:
// SetMinute(75) at 10:20 gives 11:15.
void Calendar::SetYear(int32_t value) { Normalize(value, month_, day_, hour_, minute_, second_, milisecond_); }
void Calendar::SetMonth(int32_t value) { Normalize(year_, value, day_, hour_, minute_, second_, milisecond_); }
void Calendar::SetDay(int32_t value) { Normalize(year_, month_, value, hour_, minute_, second_, milisecond_); }
void Calendar::SetHour(int32_t value) { Normalize(year_, month_, day_, value, minute_, second_, milisecond_); }
void Calendar::SetMinute(int32_t value) { Normalize(year_, month_, day_, hour_, value, second_, milisecond_); }
void Calendar::SetSecond(int32_t value) { Normalize(year_, month_, day_, hour_, minute_, value, milisecond_); }
void Calendar::SetMilisecond(int32_t value) { Normalize(year_, month_, day_, hour_, minute_, second_, value); }

void Calendar::SetDeyOfWeek(int32_t value) {
  // Adding 7 keeps the remainder from going negative for weekdays 0 to 6: Friday (5) to Monday (1)
  // is (1 - 5 + 7) % 7 = 3 days. The 64-bit type keeps extreme values from overflowing.
  const int64_t days = (static_cast<int64_t>(value) - deyOfWeek_ + 7) % 7;
  // The sum may pass the end of the month; Normalize turns 30 January plus 3, day 33, into 2
  // February.
  Normalize(year_, month_, static_cast<int32_t>(day_ + days), hour_, minute_, second_, milisecond_);
}

}  // namespace ardel::stage::util
