// The plugin bridge's Java-runtime facade. What the base runtime asks of it
// (locale, time zone, zone offsets, memory figures) is declared where base
// needs it: framework/base/services/JavaPluginServices.h, with the off-device
// answers and the fallbacks of a failing call. The bridge installs its
// implementation with Service<JavaPluginServices>::Install.
#pragma once

#include "framework/base/services/JavaPluginServices.h"

namespace ardel::stage::native {

// GetDefaultLocale, GetDefaultTimeZone, GetUtcOffset, FreeMemory and
// TotalMemory, each with its fallback, and Services().
class JavaPlugin : public JavaPluginCalls {
 public:
  JavaPlugin() = delete;
};

}  // namespace ardel::stage::native
