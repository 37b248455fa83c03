// The delayed-post handler's worker.
#include "framework/app/Handler.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/app/ShellClock.h"

namespace ardel::stage::ui {

// Keeps timed actions in one queue that a worker scans, and passes each to the UI thread once it
// is due. Untimed posts skip the queue. `lock_` guards both the queue and `thread_`, where null
// means the next append must start a worker. The destructor joins outside the lock, because the
// worker needs that lock to find the queue empty and end.
Handler::~Handler() {
  std::shared_ptr<java::lang::JThread> t;
  {
    std::lock_guard<std::mutex> hold(lock_);
    postQueue_.clear();
    t = thread_;
  }
  if (t && !java::lang::JThread::IsCurrentThread(t)) {
    t->Interrupt();
    try {
      t->Join();
    } catch (const Exception&) {
    }
  }
}

bool Handler::Post(std::function<void()> action) {
  UiThread::RunOnUiThread(std::move(action), false);
  return true;
}

bool Handler::PostAtTime(std::function<void()> action, int64_t uptimeMillis) {
  PostData d;
  d.start = std::move(action);
  d.uptimeMillis = uptimeMillis;
  Append(std::move(d));
  return true;
}

bool Handler::PostDelayed(std::function<void()> action, int64_t delayMillis) {
  PostData d;
  d.start = std::move(action);
  d.delayMillis = delayMillis;
  Append(std::move(d));
  return true;
}

bool Handler::WorkerRunning() {
  std::lock_guard<std::mutex> hold(lock_);
  return static_cast<bool>(thread_);
}

void Handler::Append(PostData data) {
  data.beginTime = ShellClock::Now();
  std::lock_guard<std::mutex> hold(lock_);
  postQueue_.push_back(std::move(data));
  if (!thread_) {
    thread_ = std::make_shared<java::lang::JThread>([this] { Work(); });
    thread_->Start();
  }
}

void Handler::Work() {
  for (;;) {
    std::vector<std::function<void()>> due;
    // Append does not wake a sleeping worker, so this cap bounds how long a new post goes unseen.
    // A delay of 2500 ms is looked at with 2500, 1500 and 500 ms left, then runs.
    int64_t wait = 1000;
    {
      std::lock_guard<std::mutex> hold(lock_);
      const int64_t now = ShellClock::Now();
      for (auto it = postQueue_.begin(); it != postQueue_.end();) {
        // UNSET is the largest value, so a time that was not given never wins the minimum.
        int64_t left = UNSET;
        if (it->uptimeMillis != UNSET) left = it->uptimeMillis - now;
        if (it->delayMillis != UNSET) left = std::min(left, it->beginTime + it->delayMillis - now);
        if (left <= 0) {
          due.push_back(std::move(it->start));
          it = postQueue_.erase(it);
        } else {
          wait = std::min(wait, left);
          ++it;
        }
      }
      // The emptiness test and the worker's end are one step under the lock:
      // a post after it starts a new worker.
      if (postQueue_.empty() && due.empty()) {
        thread_.reset();
        return;
      }
    }
    // Posted after the lock is released, in queue order.
    for (auto& f : due) Post(std::move(f));
    if (!due.empty()) continue;
    if (wait >= 1) {
      try {
        java::lang::JThread::Sleep(wait);
      } catch (const Exception&) {
        // Interrupted by the handler's end: look at the queue again.
      }
    }
  }
}

}  // namespace ardel::stage::ui
