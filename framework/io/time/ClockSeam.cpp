/*
 * Supplies the real clocks, sleep and threads by forwarding to JSystem, JThread and the system
 * clocks. Callers reach them through Current, so an installed seam can override each one.
 */
#include "framework/io/time/ClockSeam.h"

#include <time.h>

#include <chrono>

#include "framework/base/JSystem.h"

namespace ardel::stage::util {

int64_t ClockSeam::DeviceTimeMillis() { return java::lang::JSystem::CurrentTimeMillis(); }

int64_t ClockSeam::MonotonicMillis() {
  // With a stepped clock, elapsed time follows the same source as the device time.
  if (java::lang::JSystem::SteppedClock()) return java::lang::JSystem::CurrentTimeMillis();
  // CLOCK_BOOTTIME keeps counting through a suspend of the machine, which
  // CLOCK_MONOTONIC (and so std::chrono::steady_clock) does not.
  timespec ts{};
  if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) {
    // Nanoseconds are cut to whole milliseconds: 12 s and 345678901 ns give 12345.
    return static_cast<int64_t>(ts.tv_sec) * 1000 + static_cast<int64_t>(ts.tv_nsec) / 1000000;
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void ClockSeam::Sleep(int64_t millis) { java::lang::JThread::Sleep(millis); }

std::shared_ptr<java::lang::JThread> ClockSeam::StartThread(std::function<void()> body) {
  auto thread = std::make_shared<java::lang::JThread>(std::move(body));
  // The body may already be running, or done, before the caller stores the returned pointer.
  thread->Start();
  return thread;
}

std::shared_ptr<ClockSeam> ClockSeam::Current() { return Service<ClockSeam>::Get(); }

}  // namespace ardel::stage::util
