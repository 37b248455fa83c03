// JCalendar: a date seen through a fixed-offset zone, read and changed by
// numbered calendar fields and printed by a token template.
//
// Every field works on zone time: the UTC date-time of the instant plus the
// zone's offset, read as a wall-clock date and time. The calendar holds its
// date and zone by reference: SetTime and SetTimeZone take the given objects
// themselves, so calendars that share a JDate see each other's changes.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DateTime.h"
#include "framework/base/JDate.h"
#include "framework/base/JObject.h"
#include "framework/base/JTimeZone.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class JCalendar : public java::lang::JObject {
 public:
  // Field numbers. 3, 4, 8 and every other number are not fields.
  static constexpr int32_t YEAR = 1;
  static constexpr int32_t MONTH = 2;
  static constexpr int32_t DATE = 5;
  static constexpr int32_t DAY_OF_MONTH = 5;
  static constexpr int32_t DAY_OF_YEAR = 6;
  static constexpr int32_t DAY_OF_WEEK = 7;
  static constexpr int32_t AM_PM = 9;
  static constexpr int32_t HOUR = 10;
  static constexpr int32_t HOUR_OF_DAY = 11;
  static constexpr int32_t MINUTE = 12;
  static constexpr int32_t SECOND = 13;
  static constexpr int32_t MILLISECOND = 14;

  static constexpr int32_t SUNDAY = 1;
  static constexpr int32_t MONDAY = 2;
  static constexpr int32_t TUESDAY = 3;
  static constexpr int32_t WEDNESDAY = 4;
  static constexpr int32_t THURSDAY = 5;
  static constexpr int32_t FRIDAY = 6;
  static constexpr int32_t SATURDAY = 7;

  static constexpr int32_t JANUARY = 0;
  static constexpr int32_t FEBRUARY = 1;
  static constexpr int32_t MARCH = 2;
  static constexpr int32_t APRIL = 3;
  static constexpr int32_t MAY = 4;
  static constexpr int32_t JUNE = 5;
  static constexpr int32_t JULY = 6;
  static constexpr int32_t AUGUST = 7;
  static constexpr int32_t SEPTEMBER = 8;
  static constexpr int32_t OCTOBER = 9;
  static constexpr int32_t NOVEMBER = 10;
  static constexpr int32_t DECEMBER = 11;

  static constexpr int32_t AM = 0;
  static constexpr int32_t PM = 1;

  // Now, in the device's default zone.
  JCalendar();
  // Now, in `zone` (absent: ArgumentNullException).
  explicit JCalendar(std::shared_ptr<JTimeZone> zone);
  static std::shared_ptr<JCalendar> GetInstance() { return std::make_shared<JCalendar>(); }
  static std::shared_ptr<JCalendar> GetInstance(std::shared_ptr<JTimeZone> zone) {
    return std::make_shared<JCalendar>(std::move(zone));
  }

  // The field of zone time. A number that is not a field fails with
  // NotSupportedException.
  int32_t Get(int32_t field) const;
  // Adds the difference between `value` and the field's value, in the
  // field's unit, to zone time; a value outside the field's range carries
  // into the larger units. Years and months keep the day of the month
  // unless the target month is shorter (then its last day). The result is
  // kept to the millisecond (the fraction dropped toward zero).
  // Not a field: NotSupportedException; a result outside the years 1 to
  // 9999: ArgumentOutOfRangeException. Either way the date is unchanged.
  void Set(int32_t field, int32_t value);
  // Set of YEAR, MONTH and DATE, in that order (and then HOUR_OF_DAY,
  // MINUTE, SECOND). A failure stops there, earlier fields stay set.
  void Set(int32_t year, int32_t month, int32_t date);
  void Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute);
  void Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute, int32_t second);
  // As Set(field, Get(field) + value), without wrapping the sum.
  void Add(int32_t field, int32_t value);

  // The zone's offset read as a device-local wall-clock time after midnight
  // of 1 January of year 1, converted to UTC by the device's own rules
  // (DeviceTimeZone). A negative offset fails with
  // ArgumentOutOfRangeException, the date unchanged.
  void Clear();

  // A copy of the calendar's date.
  std::shared_ptr<JDate> GetTime() const { return Date().Clone(); }
  // The calendar takes `date` itself (absent: ArgumentNullException).
  void SetTime(std::shared_ptr<JDate> date);
  // A copy of the calendar's zone, made anew from its identifier.
  std::shared_ptr<JTimeZone> GetTimeZone() const { return Zone().Clone(); }
  // The calendar takes `value` itself (absent: ArgumentNullException).
  void SetTimeZone(std::shared_ptr<JTimeZone> value);

  int64_t GetTimeInMillis() const { return Date().GetTime(); }
  // Sets the time of the calendar's own date object.
  void SetTimeInMillis(int64_t millis) { date_->SetTime(millis); }

  // True when `when` is a JCalendar whose milliseconds are less than this
  // one's (After) or greater (Before); false for anything else.
  bool After(const java::lang::JObject* when) const;
  bool Before(const java::lang::JObject* when) const;

  // True for a JCalendar with the same milliseconds; zones are not compared.
  bool Equals(const java::lang::JObject* obj) const override;
  // The object's identity, not its instant.
  int32_t GetHashCode() const override;
  // The type's name.
  String ToString() const override { return u"java.util.JCalendar"; }

  // `format` with every token filled from zone time, token by token in this
  // order, each throughout the text before the next: [YYYY] [YY] [MM] [M]
  // [DD] [D] [HH] [H] [hh] [h] [ap] [mm] [m] [ss] [s] [ms] [w] [wj] [we] [tz]
  // [tzs] [tzd] [date]. An absent format comes back absent.
  String GetString(const String& format) const;

 private:
  const JDate& Date() const { return *date_; }
  const JTimeZone& Zone() const { return *timezone_; }
  // Zone time as ticks from 1970 of the wall clock.
  Ticks ZoneTime() const;
  // Moves zone time by `amount` units of `field` and stores the result.
  void Shift(int32_t field, int64_t amount);

  std::shared_ptr<JDate> date_;
  std::shared_ptr<JTimeZone> timezone_;
};

}  // namespace ardel::java::util
