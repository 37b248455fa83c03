// A local date and time split into fields. Building one and every setter
// normalise the fields through a JCalendar in the device's default zone, so
// values out of range roll over (day 32 of January is 1 February). GetTime
// converts the fields to an instant in TimeUtil's time zone.
#pragma once

#include <cstdint>

#include "framework/base/JCalendar.h"

namespace ardel::stage::util {

class Calendar {
 public:
  Calendar() = default;
  // `month` 1 to 12; out-of-range values roll into the neighbouring fields.
  // A date outside the years 1 to 9999 fails (ArgumentOutOfRangeException).
  Calendar(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t milisecond);
  // The fields of `cal` (month and day of week counted from 1 and 0).
  explicit Calendar(const java::util::JCalendar& cal);

  // Milliseconds since 1970 UTC of the fields read in TimeUtil's time zone.
  int64_t GetTime() const;

  int16_t Year() const { return year_; }
  int8_t Month() const { return month_; }
  int8_t Day() const { return day_; }
  int8_t Hour() const { return hour_; }
  int8_t Minute() const { return minute_; }
  int8_t Second() const { return second_; }
  int16_t Milisecond() const { return milisecond_; }
  // 0 Sunday to 6 Saturday.
  int8_t DeyOfWeek() const { return deyOfWeek_; }

  void SetYear(int32_t value);
  void SetMonth(int32_t value);
  void SetDay(int32_t value);
  void SetHour(int32_t value);
  void SetMinute(int32_t value);
  void SetSecond(int32_t value);
  void SetMilisecond(int32_t value);
  // Moves the date forward to the weekday `value` (0 to 6 days; the same
  // weekday leaves it unchanged).
  void SetDeyOfWeek(int32_t value);

 private:
  void Normalize(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                 int32_t milisecond);
  void Read(const java::util::JCalendar& cal);

  int16_t year_ = 0;
  int8_t month_ = 0;
  int8_t day_ = 0;
  int8_t hour_ = 0;
  int8_t minute_ = 0;
  int8_t second_ = 0;
  int16_t milisecond_ = 0;
  int8_t deyOfWeek_ = 0;
};

}  // namespace ardel::stage::util
