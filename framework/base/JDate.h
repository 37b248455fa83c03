// JDate: an instant, held as a UTC date-time of 100-nanosecond ticks between
// the years 1 and 9999. Calendars share dates by reference, so dates are
// usually held as std::shared_ptr<JDate>.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DateTime.h"
#include "framework/base/JObject.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class JDate : public java::lang::JObject {
 public:
  // 1970-01-01T00:00:00Z.
  static constexpr UtcDateTime UNIX_TIME{};

  // The current UTC time, at the platform clock's full resolution.
  JDate();
  explicit JDate(int64_t date) { SetTime(date); }
  explicit JDate(UtcDateTime date) { SetTime(date); }
  explicit JDate(LocalDateTime date) { SetTime(date); }

  // Milliseconds from UNIX_TIME to the instant, the fraction of a
  // millisecond dropped toward zero.
  int64_t GetTime() const noexcept;
  // The instant becomes UNIX_TIME plus `time` milliseconds.
  void SetTime(int64_t time);
  // The instant becomes `date` as it is.
  void SetTime(UtcDateTime date);
  // The instant becomes `date` read as the device's local time
  // (DeviceTimeZone).
  void SetTime(LocalDateTime date);
  // Every SetTime outside the years 1 to 9999 fails with
  // ArgumentOutOfRangeException and leaves the date unchanged.

  UtcDateTime GetDateTime() const noexcept { return date_; }

  std::shared_ptr<JDate> Clone() const { return std::make_shared<JDate>(date_); }

  // True for a JDate with the same GetTime().
  bool Equals(const java::lang::JObject* obj) const override;
  // The object's identity, not its instant.
  int32_t GetHashCode() const override;
  // The type's name.
  String ToString() const override { return u"java.util.JDate"; }

 private:
  UtcDateTime date_;
};

}  // namespace ardel::java::util
