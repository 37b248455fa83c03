// The application shell: the one shell object, its UI-thread task queue, the
// game's module, properties, data folder, scale and common control.
//
// What the lower areas need of it is declared in
// framework/io/services/UiThreadServices.h and ApplicationServices.h; the
// shell implements both and installs itself when it records its UI thread
// (RecordUiThread). The calls themselves are made as
// framework/io/runtime/UiThread.h and ApplicationCalls make them; the static
// members here are the shell's facade for them.
//
// The UI thread is the thread that started the shell. Work that must touch
// the host runs there through RunOnUiThread: on the UI thread it runs at
// once; from another thread it is queued under the UI-task lock and runs when
// the frame loop drains the queue (ExecuteUIMethods), in the order queued.
// While no shell exists, every thread counts as the UI thread and work runs
// at once.
#pragma once

#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/io/reflect/Assembly.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/CommonControl.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/UiThreadServices.h"

namespace ardel::stage::ui {

class IApplication : public ApplicationServices, public UiThreadServices {
 public:
  // A unit of UI work that answers an object. RunOnUiThread takes any
  // callable; its answer type is the callable's own.
  using UIMethod = std::function<std::any()>;

  // The single shell object, set when the application starts.
  static inline std::atomic<IApplication*> instance{nullptr};

  ~IApplication() override;
  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;

  // The application's data folder, set when the shell starts.
  String dataPath;

  // See UiThread::CheckUiThread.
  static bool CheckUiThread() { return UiThread::CheckUiThread(); }
  // See UiThread::RunOnUiThread.
  template <class F>
  static std::invoke_result_t<F&> RunOnUiThread(F method, bool wait) {
    return UiThread::RunOnUiThread(std::move(method), wait);
  }

  // Runs the queued tasks on the UI thread, first queued first, including
  // tasks queued meanwhile; a failing task does not stop the draining (its
  // failure goes to a waiting caller, and is logged with PRINT). Answers how
  // many tasks ran without failure.
  int32_t ExecuteUIMethods();

  // See ApplicationCalls.
  static Assembly GetEntryAssembly() { return ApplicationCalls::GetEntryAssembly(); }
  static String GetProperty(const String& key) { return ApplicationCalls::GetProperty(key); }
  static String GetDataPath() { return ApplicationCalls::GetDataPath(); }
  static float GetScaleRatio(bool forceAuto) { return ApplicationCalls::GetScaleRatio(forceAuto); }
  static CommonControl& GetCommonControl() { return ApplicationCalls::GetCommonControl(); }

  // UiThreadServices: the recorded UI thread (never before RecordUiThread)
  // and the queue.
  bool OnUiThread() override;
  void Enqueue(std::shared_ptr<UiTask> task) override;

  String DataPath() const override { return dataPath; }

 protected:
  IApplication() = default;

  // Makes the calling thread the UI thread and this object the instance and
  // the installed shell services.
  void RecordUiThread();

  // The host's answers.
  Assembly EntryAssembly() const override = 0;
  String Property(const String& key) const override = 0;
  float ScaleRatio(bool forceAuto) const override = 0;

 private:
  std::shared_ptr<java::lang::JThread> uiThread_;
  std::mutex lockUITask_;
  std::deque<std::shared_ptr<UiTask>> uiMethodTasks_;
};

}  // namespace ardel::stage::ui
