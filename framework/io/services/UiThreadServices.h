// What the lower areas need of the application shell's UI thread: whether the
// caller runs on it, and a queue for work that must run there. The shell
// (framework/app, `IApplication`) installs itself when it records its UI
// thread. While no shell is installed (tools, tests of lower areas) every
// thread counts as the UI thread and work runs at once.
// framework/io/runtime/UiThread.h makes the calls the way the framework does.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

// One unit of UI work: it runs once on the UI thread, which then stores its
// failure (if any) and sets `finished`. A caller that stops waiting for it
// (its thread is ending) withdraws it while it is still queued, so work that
// refers to the caller's stack never runs after the caller left: the UI
// thread claims a task with Claim before running it and skips a withdrawn one.
struct UiTask {
  std::function<void()> run;
  std::string name;
  std::exception_ptr error;
  std::atomic<bool> finished{false};

  // Whether the UI thread (to run it) or the caller (to withdraw it) took the
  // task; each side takes it once, and only the first gets it.
  std::atomic<bool> taken{false};
  // The UI thread's claim: false when the caller withdrew the task.
  bool Claim() { return !taken.exchange(true); }
  // The caller's withdrawal: false when the UI thread already runs it.
  bool Withdraw() { return !taken.exchange(true); }
};

class UiThreadServices {
 public:
  virtual ~UiThreadServices() = default;

  // Whether the caller runs on the UI thread.
  virtual bool OnUiThread() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // Queues `task` for the UI thread (without a shell: runs it at once).
  virtual void Enqueue(std::shared_ptr<UiTask> task) {
    ARDEL_DEFAULT_SERVED();
    task->Claim();
    task->run();
    task->finished.store(true);
  }
};

}  // namespace ardel::stage::ui
