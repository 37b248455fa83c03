// The frame pass of the form stack: init and finish, the top form's updates
// with catch-up, pause, slow motion and frame waits, and the pass's tail.
#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellClock.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/base/BackgroundWork.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/services/SaveRecorderServices.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::form {

// Calls one hook of a form. Init, Resume, Finish and Update pass the form's own answer back; on
// false the callers leave the form's mode or resume_ as it was, so the same hook is tried again on
// a later pass. Draw and Suspend answer true, Draw even when there is no Graphics to draw on.
bool FormManagerBase::DoMethod(const FormRef& form, CallMethodType method, ui::Graphics* g) {
  switch (method) {
    case CallMethodType::Init:
      return form->Init();
    case CallMethodType::Resume:
      return form->Resume();
    case CallMethodType::Finish:
      return form->Finish();
    case CallMethodType::Update:
      form->updated_ = true;
      return form->Update();
    case CallMethodType::Draw:
      if (g) form->Draw(*g);
      return true;
    case CallMethodType::Suspend:
      form->Suspend();
      return true;
  }
  return true;
}

void FormManagerBase::PreUpdate() { ui::Canvas::GetInstance()->DecideKeyState(); }

void FormManagerBase::ClearGameSurfaceTouches() {
  auto surfaces = surface::SurfaceManagerBase::GetInstance();
  if (!surfaces) return;
  for (const surface::SurfaceRef& s : surfaces->GetSurfaceList()) {
    if (s->IsGameSurface()) s->ClearTouchComponent();
  }
}

void FormManagerBase::DispatchTouches() {
  if (auto surfaces = surface::SurfaceManagerBase::GetInstance()) surfaces->DoEvents();
}

void FormManagerBase::DoTouchEvents() {
  if (auto surfaces = surface::SurfaceManagerBase::GetInstance()) {
    const FormRef top = GetTopForm();
    if (!top || top->formProcMode_ == MODE_PREUPDATE) surfaces->DoEvents();
  }
  if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

int32_t FormManagerBase::GetTargetFps() {
  if (IsFormChanging()) return 120;
  FormRef top = GetTopForm();
  if (top && top->frameRate_ != -1) return top->frameRate_;
  return tagFps_;
}

void FormManagerBase::SetPause(bool b) {
  pause_ = b;
  if (b) endUpdateForm_ = nullptr;
}

// Lifts a pause for one complete pass; PassBody's tail sets it again through SetPause(true).
// Without a pause in force it does nothing.
void FormManagerBase::FrameAdvance() {
  if (!pause_) return;
  pause_ = false;
  frameAdvance_ = true;
}

// Switching on needs Config::DEBUG, while switching off works regardless. The count restarts at 0,
// so PassBody skips updates on passes 1 to 19 and lets pass 20 through.
void FormManagerBase::SetSlow(bool b) {
  if (b && !Config::DEBUG) return;
  slow_ = b;
  slowCount_ = 0;
}

void FormManagerBase::SetWait(int32_t frame) {
  wait_ = frame;
  waitForm_ = currentForm_ ? currentForm_ : GetTopForm();
}

void FormManagerBase::ProcWait() {
  if (wait_ < 1) return;
  // The count drops before OnWaitFinished(), so after SetWait(3) the calls leave 2, 1 and 0, and
  // the third one ends the wait. A new SetWait() made from the callback therefore stays in force.
  if (wait_-- == 1) {
    OnWaitFinished();
    ExecuteInitAndFinish();
  }
}

bool FormManagerBase::CheckInitOrFinish() const {
  // While a background change runs, the stack is its thread's: the loop
  // neither reads nor changes it until the change is over.
  if (asyncRunning_.load(std::memory_order_acquire)) return false;
  return std::any_of(formStack_.begin(), formStack_.end(),
                     [](const FormRef& f) { return f->formProcMode_ == MODE_FINISH || f->formProcMode_ == MODE_INIT; });
}

// Finishes run first, from the top of the stack down, then starts from the bottom up. Both loops
// go by index because hooks may push or remove forms while they run.
void FormManagerBase::ExecuteInitAndFinishBody() {
  // The game surfaces' rectangles and the keys go only when a form was
  // finished or started: they belong to the stack as it was drawn, and a
  // pass that changes nothing must keep held keys held (a press pulses once).
  bool finished = false, started = false;
  {
    ScopeExit clear{[this] { currentForm_ = nullptr; }};
    for (size_t i = formStack_.size(); i-- > 0;) {
      if (i >= formStack_.size()) continue;
      FormRef form = formStack_[i];
      if (form->formProcMode_ != MODE_FINISH) continue;
      finished = true;
      currentForm_ = form;
      if (DoMethod(form, CallMethodType::Finish, nullptr)) {
        // Finish() may itself have changed the mode; then the form stays on the stack. Its index
        // is looked up afresh, since the hook may have shifted the form or already removed it,
        // which gives a negative index.
        if (form->formProcMode_ == MODE_FINISH) {
          const int32_t at = GetFormIndex(form);
          if (at >= 0) formStack_.erase(formStack_.begin() + at);
          form->formManager_ = nullptr;
        }
      } else {
        Warn(form, u" の Finish() で false が返されました。");
      }
    }
  }
  if (finished) {
    ClearGameSurfaceTouches();
    ui::Canvas::GetInstance()->ClearKeyBuffer();
  }
  {
    ScopeExit clear{[this] { currentForm_ = nullptr; }};
    // The size is read again on each turn, so a form that an Init() puts above itself in the stack
    // is reached too.
    for (size_t i = 0; i < formStack_.size(); ++i) {
      FormRef form = formStack_[i];
      if (form->formProcMode_ != MODE_INIT) continue;
      started = true;
      currentForm_ = form;
      if (DoMethod(form, CallMethodType::Init, nullptr)) {
        if (form->formProcMode_ == MODE_INIT) form->formProcMode_ = MODE_PREUPDATE;
      } else {
        Warn(form, u" の Init() で false が返されました。");
      }
    }
  }
  if (started) {
    ClearGameSurfaceTouches();
    ui::Canvas::GetInstance()->ClearKeyBuffer();
  }
}

// Runs the queued changes here or, when asyncChange_ is set, on a background thread. Returns
// without effect while such a thread runs. An exception that thread stored is thrown to the caller
// on the first call after it ends, before further changes.
void FormManagerBase::ExecuteInitAndFinish() {
  if (asyncRunning_.load(std::memory_order_acquire)) return;
  {
    std::exception_ptr e;
    {
      std::lock_guard<std::mutex> hold(asyncExceptionLock_);
      std::swap(e, asyncException_);
    }
    if (e) std::rethrow_exception(e);
  }
  if (!asyncChange_) {
    ExecuteInitAndFinishBody();
    return;
  }
  // The request covers one change. A begin time of 0 makes DrawChangeOverlay count the elapsed
  // time from the first overlay frame.
  asyncChange_ = false;
  asyncBeginTime_ = 0;
  java::lang::BackgroundWork::Begin();
  auto thread = std::make_shared<java::lang::JThread>([this] {
    ScopeExit done{[this] {
      // The thread pointer goes first: once asyncRunning_ is false, the loop may start another
      // thread and store its pointer, which a late null would wipe out. The release store also
      // publishes the stack changes to the loop's acquire loads.
      asyncThread_.store(nullptr);
      asyncRunning_.store(false, std::memory_order_release);
      java::lang::BackgroundWork::End();
    }};
    try {
      ExecuteInitAndFinishBody();
    } catch (const Exception&) {
      std::lock_guard<std::mutex> hold(asyncExceptionLock_);
      asyncException_ = std::current_exception();
    } catch (const std::exception&) {
      std::lock_guard<std::mutex> hold(asyncExceptionLock_);
      asyncException_ = std::current_exception();
    }
  });
  // Both are set before Start(), because a quick thread could otherwise clear them first and then
  // have them set after its end, leaving asyncRunning_ true for good.
  asyncThread_.store(thread);
  asyncRunning_.store(true, std::memory_order_release);
  try {
    thread->Start();
  } catch (...) {
    // Start() failed, so the thread's own ScopeExit won't run and its three steps are done here.
    asyncRunning_.store(false, std::memory_order_release);
    asyncThread_.store(nullptr);
    java::lang::BackgroundWork::End();
    throw;
  }
}

// Interrupts the thread and returns without waiting for it; asyncRunning_ drops when the thread's
// body has ended. The exchange makes a second call find nothing to do.
void FormManagerBase::StopAsyncThread() {
  std::shared_ptr<java::lang::JThread> t = asyncThread_.exchange(nullptr);
  if (!t) return;
  try {
    t->Interrupt();
  } catch (const Exception&) {
    std::lock_guard<std::mutex> hold(asyncExceptionLock_);
    asyncException_ = std::current_exception();
  }
}

void FormManagerBase::StopEverything() {
  StopAsyncThread();
  for (auto& f : formStack_) f->formManager_ = nullptr;
  formStack_.clear();
}

int32_t FormManagerBase::UpdateCount(const FormRef& form) {
  if (endUpdateForm_ != form) frameRateBuf_ = 0;
  const int32_t t = std::max(1, GetTargetFps());
  const int32_t u = form->updateFrameRate_;
  int32_t n = 1;
  if (u > 0) {
    // A form's own update rate: its share of the frame rate, with the
    // remainder carried between frames.
    const int32_t period = 1000 / u;
    n = std::max(1, u / t);
    if (period > 0) {
      // At 30 fps and an own rate of 40, period is 25 and a frame gives 33, so the remainder grows
      // 8, 16, 24; the fourth frame reaches 32, adds one extra update and carries 7.
      const int32_t acc = frameRateBuf_ + (1000 / t - period);
      const int32_t extra = std::max(0, acc / period);
      frameRateBuf_ = acc - extra * period;
      n += extra;
    }
  }
  // Catch-up for time lost since the last frame. Gaps of a second or more are ignored, and shorter
  // ones are capped at two frames: at 30 fps with no own rate, 80 ms become 66, and 66 / 33 + 0.1
  // gives 2 updates. The 0.1 lets a slightly short gap count, as 63 ms still gives 2.
  if (endUpdateForm_ == form && form->frameSkip_) {
    int64_t e = ui::ShellClock::Now() - endUpdateTime_;
    if (e <= 999) {
      e = std::min<int64_t>(e, 2000 / t);
      const int32_t r = u == -1 ? t : u;
      const int32_t k = static_cast<int32_t>(static_cast<float>(e) / static_cast<float>(1000 / r) + 0.1f);
      n = std::max(n, k);
    }
  }
  return n;
}

bool FormManagerBase::Execute() {
  while (!PassExecute()) {
  }
  endUpdateTime_ = ui::ShellClock::Now();
  // No form is recorded during a background change or while the top form is to be started or
  // finished, so the time these take isn't caught up by updates.
  endUpdateForm_ = asyncRunning_.load(std::memory_order_acquire) ? nullptr : GetTopForm();
  if (endUpdateForm_ && (endUpdateForm_->formProcMode_ == MODE_INIT || endUpdateForm_->formProcMode_ == MODE_FINISH)) {
    endUpdateForm_ = nullptr;
  }
  // The debug slow key: a held asterisk does no catch-up.
  if (Config::DEBUG_SLOW && ui::Canvas::GetInstance()->CheckKeyState(ui::Canvas::KEY_ASTERISK))
    endUpdateForm_ = nullptr;
  return true;
}

bool FormManagerBase::PassExecute() {
  std::shared_ptr<system::OnlineShellServices> online = Service<system::OnlineShellServices>::Get();
  // However the pass ends, a save the online service reserved runs after it.
  ScopeExit reserved{[&online] { RunReservedSave(*online); }};
  try {
    return PassBody();
  } catch (...) {
    online->SetReserveSaveEnable();
    throw;
  }
}

// Kind 0 means nothing is reserved, 2 calls SaveAll() and other values use Save(). Three failures
// cost about one second of sleep on the loop's thread.
void FormManagerBase::RunReservedSave(system::OnlineShellServices& online) {
  const int32_t kind = online.TakeReservedSave();
  if (kind == 0) return;
  for (int32_t attempt = 1; attempt <= 3; ++attempt) {
    try {
      if (kind == 2) {
        online.SaveAll();
      } else {
        online.Save();
      }
      return;
    } catch (const java::lang::ThreadAbortSignal&) {
      throw;
    } catch (const Exception&) {
      if (attempt == 3) return;  // dropped after the third failure
      java::lang::JSystem::Gc();
      java::lang::JThread::Sleep(500);
    }
  }
}

// One pass. True ends the frame; false makes Execute run another pass at once, since the top form
// has changed or been updated.
bool FormManagerBase::PassBody() {
  loopThread_.store(std::this_thread::get_id());
  // An empty stack goes on only for the in-frame message dialog.
  if (!asyncRunning_.load(std::memory_order_acquire) && formStack_.empty() &&
      !(Config::GUI_DIALOG && ui::Dialog::Current()))
    return true;
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  auto quitting = [&] { return termination_.load() || (app && app->IsTermination()); };
  if (quitting()) {
    StopEverything();
    return true;
  }
  if (app && !app->Visibe()) {
    endUpdateForm_ = nullptr;
    ui::SoundPlayer::GetInstance().Suspend();
    ui::IApplication::Sleep(100);
    return true;
  }
  ui::SoundPlayer::GetInstance().Resume();
  if (!surfaceInitialized_) {
    if (auto surfaces = surface::SurfaceManagerBase::GetInstance()) {
      surfaces->DoAdjustSurfaceLayout();
      surfaceInitialized_ = true;
    }
  }
  Service<system::OnlineShellServices>::Get()->RefreshNotifyValues();
  for (bool first = true; lockUpdate_.load(std::memory_order_acquire) && !Aborted(); first = false) {
    if (first) {
      std::lock_guard<std::mutex> hold(lockUpdateLock_);
      if (lockUpdateTime_ == 0) lockUpdateTime_ = ui::ShellClock::Now();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const int64_t now = ui::ShellClock::Now();
  // Keeps the start times strictly rising: if the clock still reads 500 after a pass at 500, this
  // one becomes 501.
  updateStartTime_ = now > updateStartTime_ ? now : updateStartTime_ + 1;
  std::shared_ptr<SaveRecorderServices> recorder = Service<SaveRecorderServices>::Installed();
  if (recorder) recorder->Lock();

  // resume_ stays set until the top form's Resume() answers true, so a form not yet started gets
  // it on a later pass.
  if (resume_ && !asyncRunning_.load(std::memory_order_acquire) && !formStack_.empty()) {
    FormRef top = GetTopForm();
    currentForm_ = top;
    ScopeExit clear{[this] { currentForm_ = nullptr; }};
    if (top->formProcMode_ != MODE_INIT && top->formProcMode_ != MODE_FINISH &&
        DoMethod(top, CallMethodType::Resume, nullptr)) {
      resume_ = false;
    } else {
      Warn(top, u" の Resume() で false が返されました。");
    }
  }
  ExecuteInitAndFinish();
  if (quitting()) {
    StopEverything();
    return true;
  }
  // One quit question: the application's own form when it can show one
  // (it runs as any form), else the in-frame dialog, else the modal one.
  if (showTerminationDialog_) {
    showTerminationDialog_ = false;
    if (ShowOwnTerminationDialog()) {
    } else if (Config::GUI_DIALOG) {
      ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, u"確認");
      dialog.SetText(u"ゲームを終了します");
      dialog.Show([this](int32_t b) {
        if (b != ui::Dialog::BUTTON_YES) return;
        ProcessEvent(ui::AppEvent(ui::AppEventType::Exit, {}));
        termination_.store(true);
        RemoveAllForms();
      });
      return true;
    } else if (DoTerminationDialog()) {
      ProcessEvent(ui::AppEvent(ui::AppEventType::Exit, {}));
      termination_.store(true);
      RemoveAllForms();
      return true;
    }
  }
  ExecuteInitAndFinish();

  bool skipUpdate = false;
  if (slow_ && ++slowCount_ % 20 != 0) {
    ui::Canvas::GetInstance()->DecideKeyState();
    DispatchTouches();
    if (CheckInitOrFinish()) ExecuteInitAndFinish();
    skipUpdate = true;
  } else if (pause_ || asyncRunning_.load(std::memory_order_acquire)) {
    PreUpdate();
    DispatchTouches();
    if (CheckInitOrFinish()) ExecuteInitAndFinish();
    skipUpdate = true;
  }
  if (!skipUpdate && !serviceUpdate_) {
    // The online service's update, once a frame: a changed top form is
    // seen by the next pass at once.
    serviceUpdate_ = true;
    const FormRef top = GetTopForm();
    Service<system::OnlineShellServices>::Get()->Update();
    if (GetTopForm() != top) return false;
  }
  if (!skipUpdate) {
    FormRef top = GetTopForm();
    for (auto& f : formStack_)
      if (f != top) f->continuousUpdate_ = 0;
    // An open text-entry panel is polled here; the top form waits for it.
    // The desktop's panel reads the keys the previous pass decided.
    if (std::shared_ptr<panel::FepPanel> entry = panel::FepPanel::Current()) {
      if (entry->Update()) ExecuteInitAndFinish();
      if (Config::GUI_INPUTPANEL) {
        PreUpdate();
        skipUpdate = true;
      }
    }
  }
  if (!skipUpdate) {
    if (!formStack_.empty() && wait_ >= 1) {
      ProcWait();
      if (wait_ > 0) skipUpdate = true;
    }
  }
  if (!skipUpdate && !formStack_.empty()) {
    // Brings the top form from MODE_PREUPDATE to its update. `continue` starts over with the
    // current top form, `break` goes to the tail.
    for (;;) {
      if (asyncRunning_.load(std::memory_order_acquire) || formStack_.empty()) break;
      FormRef form = GetTopForm();
      if (form->formProcMode_ == MODE_PREUPDATE) {
        DispatchTouches();
        if (CheckInitOrFinish()) {
          ExecuteInitAndFinish();
          if (wait_ > 0) break;
        }
        // A touch handler may have changed the top; the new one has to go through its own touch
        // and key step first.
        if (GetTopForm() != form) continue;
        PreUpdate();
        form->formProcMode_ = MODE_UPDATE;
      }
      if (form->formProcMode_ != MODE_UPDATE) break;
      const int32_t n = UpdateCount(form);
      currentForm_ = form;
      bool finishing = false;
      {
        ScopeExit clear{[this] {
          frameSkipped_ = false;
          currentForm_ = nullptr;
        }};
        for (int32_t i = 0; i < n; ++i) {
          if (i >= 1) frameSkipped_ = true;
          // While a text-entry panel is open, the update counts as done without being called, so
          // the form still goes on to drawing.
          const bool done = panel::FepPanel::Current() != nullptr || DoMethod(form, CallMethodType::Update, nullptr);
          if (done && form->formProcMode_ == MODE_UPDATE) form->formProcMode_ = MODE_DRAW;
          if (GetTopForm() != form) break;
          // Between catch-up rounds the mode goes back so that the next round can complete; with n
          // = 3, rounds 1 and 2 reset it and round 3 leaves MODE_DRAW.
          if (i + 1 < n && form->formProcMode_ == MODE_DRAW) form->formProcMode_ = MODE_UPDATE;
          if (form->formProcMode_ == MODE_FINISH) finishing = true;
        }
      }
      if (finishing) {
        // The finish runs now, so that the next top form can be updated in this same pass.
        ExecuteInitAndFinish();
        if (wait_ > 0) break;
        continue;
      }
      ++form->continuousUpdate_;
      // If Update() answered true, the form is now in MODE_DRAW and the next pass falls through to
      // the tail. If not, it is still in MODE_UPDATE and is updated again before the frame ends.
      return false;
    }
  }
  if (frameAdvance_) {
    SetPause(true);
    frameAdvance_ = false;
  }
  // The tail of a complete pass.
  if (recorder) recorder->Unlock(true);
  waitLateUpdate_.store(false, std::memory_order_release);
  OnUpdated();
  serviceUpdate_ = false;
  ParkForOtherThreads();
  if (quitting()) StopEverything();
  return true;
}

void FormManagerBase::OnUpdated() {
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  if (softlabel_) canvas->UpdateSoftLabel();
  softlabel_ = true;
  ui::Canvas::BackLight(true);
  const int64_t second = ui::ShellClock::Now();
  if (second - profilerTime_ > 999) {
    util::Profiler::SecondUpdate();
    profilerTime_ = second;
  }
  if (tagFps_ > 0) {
    const int64_t now = ui::ShellClock::Now();
    const int64_t frame = now - oldTime_;
    oldTime_ = now;
    if (now - fpsTime_ >= 1000) {
      fps_ = std::max(1, frameCount_);
      frameCount_ = 0;
      fpsTime_ = now;
    } else {
      ++frameCount_;
    }
    // vibeFlag_ goes from 1 (start) to 2 (running) to 0. The frame time taken off is capped at
    // what is left, so 30 ms left and a 50 ms frame end at 0.
    if (vibeFlag_ == 1) {
      ui::Canvas::Vibrator(int64_t{50});
      vibeFlag_ = 2;
    } else if (vibeFlag_ == 2) {
      vibeTime_ -= static_cast<int32_t>(std::min<int64_t>(frame, vibeTime_));
      if (vibeTime_ <= 0) vibeTime_ = 0, vibeFlag_ = 0;
    }
  }
  Updated();
}

}  // namespace ardel::stage::form
