// The Java runtime's answers the base runtime needs: the default locale and
// time zone, the raw offset of a zone and the heap's memory figures. On an
// Android device build they come from java.util.Locale, java.util.TimeZone
// and java.lang.Runtime through the bridge (each call on the UI thread, a
// failure reaching the caller unchanged); elsewhere from the built-in
// answers of JavaPluginServices (locale ja/JP, zone "Asia/Tokyo", the
// built-in zone table, this process's heap).
//
// The base runtime asks through framework/base/services/JavaPluginServices.h;
// the bridge installs JavaRuntimeServices (PluginServices.h), which answers
// with the operations here.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/services/JavaPluginServices.h"
#include "framework/plugin/PluginBase.h"

namespace ardel::stage::native {

class JavaPlugin : public JavaPluginCalls {
 public:
  JavaPlugin() = delete;

  // Binds the runtime classes (device builds); every operation does it
  // first while it has not run.
  static void Init();
  static Array<String> GetDefaultLocale();
  static String GetDefaultTimeZone();
  static int32_t GetUtcOffset(const String& timezone);
  static int64_t FreeMemory();
  static int64_t TotalMemory();

  // Back to the state before Init (tests).
  static void Reset();

 private:
  static void EnsureInit();
  static inline std::atomic<bool> init_{false};
  static inline std::mutex lock_;
  static inline JavaRef locale_, timeZone_, runtime_;
};

}  // namespace ardel::stage::native
