// The device's own local time-zone rules, from the system time-zone database
// (/usr/share/zoneinfo): the zone the system is set to, or the one a host or
// a test picked by name. Daylight saving and historical offsets apply here,
// unlike the fixed-offset zones of JTimeZone.
#pragma once

#include "framework/base/DateTime.h"
#include "framework/base/String.h"

namespace ardel::java::util {

class DeviceTimeZone {
 public:
  DeviceTimeZone() = delete;

  // The UTC date-time of a local wall-clock reading. A reading that occurs
  // twice (when the clocks go back) is taken as the later one, standard
  // time; one that is skipped (when they go forward) takes the offset in
  // force before the change. The result may lie outside the years 1 to 9999.
  static UtcDateTime ToUtc(LocalDateTime local);

  // The identifier of the zone in force ("Asia/Tokyo").
  static String Name();

  // Uses the named zone of the database from now on; an absent name goes
  // back to the system's zone. A name the database does not know is an
  // ArgumentException and changes nothing.
  static void Use(const String& name);
};

}  // namespace ardel::java::util
