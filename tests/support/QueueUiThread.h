// A UI thread of a test's own: the thread that made it; other threads' work
// waits in a queue until it drains it.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/io/services/UiThreadServices.h"

namespace ardel::testing {

class QueueUiThread : public stage::ui::UiThreadServices {
 public:
  using UiTask = stage::ui::UiTask;
  bool OnUiThread() override { return std::this_thread::get_id() == ui_; }
  void Enqueue(std::shared_ptr<UiTask> task) override {
    std::lock_guard<std::mutex> hold(lock_);
    tasks_.push_back(std::move(task));
  }
  // Runs queued tasks on the calling (UI) thread; answers how many ran.
  int Drain() {
    int ran = 0;
    for (;;) {
      std::shared_ptr<UiTask> task;
      {
        std::lock_guard<std::mutex> hold(lock_);
        if (tasks_.empty()) return ran;
        task = tasks_.front();
        tasks_.pop_front();
      }
      try {
        task->run();
      } catch (...) {
        task->error = std::current_exception();
      }
      task->finished.store(true);
      ++ran;
    }
  }

 private:
  std::thread::id ui_ = std::this_thread::get_id();
  std::mutex lock_;
  std::deque<std::shared_ptr<UiTask>> tasks_;
};

}  // namespace ardel::testing
