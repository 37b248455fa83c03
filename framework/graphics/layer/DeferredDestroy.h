// Destruction of a layer's scene object after a delay: work queued with a
// delay runs once that much time has passed, checked every frame; work with
// no delay runs at once. Time comes from a tick source (the steady clock, or
// a manual one in tests). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/io/time/TickStopwatch.h"

namespace ardel::stage::ui {

class DeferredDestroy {
 public:
  DeferredDestroy() = delete;

  static void Schedule(int32_t delayMilliseconds, std::function<void()> destroy);
  // Runs the work that is due, in the order queued.
  static void RunDue();
  static std::size_t Pending() { return pending_.size(); }
  // The clock (none: the steady clock).
  static void SetTickSource(std::shared_ptr<util::TickSource> source);

 private:
  struct Entry {
    int64_t due;
    std::function<void()> destroy;
  };
  static int64_t NowMilliseconds();

  static inline std::vector<Entry> pending_;
  static inline std::shared_ptr<util::TickSource> source_;
};

}  // namespace ardel::stage::ui
