// Destruction of a layer's scene object after a delay: work queued with a
// delay runs once that much time has passed, checked every frame; work with
// no delay runs at once. Time comes from a tick source (the steady clock, or
// a manual one in tests). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/io/time/TickStopwatch.h"

namespace ardel::stage::ui {

class DeferredDestroy {
 public:
  DeferredDestroy() = delete;

  // Work with no delay runs here and now, and is never wrapped or queued
  // (a layer's disposal on most devices allocates nothing for it).
  template <class Work>
  static void Schedule(int32_t delayMilliseconds, Work&& destroy) {
    if (delayMilliseconds <= 0) {
      if constexpr (std::is_constructible_v<bool, const Work&>) {
        if (!static_cast<bool>(destroy)) return;
      }
      destroy();
      return;
    }
    Queue(delayMilliseconds, std::function<void()>(std::forward<Work>(destroy)));
  }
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
  static void Queue(int32_t delayMilliseconds, std::function<void()> destroy);
  static int64_t NowMilliseconds();

  static inline std::vector<Entry> pending_;
  static inline std::shared_ptr<util::TickSource> source_;
};

}  // namespace ardel::stage::ui
