// A count of the work that runs beside the frame loop and whose end the loop
// waits for (loaders, form changes, saves). A stepped run settles each frame
// until the count is back to zero, so such work takes the same number of
// frames however fast the machine is; a normal run only counts.
#pragma once

#include <atomic>
#include <cstdint>

namespace ardel::java::lang {

class BackgroundWork {
 public:
  BackgroundWork() = delete;

  // One piece of work begins: counted from the thread that starts it, before
  // it starts, so the loop never sees it missing; End on the worker when done.
  static void Begin() { count_.fetch_add(1, std::memory_order_acq_rel); }
  static void End() { count_.fetch_sub(1, std::memory_order_acq_rel); }

  static int32_t Count() { return count_.load(std::memory_order_acquire); }

 private:
  static inline std::atomic<int32_t> count_{0};
};

}  // namespace ardel::java::lang
