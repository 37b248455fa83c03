// The shell's clock in milliseconds: the steady counter, or a counter that a
// test installs (ManualTickSource) so that frame times, guards and waits can
// be driven, or the stepped clock of a stepped run (JSystem).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/base/JSystem.h"
#include "framework/io/time/TickStopwatch.h"

namespace ardel::stage::ui {

class ShellClock {
 public:
  ShellClock() = delete;

  // Milliseconds on the clock in use (the steady clock's start is arbitrary).
  static int64_t Now() {
    if (java::lang::JSystem::SteppedClock()) return java::lang::JSystem::CurrentTimeMillis();
    std::shared_ptr<util::TickSource> s = source_.load();
    if (!s) s = util::TickSource::System();
    const int64_t f = s->Frequency();
    const int64_t t = s->Ticks();
    return f >= 1000 ? t / (f / 1000) : t * 1000 / (f > 0 ? f : 1);
  }
  // Installs a counter (absent: back to the steady clock).
  static void Use(std::shared_ptr<util::TickSource> source) { source_.store(std::move(source)); }

 private:
  static inline std::atomic<std::shared_ptr<util::TickSource>> source_;
};

}  // namespace ardel::stage::ui
