// The shell's UI-thread task queue and its installation as the lower areas'
// UI thread and shell services.
#include "framework/app/IApplication.h"

#include <exception>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

IApplication::~IApplication() {
  IApplication* self = this;
  instance.compare_exchange_strong(self, nullptr);
  Service<UiThreadServices>::Uninstall(this);
  Service<ApplicationServices>::Uninstall(this);
}

void IApplication::RecordUiThread() {
  uiThread_ = java::lang::JThread::CurrentThread();
  instance.store(this);
  Service<UiThreadServices>::InstallUnowned(this);
  Service<ApplicationServices>::InstallUnowned(this);
}

bool IApplication::OnUiThread() { return uiThread_ && java::lang::JThread::IsCurrentThread(uiThread_); }

void IApplication::Enqueue(std::shared_ptr<UiTask> task) {
  std::lock_guard<std::mutex> hold(lockUITask_);
  uiMethodTasks_.push_back(std::move(task));
}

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
                         UiThread::DescribeCurrentFailure());
      }
    }
    task->finished.store(true);
  }
}

}  // namespace ardel::stage::ui
