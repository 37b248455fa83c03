// The process's runtime: exit, memory figures and garbage collection. One
// process-wide instance, made on first use.
#pragma once

#include <cstdint>

namespace ardel::java::lang {

class JRuntime {
 public:
  static JRuntime& GetRuntime();

  // Ends the process with `status` (normal process exit: static objects are
  // destroyed and streams flushed).
  [[noreturn]] void Exit(int32_t status);
  // The Android plugin bridge's figures (JavaPlugin::FreeMemory / TotalMemory), in bytes.
  int64_t FreeMemory();
  int64_t TotalMemory();
  // Memory is released as objects go; there is nothing to collect, and
  // nothing else is promised.
  void Gc() {}

 private:
  JRuntime() = default;
};

}  // namespace ardel::java::lang
