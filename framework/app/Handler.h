// A small delayed-post handler: actions posted now, at a time, or after a
// delay reach the UI thread (IApplication::RunOnUiThread without waiting).
// A worker thread exists only while timed posts are pending; it decides that
// the queue is empty and forgets itself under the queue's lock, so a post
// racing with its end is never left behind.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/JThread.h"

namespace ardel::stage::ui {

class Handler {
 public:
  static constexpr int64_t UNSET = std::numeric_limits<int64_t>::max();

  struct PostData {
    std::function<void()> start;
    int64_t uptimeMillis = UNSET;
    int64_t delayMillis = UNSET;
    int64_t beginTime = 0;
  };

  Handler() = default;
  ~Handler();
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;

  // Hands the action to the UI thread at once.
  bool Post(std::function<void()> action);
  // At the shell clock's time `uptimeMillis`.
  bool PostAtTime(std::function<void()> action, int64_t uptimeMillis);
  // After `delayMillis` from now.
  bool PostDelayed(std::function<void()> action, int64_t delayMillis);

  // Whether the worker runs (for tests).
  bool WorkerRunning();

 private:
  void Append(PostData data);
  void Work();

  std::mutex lock_;
  std::vector<PostData> postQueue_;
  std::shared_ptr<java::lang::JThread> thread_;
};

}  // namespace ardel::stage::ui
