/*
 * Provides the system time, duration texts and conversions between instants and calendar fields.
 * The current time comes from ClockTime plus an offset; the calendar work runs in one shared zone
 * kept behind a lock. Most duration texts start from Split, while GetTimeTextUnit does its own
 * division because it rounds up and carries.
 */
#include "framework/io/time/TimeUtil.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>

#include "framework/base/JCalendar.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/time/ClockTime.h"

namespace ardel::stage::util {

using java::util::JCalendar;
using java::util::JTimeZone;

namespace {

constexpr int64_t kDay = 86400000;

// The translator's texts, with a number as the one argument or with `args`.
String LT(const String& text, int64_t number) { return Service<LanguageServices>::Get()->LT(text, FormatInt(number)); }
String LT(const String& text, const String& args) { return Service<LanguageServices>::Get()->LT(text, args); }

// The lock and the zone are function-local statics, built on first use, so they are ready even for
// a call made during static initialisation.
std::mutex& ZoneLock() {
  static std::mutex m;
  return m;
}
std::shared_ptr<JTimeZone>& ZoneSlot() {
  static std::shared_ptr<JTimeZone> zone;
  return zone;
}

// A duration's parts, negative durations taken as 0.
struct Parts {
  int64_t t, days, hours, minutes, seconds;
};
// Each part is the remainder within the next larger unit, while t stays in milliseconds for the
// comparisons with kDay. 90061000 gives 1 day, 1 hour, 1 minute and 1 second.
Parts Split(int64_t time) {
  const int64_t t = std::max<int64_t>(time, 0);
  return {t, t / kDay, (t / 3600000) % 24, (t / 60000) % 60, (t / 1000) % 60};
}

String Two(int64_t value) { return StringUtil::FormatString(value, 2, u'0'); }

// The unit texts of GetTimeTextUnit, translated once for the whole run.
const std::array<String, 4>& UnitTexts() {
  static const std::array<String, 4> units = {LT(u"<0>日", String::Empty()), LT(u"<0>時間", String::Empty()),
                                              LT(u"<0>分", String::Empty()), LT(u"<0>秒", String::Empty())};
  return units;
}

}  // namespace

std::shared_ptr<JTimeZone> TimeUtil::TimeZone() {
  std::lock_guard<std::mutex> hold(ZoneLock());
  std::shared_ptr<JTimeZone>& zone = ZoneSlot();
  // Check and assignment share one lock hold, so threads racing on the first read get the same
  // zone.
  if (!zone) zone = JTimeZone::GetDefault();
  return zone;
}

void TimeUtil::SetTimeZone(std::shared_ptr<JTimeZone> zone) {
  std::lock_guard<std::mutex> hold(ZoneLock());
  ZoneSlot() = std::move(zone);
}

int64_t TimeUtil::GetTimeMillis() { return ClockTime::GetTime() + TimeOffset.load(); }

float TimeUtil::GetTimeMillisF() {
  using Clock = std::chrono::steady_clock;
  // The first call fixes the starting point, and the exchange below lets exactly one caller get
  // the plain 0.
  static const Clock::time_point start = Clock::now();
  static std::atomic<bool> started{false};
  if (!started.exchange(true)) return 0.0f;
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
  return static_cast<float>(static_cast<double>(elapsed) / 1e6);
}

String TimeUtil::GetTimeText(int64_t time, bool digital) {
  const Parts p = Split(time);
  if (digital) {
    String text = Two(p.hours) + u":" + Two(p.minutes) + u":" + Two(p.seconds);
    return p.t >= kDay ? FormatInt(p.days) + u"d " + text : text;
  }
  // Only the unit directly below the largest is considered: 1 day, 0 hours and 5 minutes reads as
  // 1 day, without the minutes.
  if (p.t >= kDay) {
    String text = LT(u"<0>日", p.days);
    return p.hours != 0 ? text + LT(u"と<0>時間", p.hours) : text;
  }
  if (p.hours != 0) {
    String text = LT(u"<0>時間", p.hours);
    return p.minutes != 0 ? text + LT(u"と<0>分", p.minutes) : text;
  }
  if (p.minutes != 0) {
    String text = LT(u"<0>分", p.minutes);
    return p.seconds != 0 ? text + LT(u"と<0>秒", p.seconds) : text;
  }
  return LT(u"<0>秒", p.seconds);
}

// The leading unit is not padded, except for seconds standing alone: 65000 gives "1:05", or
// "0:01:05" with `hour` set, and 5000 gives "05".
String TimeUtil::GetTimeDigital(int64_t time, bool hour, bool minute) {
  const Parts p = Split(time);
  if (p.t >= kDay) return FormatInt(p.days) + u"d " + Two(p.hours) + u":" + Two(p.minutes) + u":" + Two(p.seconds);
  if (p.hours != 0 || hour) return FormatInt(p.hours) + u":" + Two(p.minutes) + u":" + Two(p.seconds);
  if (p.minutes != 0 || minute) return FormatInt(p.minutes) + u":" + Two(p.seconds);
  return Two(p.seconds);
}

String TimeUtil::GetTimeTextUnit(int64_t time, bool useDay, int32_t unitMax, bool fig, char16_t fill) {
  constexpr int kUnits = 4;
  // Per unit (day, hour, minute, second): seconds per unit (0: unit unused),
  // its count, and the seconds that it and the smaller units cover.
  const std::array<int64_t, kUnits> mul = {useDay ? 86400 : 0, 3600, 60, 1};
  std::array<int64_t, kUnits> cal{};
  std::array<int64_t, kUnits> times{};

  // Milliseconds are dropped before any rounding, so 1500 counts as 1 second and is not rounded up
  // to 2.
  int64_t s = std::max<int64_t>(time, 0) / 1000;
  for (int i = 0; i < kUnits; ++i) {
    // Without days the hours take the whole amount, so 90000 seconds become 25 hours.
    if (mul[i] == 0) continue;
    cal[i] = s / mul[i];
    times[i] = s;
    s %= mul[i];
  }

  // Round the last unit that will be shown up while anything is left below
  // it; a unit that reaches a whole larger unit carries into it.
  for (;;) {
    // Finds the unit at position unitMax, counting from the first non-zero one and including zeros
    // after it. It stays -1 when there are fewer units than that, when the duration is zero or
    // when unitMax is below 1; then nothing is rounded.
    int last = -1;
    int32_t counted = 0;
    bool started = false;
    for (int i = 0; i < kUnits; ++i) {
      if (!started && cal[i] > 0) started = true;
      if (!started) continue;
      if (++counted == unitMax) {
        last = i;
        break;
      }
    }
    if (last < 0) break;
    const int64_t m = mul[last];
    // Ends the loop once the count covers all the seconds recorded for this unit, which holds
    // after an increment too.
    if (times[last] <= cal[last] * m) break;
    cal[last] += 1;
    // Example with unitMax 1: 3599 seconds start as 59 minutes with 59 seconds left over. The
    // minutes go up to 60, which fills an hour, so the hour becomes 1 and the minutes 0. The next
    // pass finds the hour as the last unit, sees 3599 <= 3600 and stops. The test for mul >= 1
    // prevents a carry into unused days, so hours may reach 24 and more.
    if (last != 0 && mul[last - 1] >= 1 && m * cal[last] >= mul[last - 1]) {
      cal[last - 1] += 1;
      cal[last] = 0;
      times[last] = 0;
    }
  }

  const std::array<String, kUnits>& units = UnitTexts();
  const bool japanese = Service<LanguageServices>::Get()->Japanese();
  std::u16string out;
  int32_t shown = 0;
  for (int i = 0; i < kUnits; ++i) {
    // Shows non-zero units, with `fig` also zeros after the first shown one, and the seconds when
    // nothing came before, so a zero duration still yields a text.
    const bool show = (fig && shown > 0) || (shown == 0 && i == kUnits - 1) || cal[i] != 0;
    if (!show) continue;
    if (shown > 0 && !japanese) out += u' ';
    String count = fig && shown > 0 ? StringUtil::FormatString(cal[i], 2, fill) : FormatInt(cal[i]);
    out += LT(units[i], count).OrEmpty();
    if (++shown >= unitMax) break;
  }
  return String(std::move(out));
}

TimeElements TimeUtil::GetTimeElements(int64_t time) { return TimeElements(std::max<int64_t>(time, 0)); }

Calendar TimeUtil::GetCalendar(int64_t time) {
  JCalendar cal(TimeZone());
  // Instants before 1970 are raised to 0, so the result is never earlier than the epoch.
  cal.SetTimeInMillis(std::max<int64_t>(time, 0));
  return Calendar(cal);
}

int64_t TimeUtil::GetCalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                  int32_t second, int32_t ms) {
  JCalendar cal(TimeZone());
  cal.SetTimeInMillis(GetTimeMillis());
  cal.Set(JCalendar::YEAR, year);
  // MONTH counts from 0. Month 13 of 2024 becomes index 12 and rolls over to January 2025.
  cal.Set(JCalendar::MONTH, month - 1);
  cal.Set(JCalendar::DAY_OF_MONTH, day);
  cal.Set(JCalendar::HOUR_OF_DAY, hour);
  cal.Set(JCalendar::MINUTE, minute);
  cal.Set(JCalendar::SECOND, second);
  cal.Set(JCalendar::MILLISECOND, ms);
  return cal.GetTimeInMillis();
}

}  // namespace ardel::stage::util
