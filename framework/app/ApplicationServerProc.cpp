// The outbox sender thread and the server procedure routine of the shell.
#include <exception>
#include <memory>
#include <utility>

#include "framework/app/IApplication.h"
#include "framework/app/Routine.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/WebRequestServices.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeExit.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelBaseServices.h"

namespace ardel::stage::ui {
namespace {

using system::ArdelBaseServices;
using util::Log;

// A request of the built-in services: there is no network, so it has failed.
class NoNetworkRequest : public WebFormRequest {
 public:
  // Never done but always in error, so a wait on it ends at its first step and ServerProcRoutine
  // answers the empty string.
  bool IsDone() override { return false; }
  bool IsError() override { return true; }
  String Text() override { return String::Empty(); }
  void Cancel() override {}
};

double NowSeconds() { return static_cast<double>(ShellClock::Now()) / 1000.0; }

// Waits, one step per MoveNext, until the request is done or failed or the time is up. It does not
// tell which of these happened; the caller asks the request itself.
class TimeOutRoutine : public Routine {
 public:
  TimeOutRoutine(std::shared_ptr<WebFormRequest> request, double timeout)
      : request_(std::move(request)), timeout_(timeout) {}

  bool MoveNext() override {
    if (disposed_) return false;
    switch (step_) {
      case 0:
        // The time runs from the first step, not from construction: begun at 5.0 s with a timeout
        // of 10, the wait gives up at 15.0 s.
        begin_ = NowSeconds();
        step_ = 1;
        [[fallthrough]];
      case 1:
        if (request_->IsDone() || request_->IsError()) {
          step_ = 2;
          // Answers true once more, so the routine ends on the step after the one that saw the
          // request finish.
          return true;
        }
        if (NowSeconds() - begin_ < timeout_) return true;
        // The request runs on; its reply, when it comes, is nobody's.
        Log::HostLog(u"TimeOut");
        step_ = 2;
        return true;
      default:
        step_ = 3;
        return false;
    }
  }

 private:
  std::shared_ptr<WebFormRequest> request_;
  double timeout_;
  double begin_ = 0.0;
  int step_ = 0;
};

// Posts the keys as a form, waits for the reply and leaves its text in ret_. Both app_ and ret_
// are references, so what they refer to must outlive the routine, and procedures running side by
// side write the same string.
class ServerProcRoutine : public Routine {
 public:
  ServerProcRoutine(IApplication& app, String url, Array<String> keys, String& ret)
      : app_(app), url_(std::move(url)), keys_(std::move(keys)), ret_(ret) {}

  bool MoveNext() override {
    if (disposed_ || ended_) return false;
    // The first step sends the request; later steps find it there and only wait.
    if (!request_) {
      WebRequestServices::Fields fields;
      const int32_t n = keys_.IsNull() ? 0 : keys_.Length();
      for (int32_t i = 0; i < n; ++i) {
        // Fields are numbered from 1: two keys go out as keyword1 and keyword2.
        fields.emplace_back(String(u"keyword") + String::FromUtf8(std::to_string(i + 1)), keys_[i]);
      }
      auto services = Service<WebRequestServices>::Get();
      request_ = services->PostForm(services->GetHttpsUrl(url_), fields);
      wait_ = IApplication::CheckTimeOut(request_, IApplication::TIMEOUT_SEC);
    }
    // The inner wait is stepped from here and is not in the application's routine list, so it
    // advances together with this routine.
    if (wait_->MoveNext()) return true;
    // The error is asked first and empties the result. After a time-out with the request still
    // running neither branch applies, and ret_ keeps its former text.
    if (request_->IsError()) {
      ret_ = String::Empty();
    } else if (request_->IsDone()) {
      ret_ = request_->Text();
    }
    ended_ = true;
    (void)app_;
    return false;
  }

  void Dispose() override {
    // Cancels only a request that was sent and whose routine has not yet ended.
    if (!disposed_ && !ended_ && request_) request_->Cancel();
    Routine::Dispose();
  }

 private:
  IApplication& app_;
  String url_;
  Array<String> keys_;
  String& ret_;
  std::shared_ptr<WebFormRequest> request_;
  std::shared_ptr<Routine> wait_;
  bool ended_ = false;
};

}  // namespace

std::shared_ptr<WebFormRequest> WebRequestServices::PostForm(const String& url, const Fields& fields) {
  (void)url, (void)fields;
  return std::make_shared<NoNetworkRequest>();
}

String WebRequestServices::GetHttpsUrl(const String& url) {
  if (url.IsNull()) return url;
  const std::u16string_view v = url.view();
  if (v.substr(0, 7) == u"http://") return String(u"https://") + String(std::u16string(v.substr(7)));
  return url;
}

void IApplication::StartAsyncConnectThread() {
  std::shared_ptr<ArdelBaseServices> kb = Service<ArdelBaseServices>::Get();
  if (!kb) return;
  // Held to the end of the method, so testing for a running sender and storing the new one are a
  // single step and two callers cannot start two threads.
  std::lock_guard<std::mutex> hold(asyncConnectLock_);
  if (ExecuteAsyncConnectThread_) return;
  if (!kb->IsLogin() || kb->GetAsyncConnectNum() <= 0) return;
  // The thread uses this application by plain pointer, so the application must stay alive until
  // JoinAsyncConnectThread has returned.
  auto thread = std::make_shared<java::lang::JThread>([this] { ExecuteAsyncConnectMethod(); });
  // Stored before Start and under the lock: the sender takes the same lock to clear this field, so
  // it cannot do so too early.
  ExecuteAsyncConnectThread_ = thread;
  lastAsyncConnectThread_ = thread;
  thread->Start();
}

void IApplication::ExecuteAsyncConnectMethod() {
  std::shared_ptr<ArdelBaseServices> kb = Service<ArdelBaseServices>::Get();
  std::unique_ptr<system::ConnectionScope> scope = kb->ReadyConnection();
  try {
    kb->ExecuteAsyncConnects();
  } catch (const std::exception&) {
    // Send errors are dropped: the queued requests stay for the next start.
  }
  {
    std::lock_guard<std::mutex> hold(asyncConnectLock_);
    // From here on a new sender may start. lastAsyncConnectThread_ still holds this thread, so it
    // can be joined while it finishes the steps below.
    ExecuteAsyncConnectThread_ = nullptr;
  }
  if (scope) scope->Dispose();
  // The save goes through the UI thread rather than running on the sender; the lambda holds its
  // own reference to the service.
  RunOnUiThread([kb] { kb->Save(); }, true);
}

bool IApplication::IsAsyncConnectRunning() const {
  std::lock_guard<std::mutex> hold(asyncConnectLock_);
  return ExecuteAsyncConnectThread_ != nullptr;
}

void IApplication::JoinAsyncConnectThread() {
  std::shared_ptr<java::lang::JThread> thread;
  {
    std::lock_guard<std::mutex> hold(asyncConnectLock_);
    // The pointer is copied under the lock but joined outside it: the sender needs this lock to
    // finish, so joining while holding it would never return.
    thread = lastAsyncConnectThread_;
  }
  if (thread) thread->Join();
}

std::shared_ptr<Routine> IApplication::DoProcOnSrv(const String& url, const Array<String>& keys) {
  // Nothing is sent until the routine's first step. The reply lands in ret_, which GetRetOfSrvProc
  // reads.
  return std::make_shared<ServerProcRoutine>(*this, url, keys, ret_);
}

std::shared_ptr<Routine> IApplication::CheckTimeOut(std::shared_ptr<WebFormRequest> request, double timeout) {
  if (!request) throw ArgumentNullException("CheckTimeOut: the request is absent");
  return std::make_shared<TimeOutRoutine>(std::move(request), timeout);
}

void IApplication::StartRoutine(std::shared_ptr<Routine> routine) {
  if (routine) routines_.push_back(std::move(routine));
}

void IApplication::ResumeRoutines() {
  // Routines started during this step run from the next frame on. The
  // step's two lists are kept between frames for their storage (a nested
  // step uses lists of its own), so a frame with routines running keeps
  // them without allocating.
  std::vector<std::shared_ptr<Routine>> running, kept;
  // A routine may itself call ResumeRoutines; only the outermost call borrows the kept lists.
  const bool outer = !resumingRoutines_;
  if (outer) {
    resumingRoutines_ = true;
    running.swap(routinesRunning_);
    kept.swap(routinesKept_);
    // Room for the routines of a busy frame (a payment's coins each fly
    // on one) in the three lists that take turns holding them.
    for (auto* list : {&running, &kept, &routines_})
      if (list->capacity() < kRoutineRoom) list->reserve(kRoutineRoom);
  }
  ScopeExit giveBack{[&] {
    if (!outer) return;
    // Clearing before the swap drops the references to the routines, so the stored lists keep room
    // and no objects. As a scope guard this also runs when the failure is rethrown.
    running.clear();
    kept.clear();
    running.swap(routinesRunning_);
    kept.swap(routinesKept_);
    resumingRoutines_ = false;
  }};
  // Leaves routines_ empty, so a StartRoutine during the loop does not disturb the list being
  // walked.
  running.swap(routines_);
  std::exception_ptr failure;
  for (auto& r : running) {
    // After a failure the remaining routines are not stepped but stay for the next frame; the one
    // that failed is dropped.
    if (failure) {
      kept.push_back(r);
      continue;
    }
    try {
      if (r->MoveNext()) kept.push_back(r);
    } catch (const Exception&) {
      failure = std::current_exception();
    }
  }
  // Routines that go on keep their order and come before those started during this step.
  kept.insert(kept.end(), routines_.begin(), routines_.end());
  routines_.swap(kept);
  // Thrown only once routines_ is whole again.
  if (failure) std::rethrow_exception(failure);
}

String IApplication::GetRetOfSrvProc() {
  IApplication* app = instance.load();
  return app ? app->ret_ : String::Empty();
}

}  // namespace ardel::stage::ui
