/*
 * Keeps one UTC instant within the years 1 to 9999. The setters check before they assign, and
 * local readings are converted to UTC and then stored by the UTC setter.
 */
#include "framework/base/JDate.h"

#include <chrono>

#include "framework/base/DeviceTimeZone.h"
#include "framework/base/Exceptions.h"
#include "framework/base/IdentityHash.h"

namespace ardel::java::util {

namespace {

constexpr int64_t MIN_MILLIS = MIN_DATE_TICKS.count() / TICKS_PER_MILLISECOND;
constexpr int64_t MAX_MILLIS = MAX_DATE_TICKS.count() / TICKS_PER_MILLISECOND;

[[noreturn]] void DateOutOfRange() {
  throw ArgumentOutOfRangeException("The date-time lies outside the years 1 to 9999.");
}

}  // namespace

JDate::JDate() : date_(date::floor<Ticks>(std::chrono::system_clock::now())) {}

int64_t JDate::GetTime() const noexcept { return date_.time_since_epoch().count() / TICKS_PER_MILLISECOND; }

void JDate::SetTime(int64_t time) {
  // Checked before the multiplication below, which could otherwise overflow for large values.
  if (time < MIN_MILLIS || time > MAX_MILLIS) DateOutOfRange();
  date_ = UtcDateTime{Ticks{time * TICKS_PER_MILLISECOND}};
}

void JDate::SetTime(UtcDateTime date) {
  if (!InDateRange(date.time_since_epoch())) DateOutOfRange();
  date_ = date;
}

void JDate::SetTime(LocalDateTime date) {
  // A day either side covers every zone offset; beyond that no zone brings
  // the reading back into the range.
  constexpr Ticks day = std::chrono::hours{24};
  Ticks t = date.time_since_epoch();
  if (t < MIN_DATE_TICKS - day || t > MAX_DATE_TICKS + day) DateOutOfRange();
  // The conversion may still land outside the range by some hours; the UTC overload makes the
  // exact check.
  SetTime(DeviceTimeZone::ToUtc(date));
}

// Dates that differ only below the millisecond are equal.
bool JDate::Equals(const java::lang::JObject* obj) const {
  auto other = dynamic_cast<const JDate*>(obj);
  return other != nullptr && other->GetTime() == GetTime();
}

int32_t JDate::GetHashCode() const { return IdentityHash(this); }

}  // namespace ardel::java::util
