// The framework's system services: array copy, the millisecond clock, exit,
// garbage collection and the device property.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

class JSystem {
 public:
  // Copies `length` elements from `src` at `src_position` to `dst` at
  // `dst_position`. The arrays may be the same; overlapping ranges copy as if
  // through a temporary array. An absent array is an argument-null error; a
  // negative position or length, or a range outside either array, is an
  // out-of-range error; in every failure nothing is copied.
  template <class T>
  static void Arraycopy(const Array<T>& src, int32_t src_position, const Array<T>& dst, int32_t dst_position,
                        int32_t length) {
    if (src.IsNull()) throw ArgumentNullException("src");
    if (dst.IsNull()) throw ArgumentNullException("dst");
    if (src_position < 0 || dst_position < 0 || length < 0 ||
        static_cast<int64_t>(src_position) + length > src.Length() ||
        static_cast<int64_t>(dst_position) + length > dst.Length()) {
      throw ArgumentOutOfRangeException("Source or destination range lies outside the array.");
    }
    if (length == 0) return;
    T* from = src.data() + src_position;
    T* to = dst.data() + dst_position;
    if (src.SameAs(dst) && to > from) {
      std::copy_backward(from, from + length, to + length);
    } else {
      std::copy(from, from + length, to);
    }
  }

  // Milliseconds from 1970-01-01T00:00:00Z to now (UTC), the fraction dropped;
  // while the stepped clock is on, the stepped time instead.
  static int64_t CurrentTimeMillis();
  // The stepped clock of a replayed or captured run: from `startMillis` on,
  // every clock of the program reads a time that moves only by
  // AdvanceSteppedClock, so a run does not depend on the machine's speed.
  static void UseSteppedClock(int64_t startMillis);
  static void AdvanceSteppedClock(int64_t millis);
  static bool SteppedClock() { return stepped_.load(std::memory_order_acquire); }
  // Back to the real clock (tests).
  static void StopSteppedClock() { stepped_.store(false, std::memory_order_release); }
  // JRuntime::GetRuntime().Exit(status): ends the process.
  [[noreturn]] static void Exit(int32_t status);
  static void Gc();
  // "microedition.platform" and "Platform": the device's model. On this
  // desktop it is the machine's product name as the firmware reports it
  // (/sys/class/dmi/id/product_name), or "Linux PC" when there is none.
  // Any other key: absent.
  static String GetProperty(const String& key);

 private:
  static inline std::atomic<bool> stepped_{false};
  static inline std::atomic<int64_t> steppedMillis_{0};
};

}  // namespace ardel::java::lang
