// The form manager singleton, the stack edits, application events, the back
// key, the quit question and the ways other threads reach the stack.
#include "framework/form/FormManagerBase.h"

#include "framework/io/runtime/ActionReplay.h"

#include <algorithm>
#include <chrono>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/app/web/WebBox.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormMainWindow.h"
#include "framework/form/library/GraphicsFontForm.h"
#include "framework/form/screens/DialogForm.h"
#include "framework/form/screens/LibraryScreenOpeners.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::form {

namespace {
void SleepMs(int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Whether the frame loop runs, on another thread than the caller's.
bool OtherThanTheLoop(std::thread::id loop) { return loop != std::thread::id{} && loop != std::this_thread::get_id(); }

// Parks the frame loop for the rest of the scope when `handshake` is set.
auto HoldLoop(FormManagerBase& manager, bool handshake) {
  if (handshake) manager.BeginSynchronize();
  return ScopeExit{[&manager, handshake] {
    if (handshake) manager.EndSynchronize();
  }};
}
}  // namespace

FormManagerBase::FormManagerBase() = default;
// A manager is installed as the shell's form stack only by shared ownership,
// so while it is installed it is never destroyed: there is nothing to take
// back here (looking at the slot from inside the last owner's release would
// bring the dying manager back to life for a moment).
FormManagerBase::~FormManagerBase() {
  *captureAlive_ = false;
  StopAsyncThread();
}

std::shared_ptr<FormManagerBase> FormManagerBase::GetInstance() {
  if (auto m = std::dynamic_pointer_cast<FormManagerBase>(Service<FormManagerServices>::Get())) return m;
  static const std::shared_ptr<FormManagerBase> none(new FormManagerBase(NoInstall{}));
  return none;
}

void FormManagerBase::Install(std::shared_ptr<FormManagerBase> manager) {
  Service<ui::MainWindowServices>::Install(manager ? std::make_shared<FormMainWindow>() : nullptr);
  Service<ui::FormStackServices>::Install(manager);
  GraphicsFontForm::InstallHost(manager != nullptr);
  InstallLibraryScreenOpeners(manager != nullptr);
  Service<FormManagerServices>::Install(std::move(manager));
}

int32_t FormManagerBase::GetFormIndex(const FormRef& form) const {
  auto it = std::find(formStack_.begin(), formStack_.end(), form);
  return it == formStack_.end() ? -1 : static_cast<int32_t>(it - formStack_.begin());
}

// ---- captions ----

void FormManagerBase::ShowCaptions(const FormRef& form) {
  if (!form) return;
  std::shared_ptr<ui::Canvas> c = ui::Canvas::GetInstance();
  c->SetSoftLabel(form->leftSoftLabel_, form->rightSoftLabel_, form->softLabel3_, form->softLabel4_);
  c->UpdateSoftLabel();
}

void FormManagerBase::ClearCaptions() {
  std::shared_ptr<ui::Canvas> c = ui::Canvas::GetInstance();
  c->SetSoftLabel(String::Empty(), String::Empty(), String(), String());
  c->UpdateSoftLabel();
}

// ---- edits ----

bool FormManagerBase::Push(const FormRef& position, const FormRef& form, bool before) {
  if (termination_.load() || !form) return true;
  ui::UiThread::RunOnUiThread([this, position, form, before] { PushEdit(position, form, before, true); }, true);
  return true;
}

void FormManagerBase::PushEdit(const FormRef& position, const FormRef& form, bool before, bool synchronize) {
  const bool handshake = synchronize && OtherThanTheLoop(loopThread_.load());
  // Only the edit that began the handshake ends it: an edit on the loop
  // thread itself must not release another thread's request before the
  // loop has parked for it.
  const auto hold = HoldLoop(*this, handshake);
  const int32_t old = GetFormIndex(form);
  if (old >= 0) formStack_.erase(formStack_.begin() + old);
  int32_t anchor = position ? GetFormIndex(position) : -1;
  if (anchor >= 0 && (position->formProcMode_ == MODE_INIT || position->formProcMode_ == MODE_FINISH)) anchor = -1;
  if (old < 0) form->formProcMode_ = MODE_INIT;
  if (before) {
    formStack_.insert(formStack_.begin() + std::max(anchor, 0), form);
  } else if (anchor < 0) {
    formStack_.push_back(form);
  } else {
    formStack_.insert(formStack_.begin() + anchor + 1, form);
  }
  drawall_ = true;
  if (formStack_.size() == 1 || formStack_.front()->formProcMode_ == MODE_FINISH) ClearCaptions();
  ShowCaptions(GetTopForm());
  form->formManager_ = this;
}

bool FormManagerBase::Pop(const FormRef& form) {
  if (formStack_.empty()) return true;
  ui::UiThread::RunOnUiThread([this, form] { PopEdit(form); }, true);
  return true;
}

void FormManagerBase::PopEdit(const FormRef& given) {
  const bool handshake = OtherThanTheLoop(loopThread_.load());
  const auto hold = HoldLoop(*this, handshake);
  FormRef form = given ? given : GetTopForm();
  if (!form) return;
  form->formProcMode_ = MODE_FINISH;
  drawall_ = true;
  if (formStack_.size() > 1) {
    for (auto it = formStack_.rbegin(); it != formStack_.rend(); ++it) {
      if ((*it)->formProcMode_ == MODE_FINISH) continue;
      ShowCaptions(*it);
      if ((*it)->formProcMode_ == MODE_DRAW) (*it)->formProcMode_ = MODE_PREUPDATE;
      break;
    }
  }
}

bool FormManagerBase::ChangeCurrentForm(const FormRef& form, bool async) {
  if (termination_.load() || !form) return true;
  // From another thread the loop parks at the end of its pass while the
  // stack changes here, on the calling thread: the edit never waits for the
  // UI thread, which may be the parked loop thread itself.
  const bool handshake = OtherThanTheLoop(loopThread_.load());
  const auto hold = HoldLoop(*this, handshake);
  // The input recorder starts at the first form that is not a boot form
  // (with the loop parked, as the loop's pointer pass reads the recorder).
  {
    const String name = form->GetTypeName();
    if (name.OrEmpty().find(u"Boot") == std::u16string::npos) ui::ActionReplay::Start(name);
  }
  asyncChange_ = async;
  const int32_t index = GetFormIndex(form);
  const FormRef reference = currentForm_ ? currentForm_ : GetTopForm();
  if (index >= 0) formStack_.erase(formStack_.begin() + index);
  for (auto& f : formStack_) f->formProcMode_ = MODE_FINISH;
  if (index < 0 || form == reference) {
    if (handshake) {
      PushEdit(nullptr, form, false, false);
    } else {
      Push(nullptr, form, false);
    }
  } else {
    formStack_.push_back(form);
    form->RefreshSoftLabel();
    ShowCaptions(form);
  }
  // Each form keeps the online service's game-playing state it first had.
  std::shared_ptr<system::OnlineShellServices> online = Service<system::OnlineShellServices>::Get();
  auto known = std::find_if(formIsGame_.begin(), formIsGame_.end(),
                            [&](const std::pair<std::weak_ptr<FormBase>, bool>& e) { return e.first.lock() == form; });
  if (known != formIsGame_.end()) {
    online->SetGameState(known->second);
  } else {
    formIsGame_.emplace_back(form, online->IsPlaying());
  }
  return true;
}

void FormManagerBase::MoveToTop(const FormRef& form) {
  const int32_t i = GetFormIndex(form);
  if (i < 0) return;
  formStack_.erase(formStack_.begin() + i);
  formStack_.push_back(form);
  ShowCaptions(GetTopForm());
  drawall_ = true;
  softlabel_ = false;
}

void FormManagerBase::MoveToDown(const FormRef& form) {
  const int32_t i = GetFormIndex(form);
  if (i < 0) return;
  formStack_.erase(formStack_.begin() + i);
  formStack_.insert(formStack_.begin(), form);
  ShowCaptions(GetTopForm());
  drawall_ = true;
  softlabel_ = false;
}

bool FormManagerBase::RemoveAllForms() {
  // The dialogs stay: an error dialog shown just before must still answer.
  for (auto& f : formStack_) {
    if (!dynamic_cast<DialogForm*>(f.get())) f->formProcMode_ = MODE_FINISH;
  }
  return true;
}

void FormManagerBase::RemoveAllDialogs() {
  const std::vector<FormRef> forms = formStack_;
  for (size_t i = forms.size(); i-- > 1;) {
    if (forms[i]->CheckMainWindow()) break;
    forms[i]->Pop();
  }
}

void FormManagerBase::SuspendForms() {
  const std::vector<FormRef> forms = formStack_;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    try {
      DoMethod(*it, CallMethodType::Suspend, nullptr);
    } catch (const Exception&) {
    }
  }
}

void FormManagerBase::ResumeForms() {
  const std::vector<FormRef> forms = formStack_;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    try {
      DoMethod(*it, CallMethodType::Resume, nullptr);
    } catch (const Exception&) {
    }
  }
}

// ---- events ----

void FormManagerBase::ProcessEvent(ui::AppEventType type, std::vector<java::util::Object> args) {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  if (!app) return;
  if (auto m = app->GetFormManager()) m->ProcessEvent(ui::AppEvent(type, std::move(args)));
}

void FormManagerBase::ProcessEvent(const ui::AppEvent& evt) {
  if (evt.Type == ui::AppEventType::Exit && notifiedExitEvent_.exchange(true)) return;
  OnProcessEvent(evt);
  const std::vector<FormRef> forms = formStack_;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    const int32_t mode = (*it)->formProcMode_;
    if (mode < MODE_PREUPDATE || mode > MODE_DRAW) continue;
    if ((*it)->ProcessEvent(evt)) return;
  }
}

bool FormManagerBase::ProcessBackKey(bool terminate) {
  // An open full-screen web page takes the back key first.
  if (ui::WebBox::ProcessBackKey()) return true;
  const std::vector<FormRef> forms = formStack_;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    const int32_t mode = (*it)->formProcMode_;
    if (mode < MODE_PREUPDATE || mode > MODE_DRAW) continue;
    if ((*it)->ProcessBackKey()) return true;
  }
  if (terminate) ShowTerminationDialog();
  return false;
}

bool FormManagerBase::DoTerminationDialog() {
  ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, u"確認");
  dialog.SetText(u"ゲームを終了します");
  int32_t answer = 0;
  dialog.Show([&answer](int32_t b) { answer = b; });
  return answer == ui::Dialog::BUTTON_YES;
}

void FormManagerBase::Resume() {
  resume_ = true;
  ui::Canvas::GetInstance()->ClearKeyBuffer();
}

void FormManagerBase::ShowToast(const String& text) { util::Log::Print(String(u"[Toast] ") + text); }

void FormManagerBase::Warn(const FormRef& form, const char16_t* what) {
  if (warning_) return;
  warning_ = true;
  ShowToast(form->ToString() + what);
}

// ---- other threads ----

void FormManagerBase::BeginSynchronize() {
  while ((requestSynchronize_.load(std::memory_order_acquire) || synchronizing_.load(std::memory_order_acquire)) &&
         !Aborted()) {
    SleepMs(1);
  }
  synchronizing_.store(false, std::memory_order_release);
  requestSynchronize_.store(true, std::memory_order_release);
  while (!synchronizing_.load(std::memory_order_acquire) && !Aborted()) SleepMs(1);
}

void FormManagerBase::ParkForOtherThreads() {
  while (requestSynchronize_.load(std::memory_order_acquire) && !Aborted()) {
    synchronizing_.store(true, std::memory_order_release);
    while (requestSynchronize_.load(std::memory_order_acquire) && !Aborted()) SleepMs(1);
    synchronizing_.store(false, std::memory_order_release);
    java::lang::JThread::Yield();
    SleepMs(10);
  }
}

void FormManagerBase::LockUpdate() {
  std::lock_guard<std::mutex> hold(lockUpdateLock_);
  if (!lockUpdate_.load()) lockUpdateTime_ = 0;
  lockUpdate_.store(true, std::memory_order_release);
  ++lockUpdateCount_;
}

int64_t FormManagerBase::UnlockUpdate() {
  std::lock_guard<std::mutex> hold(lockUpdateLock_);
  if (--lockUpdateCount_ > 0) return 0;
  lockUpdateCount_ = 0;
  lockUpdate_.store(false, std::memory_order_release);
  return lockUpdateTime_ == 0 ? 0 : ui::ShellClock::Now() - lockUpdateTime_;
}

bool FormManagerBase::WaitLateUpdate() {
  if (ui::IApplication::CheckUiThread()) return true;
  waitLateUpdate_.store(true, std::memory_order_release);
  while (waitLateUpdate_.load(std::memory_order_acquire)) {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (Aborted() || (app && app->IsWaiting())) {
      waitLateUpdate_.store(false, std::memory_order_release);
      return false;
    }
    SleepMs(1);
  }
  return true;
}

}  // namespace ardel::stage::form
