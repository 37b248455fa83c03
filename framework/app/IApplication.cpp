// The shell's UI-thread and update task queues, its waits and sleeps, the
// Updated event and its installation as the lower areas' UI thread and shell
// services.
#include "framework/app/IApplication.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/Handler.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/BackgroundWork.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeExit.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::ui {

// Runs work handed to the UI thread or to the frame's update step, and lets that thread wait
// without starving its own queue. Other threads enter through Enqueue, whose queue is locked;
// ExecuteUIMethods drains it from Wait, HostSettle and HostIdle. The update queue has no lock and
// belongs to the UI thread alone. RecordUiThread must come first, since until then OnUiThread
// answers false. Updated handlers live in an immutable list that is replaced as a whole, so
// raising the event takes no lock.
IApplication::IApplication() : handler_(std::make_unique<Handler>()) {}

IApplication::~IApplication() {
  // Goes first: the handler's end joins its worker, which may still be posting to the UI thread
  // through the services removed below.
  handler_.reset();
  IApplication* self = this;
  // Clears the pointer only while it still names this shell, so a newer instance stays in place.
  instance.compare_exchange_strong(self, nullptr);
  Service<UiThreadServices>::Uninstall(this);
  Service<ApplicationServices>::Uninstall(this);
  Service<util::LanguageHostServices>::Uninstall(languageHost_.get());
}

void IApplication::RecordUiThread() {
  // Stored before the services are installed, so a caller that reaches the shell through them
  // already finds the thread.
  uiThread_ = java::lang::JThread::CurrentThread();
  instance.store(this);
  Service<UiThreadServices>::InstallUnowned(this);
  Service<ApplicationServices>::InstallUnowned(this);
  Service<util::LanguageHostServices>::Install(languageHost_);
}

bool IApplication::OnUiThread() {
  // A settings class whose static fields start from a function asks this
  // before the application is made.
  if (!created_.load()) {
    util::Log::Print(
        u"アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか？");
  }
  return uiThread_ && java::lang::JThread::IsCurrentThread(uiThread_);
}

void IApplication::Enqueue(std::shared_ptr<UiTask> task) {
  std::lock_guard<std::mutex> hold(lockUITask_);
  uiMethodTasks_.push_back(std::move(task));
}

namespace {

// Runs one task, storing its failure; answers whether it succeeded. The
// abort signal passes (the waiting caller gets an error of its own).
bool RunTask(UiTask& task, const char16_t* where) {
  // A task its caller withdrew (the caller's thread ended) is dropped unrun.
  if (!task.Claim()) return false;
  try {
    task.run();
    // `finished` is stored last, with release order, so a thread that reads it with acquire order
    // also sees `error` and the task's results.
    task.finished.store(true, std::memory_order_release);
    return true;
  } catch (const java::lang::ThreadAbortSignal&) {
    task.error = std::make_exception_ptr(InvalidOperationException("the UI thread is ending"));
    task.finished.store(true, std::memory_order_release);
    throw;
  } catch (...) {
    task.error = std::current_exception();
    if (Config::PRINT) {
      util::Log::Print(String(where) + String::FromUtf8(task.name) + u":" + UiThread::DescribeCurrentFailure());
    }
  }
  task.finished.store(true, std::memory_order_release);
  return false;
}

}  // namespace

// The lock covers only the pop. A task may therefore call Enqueue, or drain the queue itself
// through Wait, without locking the mutex twice. With three tasks of which the second throws, all
// three run and the answer is 2.
int32_t IApplication::ExecuteUIMethods() {
  int32_t succeeded = 0;
  for (;;) {
    std::shared_ptr<UiTask> task;
    {
      std::lock_guard<std::mutex> hold(lockUITask_);
      if (uiMethodTasks_.empty()) return succeeded;
      task = std::move(uiMethodTasks_.front());
      uiMethodTasks_.pop_front();
    }
    if (RunTask(*task, u"ExecuteUIMethods:")) ++succeeded;
  }
}

bool IApplication::RunOnUpdate(std::function<void()> action) {
  if (update_) {
    // Run in place, the action throws straight to the caller; a queued one fails later, in
    // ExecuteUpdateMethods.
    action();
    return true;
  }
  auto task = std::make_shared<UiTask>();
  task->run = std::move(action);
  task->name = "update task";
  updateMethodTasks_.push_back(std::move(task));
  return false;
}

int32_t IApplication::ExecuteUpdateMethods() {
  int32_t succeeded = 0;
  while (!updateMethodTasks_.empty()) {
    std::shared_ptr<UiTask> task = std::move(updateMethodTasks_.front());
    // Removed before it runs, so a failing task is not tried again in the next frame.
    updateMethodTasks_.pop_front();
    if (!task) continue;
    if (RunTask(*task, u"ExecuteUpdateMethods:")) {
      ++succeeded;
    } else {
      // The rest waits for the next frame; the failure is the frame's error.
      std::rethrow_exception(task->error);
    }
  }
  return succeeded;
}

namespace {

// The clock of waits and sleeps: the shell's, except in a stepped run, whose
// clock stands still while the UI thread waits, so there the real one.
int64_t WaitClock() {
  if (!java::lang::JSystem::SteppedClock()) return ShellClock::Now();
  // The two clocks count from unrelated starting points, so only differences between readings mean
  // anything.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// The condition is tested before the timeout, so one that holds at the last look still wins. With
// interval 30 and timeout 100, the looks come at about 0, 30, 60, 90 and 120 ms, and the one at
// 120 gives up. An interval of 0 or less loops without sleeping.
bool IApplication::Wait(const WaitMethod& cond, int64_t interval, int64_t timeout) {
  const bool onUi = CheckUiThread();
  const int64_t start = WaitClock();
  bool result = false;
  // Also clears the flag when the condition, a queued task or the sleep throws.
  ScopeExit reset{[this, onUi] {
    if (onUi) isWaiting_.store(false);
  }};
  for (;;) {
    result = cond();
    if (result) break;
    if (timeout >= 1 && WaitClock() - start > timeout) break;
    if (onUi) {
      // Set again on every pass, because a task run below may call Wait itself, and that inner
      // call clears the flag when it ends.
      isWaiting_.store(true);
      ExecuteUIMethods();
      // The surfaces keep up with the screen while the UI thread waits.
      if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->DoAdjustSurfaceLayout();
    }
    if (interval > 0) java::lang::JThread::Sleep(interval);
  }
  return result;
}

void IApplication::HostSettle() {
  constexpr int64_t LIMIT_MS = 60000;
  const int64_t start = WaitClock();
  for (;;) {
    // Drained on each pass, since background work may itself be waiting for a UI task and would
    // otherwise never end.
    ExecuteUIMethods();
    if (java::lang::BackgroundWork::Count() <= 0) return;
    if (WaitClock() - start > LIMIT_MS) {
      util::Log::Error(u"The background work did not end within a minute; the run goes on");
      return;
    }
    java::lang::JThread::Sleep(1);
  }
}

void IApplication::HostIdle(int64_t millis) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
  for (;;) {
    // Tested anew at each step, because a task served here can itself end the application. The
    // queue gets one pass even when `millis` is 0.
    if (!splash_ && !bootError_ && !termination_.load()) ExecuteUIMethods();
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(1)));
  }
}

void IApplication::Sleep(int32_t ms) {
  const int64_t start = WaitClock();
  for (;;) {
    const int64_t now = WaitClock();
    // A clock that went backwards ends the sleep, as the elapsed time can no longer be told.
    if (now < start || now - start > ms) return;
    const int64_t t = WaitClock();
    if (auto surfaces = Service<SurfaceServices>::Installed()) {
      try {
        surfaces->DoAdjustSurfaceLayout();
      } catch (const Exception&) {
        Canvas::GetInstance()->LockAndUnlock();
      }
    }
    // The layout's time is taken off the slice: after 20 ms of layout 30 ms remain, and after 60
    // ms the sleep is skipped.
    const int64_t s = std::min<int64_t>(50, 50 - (WaitClock() - t));
    if (s >= 0) {
      try {
        // The extra 1 ms carries the clock past the strict test above: for `ms` 120 with 100
        // elapsed it sleeps 21, and 121 ends the loop. An interrupt only cuts the slice short,
        // while in Wait it reaches the caller.
        java::lang::JThread::Sleep(std::min<int64_t>(s, ms - (now - start) + 1));
      } catch (const ThreadInterruptedException&) {
      }
    }
    java::lang::JThread::Yield();
  }
}

// Builds a new list and swaps it in, leaving the published one untouched for threads that are
// reading it. A null handler or one already present changes nothing.
void IApplication::AddUpdatedEvent(const UpdatedHandler& handler) {
  if (!handler) return;
  auto old = updated_.load();
  for (;;) {
    auto next = std::make_shared<std::vector<UpdatedHandler>>();
    if (old) {
      for (const auto& h : *old)
        if (h == handler) return;
      *next = *old;
    }
    next->push_back(handler);
    std::shared_ptr<const std::vector<UpdatedHandler>> n = next;
    // A failed exchange loads the current list into `old`, so the next pass repeats the duplicate
    // test against what another thread has just published.
    if (updated_.compare_exchange_weak(old, n)) return;
  }
}

void IApplication::RemoveUpdatedEvent(const UpdatedHandler& handler) {
  auto old = updated_.load();
  for (;;) {
    if (!old) return;
    auto next = std::make_shared<std::vector<UpdatedHandler>>();
    for (const auto& h : *old)
      if (h != handler) next->push_back(h);
    std::shared_ptr<const std::vector<UpdatedHandler>> n = next;
    // Removing the last handler publishes an empty list, not null; both raise nothing.
    if (updated_.compare_exchange_weak(old, n)) return;
  }
}

// Works on the list as it was at the start: a handler removed meanwhile is still called this time,
// and one added waits for the next raise. A handler that throws keeps the later ones from running.
void IApplication::RaiseUpdated() {
  auto list = updated_.load();
  if (!list) return;
  for (const auto& h : *list) (*h)(*this);
}

void IApplication::RunFrameHook() { languageHost_->RunFrameHook(); }

Handler& IApplication::GetHandler() { return *handler_; }

void IApplication::CopyDirectory(const String& src, const String& dst) {
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const io::FileSystem::Path from(src.ToUtf8());
  const io::FileSystem::Path to(dst.ToUtf8());
  // Tested before anything is created, so a missing source leaves no empty `dst` behind.
  if (!fs->IsFolder(from)) return;
  fs->CreateFolders(to);
  // Every file at every depth, each into the same place under `dst`.
  for (const auto& rel : fs->ListFiles(from)) {
    // `rel` may lie several folders deep: "a/b/x.dat" needs "a/b" under `dst` before it can be
    // written.
    fs->CreateFolders((to / rel).parent_path());
    fs->WriteFile(to / rel, fs->ReadFile(from / rel));
  }
}

}  // namespace ardel::stage::ui
