// What the base runtime asks of the Java runtime through the Android plugin
// bridge: the default locale and time zone, zone offsets and memory figures.
// The bridge (framework/plugin, `JavaPlugin`) installs its services with
// Service<JavaPluginServices>::Install; until then, and on this desktop build,
// the services answer off the device: locale ja/JP, zone "Asia/Tokyo",
// offsets from the built-in zone table, and the memory figures of this
// process's own heap (the C allocator's arenas). JavaPluginCalls makes the
// calls the way the framework does: a call that fails falls back to the same
// answers.
#pragma once

#include <malloc.h>

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/base/UtcOffsetTable.h"

namespace ardel::stage::native {

class JavaPluginServices {
 public:
  virtual ~JavaPluginServices() = default;

  // [language, country].
  virtual Array<String> GetDefaultLocale() {
    ARDEL_DEFAULT_SERVED();
    return {u"ja", u"JP"};
  }
  virtual String GetDefaultTimeZone() {
    ARDEL_DEFAULT_SERVED();
    return u"Asia/Tokyo";
  }
  // The raw offset of the zone in milliseconds, without daylight saving.
  virtual int32_t GetUtcOffset(const String& timezone) {
    ARDEL_DEFAULT_SERVED();
    return UtcOffsetTable::Lookup(timezone);
  }
  // Off the device: the heap (bytes the allocator holds from the system)
  // minus what is in use, and the heap itself.
  virtual int64_t FreeMemory() {
    ARDEL_DEFAULT_SERVED();
    HeapFigures h = Heap();
    return h.size - h.used;
  }
  virtual int64_t TotalMemory() {
    ARDEL_DEFAULT_SERVED();
    return Heap().size;
  }

 protected:
  struct HeapFigures {
    int64_t size;
    int64_t used;
  };
  static HeapFigures Heap() {
    struct mallinfo2 mi = mallinfo2();
    int64_t size = static_cast<int64_t>(mi.arena + mi.hblkhd);
    int64_t used = static_cast<int64_t>(mi.uordblks + mi.hblkhd);
    return {size, used < size ? used : size};
  }
};

// The bridge's calls with their fallbacks (the `JavaPlugin` facade offers
// these under the same names).
class JavaPluginCalls {
 public:
  JavaPluginCalls() = delete;

  // Exactly two texts, [language, country]; whatever the services could not
  // give is "ja" and "JP".
  static Array<String> GetDefaultLocale() {
    Array<String> out{u"ja", u"JP"};
    Array<String> got;
    try {
      got = Services()->GetDefaultLocale();
    } catch (const Exception&) {
      return out;
    }
    for (int32_t i = 0; !got.IsNull() && i < 2 && i < got.Length(); ++i) {
      if (!got[i].IsNull()) out[i] = got[i];
    }
    return out;
  }

  static String GetDefaultTimeZone() {
    try {
      String id = Services()->GetDefaultTimeZone();
      if (!id.IsNull()) return id;
    } catch (const Exception&) {
    }
    return u"Asia/Tokyo";
  }

  static int32_t GetUtcOffset(const String& timezone) {
    try {
      return Services()->GetUtcOffset(timezone);
    } catch (const Exception&) {
      return UtcOffsetTable::Lookup(timezone);
    }
  }

  static int64_t FreeMemory() {
    try {
      return Services()->FreeMemory();
    } catch (const Exception&) {
      return JavaPluginServices().JavaPluginServices::FreeMemory();
    }
  }

  static int64_t TotalMemory() {
    try {
      return Services()->TotalMemory();
    } catch (const Exception&) {
      return JavaPluginServices().JavaPluginServices::TotalMemory();
    }
  }

  // The services in force.
  static std::shared_ptr<JavaPluginServices> Services() { return Service<JavaPluginServices>::Get(); }
};

}  // namespace ardel::stage::native
