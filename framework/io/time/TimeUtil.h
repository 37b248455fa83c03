// The system's current time and the texts of durations.
//
// GetTimeMillis is the current time of the whole system: the trusted clock
// (ClockTime) plus TimeOffset. The duration texts clamp negative durations to
// 0 and drop the milliseconds; their worded forms are Japanese source texts
// passed through the translator (Language::LT), which puts the number in
// place of "<0>".
//
// Everything here may be used from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/base/JTimeZone.h"
#include "framework/base/String.h"
#include "framework/io/time/Calendar.h"
#include "framework/io/time/TimeElements.h"

namespace ardel::stage::util {

class TimeUtil {
 public:
  TimeUtil() = delete;

  // Added to the trusted time by GetTimeMillis (milliseconds).
  static inline std::atomic<int64_t> TimeOffset{0};

  // The zone of the calendar operations; the device default zone until one
  // is set (taken at the first read and kept).
  static std::shared_ptr<java::util::JTimeZone> TimeZone();
  // Absent: back to the device default zone at the next read.
  static void SetTimeZone(std::shared_ptr<java::util::JTimeZone> zone);

  // ClockTime::GetTime() + TimeOffset.
  static int64_t GetTimeMillis();
  // Milliseconds elapsed on a monotonic stopwatch since the first call (0 at
  // the first call), with the fraction.
  static float GetTimeMillisF();

  // Worded: the largest unit and, when not zero, the next one ("3日と4時間").
  static String GetTimeText(int64_t time) { return GetTimeText(time, false); }
  // `digital`: "hh:mm:ss", with "<days>d " in front from one day on.
  static String GetTimeText(int64_t time, bool digital);
  // "<days>d hh:mm:ss" from one day on; else "h:mm:ss" when there are hours
  // or `hour` is set; else "m:ss" when there are minutes or `minute` is set;
  // else "ss".
  static String GetTimeDigital(int64_t time, bool hour, bool minute);
  // The duration in at most `unitMax` of the units day (only with `useDay`),
  // hour, minute and second, the last shown unit rounded up. With `fig` every
  // unit after the first shown one is shown, its count padded with `fill` to
  // two characters. Below 1, `unitMax` shows the first unit only.
  static String GetTimeTextUnit(int64_t time, bool useDay, int32_t unitMax, bool fig, char16_t fill);

  // The parts of `time`; a negative time gives all zeros.
  static TimeElements GetTimeElements(int64_t time);

  // The fields of GetTimeMillis() in TimeZone().
  static Calendar GetCalendar() { return GetCalendar(GetTimeMillis()); }
  // The fields of the instant max(time, 0) in TimeZone().
  static Calendar GetCalendar(int64_t time);
  // The instant of the given fields in TimeZone() (`month` 1 to 12), set one
  // after another on a calendar of the current time; values out of range
  // roll over into the neighbouring fields.
  static int64_t GetCalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                                 int32_t ms);
};

}  // namespace ardel::stage::util
