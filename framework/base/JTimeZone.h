// JTimeZone: a named zone with one fixed offset from UTC, the zone's standard
// offset as the Android plugin reports it. Zones never observe daylight
// saving. Calendars share zones by reference (std::shared_ptr<JTimeZone>).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"

namespace ardel::java::util {

// A zone of one fixed offset without daylight-saving rules; its identifier,
// display name and standard name are one text.
class FixedOffsetZone {
 public:
  FixedOffsetZone(String id, int64_t baseUtcOffset) : id_(std::move(id)), baseUtcOffset_(baseUtcOffset) {}

  const String& Id() const noexcept { return id_; }
  const String& DisplayName() const noexcept { return id_; }
  const String& StandardName() const noexcept { return id_; }
  // Milliseconds east of UTC.
  int64_t BaseUtcOffset() const noexcept { return baseUtcOffset_; }

 private:
  String id_;
  int64_t baseUtcOffset_;
};

class JTimeZone {
 public:
  // The largest offset from UTC in either direction: 14 hours.
  static constexpr int64_t MAX_UTC_OFFSET = 14LL * 60 * 60 * 1000;

  // A zone of `id` with the plugin's standard offset for it (an identifier
  // the plugin does not know has the offset 0). An absent `id` is an
  // ArgumentNullException; an offset that is not a whole number of minutes
  // (ArgumentException) or lies beyond 14 hours (ArgumentOutOfRangeException)
  // fails, as does a failing plugin call.
  explicit JTimeZone(const String& id);

  // A new zone of the device's default zone identifier.
  static std::shared_ptr<JTimeZone> GetDefault();
  // A new zone of `ID`; absent when making it fails for any reason.
  static std::shared_ptr<JTimeZone> GetTimeZone(const String& ID);

  const String& GetID() const noexcept { return id_; }
  const String& ToString() const noexcept { return id_; }
  // Milliseconds east of UTC.
  int64_t UtcOffset() const noexcept { return utcOffset_; }

  // A new zone of the same identifier, which asks the plugin for the offset
  // again.
  std::shared_ptr<JTimeZone> Clone() const { return std::make_shared<JTimeZone>(id_); }

  const FixedOffsetZone& GetTimeZoneInfo() const noexcept { return timezone_; }

 private:
  static int64_t CheckedOffset(const String& id);

  String id_;
  int64_t utcOffset_;
  FixedOffsetZone timezone_;
};

}  // namespace ardel::java::util
