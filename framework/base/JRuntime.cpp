/*
 * Holds the single process-wide runtime object, ends the process through the C library, and passes
 * both memory queries straight on to the Java plugin bridge.
 */
#include "framework/base/JRuntime.h"

#include <cstdlib>

#include "framework/base/services/JavaPluginServices.h"

namespace ardel::java::lang {

JRuntime& JRuntime::GetRuntime() {
  static JRuntime* instance = new JRuntime;  // lives until the process ends
  return *instance;
}

void JRuntime::Exit(int32_t status) { std::exit(status); }

int64_t JRuntime::FreeMemory() { return stage::native::JavaPluginCalls::FreeMemory(); }

int64_t JRuntime::TotalMemory() { return stage::native::JavaPluginCalls::TotalMemory(); }

}  // namespace ardel::java::lang
