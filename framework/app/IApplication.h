// What the lower areas need of the application shell: the one shell object,
// its UI-thread task queue, the game's module, properties, data folder, scale
// and common control.
//
// The UI thread is the thread that started the shell (RecordUiThread). Work
// that must touch the host runs there through RunOnUiThread: on the UI thread
// it runs at once; from another thread it is queued under the UI-task lock and
// runs when the frame loop drains the queue (ExecuteUIMethods), in the order
// queued. A caller that waits sleeps in 1 ms steps until its task has run and
// then gets its result or its failure. While no shell exists (tools, tests of
// lower areas), every thread counts as the UI thread and work runs at once.
#pragma once

#include <any>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/app/ApplicationManager.h"
#include "framework/app/Assembly.h"
#include "framework/app/CommonControl.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/TypeName.h"

namespace ardel::stage::ui {

class IApplication {
 public:
  // A unit of UI work that answers an object. RunOnUiThread takes any
  // callable; its answer type is the callable's own.
  using UIMethod = std::function<std::any()>;

  // The single shell object, set when the application starts.
  static inline std::atomic<IApplication*> instance{nullptr};

  virtual ~IApplication() {
    IApplication* self = this;
    instance.compare_exchange_strong(self, nullptr);
  }
  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;

  // The application's data folder, set when the shell starts.
  String dataPath;

  // Whether the caller runs on the UI thread: always while there is no
  // shell; never before the shell has recorded its UI thread.
  static bool CheckUiThread() {
    IApplication* app = instance.load();
    return app == nullptr || app->OnUiThread();
  }

  // Runs `method` on the UI thread and answers its result (a function
  // without result answers nothing). On the UI thread it runs at once; a
  // failure is raised again when `wait` is set, else dropped (a function's
  // failure is logged with PRINT as "RunOnUiThread:<function>:<failure>")
  // and none (the zero value) is answered. From another thread it is queued;
  // without `wait` none is answered at once and failures stay on the UI
  // thread; with `wait` the caller sleeps in 1 ms steps until it has run,
  // then raises its failure again or answers its result. `method` is moved
  // into the queue, so it must own what it uses unless `wait` is set.
  template <class F>
  static std::invoke_result_t<F&> RunOnUiThread(F method, bool wait) {
    using R = std::invoke_result_t<F&>;
    IApplication* app = instance.load();
    if (app == nullptr || app->OnUiThread()) return RunHere(method, wait);

    auto task = std::make_shared<MethodTask>();
    task->name = util::DemangledTypeName(typeid(F));
    if constexpr (std::is_void_v<R>) {
      task->run = std::move(method);
      app->Enqueue(task);
      if (wait) AwaitTask(*task);
    } else {
      auto result = std::make_shared<std::optional<R>>();
      task->run = [method = std::move(method), result]() mutable { result->emplace(method()); };
      app->Enqueue(task);
      if (!wait) return R{};
      AwaitTask(*task);
      return std::move(**result);
    }
  }

  // Runs the queued tasks on the UI thread, first queued first, including
  // tasks queued meanwhile; a failing task does not stop the draining (its
  // failure goes to a waiting caller, and is logged with PRINT). Answers how
  // many tasks ran without failure.
  int32_t ExecuteUIMethods() {
    int32_t succeeded = 0;
    for (;;) {
      std::shared_ptr<MethodTask> task;
      {
        std::lock_guard<std::mutex> hold(lockUITask_);
        if (uiMethodTasks_.empty()) return succeeded;
        task = std::move(uiMethodTasks_.front());
        uiMethodTasks_.pop_front();
      }
      try {
        task->run();
        ++succeeded;
      } catch (const java::lang::ThreadAbortSignal&) {
        task->error = std::make_exception_ptr(InvalidOperationException("the UI thread is ending"));
        task->finished.store(true);
        throw;
      } catch (...) {
        task->error = std::current_exception();
        if (Config::PRINT) {
          util::Log::Print(String(u"ExecuteUIMethods:") + String::FromUtf8(task->name) + u":" +
                           DescribeCurrentFailure());
        }
      }
      task->finished.store(true);
    }
  }

  // The game's module: the hosted game's while one is loaded, else the
  // module the shell found at start (an empty one while there is no shell).
  static Assembly GetEntryAssembly() {
    if (std::shared_ptr<const Assembly> hosted = ApplicationManager::CurrentAssembly()) return *hosted;
    IApplication* app = instance.load();
    return app ? app->EntryAssembly() : Assembly{};
  }
  // A system property: "microedition.platform" or "Platform" give the
  // device model; absent for what the shell does not know.
  static String GetProperty(const String& key) {
    IApplication* app = instance.load();
    return app ? app->Property(key) : String();
  }
  static String GetDataPath() {
    IApplication* app = instance.load();
    return app ? app->dataPath : String();
  }
  // The user-interface scale in percent (100 while there is no shell).
  static float GetScaleRatio(bool forceAuto) {
    IApplication* app = instance.load();
    return app ? app->ScaleRatio(forceAuto) : 100.0f;
  }
  static CommonControl& GetCommonControl() {
    IApplication* app = instance.load();
    static CommonControl none;
    return app ? app->commonControl_ : none;
  }

 protected:
  IApplication() = default;

  // Makes the calling thread the UI thread and this object the instance.
  void RecordUiThread() {
    uiThread_ = java::lang::JThread::CurrentThread();
    instance.store(this);
  }

  // The host's answers.
  virtual Assembly EntryAssembly() const = 0;
  virtual String Property(const String& key) const = 0;
  virtual float ScaleRatio(bool forceAuto) const = 0;

 private:
  struct MethodTask {
    std::function<void()> run;
    std::string name;
    std::exception_ptr error;
    std::atomic<bool> finished{false};
  };

  bool OnUiThread() const { return uiThread_ && java::lang::JThread::IsCurrentThread(uiThread_); }

  void Enqueue(std::shared_ptr<MethodTask> task) {
    std::lock_guard<std::mutex> hold(lockUITask_);
    uiMethodTasks_.push_back(std::move(task));
  }

  static void AwaitTask(const MethodTask& task) {
    {
      // Blocked for the whole wait, not only inside each sleep.
      java::lang::JThread::Waiting blocked;
      while (!task.finished.load()) java::lang::JThread::Sleep(1);
    }
    if (task.error) std::rethrow_exception(task.error);
  }

  template <class F>
  static std::invoke_result_t<F&> RunHere(F& method, bool wait) {
    using R = std::invoke_result_t<F&>;
    try {
      return method();
    } catch (const java::lang::ThreadAbortSignal&) {
      throw;
    } catch (...) {
      if constexpr (!std::is_void_v<R>) {
        if (Config::PRINT) {
          util::Log::Print(String(u"RunOnUiThread:") + String::FromUtf8(util::DemangledTypeName(typeid(F))) + u":" +
                           DescribeCurrentFailure());
        }
        if (wait) throw;
        return R{};
      } else {
        if (wait) throw;
      }
    }
  }

  // The text of the exception being handled.
  static String DescribeCurrentFailure() {
    try {
      throw;
    } catch (const std::exception& e) {
      return util::Log::ExceptionText(e);
    } catch (...) {
      return u"unknown failure";
    }
  }

  std::shared_ptr<java::lang::JThread> uiThread_;
  std::mutex lockUITask_;
  std::deque<std::shared_ptr<MethodTask>> uiMethodTasks_;
  CommonControl commonControl_;
};

}  // namespace ardel::stage::ui
