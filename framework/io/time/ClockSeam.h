// The clocks, the sleep and the thread start that the trusted clock
// (ClockTime) runs on. The built-in seam uses the real ones; a test installs
// a seam of its own so that the clock's ticks and the refresh's waits run
// without waiting, and so that it can join the threads the clock starts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/JThread.h"
#include "framework/base/Service.h"

namespace ardel::stage::util {

class ClockSeam {
 public:
  virtual ~ClockSeam() = default;

  // The device's wall clock: milliseconds since 1970-01-01 00:00 UTC. The
  // user can set it forwards or backwards.
  virtual int64_t DeviceTimeMillis();
  // Milliseconds since an arbitrary start, never going back. It counts on
  // while the machine sleeps and ignores changes of the device clock
  // (CLOCK_BOOTTIME).
  virtual int64_t MonotonicMillis();
  // Sleeps the calling thread (JThread::Sleep, so it ends the thread once the
  // application terminates).
  virtual void Sleep(int64_t millis);
  // Makes a JThread running `body`, starts it and answers it.
  virtual std::shared_ptr<java::lang::JThread> StartThread(std::function<void()> body);

  // Installs a seam (absent: back to the real clocks).
  static void Install(std::shared_ptr<ClockSeam> seam) { Service<ClockSeam>::Install(std::move(seam)); }
  // The seam in force.
  static std::shared_ptr<ClockSeam> Current();
};

}  // namespace ardel::stage::util
