/*
 * Makes zones by asking the plugin for an identifier's offset and checking it before a zone
 * exists; GetDefault lets a failure reach its caller, while GetTimeZone turns framework exceptions
 * into a null pointer.
 */
#include "framework/base/JTimeZone.h"

#include "framework/base/Exceptions.h"
#include "framework/base/services/JavaPluginServices.h"

namespace ardel::java::util {

using ardel::stage::native::JavaPluginCalls;

// Members initialise in declaration order, so utcOffset_ must stay declared before timezone_,
// which reads it.
JTimeZone::JTimeZone(const String& id) : id_(id), utcOffset_(CheckedOffset(id)), timezone_(id, utcOffset_) {}

int64_t JTimeZone::CheckedOffset(const String& id) {
  if (id.IsNull()) throw ArgumentNullException("The time zone identifier is absent.");
  int64_t offset = JavaPluginCalls::GetUtcOffset(id);
  if (offset % 60000 != 0) {
    throw ArgumentException("The offset of the time zone " + id.ToUtf8() + " is not a whole number of minutes.");
  }
  // Both bounds are inclusive: exactly 14 hours, 50400000 ms, passes, and 50460000 fails.
  if (offset > MAX_UTC_OFFSET || offset < -MAX_UTC_OFFSET) {
    throw ArgumentOutOfRangeException("The offset of the time zone " + id.ToUtf8() + " lies beyond 14 hours.");
  }
  return offset;
}

std::shared_ptr<JTimeZone> JTimeZone::GetDefault() {
  return std::make_shared<JTimeZone>(JavaPluginCalls::GetDefaultTimeZone());
}

std::shared_ptr<JTimeZone> JTimeZone::GetTimeZone(const String& ID) {
  try {
    return std::make_shared<JTimeZone>(ID);
  } catch (const Exception&) {
    return nullptr;
  }
}

}  // namespace ardel::java::util
