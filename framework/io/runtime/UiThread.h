// Work for the UI thread, as the framework runs it (the shell's facade offers
// these as IApplication::CheckUiThread and IApplication::RunOnUiThread). The
// UI thread is the installed UiThreadServices' (the shell's); without a shell
// every thread counts as the UI thread and work runs at once.
//
// On the UI thread work runs at once; from another thread it is queued and
// runs when the frame loop drains the queue, in the order queued. A caller
// that waits sleeps in 1 ms steps until its task has run and then gets its
// result or its failure.
#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/TypeName.h"
#include "framework/io/services/UiThreadServices.h"

namespace ardel::stage::ui {

class UiThread {
 public:
  UiThread() = delete;

  // Whether the caller runs on the UI thread: always while there is no
  // shell; never before the shell has recorded its UI thread.
  static bool CheckUiThread() { return Service<UiThreadServices>::Get()->OnUiThread(); }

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
    std::shared_ptr<UiThreadServices> ui = Service<UiThreadServices>::Get();
    if (ui->OnUiThread()) return RunHere(method, wait);

    auto task = std::make_shared<UiTask>();
    task->name = util::DemangledTypeName(typeid(F));
    if constexpr (std::is_void_v<R>) {
      task->run = std::move(method);
      ui->Enqueue(task);
      if (wait) AwaitTask(*task);
    } else {
      auto result = std::make_shared<std::optional<R>>();
      task->run = [method = std::move(method), result]() mutable { result->emplace(method()); };
      ui->Enqueue(task);
      if (!wait) return R{};
      AwaitTask(*task);
      return std::move(**result);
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

 private:
  static void AwaitTask(UiTask& task) {
    try {
      // Blocked for the whole wait, not only inside each sleep.
      java::lang::JThread::Waiting blocked;
      while (!task.finished.load()) java::lang::JThread::Sleep(1);
    } catch (...) {
      // The waiting thread is ending (abort or interrupt). The task may refer
      // to this thread's stack: it is withdrawn while still queued, and when
      // the UI thread already runs it, the caller stays until it is done.
      if (!task.Withdraw()) {
        while (!task.finished.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      throw;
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
};

}  // namespace ardel::stage::ui
