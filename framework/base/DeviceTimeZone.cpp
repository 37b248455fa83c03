#include "framework/base/DeviceTimeZone.h"

#include <atomic>
#include <exception>
#include <string>

#include <date/tz.h>

#include "framework/base/Exceptions.h"

namespace ardel::java::util {

namespace {

// The zone picked by Use; nullptr for the system's zone. Zones of the
// database live as long as the program.
std::atomic<const date::time_zone*> chosen{nullptr};

// The system's zone, or UTC when the system names none the database knows.
const date::time_zone* SystemZone() {
  static const date::time_zone* const zone = []() -> const date::time_zone* {
    try {
      return date::current_zone();
    } catch (const std::exception&) {
    }
    try {
      return date::locate_zone("Etc/UTC");
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return zone;
}

const date::time_zone* Zone() {
  const date::time_zone* z = chosen.load();
  return z ? z : SystemZone();
}

}  // namespace

UtcDateTime DeviceTimeZone::ToUtc(LocalDateTime local) {
  const date::time_zone* zone = Zone();
  if (zone == nullptr) return UtcDateTime{local.time_since_epoch()};
  date::local_info info = zone->get_info(date::floor<std::chrono::seconds>(local));
  std::chrono::seconds offset = info.result == date::local_info::ambiguous ? info.second.offset : info.first.offset;
  return UtcDateTime{local.time_since_epoch() - Ticks{offset}};
}

String DeviceTimeZone::Name() {
  const date::time_zone* zone = Zone();
  return zone ? String::FromUtf8(zone->name()) : String(u"Etc/UTC");
}

void DeviceTimeZone::Use(const String& name) {
  if (name.IsNull()) {
    chosen.store(nullptr);
    return;
  }
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(name.ToUtf8());
  } catch (const std::exception&) {
    throw ArgumentException("Unknown time zone: " + name.ToUtf8());
  }
  chosen.store(zone);
}

}  // namespace ardel::java::util
